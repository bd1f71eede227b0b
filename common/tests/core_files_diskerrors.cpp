// The disk errors the programs name, as the file operations report them,
// and the job-folder names they accept.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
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

TEST(DiskErrors, AFailedWriteAlsoNamesAMissingPermission)
{
    EXPECT_EQ(WriteErrorMessage(EACCES), "YOU DO NOT HAVE PERMISSION TO WRITE THERE.");
    EXPECT_EQ(WriteErrorMessage(EPERM), "YOU DO NOT HAVE PERMISSION TO WRITE THERE.");
    for (const int error : {ENOSPC, EROFS, ENOENT, EIO, EEXIST, 0})
        EXPECT_EQ(WriteErrorMessage(error), DiskErrorMessage(error)) << error;
}

TEST(DiskErrors, AFailedReadOrFolderNamesWhatStandsInTheWay)
{
    const struct {
        int error;
        std::string_view read;
        std::string_view folder;
    } cases[] = {
        {EISDIR, "THERE IS A FOLDER WHERE THE FILE SHOULD BE.", ""},
        {ENOTDIR, "THERE IS A FILE WHERE A FOLDER SHOULD BE.", "THERE IS A FILE WHERE A FOLDER SHOULD BE."},
        {EEXIST, "", "THERE IS A FILE WHERE A FOLDER SHOULD BE."},
        {EACCES, "YOU DO NOT HAVE PERMISSION TO OPEN IT.", "YOU DO NOT HAVE PERMISSION TO WRITE THERE."},
        {EPERM, "YOU DO NOT HAVE PERMISSION TO OPEN IT.", "YOU DO NOT HAVE PERMISSION TO WRITE THERE."},
        {EIO, "DISK NOT READY. CHECK DISK, THEN TRY AGAIN.", "DISK NOT READY. CHECK DISK, THEN TRY AGAIN."},
        {EROFS, "THE DISK IS WRITE PROTECTED.", "THE DISK IS WRITE PROTECTED."},
        {0, "", ""},
    };
    for (const auto& c : cases) {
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
    // A read of a folder, and of a file under a file.
    std::string bytes;
    fs::create_directory(dir / "FOLDER.DAT");
    EXPECT_EQ(ReadFileStart(dir / "FOLDER.DAT", 10, bytes).errorNumber, EISDIR);
    EXPECT_EQ(ReadFileStart(dir / "FILE" / "X.DAT", 10, bytes).errorNumber, ENOTDIR);
    EXPECT_EQ(made.errorNumber, ENOTDIR);
    fs::remove_all(dir);
}

TEST(DiskErrors, AJobFolderIsOnePlainName)
{
    for (const char* name : {"JOB7", "job 7", "A.B", "..."})
        EXPECT_TRUE(IsPlainFolderName(name)) << name;
    for (const char* name : {"", ".", "..", "A/B", "/", "../JOB"})
        EXPECT_FALSE(IsPlainFolderName(name)) << name;
}
