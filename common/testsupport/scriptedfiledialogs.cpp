/*
 * Both dialogs record the request, then take the oldest answer from one shared queue, so a test
 * queues answers in the order the dialogs will open, whether for opening or saving.
 */
#include "common/testsupport/scriptedfiledialogs.h"

namespace orbeny {

void ScriptedFileDialogs::answer(const QString& typed)
{
    // The UTF-8 bytes pass unchanged, so on POSIX é becomes C3 A9 in the path.
    answers_.push_back(std::filesystem::path(typed.toUtf8().toStdString()));
}

std::optional<std::filesystem::path> ScriptedFileDialogs::next()
{
    // takeFirst needs a non-empty list; a queued cancel is an element too and uses up its turn
    // below.
    if (answers_.isEmpty()) return std::nullopt;
    return answers_.takeFirst();
}

std::optional<std::filesystem::path> ScriptedFileDialogs::openFile(QWidget*, const QString& title,
                                                                   const QString& filter,
                                                                   const std::filesystem::path& startDir,
                                                                   const QString& defaultName,
                                                                   const QString& defaultSuffix)
{
    // Values follow Request's field order; the last false is confirmOverwrite, which opening
    // lacks.
    requests_.push_back({false, title, filter, startDir, defaultName, defaultSuffix, false});
    return next();
}

std::optional<std::filesystem::path> ScriptedFileDialogs::saveFile(QWidget*, const QString& title,
                                                                   const QString& filter,
                                                                   const std::filesystem::path& startDir,
                                                                   const QString& defaultName, bool confirmOverwrite,
                                                                   const QString& defaultSuffix)
{
    requests_.push_back({true, title, filter, startDir, defaultName, defaultSuffix, confirmOverwrite});
    return next();
}

}  // namespace orbeny
