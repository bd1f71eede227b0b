// Safe whole-file writing, the record files, the program folder and the
// code page.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>
#include <algorithm>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/cabinetrecord.h"
#include "common/core/cp1252.h"
#include "common/core/programfolder.h"
#include "common/core/safefile.h"
#include "common/core/savedcabinet.h"
#include "common/testsupport/core/childprocess.h"
#include "common/testsupport/installed.h"
#include "filestest.h"

using namespace orbeny;
using filestest::FilesTest;
namespace fs = std::filesystem;

TEST_F(FilesTest, WriteFileWholeReplacesContentAndLeavesNoTemporaryFile) {
    const fs::path p = dir_ / "A.TXT";
    ASSERT_TRUE(WriteFileWhole(p, "first, longer content").ok);
    ASSERT_TRUE(WriteFileWhole(p, std::string("se\0cond", 7)).ok);
    EXPECT_EQ(Get(p), std::string("se\0cond", 7));
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"A.TXT"});
}

namespace {

// The names of the files made in a folder while steps run.
std::vector<std::string> MadeWhile(const fs::path& folder, const std::function<void()>& steps) {
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0) {
        ADD_FAILURE() << "no inotify watch on " << folder;
        return {};
    }
    steps();
    std::vector<std::string> made;
    alignas(inotify_event) char events[65536];
    for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0) made.emplace_back(event->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    return made;
}

}  // namespace

// A name of up to 255 bytes, the most the usual file systems take, is
// written and replaced by both writers. The temporary file beside it is
// hidden and takes as much of the name as fits.
TEST_F(FilesTest, TheLongestNamesAreWrittenAndReplaced) {
    if (::pathconf(dir_.c_str(), _PC_NAME_MAX) != 255)
        GTEST_SKIP() << "the temporary folder does not take names of 255 bytes at most";
    struct Case {
        std::size_t length;
        std::size_t takenForTemporary;  // "." + that much + ".tmpXXXXXX"
    };
    for (const Case c : {Case{244, 244}, Case{245, 244}, Case{255, 244}}) {
        const std::string name = std::string(c.length - 4, 'K') + ".cbd";
        const fs::path p = dir_ / name;
        const std::vector<std::string> made = MadeWhile(dir_, [&] {
            EXPECT_TRUE(WriteFileWhole(p, "first content").ok) << c.length;
            EXPECT_TRUE(WriteFileWhole(p, "second content").ok) << c.length;
            EXPECT_TRUE(WriteFileKeepingTail(p, "SE").ok) << c.length;
        });
        EXPECT_EQ(Get(p), "SEcond content") << c.length;
        EXPECT_EQ(Names(dir_), std::vector<std::string>{name}) << c.length;
        ASSERT_EQ(made.size(), 3u) << c.length;
        for (const std::string& temporary : made) {
            EXPECT_EQ(temporary.size(), 1 + c.takenForTemporary + 10) << temporary;
            EXPECT_EQ(temporary.substr(0, temporary.size() - 6), "." + name.substr(0, c.takenForTemporary) + ".tmp")
                << temporary;
        }
        fs::remove(p);
    }
}

TEST_F(FilesTest, FailedWritesAreReportedAndLeaveTheOldFile) {
    // Parent is a regular file: the write cannot even start.
    Put(dir_ / "PLAIN", "x");
    auto r = WriteFileWhole(dir_ / "PLAIN" / "B.DAT", "data");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());

    // A folder in place of the target: the rename fails, the temp goes.
    fs::create_directory(dir_ / "C.DAT");
    r = WriteFileWhole(dir_ / "C.DAT", "data");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(fs::is_directory(dir_ / "C.DAT"));

    // The disk fills up half-way (a file size limit works even for root):
    // the old content stays whole.
    const fs::path p = dir_ / "D.DAT";
    Put(p, "old content");
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    r = WriteFileWhole(p, std::string(100000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(Get(p), "old content");

    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"C.DAT", "D.DAT", "PLAIN"}));
}

