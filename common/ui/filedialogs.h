#pragma once
// Open and save dialogs for files the user picks. A cancel is std::nullopt.
#include <QList>
#include <QString>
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
    virtual std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& startDir, const QString& defaultName = {},
                                            const QString& defaultSuffix = {}) = 0;
    // A file name to write; with `confirmOverwrite` an existing file is written
    // only after the user agreed to replace it. A name that differs from an
    // existing file of the folder only in letter case gives that file's name.
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& startDir, const QString& defaultName,
                                            bool confirmOverwrite, const QString& defaultSuffix = {}) = 0;
};

// Qt's own (non-native) file dialogs, modal.
class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& startDir, const QString& defaultName = {},
                                    const QString& defaultSuffix = {}) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& startDir, const QString& defaultName, bool confirmOverwrite,
                                    const QString& defaultSuffix = {}) override;
};

// For tests: answers from a queue (an empty queue answers with a cancel) and
// records every request.
class ScriptedFileDialogs : public FileDialogs {
public:
    struct Request {
        bool save = false;
        QString title, filter, startDir, defaultName, defaultSuffix;
        bool confirmOverwrite = false;
    };
    void answer(const QString& fileName) { answers_.push_back(fileName); }
    void cancel() { answers_.push_back(std::nullopt); }
    const QList<Request>& requests() const { return requests_; }
    int pendingAnswers() const { return int(answers_.size()); }

    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& startDir, const QString& defaultName = {},
                                    const QString& defaultSuffix = {}) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& startDir, const QString& defaultName, bool confirmOverwrite,
                                    const QString& defaultSuffix = {}) override;

private:
    std::optional<QString> next();
    QList<std::optional<QString>> answers_;
    QList<Request> requests_;
};

FileDialogs& TheFileDialogs();
// nullptr returns to the Qt dialogs. The caller keeps ownership.
void SetFileDialogsForTesting(FileDialogs* dialogs);

}  // namespace orbeny
