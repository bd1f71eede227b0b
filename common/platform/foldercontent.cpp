#include "common/platform/foldercontent.h"

#include <QDir>

#include <algorithm>

#include "common/platform/text.h"

namespace orbeny {

namespace fs = std::filesystem;

FileResult ReadFolder(const fs::path& folder, const QStringList& patterns, FolderContent& content)
{
    std::vector<FolderItem> items;
    if (FileResult listed = ListFolder(folder, items); !listed.ok)
        return listed;
    for (FolderItem& item : items) {
        if (item.name.starts_with('.'))
            continue;
        QString shown = ShownPath(item.name);
        // Whatever is no folder is listed by its name: a link to nothing, a
        // pipe, a file that cannot be read is told of when it is read.
        if (item.type == fs::file_type::directory)
            content.folders.push_back({std::move(item.name), std::move(shown)});
        else if (QDir::match(patterns, shown))
            content.files.push_back({std::move(item.name), std::move(shown)});
    }
    const auto byName = [](const FolderEntry& a, const FolderEntry& b) { return NameOrder(a.shown, b.shown); };
    std::sort(content.folders.begin(), content.folders.end(), byName);
    std::sort(content.files.begin(), content.files.end(), byName);
    return {};
}

}  // namespace orbeny
