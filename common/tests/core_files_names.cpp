// File names that are not UTF-8: how they show, which file a shown name
// means, and the refusals that name them.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "common/core/diskerrors.h"
#include "common/core/filenames.h"
#include "common/core/refusal.h"
#include "filestest.h"

using namespace orbeny;
using filestest::FilesTest;
namespace fs = std::filesystem;

TEST(FileNames, EachPartShowsAsUtf8OrElseAsWindows1252)
{
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"/jobs/K01.cbd", "/jobs/K01.cbd"},
        {"K\xc3\xa9.cbd", "K\xc3\xa9.cbd"},                        // UTF-8 stays
        {"K\xe9.cbd", "K\xc3\xa9.cbd"},                            // windows-1252 é
        // €, an undefined byte (a control, so an escape), Ÿ
        {"\x80\x81 \x9f.CBD", "\xe2\x82\xac\\u0081 \xc5\xb8.CBD"},
        // Each folder by itself: a windows-1252 folder above a UTF-8 name.
        {"/jobs/Jos\xe9/K\xc3\xa9.cbd", "/jobs/Jos\xc3\xa9/K\xc3\xa9.cbd"},
        // A part cut off inside a UTF-8 sequence is no UTF-8.
        {"/A\xc3/B", "/A\xc3\x83/B"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownFileName(c.bytes), c.shown) << c.bytes;
}

// A control character never reaches what shows a name: it shows as an
// escape, as in any text shown (VisibleText).
TEST(FileNames, ControlCharactersShowAsEscapes)
{
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"K\x1b[2J.cbd", "K\\x1B[2J.cbd"},                   // ESC
        {"/jobs/\x07\b/K\x7f.cbd", "/jobs/\\x07\\x08/K\\x7F.cbd"},  // BEL, BS, DEL
        {"a\tb\nc\r", "a\\x09b\\x0Ac\\x0D"},
        {"K\xc2\x9b.cbd", "K\\u009B.cbd"},                   // CSI, the UTF-8 of U+009B
        {"K\x1b\xe9.cbd", "K\\x1B\xc3\xa9.cbd"},             // windows-1252 too
        {"K\xc2\xa0\xe2\x80\x94.cbd", "K\xc2\xa0\xe2\x80\x94.cbd"},  // no control: as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownFileName(c.bytes), c.shown) << c.bytes;
    EXPECT_EQ(VisibleText("B36\x1b]0;x\x07"), "B36\\x1B]0;x\\x07");
    EXPECT_EQ(FileNotRead("K\x1b.cbd", 0, FileResult{false, "", EACCES, {}}).text,
              "THE FILE K\\x1B.cbd COULD NOT BE READ.\nYOU DO NOT HAVE PERMISSION TO OPEN IT.");
}

TEST_F(FilesTest, AShownNameMeansTheFileOfThoseBytes)
{
    fs::create_directory(dir_ / "Jos\xe9");
    Put(dir_ / "Jos\xe9" / "K\xe9.cbd", "latin");
    Put(dir_ / "Jos\xe9" / "A.cbd", "plain");
    Put(dir_ / "B\xe9.cbd", "latin");
    Put(dir_ / "B\xc3\xa9.cbd", "utf-8");
    const std::string shownFolder = dir_.string() + "/Jos\xc3\xa9";

    EXPECT_EQ(PathOfShownName(shownFolder + "/K\xc3\xa9.cbd"), dir_ / "Jos\xe9" / "K\xe9.cbd");
    EXPECT_EQ(PathOfShownName(shownFolder + "/A.cbd"), dir_ / "Jos\xe9" / "A.cbd");
    // A file of exactly the typed name is that file.
    EXPECT_EQ(PathOfShownName(dir_.string() + "/B\xc3\xa9.cbd"), dir_ / "B\xc3\xa9.cbd");
    // A name no file has stays as typed, in the folder found.
    EXPECT_EQ(PathOfShownName(shownFolder + "/NEW\xc3\xa9.cbd"), dir_ / "Jos\xe9" / "NEW\xc3\xa9.cbd");
    EXPECT_EQ(PathOfShownName(dir_.string() + "/NONE/K\xc3\xa9.cbd"), dir_ / "NONE" / "K\xc3\xa9.cbd");
    // A name shown with an escape means the file of the control character.
    Put(dir_ / "K\x1b.cbd", "escape");
    EXPECT_EQ(PathOfShownName(dir_.string() + "/K\\x1B.cbd"), dir_ / "K\x1b.cbd");
}

TEST(FileNames, ARefusalNamesTheLineAsItShows)
{
    EXPECT_EQ(FileNotRead("/jobs/K\xe9.cbd", 2, {false, "", EACCES, {}}).text,
              "THE FILE /jobs/K\xc3\xa9.cbd COULD NOT BE READ.\nYOU DO NOT HAVE PERMISSION TO OPEN IT.");
    EXPECT_EQ(FileNotRead("/jobs/K\xe9.cbd", 2, {false, "", kLinkOfAnotherUserError, "K\xe9.cbd"}).text,
              "THE FILE /jobs/K\xc3\xa9.cbd COULD NOT BE READ.\n"
              "THE FILE K\xc3\xa9.cbd IS A LINK THAT BELONGS TO ANOTHER USER.");
    EXPECT_EQ(NotASavedCabinet("/jobs/K\xe9.cbd", 0, "THE FILE IS EMPTY.").text,
              "THE FILE /jobs/K\xc3\xa9.cbd IS NOT A SAVED CABINET.\nTHE FILE IS EMPTY.");
    EXPECT_EQ(NotAnAdditionalDoorFile("/T/D\xe9.CDD", 1, "THE FILE IS EMPTY.").text,
              "THE FILE /T/D\xc3\xa9.CDD IS NOT AN ADDITIONAL DOOR FILE.\nTHE FILE IS EMPTY.");
}
