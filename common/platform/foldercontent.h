#pragma once
// What a folder holds as the folder and file lists show it: its folders and
// the files whose names match a pattern regardless of case ("*.CBD" takes
// K01.cbd and k02.CBD), each by the bytes of its name and as it shows
// (ShownPath, text.h), in name order regardless of case (NameOrder). Names
// starting with "." are left out, as hidden. The folder is opened by the
// walk a save makes (ListFolder, safefile.h): none is read through a link
// that walk refuses.
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

#include "common/core/safefile.h"

namespace orbeny {

struct FolderEntry {
    std::string name;  // the bytes of the name
    QString shown;
};

struct FolderContent {
    std::vector<FolderEntry> folders;
    // Everything else: files, and what cannot be read as one (a link to
    // nothing or in a loop, a pipe), which is listed so that it is told when
    // it is read, never passed over in silence.
    std::vector<FolderEntry> files;
};

// Reads folder into content; why it could not be read, if it could not.
FileResult ReadFolder(const std::filesystem::path& folder, const QStringList& patterns, FolderContent& content);

}  // namespace orbeny