// Files written together take their names only when every one is whole,
// and only when `ready` says so; else each keeps what it held, and no
// temporary file is left.
TEST_F(FilesTest, FilesWrittenTogetherChangeTogetherOrNotAtAll) {
    const fs::path a = dir_ / "A.CSV", b = dir_ / "B.PDF", c = dir_ / "C.CSV";
    Put(a, "old a");
    Put(b, "old b");
    Put(dir_ / "PLAIN", "a file where a folder should be");
    const auto oldOnes = [&] { return Get(a) == "old a" && Get(b) == "old b" && !fs::exists(c); };

    // The last fails: those before it are left.
    const FileToWrite lastFails[] = {{a, "new a"}, {b, "new b"}, {dir_ / "PLAIN" / "C.CSV", "new c"}};
    FilesWritten written = WriteFilesTogether(lastFails, {});
    EXPECT_FALSE(written.result.ok);
    EXPECT_EQ(written.failed, 2u);
    EXPECT_EQ(written.result.errorNumber, ENOTDIR);
    EXPECT_TRUE(oldOnes());

    // The first fails: none after it is begun.
    const FileToWrite firstFails[] = {{dir_ / "PLAIN" / "C.CSV", "new c"}, {a, "new a"}};
    written = WriteFilesTogether(firstFails, {});
    EXPECT_EQ(written.failed, 0u);
    EXPECT_TRUE(oldOnes());

    // Every one whole, then ready asked: its failure stops them all, when
    // each temporary file is there, whole.
    const FileToWrite all[] = {{a, "new a"}, {b, "new b"}, {c, "new c"}};
    std::vector<std::string> seen;
    written = WriteFilesTogether(all, [&] {
        for (const std::string& name : Names(dir_))
            if (name.starts_with("."))
                seen.push_back(Get(dir_ / name));
        return FileResult{false, "stopped", EINTR, {}};
    });
    EXPECT_FALSE(written.result.ok);
    EXPECT_EQ(written.failed, 3u);
    EXPECT_EQ(written.result.errorNumber, EINTR);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"new a", "new b", "new c"}));
    EXPECT_TRUE(oldOnes());
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"A.CSV", "B.PDF", "PLAIN"}));

    written = WriteFilesTogether(all, [] { return FileResult{}; });
    EXPECT_TRUE(written.result.ok);
    EXPECT_EQ(Get(a) + Get(b) + Get(c), "new anew bnew c");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"A.CSV", "B.PDF", "C.CSV", "PLAIN"}));
}

TEST_F(FilesTest, WriteRecordKeepsTheTailOfALongerFile) {
    const fs::path p = dir_ / "LONG.CBD";
    const std::string tail = "TAIL-BYTES-BEYOND-RECORD-1";
    Put(p, std::string(336, '\x7F') + tail);
    CabinetFileRecord r;
    r.JobName = "JOB";
    r.CabinetHeight = 24.0f;
    ASSERT_TRUE(WriteCabinetRecord(p, r).ok);
    const std::string content = Get(p);
    ASSERT_EQ(content.size(), 336 + tail.size());
    const auto encoded = EncodeCabinetRecord(r);
    EXPECT_EQ(content.substr(0, 336), std::string(encoded.begin(), encoded.end()));
    EXPECT_EQ(content.substr(336), tail);

    // A shorter file is simply replaced by the 336-byte record.
    Put(p, "short");
    ASSERT_TRUE(WriteCabinetRecord(p, r).ok);
    EXPECT_EQ(Get(p).size(), 336u);
}

TEST_F(FilesTest, WriteRecordFailuresAreReported) {
    CabinetFileRecord r;
    Put(dir_ / "PLAIN", "x");
    EXPECT_FALSE(WriteCabinetRecord(dir_ / "PLAIN" / "CAB.cbd", r).ok);
    fs::create_directory(dir_ / "DIR.cbd");
    EXPECT_FALSE(WriteCabinetRecord(dir_ / "DIR.cbd", r).ok);
}

TEST_F(FilesTest, ReadRecordOfShortAndOfWrittenFiles) {
    const fs::path p = dir_ / "CAB1.cbd";
    Put(p, std::string("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0JOB", 23));
    auto got = ReadCabinetRecord(p, CreateIfMissing::No);
    ASSERT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.record.JobName.Raw(), std::string("JOB") + std::string(17, '\0'));
    EXPECT_EQ(got.record.CabinetHeight, 0.0f);

    CabinetFileRecord r;
    r.CabinetId = "BASE 1";
    r.CabinetType = "CB";
    r.CornerPlacement = "L";
    r.OverheadBackOverlayEnds = 0.75f;
    ASSERT_TRUE(WriteCabinetRecord(p, r).ok);
    got = ReadCabinetRecord(p, CreateIfMissing::No);
    ASSERT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.record, r);
}

