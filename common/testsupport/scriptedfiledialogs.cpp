#include "common/testsupport/scriptedfiledialogs.h"

namespace orbeny {

std::optional<QString> ScriptedFileDialogs::next()
{
    if (answers_.isEmpty()) return std::nullopt;
    return answers_.takeFirst();
}

std::optional<QString> ScriptedFileDialogs::openFile(QWidget*, const QString& title, const QString& filter,
                                                     const QString& startDir, const QString& defaultName,
                                                     const QString& defaultSuffix)
{
    requests_.push_back({false, title, filter, startDir, defaultName, defaultSuffix, false});
    return next();
}

std::optional<QString> ScriptedFileDialogs::saveFile(QWidget*, const QString& title, const QString& filter,
                                                     const QString& startDir, const QString& defaultName,
                                                     bool confirmOverwrite, const QString& defaultSuffix)
{
    requests_.push_back({true, title, filter, startDir, defaultName, defaultSuffix, confirmOverwrite});
    return next();
}

}  // namespace orbeny
