// The line forms of every parts list.

#include "common/core/cutlistrow.h"
#include "common/core/formatinches.h"
#include "common/testsupport/core/testtext.h"

#include <gtest/gtest.h>

#include <string>

using namespace orbeny;

namespace {

using testtext::Blanks;

std::string Single(float v)
{
    return FormatInches(v, InchPrecision::Single);
}

std::string Double(float v)
{
    return FormatInches(v, InchPrecision::Double);
}

TEST(CutListRow, CabinetListForms)
{
    const auto narrow = CutListSeparator::Narrow;
    EXPECT_EQ(CutListRow(FixedQuantity(2), Single(22.75f), Single(30.5f), "Ends", narrow),
              "         2      22 3/4       X    30 1/2       Ends");
    EXPECT_EQ(CutListRow(PaddedCount(3), Single(1.5f), Single(25.75f), "Rail(s)", narrow),
              "         3      1 1/2        X    25 3/4       Rail(s)");
    EXPECT_EQ(CutListRow(CountWithFixedGap(12), Single(22.75f), Single(30.5f), "Partition(s)", narrow),
              "         12      22 3/4       X    30 1/2       Partition(s)");
}

TEST(CutListRow, CabinetQuantityForms)
{
    EXPECT_EQ(FixedQuantity(1), "1     ");
    EXPECT_EQ(FixedQuantity(4), "4     ");
    EXPECT_EQ(CountWithFixedGap(3), "3     ");
    EXPECT_EQ(CountWithFixedGap(123), "123     ");
    EXPECT_EQ(PaddedCount(12), "12    ");
    EXPECT_EQ(PaddedCount(123456), "123456");
    EXPECT_EQ(PaddedCount(2.5f), "2.5   ");
    EXPECT_EQ(PaddedCount(-2), "-2    ");
    EXPECT_EQ(CountText(0), "0");

    // A padded count keeps every later column; a fixed gap shifts them by its extra digits.
    const std::string padded = CutListRow(PaddedCount(123), " 5", " 6", "Part", CutListSeparator::Narrow);
    const std::string gapped = CutListRow(CountWithFixedGap(123), " 5", " 6", "Part", CutListSeparator::Narrow);
    EXPECT_EQ(padded.find("Part"), 47u);
    EXPECT_EQ(gapped.find("Part"), 49u);
    EXPECT_EQ(padded[9], '1'); // the digit stands in column 10
}

TEST(CutListRow, AccessoryListForms)
{
    EXPECT_EQ(CutListRow(Double(4), Double(1.5f), Double(30.5f), "Stiles", CutListSeparator::Wide),
              "          4     1 1/2          X      30 1/2       Stiles");

    // Slab doors of vevora's per-cabinet list: digit column 11, sizes from 16 and 38,
    // X in column 32, name from 52.
    const std::string doors = CutListRow(Double(2), Double(15), Double(30), "DOORS",
                                         CutListSeparator::Wide);
    EXPECT_EQ(doors, Blanks(10) + "2" + Blanks(4) + " 15" + Blanks(8) + Blanks(5) + "X" + Blanks(5)
                         + " 30" + Blanks(8) + Blanks(3) + "DOORS");
    EXPECT_EQ(doors[10], '2');
    EXPECT_EQ(doors[31], 'X');
    EXPECT_EQ(doors.substr(51), "DOORS");

    // vevora's master list: a stile row of 8, 2 1/4 by 30 1/8 is 53 characters.
    const std::string stiles = CutListRow(Double(8), Double(2.25f), Double(30.125f), "Stiles",
                                          CutListSeparator::Narrow);
    EXPECT_EQ(stiles, Blanks(9) + " 8" + Blanks(4) + " 2 1/4 " + Blanks(4) + "   X   " + " 30 1/8 "
                          + Blanks(3) + Blanks(3) + "Stiles");
    EXPECT_EQ(stiles.size(), 53u);
    EXPECT_EQ(stiles[29], 'X');
}

TEST(CutListRow, DrawerBoxMasterLines)
{
    EXPECT_EQ(DrawerBoxLine(Double(4), Double(4.5f), Double(20.25f), Double(21)),
              "          4   4 1/2     X  20 1/4    X  21         BOXES");

    const std::string box = DrawerBoxLine(Double(4), Double(5.25f), Double(14.5f), Double(21));
    EXPECT_EQ(box, Blanks(9) + " 4" + Blanks(2) + " 5 1/4 " + Blanks(3) + " X " + " 14 1/2 " + Blanks(2)
                       + " X " + " 21" + Blanks(7) + Blanks(2) + "BOXES");
    EXPECT_EQ(box.size(), 56u);
    EXPECT_EQ(box.substr(51), "BOXES");

    const auto wide = CutListSeparator::Wide;
    const std::string ends = CutListRow(Double(8), Double(5.25f), Double(13.9375f), "Ends", wide);
    EXPECT_EQ(ends, Blanks(9) + " 8" + Blanks(4) + " 5 1/4 " + Blanks(4) + "     X     " + " 13 15/16 "
                        + Blanks(1) + Blanks(3) + "Ends");
    EXPECT_EQ(ends.size(), 55u);

    const std::string bottoms = CutListRow(Double(4), Double(14.4375f), Double(20.4375f), "Bottoms", wide);
    EXPECT_EQ(bottoms, Blanks(9) + " 4" + Blanks(4) + " 14 7/16 " + Blanks(2) + "     X     "
                           + " 20 7/16 " + Blanks(2) + Blanks(3) + "Bottoms");
    EXPECT_EQ(bottoms.size(), 58u);

    // A value that is not listed leaves its cell blank.
    EXPECT_EQ(DrawerBoxLine("", " 5", "", " 21"),
              Blanks(9) + Blanks(4) + " 5" + Blanks(8) + " X " + Blanks(10) + " X " + " 21" + Blanks(7)
                  + Blanks(2) + "BOXES");
    EXPECT_EQ(DrawerBoxLine(" 4", Double(99.984375f), " 1", " 2").substr(13, 13), " 99 63/64  X ");
}

TEST(CutListRow, TitleUnderlineAndEmptyLines)
{
    const std::string title = "MASTER CUTLIST FOR BASE CABINET FACE FRAMES";
    EXPECT_EQ(TitleLine(title), Blanks(6) + title);
    EXPECT_EQ(UnderlineLine(title), Blanks(6) + std::string(43, '='));
    EXPECT_EQ(UnderlineLine("MASTER CUTLIST FOR DRAWER BOXES"),
              "      ===============================");
    EXPECT_EQ(TitleLine("DOOR PARTS MASTER LIST"), "      DOOR PARTS MASTER LIST");
    EXPECT_EQ(EmptyLine(), "");
}

TEST(CutListRow, CellsFillExactlyAndWiderTextsPushRight)
{
    const auto narrow = CutListSeparator::Narrow;
    // An 11-character size is followed directly by the separator.
    const std::string full = CutListRow(FixedQuantity(1), Single(999.984375f), Single(1), "Top", narrow);
    EXPECT_EQ(full, "         1      999 63/64    X    1" + Blanks(9) + Blanks(3) + "Top");

    // Wider cells are never cut; everything after them moves right.
    const std::string wide = CutListRow(FixedQuantity(1), Single(1000.34375f), Single(1), "Top", narrow);
    EXPECT_EQ(wide, "         1      1000 11/32    X    1" + Blanks(9) + Blanks(3) + "Top");
    const std::string fractionalCount = CutListRow(Double(2.5), " 15", " 30", "DOORS",
                                                   CutListSeparator::Wide);
    EXPECT_EQ(fractionalCount, Blanks(9) + " 2 1/2 " + " 15" + Blanks(8) + "     X     " + " 30"
                                   + Blanks(8) + Blanks(3) + "DOORS");
    EXPECT_EQ(DrawerBoxLine(" 12345", " 100 15/32 ", " 1", " 2"),
              Blanks(9) + " 12345 " + " 100 15/32 " + " X " + " 1" + Blanks(8) + " X " + " 2" + Blanks(8)
                  + Blanks(2) + "BOXES");
    // Empty cells are blanks, and the line ends with the name.
    EXPECT_EQ(CutListRow("", "", "", "Back", narrow), Blanks(9 + 6 + 11) + "   X   " + Blanks(11 + 3) + "Back");
    EXPECT_EQ(PadRight("abc", 2), "abc");
}

TEST(CutListRow, ACountWiderThanItsCellKeepsOneBlankBeforeTheSize)
{
    const auto narrow = CutListSeparator::Narrow;
    const auto wide = CutListSeparator::Wide;
    const struct {
        const char* form;
        std::string line;
        std::string expected;
    } cases[] = {
        // A stacked drawer of a million drawers: seven digits before a negative size.
        {"vlwin325 padded count", CutListRow(PaddedCount(1999998), "-3 1/2 ", " 21", "Drawer Sides", narrow),
         Blanks(9) + "1999998 " + "-3 1/2 " + Blanks(4) + "   X   " + " 21" + Blanks(8) + Blanks(3)
             + "Drawer Sides"},
        {"Tallycut master list", CutListRow(Double(1000000), Double(1.5f), Double(30.5f), "Stiles", wide),
         Blanks(9) + " 1000000 " + " 1 1/2 " + Blanks(4) + "     X     " + " 30 1/2 " + Blanks(3) + Blanks(3)
             + "Stiles"},
        {"vevora master list", CutListRow(Double(2000000), Double(2.25f), Double(30.125f), "Stiles", narrow),
         Blanks(9) + " 2000000 " + " 2 1/4 " + Blanks(4) + "   X   " + " 30 1/8 " + Blanks(3) + Blanks(3)
             + "Stiles"},
        {"Tallycut drawer boxes", DrawerBoxLine(" 40000", Double(4.5f), Double(20.25f), Double(21)),
         Blanks(9) + " 40000 " + " 4 1/2 " + Blanks(3) + " X " + " 20 1/4 " + Blanks(2) + " X " + " 21" + Blanks(7)
             + Blanks(2) + "BOXES"},
        // A fixed gap already ends in blanks; a count that fills its cell keeps every later column.
        {"fixed gap", CutListRow(CountWithFixedGap(1234567), "-3 1/2 ", " 21", "Partition(s)", narrow),
         Blanks(9) + "1234567" + Blanks(5) + "-3 1/2 " + Blanks(4) + "   X   " + " 21" + Blanks(8) + Blanks(3)
             + "Partition(s)"},
        {"full cell", CutListRow(PaddedCount(123456), "-3 1/2 ", " 21", "Drawer Sides", narrow),
         Blanks(9) + "123456" + "-3 1/2 " + Blanks(4) + "   X   " + " 21" + Blanks(8) + Blanks(3) + "Drawer Sides"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, c.expected) << c.form;
}

} // namespace
