/*
 * Builds the list of root folders that count as volumes: the root, the home folder, then removable
 * media sorted by name. A replacement list, while one is set, is returned instead and the system
 * is not asked.
 */
#include "common/platform/volumes.h"

#include <QFile>
#include <QStorageInfo>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "common/platform/text.h"

namespace orbeny {

namespace fs = std::filesystem;

namespace {
std::optional<std::vector<fs::path>> g_replacedVolumes;
}

std::vector<fs::path> MountedVolumes()
{
    if (g_replacedVolumes)
        return *g_replacedVolumes;
    std::vector<fs::path> volumes{"/"};
    const QByteArray homeBytes = qgetenv("HOME");
    const fs::path home = fs::path(homeBytes.toStdString()).lexically_normal();
    // An unset HOME gives an empty path, which is not absolute and is left out. "/home/ann/" has
    // no file name after its last slash, so parent_path turns it into "/home/ann".
    if (home.is_absolute() && home != "/")
        volumes.push_back(home.has_filename() ? home : home.parent_path());
    QStringList media;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/")))
            media << root;
    }
    std::sort(media.begin(), media.end(), NameOrder);
    for (const QString& root : media) {
        const fs::path path(QFile::encodeName(root).toStdString());
        // A home folder that is itself a medium's root is listed once.
        if (std::find(volumes.begin(), volumes.end(), path) == volumes.end())
            volumes.push_back(path);
    }
    return volumes;
}

std::optional<std::vector<fs::path>> ReplaceMountedVolumes(std::optional<std::vector<fs::path>> volumes)
{
    return std::exchange(g_replacedVolumes, std::move(volumes));
}

ErrorPlace OnMountedVolume(const fs::path& folder) { return {folder, MountedVolumes()}; }

}  // namespace orbeny