TEST_F(FilesTest, ReadingTheStartOfAFileReadsNoFurther) {
    const fs::path p = dir_ / "BIG.cbd";
    const std::string content = std::string(100000, 'a') + std::string(100000, 'b');
    Put(p, content);
    std::string out;
    for (const std::size_t n : {std::size_t{0}, std::size_t{28}, std::size_t{70000}, content.size() + 5}) {
        ASSERT_TRUE(ReadFileStart(p, n, out).ok);
        EXPECT_EQ(out, content.substr(0, n)) << n;
    }
    EXPECT_FALSE(ReadFileStart(dir_ / "NOSUCH", 10, out).ok);
    EXPECT_FALSE(fs::exists(dir_ / "NOSUCH"));
}

TEST_F(FilesTest, MissingStandardsFileIsCreatedEmptyAndReadsAsZeros) {
    const fs::path p = BaseStandardsPath();
    EXPECT_EQ(p, dir_ / "root" / "VLWIN" / "BSSTNDRD.DAT");
    ASSERT_FALSE(fs::exists(p));
    const auto got = ReadCabinetRecord(p, CreateIfMissing::Yes);
    ASSERT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.record, CabinetFileRecord{});
    EXPECT_TRUE(fs::is_regular_file(p));
    EXPECT_EQ(fs::file_size(p), 0u);
}

TEST_F(FilesTest, CreatingAnEmptyFileNeverEmptiesOneThatIsThere) {
    const fs::path p = dir_ / "OHSTNDRD.DAT";
    ASSERT_TRUE(CreateEmptyFile(p).ok);
    EXPECT_EQ(Get(p), "");
    Put(p, "written meanwhile");
    ASSERT_TRUE(CreateEmptyFile(p).ok);
    EXPECT_EQ(Get(p), "written meanwhile");
    EXPECT_FALSE(CreateEmptyFile(dir_ / "NOFOLDER" / "X.DAT").ok);
}

TEST_F(FilesTest, MissingSavedCabinetIsReportedAndNotCreated) {
    const fs::path p = dir_ / "NOSUCH.cbd";
    const auto got = ReadCabinetRecord(p, CreateIfMissing::No);
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.error.empty());
    EXPECT_FALSE(fs::exists(p));
    // A file that cannot be made says why.
    EXPECT_EQ(ReadCabinetRecord(dir_ / "NOFOLDER" / "X.DAT", CreateIfMissing::Yes).errorNumber, ENOENT);

    // Neither can a pipe, and reading it does not wait for a writer.
    ASSERT_EQ(::mkfifo((dir_ / "PIPE.cbd").c_str(), 0600), 0);
    EXPECT_FALSE(ReadCabinetRecord(dir_ / "PIPE.cbd", CreateIfMissing::No).ok);

    // A folder where a file is expected cannot be read either.
    fs::create_directory(dir_ / "FOLDER.cbd");
    EXPECT_FALSE(ReadCabinetRecord(dir_ / "FOLDER.cbd", CreateIfMissing::No).ok);
    EXPECT_FALSE(ReadCabinetRecord(dir_ / "FOLDER.cbd", CreateIfMissing::Yes).ok);
}

TEST_F(FilesTest, ReadingTheStartOfAFile) {
    const fs::path p = dir_ / "BIG.cbd";
    Put(p, std::string(100000, 'a') + "b");
    std::string out;
    ASSERT_TRUE(ReadFileStart(p, 336, out).ok);
    EXPECT_EQ(out, std::string(336, 'a'));
    ASSERT_TRUE(ReadFileStart(p, 200000, out).ok);
    EXPECT_EQ(out.size(), 100001u);
    EXPECT_FALSE(ReadFileStart(dir_ / "NONE", 336, out).ok);
}

