// The disk errors the programs name, as the file operations report them,
// and the job-folder names they accept.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/diskerrors.h"
#include "common/core/safefile.h"

using namespace orbeny;
namespace fs = std::filesystem;

TEST(DiskErrors, EachSystemErrorHasItsMessageOrNone)
{
    const struct {
        int error;
        std::string_view message;
    } cases[] = {
        {ENOENT, "THE DRIVE IS UNAVAILABLE."},
        {ENODEV, "THE DRIVE IS UNAVAILABLE."},
        {ENOMEDIUM, "THE DRIVE IS UNAVAILABLE."},
        {EIO, "DISK NOT READY. CHECK DISK, THEN TRY AGAIN."},
        {ENOSPC, "THE DISK IS FULL."},
        {EDQUOT, "THE DISK IS FULL."},
        {EROFS, "THE DISK IS WRITE PROTECTED."},
        {EACCES, ""},
        {EEXIST, ""},
        {0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiskErrorMessage(c.error), c.message) << c.error;
}

// Every failed step is told with why: the suite's own text for what it
// names, the system's description for the rest.
TEST(DiskErrors, AFailedStepNamesWhatStandsInTheWayOrGivesTheSystemsWords)
{
    const std::string unavailable = "THE DRIVE IS UNAVAILABLE.";
    const std::string notReady = "DISK NOT READY. CHECK DISK, THEN TRY AGAIN.";
    const std::string full = "THE DISK IS FULL.";
    const std::string writeProtected = "THE DISK IS WRITE PROTECTED.";
    const std::string noWrite = "YOU DO NOT HAVE PERMISSION TO WRITE THERE.";
    const std::string noOpen = "YOU DO NOT HAVE PERMISSION TO OPEN IT.";
    const std::string folderThere = "THERE IS A FOLDER WHERE THE FILE SHOULD BE.";
    const std::string fileThere = "THERE IS A FILE WHERE A FOLDER SHOULD BE.";
    const std::string notOrdinary = "IT IS NOT AN ORDINARY FILE.";
    // A refused part of a path whose name the step did not keep (the making
    // of a missing standards file, told as its read).
    const std::string fileLink = "THE FILE IS A LINK THAT BELONGS TO ANOTHER USER.";
    const std::string folderLink = "A FOLDER ON ITS PATH IS A LINK THAT BELONGS TO ANOTHER USER.";
    const std::string otherNames = "THE FILE HAS OTHER NAMES IN A SHARED FOLDER.";
    const std::string sharedLink = "THE FILE IS A LINK IN A SHARED FOLDER.";
    const std::string sharedFolderLink = "A FOLDER ON ITS PATH IS A LINK IN A SHARED FOLDER.";
    const std::string replaced = "THE FILE WAS REPLACED BY ANOTHER AS IT WAS SAVED.";
    const struct {
        int error;
        std::string write;
        std::string read;
        std::string folder;
    } cases[] = {
        {ENOENT, unavailable, unavailable, unavailable},
        {ENODEV, unavailable, unavailable, unavailable},
        {EIO, notReady, notReady, notReady},
        {ENOSPC, full, full, full},
        {EDQUOT, full, full, full},
        {EROFS, writeProtected, writeProtected, writeProtected},
        {EACCES, noWrite, noOpen, noWrite},
        {EPERM, noWrite, noOpen, noWrite},
        {EISDIR, folderThere, folderThere, folderThere},
        {ENOTDIR, fileThere, fileThere, fileThere},
        {EEXIST, fileThere, "FILE EXISTS.", fileThere},
        {kNotRegularFileError, notOrdinary, notOrdinary, notOrdinary},
        {kLinkOfAnotherUserError, fileLink, fileLink, fileLink},
        {kFolderLinkOfAnotherUserError, folderLink, folderLink, folderLink},
        {kFileWithOtherNamesError, otherNames, otherNames, otherNames},
        {kLinkInSharedFolderError, sharedLink, sharedLink, sharedLink},
        {kFolderLinkInSharedFolderError, sharedFolderLink, sharedFolderLink, sharedFolderLink},
        {kFileReplacedMeanwhileError, replaced, replaced, replaced},
        {EMFILE, "TOO MANY OPEN FILES.", "TOO MANY OPEN FILES.", "TOO MANY OPEN FILES."},
        {ENAMETOOLONG, "FILE NAME TOO LONG.", "FILE NAME TOO LONG.", "FILE NAME TOO LONG."},
        {ELOOP, "TOO MANY LEVELS OF SYMBOLIC LINKS.", "TOO MANY LEVELS OF SYMBOLIC LINKS.",
         "TOO MANY LEVELS OF SYMBOLIC LINKS."},
        {0, "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteErrorMessage(c.error), c.write) << c.error;
        EXPECT_EQ(ReadErrorMessage(c.error), c.read) << c.error;
        EXPECT_EQ(FolderErrorMessage(c.error), c.folder) << c.error;
    }
    EXPECT_EQ(ReasonLine("WHY."), "\nWHY.");
    EXPECT_EQ(ReasonLine(""), "");
}

TEST(DiskErrors, FailedFileOperationsGiveTheSystemError)
{
    const fs::path dir = fs::temp_directory_path() / ("orbeny-diskerrors-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A write into a folder that is gone, and a folder where a file stands.
    const FileResult written = WriteFileWhole(dir / "GONE" / "JOB1.TXT", "TEXT");
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.errorNumber, ENOENT);
    ASSERT_TRUE(WriteFileWhole(dir / "FILE", "").ok);
    const FileResult made = EnsureFolderExists(dir / "FILE");
    EXPECT_FALSE(made.ok);
    EXPECT_NE(made.errorNumber, 0);
    EXPECT_EQ(WriteFileWhole(dir / "JOB1.TXT", "TEXT").errorNumber, 0);
    // A read of a folder, of a file under a file, of a pipe (no program
    // writes into it: a read that waited would never end) and of a link to a
    // device.
    std::string bytes;
    fs::create_directory(dir / "FOLDER.DAT");
    EXPECT_EQ(ReadFileStart(dir / "FOLDER.DAT", 10, bytes).errorNumber, EISDIR);
    EXPECT_EQ(ReadFileStart(dir / "FILE" / "X.DAT", 10, bytes).errorNumber, ENOTDIR);
    ASSERT_EQ(::mkfifo((dir / "PIPE.DAT").c_str(), 0600), 0);
    EXPECT_EQ(ReadFileStart(dir / "PIPE.DAT", 10, bytes).errorNumber, kNotRegularFileError);
    fs::create_symlink("/dev/zero", dir / "ZEROS.DAT");
    EXPECT_EQ(ReadFileStart(dir / "ZEROS.DAT", 10, bytes).errorNumber, kNotRegularFileError);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(made.errorNumber, ENOTDIR);
    // A save over a pipe, or through a link to one (as to a device), is
    // refused and leaves it: only a file is ever replaced.
    fs::create_symlink("PIPE.DAT", dir / "LINK.DAT");
    for (const char* name : {"PIPE.DAT", "LINK.DAT"}) {
        EXPECT_EQ(WriteFileWhole(dir / name, "TEXT").errorNumber, kNotRegularFileError) << name;
        EXPECT_EQ(WriteFileKeepingTail(dir / name, "TEXT").errorNumber, kNotRegularFileError) << name;
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "PIPE.DAT")));
    EXPECT_EQ(WriteErrorMessage(kNotRegularFileError), "IT IS NOT AN ORDINARY FILE.");
    fs::remove_all(dir);
}

