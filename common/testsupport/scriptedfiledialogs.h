#pragma once
// File dialogs that answer from a script.
#include <QList>
#include <QString>
#include <optional>

#include "common/testsupport/installed.h"
#include "common/ui/filedialogs.h"

namespace orbeny {

// Answers from a queue (an empty queue answers with a cancel) and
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

namespace testsupport {
// File dialogs in the place of Qt's (nullptr: Qt's).
using FileDialogsReplaced = Installed<&ReplaceFileDialogs>;
}  // namespace testsupport

}  // namespace orbeny
