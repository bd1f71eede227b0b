#pragma once
// The drives the programs know: the mounted volumes, by their root folders.
#include <filesystem>
#include <optional>
#include <vector>

#include "common/core/diskerrors.h"

namespace orbeny {

// "/", the home folder, and the media mounted under /media and /run/media
// (in name order).
std::vector<std::filesystem::path> MountedVolumes();
// Puts volumes in the place of the mounted ones (nullopt puts those back)
// and gives back the ones it replaces.
std::optional<std::vector<std::filesystem::path>> ReplaceMountedVolumes(
    std::optional<std::vector<std::filesystem::path>> volumes);

// An error met at folder, on one of the mounted volumes.
ErrorPlace OnMountedVolume(const std::filesystem::path& folder);

}  // namespace orbeny
