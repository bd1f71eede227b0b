// The paged printout of a master list: 59 list lines a page under a heading
// on every page.

#include "common/core/masterprintout.h"
#include "common/core/cutlisttext.h"
#include "common/testsupport/core/printitemwords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orbeny;
using namespace printwords;

namespace {

// Seven lines, one for each endline, which is where the 7 in the expected pagelines values comes
// from. The title AB and the date are fixed here, so a test that compares with this must print
// with the same two.
const std::vector<std::string> kFirstHeading{
    "endline",
    "tab 39", "text AB", "endline",
    "tab 4", "text Date: 1/2/2027", "tab 68", "text PAGE 1", "endline",
    "endline",
    "endline",
    "tab 8", "text Quanity", "tab 28", "text Dimension", "tab 55", "text Item", "endline",
    "endline"};

// Also seven lines, but the page number is an item of its own after "PAGE ", and the last two
// column heads stand at 26 and 50 instead of 28 and 55.
std::vector<std::string> Continued(int page)
{
    return {"newpage",
            "endline",
            "tab 39", "text AB", "endline",
            "tab 4", "text CONTINUED", "tab 68", "text PAGE ", "number " + std::to_string(page), "endline",
            "endline",
            "endline",
            "tab 8", "text Quanity", "tab 26", "text Dimension", "tab 50", "text Item", "endline",
            "endline"};
}

// The blanks around AB must be trimmed before centring: two characters give column 39, while the
// untrimmed five would start further left.
std::vector<std::string> Print(int lines)
{
    return Words(MasterCutListPrintout("  AB ", "1/2/2027", ListLines(lines), kTallycutMasterPrintout));
}

TEST(MasterPrintout, EmptyListPrintsTheHeadingOnly)
{
    EXPECT_EQ(Print(0), Concat({{"font COURIER NEW 10", "pagelines 7"}, kFirstHeading, {"enddoc"}}));
}

TEST(MasterPrintout, FiftyNineLinesAPage)
{
    // 7 heading lines + 59 list lines = 66.
    EXPECT_EQ(Print(59), Concat({{"font COURIER NEW 10", "pagelines 66"}, kFirstHeading, Printed(0, 59), {"enddoc"}}));
    EXPECT_EQ(Print(60), Concat({{"font COURIER NEW 10", "pagelines 66"}, kFirstHeading, Printed(0, 59), Continued(2),
                                 Printed(59, 60), {"enddoc"}}));
    // 118 is exactly two full pages. A new page starts only when another line follows, so no third
    // heading is expected.
    EXPECT_EQ(Print(118), Concat({{"font COURIER NEW 10", "pagelines 66"}, kFirstHeading, Printed(0, 59), Continued(2),
                                  Printed(59, 118), {"enddoc"}}));
    EXPECT_EQ(Print(119), Concat({{"font COURIER NEW 10", "pagelines 66"}, kFirstHeading, Printed(0, 59), Continued(2),
                                  Printed(59, 118), Continued(3), Printed(118, 119), {"enddoc"}}));
}

TEST(MasterPrintout, PagesMayBeginAtAnyLine)
{
    // vevora's per-cabinet list breaks between its entries.
    const MasterPrintoutStyle style{12, {8, 26, 50}};
    EXPECT_EQ(Words(PagedListPrintout("AB", "1/2/2027", ListLines(7), style, {2, 5})),
              Concat({{"font COURIER NEW 12", "pagelines 10"}, kFirstHeading, Printed(0, 2), Continued(2), Printed(2, 5),
                      Continued(3), Printed(5, 7), {"enddoc"}}));
}

TEST(MasterPrintout, PrinterFitsTheFullestPage)
{
    // Seven heading lines and the most list lines of any page.
    struct Case {
        int lines;
        std::vector<std::size_t> starts;
        int pageLines;
    };
    const Case cases[] = {
        {0, {}, 7},
        {20, {}, 27},
        {59, {}, 66},
        {200, {59, 118, 177}, 66},
        {90, {10, 80}, 77},  // the middle page is the fullest
        {90, {10}, 87},      // the last page is
    };
    for (const Case& c : cases) {
        const auto words = Words(PagedListPrintout("AB", "D", ListLines(c.lines), kTallycutMasterPrintout, c.starts));
        ASSERT_GT(words.size(), 2u);
        EXPECT_EQ(words[1], "pagelines " + std::to_string(c.pageLines)) << c.lines;
    }
}

TEST(MasterPrintout, TitleCentredOnEightyColumns)
{
    struct Case {
        std::size_t length;
        int centring;  // blanks in the text file
        int column;    // print column
    };
    // Centring is (80 - length) / 2 rounded down, also below zero: 81 gives -1 and 83 gives -2,
    // where plain integer division would give 0 and -1. The print column is the same number, but
    // not less than 1.
    const Case cases[] = {{0, 40, 40}, {2, 39, 39}, {76, 2, 2}, {77, 1, 1}, {78, 1, 1},
                          {79, 0, 1}, {80, 0, 1}, {81, -1, 1}, {83, -2, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(TitleCentring(c.length), c.centring) << c.length;
        const std::string title(c.length, 'J');
        const auto words = Words(MasterCutListPrintout(title, "D", {}, kTallycutMasterPrintout));
        ASSERT_GT(words.size(), 5u);
        // Words 0 to 2 are the font, the pagelines and the blank first line, so the title's tab is
        // word 3 and its text word 4.
        EXPECT_EQ(words[3], "tab " + std::to_string(c.column)) << c.length;
        EXPECT_EQ(words[4], "text " + title);
    }
}

}  // namespace