TEST_F(FilesTest, ReadListedCabinetTakesRecordOneOfASavedCabinetOnly) {
    CabinetFileRecord r;
    r.CabinetOrientation = "B";
    r.CabinetType = "CB";
    r.CabinetLength = 36;
    const auto bytesOf = [](const CabinetFileRecord& c) {
        const auto bytes = EncodeCabinetRecord(c);
        return std::string(bytes.begin(), bytes.end());
    };
    const std::string record = bytesOf(r);
    const auto read = [&](const char* name) { return ReadListedCabinet((dir_ / name).string(), 3); };
    // The refusal names the line and its row.
    const auto refused = [&](const char* name, const std::string& what) {
        const auto got = read(name);
        ASSERT_TRUE(std::holds_alternative<Refusal>(got)) << name;
        EXPECT_EQ(std::get<Refusal>(got), (Refusal{"DATA ERROR", "THE FILE " + (dir_ / name).string() + what, 3}));
    };

    // Bytes after the record are not looked at.
    Put(dir_ / "LONG.cbd", record + "trailing bytes");
    const auto got = read("LONG.cbd");
    ASSERT_TRUE(std::holds_alternative<CabinetFileRecord>(got));
    EXPECT_EQ(std::get<CabinetFileRecord>(got), r);

    // What makes a file none is said on the second line: the file is empty
    // or cut short, whatever its first bytes hold, or its record breaks a
    // rule of a saved cabinet (the first it breaks: the codes' table is in
    // OrientationAndTypeCodes).
    const std::string notACabinet = " IS NOT A SAVED CABINET.\n";
    Put(dir_ / "EMPTY.cbd", "");
    refused("EMPTY.cbd", notACabinet + "THE FILE IS EMPTY.");
    Put(dir_ / "CUT.cbd", record.substr(0, 100));
    refused("CUT.cbd", notACabinet + "IT HOLDS 100 OF THE 336 BYTES OF A CABINET.");
    Put(dir_ / "SHORT.cbd", record.substr(0, 335));
    refused("SHORT.cbd", notACabinet + "IT HOLDS 335 OF THE 336 BYTES OF A CABINET.");
    Put(dir_ / "TEXT.cbd", std::string(336, 'x'));
    refused("TEXT.cbd", notACabinet + "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD.");
    CabinetFileRecord standards = r;
    standards.CabinetOrientation.SetRaw({});
    Put(dir_ / "BSSTNDRD.DAT", bytesOf(standards));
    refused("BSSTNDRD.DAT", notACabinet + "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD.");
    CabinetFileRecord wallStack = r;
    wallStack.CabinetOrientation = "O";
    wallStack.CabinetType = "SD";
    Put(dir_ / "WALL.cbd", bytesOf(wallStack));
    refused("WALL.cbd", notACabinet + "IT IS AN OVERHEAD CABINET OF A TYPE ONLY BASE CABINETS HAVE.");
    // vlwin325's load is told the same.
    const auto loaded = ReadSavedCabinet(dir_ / "CUT.cbd");
    ASSERT_TRUE(std::holds_alternative<NoSavedCabinet>(loaded));
    EXPECT_EQ(std::get<NoSavedCabinet>(loaded).why, NoSavedCabinet::Why::NotACabinet);
    EXPECT_EQ(std::get<NoSavedCabinet>(loaded).reason, "IT HOLDS 100 OF THE 336 BYTES OF A CABINET.");

    // Missing files are not created; pipes and folders are not waited on.
    // Each says why on its second line.
    refused("NOSUCH.cbd", " COULD NOT BE READ.\nTHE FILE NO LONGER EXISTS.");
    EXPECT_FALSE(fs::exists(dir_ / "NOSUCH.cbd"));
    ASSERT_EQ(::mkfifo((dir_ / "PIPE.cbd").c_str(), 0600), 0);
    refused("PIPE.cbd", " COULD NOT BE READ.\nIT IS NOT AN ORDINARY FILE.");
    fs::create_directory(dir_ / "FOLDER.cbd");
    refused("FOLDER.cbd", " COULD NOT BE READ.\nTHERE IS A FOLDER WHERE THE FILE SHOULD BE.");
}

TEST(SavedCabinet, HasDoorsByItsOrientationsRule) {
    // A base cabinet has doors unless its overlay is 0, an overhead cabinet
    // when its own overlay is above 0.
    struct Case {
        const char* orientation;
        float base, overhead;
        bool doors;
    };
    const Case cases[] = {
        {"B", 0.5f, 0, true}, {"B", -0.5f, 0, true}, {"B", 0, 0.5f, false},
        {"O", 0, 0.5f, true}, {"O", 0.5f, 0, false}, {"O", 0.5f, -0.5f, false},
    };
    for (const Case& c : cases) {
        CabinetFileRecord r;
        r.CabinetOrientation = c.orientation;
        r.DoorOverlaySides = c.base;
        r.OverheadDoorOverlaySides = c.overhead;
        EXPECT_EQ(HasDoors(r), c.doors) << c.orientation << " " << c.base << " " << c.overhead;
    }
}

