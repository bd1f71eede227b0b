#pragma once
// The program folder "C:\ORBENY" and the folders beneath it. The root is
// $ORBENY_ROOT when set and non-empty, else $XDG_DATA_HOME/orbeny (a relative
// XDG_DATA_HOME is ignored, as the XDG base-directory rules say), else
// .local/share/orbeny in the user's home: $HOME, or when that is not set the
// home the password database gives the user, as the desktop takes it. Names
// inside it are matched case-insensitively (ASCII case folding), as the files
// come from a case-insensitive system.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/core/safefile.h"

namespace orbeny {

class ProgramFolder {
public:
    // The root folder ("C:\ORBENY"). Not created here. Empty when none of
    // the variables is set and the user has no home: the programs refuse to
    // start then (InitApplication), so nothing after the start sees it empty.
    static std::filesystem::path Root();

    // Root() made absolute against the current folder, once at start
    // (InitApplication): a root given relative is written back into
    // ORBENY_ROOT as the absolute folder, so that it stays the same folder
    // when the current folder changes, and the programs started from this one
    // find it too. The root as it is when it is absolute or empty.
    static std::filesystem::path PinRoot();

    // Makes the root and VLWIN (which every program needs: the help texts lie
    // there), as every program does at start. Empty when both are there, else
    // which could not be made and why: "THE PROGRAM FOLDER <folder as shown>
    // COULD NOT BE MADE." and FolderErrorMessage (diskerrors.h) on a line of
    // its own.
    static std::string MakeAtStart();

    // Root/VLWIN, Root/TEMPADD, Root/PRINTS. Each is created (with the root)
    // when missing; a folder already there under another letter case is used
    // as it is. A failure to create is not reported here: the file operation
    // that follows reports it.
    static std::filesystem::path Vlwin();
    static std::filesystem::path TempAdd();
    static std::filesystem::path Prints();
    // Root/TEMPADD as TempAdd() finds it, without creating it.
    static std::filesystem::path TempAddIfAny();

    // Creates dir (and its parents) when missing; reports failure.
    static FileResult EnsureExists(const std::filesystem::path& dir);

    // Makes VLWIN the current folder, by the bytes of its name, as the
    // programs do before a file dialog or a program start; a folder that
    // cannot be entered leaves the current folder as it is. Gives VLWIN.
    static std::filesystem::path MakeVlwinCurrent();

    // Why a step on a file in folder failed with errorNumber, when folder is
    // one of the root's own folders (VLWIN, TEMPADD, PRINTS) and the step
    // failed because it is missing (ENOENT): it cannot be made, told as at
    // start (MakeAtStart) with the error met making it now. Empty for any
    // other folder or error, and for a folder that could be made now.
    static std::string NotMadeTrouble(const std::filesystem::path& folder, int errorNumber);
    // Why a file of one of those folders could not be read: NotMadeTrouble,
    // else ReadErrorMessage (diskerrors.h), which names a part of the path
    // the read refused.
    static std::string ReadTrouble(const std::filesystem::path& file, const FileResult& failed);

    // The existing entry of dir whose name equals name ignoring ASCII case
    // (an exact match is preferred when several differ only in case), else
    // dir/name with name as given. Callers pass upper-case names for the
    // files they create, so no second file differing only in case appears.
    static std::filesystem::path FindFile(const std::filesystem::path& dir, std::string_view name);

private:
    static std::filesystem::path SubFolder(std::string_view name);
};

// The user's home folder from the password database (getpwuid_r of the real
// user), empty when it has none.
using HomeFolderLookup = std::function<std::string()>;
// Puts lookup in the place of the password database's (an empty one puts
// that back) and gives back the one it replaces.
HomeFolderLookup ReplaceHomeFolderLookup(HomeFolderLookup lookup);

}  // namespace orbeny