// A file that is not there: gone from its folder where that is there,
// else as any step that finds no drive.
TEST(DiskErrors, AMissingFileIsGoneWhereItsFolderIsThere)
{
    const fs::path dir = fs::temp_directory_path() / ("orbeny-missingfile-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    EXPECT_EQ(ReadErrorMessage(ENOENT, dir / "K1.cbd"), "THE FILE NO LONGER EXISTS.");
    EXPECT_EQ(ReadErrorMessage(ENOENT, dir / "GONE" / "K1.cbd"), "THE DRIVE IS UNAVAILABLE.");
    EXPECT_EQ(ReadErrorMessage(EACCES, dir / "K1.cbd"), "YOU DO NOT HAVE PERMISSION TO OPEN IT.");
    EXPECT_EQ(ReadErrorMessage(kNotRegularFileError, dir / "K1.cbd"), "IT IS NOT AN ORDINARY FILE.");
    // A link that leads to nothing is there: it is told as what it is.
    fs::create_symlink("GONE.cbd", dir / "K2.cbd");
    EXPECT_EQ(ReadErrorMessage(ENOENT, dir / "K2.cbd"), "IT IS A LINK TO A FILE THAT DOES NOT EXIST.");
    fs::remove_all(dir);
}

TEST(DiskErrors, AJobFolderIsOnePlainName)
{
    for (const char* name : {"JOB7", "job 7", "A.B", "..."})
        EXPECT_TRUE(IsPlainFolderName(name)) << name;
    for (const char* name : {"", ".", "..", "A/B", "/", "../JOB"})
        EXPECT_FALSE(IsPlainFolderName(name)) << name;
}

TEST(DiskErrors, AFolderThatIsGoneIsToldFromADriveThatIsGone)
{
    const fs::path dir = fs::temp_directory_path() / ("orbeny-goneplaces-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "DISK" / "JOB");
    const std::vector<fs::path> drives{"/", dir / "DISK", dir / "STICK"};
    const auto at = [&](const fs::path& folder) { return ErrorPlace{folder, drives}; };
    const auto failed = [](int error) { return FileResult{false, "", error, {}}; };

    for (const fs::path& gone : {dir / "DISK" / "OLDJOB", dir / "DISK" / "OLDJOB" / "SUB", dir / "ELSEWHERE"}) {
        EXPECT_EQ(DiskErrorMessage(ENOENT, at(gone)), "THE FOLDER NO LONGER EXISTS.") << gone;
        EXPECT_EQ(WriteErrorMessage(failed(ENOENT), at(gone)), "THE FOLDER NO LONGER EXISTS.") << gone;
    }
    // A folder on a drive that is gone, and one on no drive known.
    EXPECT_EQ(DiskErrorMessage(ENOENT, at(dir / "STICK" / "JOB")), "THE DRIVE IS UNAVAILABLE.");
    EXPECT_EQ(WriteErrorMessage(failed(ENOENT), at(dir / "STICK")), "THE DRIVE IS UNAVAILABLE.");
    EXPECT_EQ(DiskErrorMessage(ENOENT, ErrorPlace{dir / "DISK" / "OLDJOB", {}}), "THE DRIVE IS UNAVAILABLE.");
    // Every other error keeps its message where the folder is gone too.
    for (const int error : {ENOSPC, EROFS, EIO, ENODEV, EACCES, EEXIST, 0}) {
        EXPECT_EQ(DiskErrorMessage(error, at(dir / "DISK" / "OLDJOB")), DiskErrorMessage(error)) << error;
        EXPECT_EQ(WriteErrorMessage(failed(error), at(dir / "DISK" / "OLDJOB")), WriteErrorMessage(error)) << error;
    }
    // A folder that is there was not the trouble.
    EXPECT_EQ(DiskErrorMessage(ENOENT, at(dir / "DISK" / "JOB")), "THE DRIVE IS UNAVAILABLE.");
    fs::remove_all(dir);
}

TEST(DiskErrors, AFolderLiesOnTheLongestDriveThatHoldsIt)
{
    const std::vector<fs::path> drives{"/", "/home/ann", "/media/ann/S", "/media/ann/S2/"};
    EXPECT_EQ(DriveOf("/media/ann/S/JOBS", drives), 2u);
    EXPECT_EQ(DriveOf("/media/ann/S", drives), 2u);
    EXPECT_EQ(DriveOf("/media/ann/S2/JOBS", drives), 3u);
    EXPECT_EQ(DriveOf("/media/ann/S3", drives), 0u);
    EXPECT_EQ(DriveOf("/home/ann/../bob", drives), 0u);
    EXPECT_EQ(DriveOf("/home/annie", drives), 0u);
    EXPECT_EQ(DriveOf("/home/ann/JOBS", drives), 1u);
    EXPECT_EQ(DriveOf("/x", {"/media/ann/S"}), std::nullopt);
}

TEST(DiskErrors, ANewJobFolderIsMadeOnlyInAFolderThatIsThere)
{
    const fs::path dir = fs::temp_directory_path() / ("orbeny-newjob-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    EXPECT_TRUE(CreateFolderIn(dir / "JOB7").ok);
    EXPECT_TRUE(fs::is_directory(dir / "JOB7"));
    // One already there is told and kept as it is.
    ASSERT_TRUE(WriteFileWhole(dir / "JOB7" / "OLD.TXT", "OLD").ok);
    const FileResult again = CreateFolderIn(dir / "JOB7");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.errorNumber, EEXIST);
    EXPECT_EQ(fs::directory_iterator(dir / "JOB7")->path().filename(), "OLD.TXT");
    const FileResult inGone = CreateFolderIn(dir / "GONE" / "JOB8");
    EXPECT_FALSE(inGone.ok);
    EXPECT_EQ(inGone.errorNumber, ENOENT);
    EXPECT_FALSE(fs::exists(dir / "GONE"));
    ASSERT_TRUE(WriteFileWhole(dir / "FILE", "").ok);
    EXPECT_EQ(CreateFolderIn(dir / "FILE").errorNumber, EEXIST);
    EXPECT_TRUE(fs::is_regular_file(dir / "FILE"));
    fs::remove_all(dir);
}