TEST_F(FilesTest, RootComesFromTheEnvironment) {
    EXPECT_EQ(ProgramFolder::Root(), dir_ / "root");
    ::setenv("ORBENY_ROOT", "", 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
    EXPECT_EQ(ProgramFolder::Root(), dir_ / "xdg" / "orbeny");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    EXPECT_EQ(ProgramFolder::Root(), dir_ / "home" / ".local" / "share" / "orbeny");
    // A relative XDG_DATA_HOME is no base folder at all.
    ::setenv("XDG_DATA_HOME", "xdg", 1);
    EXPECT_EQ(ProgramFolder::Root(), dir_ / "home" / ".local" / "share" / "orbeny");
}

// A root given relative to the folder the program starts in stays that
// folder when the current folder changes, in the program and in the programs
// it starts (which take ORBENY_ROOT from it).
TEST_F(FilesTest, ARelativeRootIsPinnedAtStart) {
    struct BackWhenDone {
        fs::path folder = fs::current_path();
        ~BackWhenDone() { fs::current_path(folder); }
    } back;
    fs::create_directories(dir_ / "elsewhere");
    fs::current_path(dir_);
    ::setenv("ORBENY_ROOT", "relroot", 1);
    EXPECT_EQ(ProgramFolder::PinRoot(), dir_ / "relroot");
    EXPECT_EQ(fs::path(std::getenv("ORBENY_ROOT")), dir_ / "relroot");
    fs::current_path(dir_ / "elsewhere");
    EXPECT_EQ(ProgramFolder::Vlwin(), dir_ / "relroot" / "VLWIN");
    EXPECT_TRUE(fs::is_directory(dir_ / "relroot" / "VLWIN"));
    EXPECT_EQ(Names(dir_ / "elsewhere"), std::vector<std::string>{});

    // A relative home is pinned the same way; an absolute root stays as it is.
    ::unsetenv("ORBENY_ROOT");
    ::setenv("HOME", "home", 1);
    EXPECT_EQ(ProgramFolder::PinRoot(), dir_ / "elsewhere" / "home" / ".local" / "share" / "orbeny");
    EXPECT_EQ(fs::path(std::getenv("ORBENY_ROOT")), dir_ / "elsewhere" / "home" / ".local" / "share" / "orbeny");
    ::setenv("ORBENY_ROOT", (dir_ / "root").c_str(), 1);
    EXPECT_EQ(ProgramFolder::PinRoot(), dir_ / "root");
    EXPECT_EQ(fs::path(std::getenv("ORBENY_ROOT")), dir_ / "root");
}

TEST_F(FilesTest, WithoutHomeTheRootIsInTheHomeOfThePasswordDatabase) {
    const struct passwd* user = ::getpwuid(::getuid());
    if (!user || !user->pw_dir || !*user->pw_dir) GTEST_SKIP() << "this user has no home in the password database";
    const fs::path home = user->pw_dir;
    ::unsetenv("ORBENY_ROOT");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(ProgramFolder::Root(), home / ".local" / "share" / "orbeny");
    ::setenv("HOME", "", 1);
    EXPECT_EQ(ProgramFolder::Root(), home / ".local" / "share" / "orbeny");

    // No home anywhere: no program folder, never the current folder.
    const testsupport::HomeFolderLookupReplaced none([] { return std::string(); });
    EXPECT_EQ(ProgramFolder::Root(), fs::path());
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    EXPECT_EQ(ProgramFolder::Root(), dir_ / "home" / ".local" / "share" / "orbeny");
}

// A root the user may not write into: VLWIN cannot be made. That is what
// the start says, and what every step on a file in it says, read or write;
// never that the drive is gone. Folders of the user's own and other errors
// keep their own reasons.
TEST_F(FilesTest, AFolderOfTheProgramFolderThatCannotBeMadeIsToldSo) {
    const fs::path root = dir_ / "root";
    fs::create_directories(root);
    fs::permissions(root, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string notMade = "THE PROGRAM FOLDER " + (root / "VLWIN").string() +
                                " COULD NOT BE MADE.\nYOU DO NOT HAVE PERMISSION TO WRITE THERE.";
    EXPECT_CHILD_PASSED(childprocess::RunInChild([&]() -> std::string {
        if (const std::string why = childprocess::DropRoot(); !why.empty())
            return childprocess::kSkip + "root ignores file permissions and cannot be given up here: " + why;
        if (const std::string told = ProgramFolder::MakeAtStart(); told != notMade)
            return "at start: " + told;
        const CabinetRecordResult read = ReadCabinetRecord(BaseStandardsPath(), CreateIfMissing::Yes);
        if (read.ok) return "the standards were read";
        if (const std::string told = ProgramFolder::ReadTrouble(BaseStandardsPath(), read); told != notMade)
            return "reading: " + told;
        const FileResult written = WriteCabinetRecord(OverheadStandardsPath(), CabinetFileRecord{});
        if (written.ok) return "the standards were written";
        const std::string told = ProgramFolder::NotMadeTrouble(root / "VLWIN", written.errorNumber);
        if (told != notMade) return "writing: " + told;
        if (!ProgramFolder::NotMadeTrouble(root / "JOBS", ENOENT).empty()) return "a folder of the user's own";
        if (!ProgramFolder::NotMadeTrouble(root / "VLWIN", EIO).empty()) return "another error";
        return "";
    }));
    fs::permissions(root, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(FilesTest, FoldersAreCreatedWhenNeededAndFoundWhateverTheirCase) {
    EXPECT_EQ(ProgramFolder::TempAdd(), dir_ / "root" / "TEMPADD");
    EXPECT_TRUE(fs::is_directory(dir_ / "root" / "TEMPADD"));
    fs::create_directories(dir_ / "root" / "vlwin");
    EXPECT_EQ(ProgramFolder::Vlwin(), dir_ / "root" / "vlwin");
    EXPECT_EQ(Names(dir_ / "root"), (std::vector<std::string>{"TEMPADD", "vlwin"}));
}

TEST_F(FilesTest, ProgramFilesAreFoundCaseInsensitively) {
    const fs::path vlwin = dir_ / "root" / "Vlwin";
    fs::create_directories(vlwin);
    Put(vlwin / "bSstndrd.dat", "");
    EXPECT_EQ(BaseStandardsPath(), vlwin / "bSstndrd.dat");
    // A file not there yet keeps the name as given, in the folder found.
    EXPECT_EQ(OverheadStandardsPath(), vlwin / "OHSTNDRD.DAT");
    EXPECT_EQ(ProgramFolder::FindFile(ProgramFolder::TempAdd(), "X.CDD"), dir_ / "root" / "TEMPADD" / "X.CDD");

    // Writing through the found name never makes a second spelling.
    ASSERT_TRUE(WriteCabinetRecord(BaseStandardsPath(), CabinetFileRecord{}).ok);
    EXPECT_EQ(Names(vlwin), std::vector<std::string>{"bSstndrd.dat"});

    // Exact spelling wins when both exist.
    Put(vlwin / "BSSTNDRD.DAT", "");
    EXPECT_EQ(BaseStandardsPath(), vlwin / "BSSTNDRD.DAT");
    EXPECT_EQ(ProgramFolder::FindFile(vlwin, "bSstndrd.dat"), vlwin / "bSstndrd.dat");
}

TEST(Cp1252, ConvertsBothWays) {
    struct Case { std::string bytes, utf8; };
    const Case cases[] = {
        {"ABC 1/2", "ABC 1/2"},
        {"\x80", "\u20AC"},                 // euro sign
        {"\x92", "\u2019"},                 // right single quote
        {"\x9F", "\u0178"},                 // Y with diaeresis
        {"\xE9\xFF", "\u00E9\u00FF"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},  // undefined bytes
        {std::string("A\0B", 3), std::string("A\0B", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes);
    }
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnmappableAndMalformedInputBecomesQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("x\u65E5y"), "x?y");       // no byte for it
    EXPECT_EQ(Utf8ToCp1252("\U0001F600"), "?");
    EXPECT_EQ(Utf8ToCp1252("\u0080"), "?");            // C1 control without a byte
    EXPECT_EQ(Utf8ToCp1252("a\xFF" "b"), "a?b");        // malformed
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");               // cut short
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");          // overlong
    // The characters that have a byte are exactly those that do not become '?'.
    EXPECT_TRUE(HasCp1252Byte(U'\u20AC'));
    EXPECT_TRUE(HasCp1252Byte(U'\u0081'));
    EXPECT_TRUE(HasCp1252Byte(U'\0'));
    EXPECT_FALSE(HasCp1252Byte(U'\u0080'));
    EXPECT_FALSE(HasCp1252Byte(U'\u65E5'));
    EXPECT_FALSE(HasCp1252Byte(U'\U0001F600'));
}

TEST(Cp1252, TextUpToZero) {
    EXPECT_EQ(TextUpToZero(std::string("JOB\0\0 X", 7)), "JOB");
    EXPECT_EQ(TextUpToZero(std::string(20, '\0')), "");
    EXPECT_EQ(TextUpToZero("NO ZERO "), "NO ZERO ");
}
