#pragma once
// File dialogs that answer from a script.
#include <QList>
#include <QString>
#include <filesystem>
#include <optional>

#include "common/testsupport/installed.h"
#include "common/platform/filedialogs.h"

namespace orbeny {

// Answers from a queue (an empty queue answers with a cancel) and
// records every request.
class ScriptedFileDialogs : public FileDialogs {
public:
    struct Request {
        bool save = false;
        QString title, filter;
        std::filesystem::path startDir;  // its bytes, as the dialog was handed them
        QString defaultName, defaultSuffix;
        bool confirmOverwrite = false;
    };
    // A file picked by its path's bytes, or a name typed (its UTF-8 bytes).
    void answer(const std::filesystem::path& file) { answers_.push_back(file); }
    void answer(const QString& typed);
    void answer(const char* typed) { answer(QString::fromUtf8(typed)); }
    void cancel() { answers_.push_back(std::nullopt); }
    const QList<Request>& requests() const { return requests_; }
    int pendingAnswers() const { return int(answers_.size()); }

    std::optional<std::filesystem::path> openFile(QWidget* parent, const QString& title, const QString& filter,
                                                  const std::filesystem::path& startDir,
                                                  const QString& defaultName = {},
                                                  const QString& defaultSuffix = {}) override;
    std::optional<std::filesystem::path> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                                  const std::filesystem::path& startDir, const QString& defaultName,
                                                  bool confirmOverwrite, const QString& defaultSuffix = {}) override;

private:
    std::optional<std::filesystem::path> next();
    QList<std::optional<std::filesystem::path>> answers_;
    QList<Request> requests_;
};

namespace testsupport {
// File dialogs in the place of Qt's (nullptr: Qt's).
using FileDialogsReplaced = Installed<&ReplaceFileDialogs>;
}  // namespace testsupport

}  // namespace orbeny
