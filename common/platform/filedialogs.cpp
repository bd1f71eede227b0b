#include "common/platform/filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include <stdlib.h>  // mkdtemp

#include "common/core/cp1252.h"
#include "common/core/filenames.h"
#include "common/core/programfolder.h"
#include "common/platform/text.h"

namespace orbeny {

QString QtFilterFromPipes(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|'))) return filter;
    QStringList parts = filter.split(QLatin1Char('|'));
    while (!parts.isEmpty() && parts.last().trimmed().isEmpty()) parts.removeLast();
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = i + 1 < parts.size() ? parts[i + 1] : description;
        QStringList list;
        for (const QString& p : patterns.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts))
            list << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
        if (list.isEmpty()) list << QStringLiteral("*");
        description.remove(trailingPatterns);
        if (description.isEmpty()) description = list.join(QLatin1Char(' '));
        filters << description + QStringLiteral(" (") + list.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

FileDialogs::~FileDialogs() = default;

namespace {

namespace fs = std::filesystem;

bool IsFile(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return fs::exists(status) && !fs::is_directory(status);
}

// Qt's dialog refuses to open a name that it cannot find by its UTF-8 text;
// one that means a file all the same (a name that is not UTF-8, typed as the
// programs show it) is taken.
class OpenDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !QFileInfo::exists(files.first()) && IsFile(PathOfShown(files.first())))
            QDialog::accept();
        else
            QFileDialog::accept();
    }
};

// The start folder as Qt's dialog can be given it: the folder's path when it
// is UTF-8, else the same folder through a symbolic link in a folder of the
// program's own in the user's runtime folder, named as the path's last part
// that is not UTF-8 shows; removed when this goes. Paths the dialog gives
// back through the link are mapped to the folder's bytes.
class FolderForQt {
public:
    explicit FolderForQt(const fs::path& folder)
    {
        if (folder.empty() || IsUtf8(folder.native())) {
            text_ = QString::fromStdString(folder.native());
            return;
        }
        fs::path prefix, rest;
        for (const fs::path& part : folder) {
            prefix /= part;
            if (IsUtf8(part.native())) {
                if (!target_.empty()) rest /= part;
            } else {
                target_ = prefix;
                rest.clear();
            }
        }
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        const bool ownRuntime = runtime && fs::path(runtime).is_absolute() && IsUtf8(runtime);
        std::error_code error;
        const fs::path base = ownRuntime ? fs::path(runtime) : fs::temp_directory_path(error);
        std::string name = (base / "orbeny-XXXXXX").native();
        if (error || !IsUtf8(name) || !::mkdtemp(name.data())) return;  // the dialog starts where Qt starts it
        linkFolder_ = name;
        link_ = linkFolder_ / ShownFileName(target_.filename().native());
        fs::create_directory_symlink(target_, link_, error);
        if (!error) text_ = QString::fromStdString((rest.empty() ? link_ : link_ / rest).native());
    }
    ~FolderForQt()
    {
        std::error_code ignored;
        if (!linkFolder_.empty()) fs::remove_all(linkFolder_, ignored);  // the link, not where it leads
    }
    FolderForQt(const FolderForQt&) = delete;
    FolderForQt& operator=(const FolderForQt&) = delete;

    // The folder's path for the dialog; empty when there is none to give.
    const QString& text() const { return text_; }

