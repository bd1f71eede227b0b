#include "common/platform/foldercontent.h"

#include <QDir>

#include <algorithm>

#include "common/platform/text.h"

namespace orbeny {

namespace fs = std::filesystem;

std::error_code ReadFolder(const fs::path& folder, const QStringList& patterns, FolderContent& content)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().native();
        if (name.starts_with('.'))
            continue;
        QString shown = ShownPath(name);
        std::error_code typeError;  // a link to nothing, or in a loop, is no folder
        if (it->is_directory(typeError))
            content.folders.push_back({std::move(name), std::move(shown)});
        else if (QDir::match(patterns, shown))
            content.files.push_back({std::move(name), std::move(shown)});
    }
    const auto byName = [](const FolderEntry& a, const FolderEntry& b) { return NameOrder(a.shown, b.shown); };
    std::sort(content.folders.begin(), content.folders.end(), byName);
    std::sort(content.files.begin(), content.files.end(), byName);
    return error;
}

}  // namespace orbeny
