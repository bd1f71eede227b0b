#pragma once
// Open and save dialogs for files the user picks. A cancel is std::nullopt.
// The folder they start in and a file picked are paths' bytes, whether or
// not their names are UTF-8.
#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace orbeny {

// Filters may be given in the form "Cabinets (*.cbd)|*.cbd|All (*.*)|*.*"
// (description|patterns pairs, patterns separated by ";") or in Qt's form
// "Cabinets (*.cbd);;All (*)". Patterns match regardless of case.
QString QtFilterFromPipes(const QString& filter);

class FileDialogs {
public:
    virtual ~FileDialogs();
    // An existing file. `defaultName` is put into the name box; `defaultSuffix`
    // (without a dot, e.g. "cbd") is added to a typed name that has no suffix.
    virtual std::optional<std::filesystem::path> openFile(QWidget* parent, const QString& title, const QString& filter,
                                            const std::filesystem::path& startDir,
                                            const QString& defaultName = {},
                                            const QString& defaultSuffix = {}) = 0;
    // A file name to write; with `confirmOverwrite` an existing file is written
    // only after the user agreed to replace it. A name that differs from an
    // existing file of the folder only in letter case gives that file's name.
    virtual std::optional<std::filesystem::path> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                            const std::filesystem::path& startDir,
                                            const QString& defaultName, bool confirmOverwrite,
                                            const QString& defaultSuffix = {}) = 0;
};

// Qt's own (non-native) file dialogs, modal. Qt knows a file by the UTF-8
// text of its name and neither lists nor finds one whose name is not UTF-8:
// a name typed as the programs show it (ShownPath, text.h: K\xe9.cbd as
// "Ké.cbd") means that file, to open or to replace. A start folder whose path
// is not UTF-8 is reached through a symbolic link named as its last such
// folder shows (/home/J\xf6rg/VLWIN through <runtime folder>/orbeny-…/Jörg,
// so the dialog shows …/Jörg/VLWIN), made in a folder of the program's own
// in the user's runtime folder ($XDG_RUNTIME_DIR, else the temporary
// folder) and removed with the dialog; what is picked or typed through it is
// that folder's file, and a name typed above it ("../../K1.cbd") or in the
// link's own folder is in the true folders above it, as the link led there.
class QtFileDialogs : public FileDialogs {
public:
    std::optional<std::filesystem::path> openFile(QWidget* parent, const QString& title, const QString& filter,
                                    const std::filesystem::path& startDir, const QString& defaultName = {},
                                    const QString& defaultSuffix = {}) override;
    std::optional<std::filesystem::path> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                    const std::filesystem::path& startDir, const QString& defaultName,
                                    bool confirmOverwrite, const QString& defaultSuffix = {}) override;
};

// The program's file dialogs: Qt's, or the dialogs put in their place.
FileDialogs& TheFileDialogs();
// Puts dialogs in the place of Qt's (nullptr puts those back) and gives
// back the ones it replaces. The caller keeps ownership.
FileDialogs* ReplaceFileDialogs(FileDialogs* dialogs);

}  // namespace orbeny