    // What a path the dialog gave (read as PathOfShown reads it) means: one
    // through the link is the true folder's, also where it goes above it
    // ("../../K1.cbd" typed in …/Jörg/VLWIN); one in the link's own folder
    // (the dialog went up from the link) is beside the true folder, as
    // "<link>/../K1.cbd" is. The link and its folder are gone when the
    // path is used.
    fs::path real(const QString& given) const
    {
        const fs::path path = PathOfShown(given);
        if (link_.empty()) return path;
        const fs::path normal = path.lexically_normal();
        if (const std::optional<fs::path> rest = Below(link_, path)) return inTarget(*rest);
        if (const std::optional<fs::path> rest = Below(link_, normal)) return inTarget(*rest);
        if (const std::optional<fs::path> rest = Below(linkFolder_, normal)) return inTarget(".." / *rest);
        return path;
    }

private:
    // The rest of path after folder, as given, when path starts with it.
    static std::optional<fs::path> Below(const fs::path& folder, const fs::path& path)
    {
        auto part = path.begin();
        for (const fs::path& folderPart : folder) {
            if (part == path.end() || *part != folderPart) return std::nullopt;
            ++part;
        }
        fs::path rest;
        for (; part != path.end(); ++part) rest /= *part;
        return rest;
    }
    // rest taken from the true folder: a ".." in it is the folder above the
    // one reached, as it was through the link, found on the disk.
    fs::path inTarget(const fs::path& rest) const
    {
        const fs::path path = target_ / rest;
        if (std::find(rest.begin(), rest.end(), fs::path("..")) == rest.end())
            return rest.empty() ? target_ : path.lexically_normal();
        std::error_code error;
        const fs::path physical = fs::weakly_canonical(path, error);
        return error ? path : physical;
    }

    QString text_;
    fs::path target_;      // the last folder of the path whose name is not UTF-8
    fs::path linkFolder_;  // the program's own folder that holds the link
    fs::path link_;
};

void SetUp(QFileDialog& dialog, const QString& filter, const QString& startDir, const QString& defaultName,
           const QString& defaultSuffix)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Names from the shop's files come in any case: "*.cbd" also lists "X.CBD".
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QString qtFilter = QtFilterFromPipes(filter);
    if (!qtFilter.isEmpty()) dialog.setNameFilter(qtFilter);
    if (!startDir.isEmpty() && QDir(startDir).exists()) dialog.setDirectory(startDir);
    if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
    if (!defaultName.isEmpty()) dialog.selectFile(defaultName);
}

// The name as the dialog gives it: as typed or picked, in its folder.
std::optional<QString> Run(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return files.first();
}

}  // namespace

std::optional<fs::path> QtFileDialogs::openFile(QWidget* parent, const QString& title, const QString& filter,
                                                const fs::path& startDir, const QString& defaultName,
                                                const QString& defaultSuffix)
{
    const FolderForQt folder(startDir);
    OpenDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("OpenFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    SetUp(dialog, filter, folder.text(), defaultName, defaultSuffix);
    const std::optional<QString> chosen = Run(dialog);
    if (!chosen) return std::nullopt;
    return folder.real(*chosen);
}

std::optional<fs::path> QtFileDialogs::saveFile(QWidget* parent, const QString& title, const QString& filter,
                                                const fs::path& startDir, const QString& defaultName,
                                                bool confirmOverwrite, const QString& defaultSuffix)
{
    const FolderForQt folder(startDir);
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    SetUp(dialog, filter, folder.text(), defaultName, defaultSuffix);
    for (;;) {
        const std::optional<QString> typed = Run(dialog);
        if (!typed) return std::nullopt;
        const fs::path chosen = folder.real(*typed);
        if (QFileInfo::exists(*typed)) return chosen;  // the dialog has asked already
        // A name that means an existing file otherwise (in another letter
        // case, or as a name that is not UTF-8 shows) means that file:
        // writing it must replace it, not put a second one beside it.
        const fs::path existing =
            IsFile(chosen) ? chosen : ProgramFolder::FindFile(chosen.parent_path(), chosen.filename().native());
        if (!IsFile(existing)) return chosen;
        if (!confirmOverwrite) return existing;
        const auto answer = QMessageBox::warning(
            &dialog, title,
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(ShownPath(existing.filename())),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes) return existing;
        // No: back to the dialog, as after the dialog's own question.
    }
}

namespace {
FileDialogs* g_replacement = nullptr;
}

FileDialogs& TheFileDialogs()
{
    if (g_replacement) return *g_replacement;
    static QtFileDialogs dialogs;
    return dialogs;
}

FileDialogs* ReplaceFileDialogs(FileDialogs* dialogs) { return std::exchange(g_replacement, dialogs); }

}  // namespace orbeny
