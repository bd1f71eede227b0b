// The parts list as a text file, the proposed file name and the saved-cabinet test.

#include "common/core/cutlisttext.h"
#include "common/core/savedcabinet.h"
#include "common/core/textrules.h"
#include "common/testsupport/core/testtext.h"

#include <gtest/gtest.h>

#include <string>

using namespace orbeny;

namespace {

using testtext::Blanks;

TEST(CutListTextFile, CabinetFormCentresTheNameAndEndsWithCrLf)
{
    const std::string expected = Blanks(38) + "JOBS\n" + "    CABID: K1" + Blanks(35) + "DATE: 12/17/2026\n\n\n" +
                                 Blanks(6) + "Quanity" + Blanks(12) + "Dimension" + Blanks(19) + "Item\n\n" +
                                 "row 1\nrow 2\n\r\n";
    EXPECT_EQ(CabinetCutListTextFile("  JOBS ", "K1", "12/17/2026", {"row 1", "row 2"}), expected);
}

TEST(CutListTextFile, MasterFormHeadingAndEmptyList)
{
    // An empty job name gives a line of 40 blanks; an empty list only the heading.
    const std::string heading = Blanks(5) + "Quanity" + Blanks(21) + "Dimension" + Blanks(19) + "Item\n\n";
    EXPECT_EQ(MasterCutListTextFile("", "1/2/2027", {}), Blanks(40) + "\n    Date: 1/2/2027\n\n\n" + heading + "\r\n");
    EXPECT_EQ(MasterCutListTextFile("AB", "D", {"x"}), Blanks(39) + "AB\n    Date: D\n\n\n" + heading + "x\n\r\n");
}

TEST(CutListTextFile, LongNamesStartAtTheMargin)
{
    for (const auto& [length, blanks] : {std::pair{78, 1}, {79, 0}, {80, 0}, {81, 0}}) {
        const std::string name(length, 'N');
        const std::string text = MasterCutListTextFile(name, "D", {});
        EXPECT_EQ(text.substr(0, blanks + length + 1), Blanks(blanks) + name + "\n") << length;
    }
}

TEST(CutListTextFile, ProposedNameHasNoPathOrControlCharacters)
{
    EXPECT_EQ(ProposedTextFileName("A/B\\C\tD\x7f"), "A_B_C_D_");
    EXPECT_EQ(ProposedTextFileName("K 12.5"), "K 12.5");
}

TEST(Trimmed, OnlyBlanksGo)
{
    EXPECT_EQ(Trimmed("  a b  "), "a b");
    EXPECT_EQ(Trimmed("   "), "");
    EXPECT_EQ(Trimmed(std::string("\0x ", 3)), std::string("\0x", 2));
}

TEST(SavedCabinet, OrientationAndTypeCodes)
{
    // Why a record is none, the first rule it breaks; empty: a saved cabinet.
    const std::string orientation = "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD.";
    const std::string type = "ITS CABINET TYPE IS UNKNOWN.";
    const std::string baseOnly = "IT IS AN OVERHEAD CABINET OF A TYPE ONLY BASE CABINETS HAVE.";
    struct Case {
        const char* orientation;
        const char* type;
        std::string why;
    };
    const Case cases[] = {
        {"B", "S", ""},  {"B", "SC", ""}, {"B", "SS", ""}, {"B", "C", ""},   {"B", "BE", ""},
        {"B", "OC", ""}, {"B", "CB", ""}, {"B", "SD", ""}, {"O", "S ", ""},  {"O", "BE", ""},
        {"O", "OC", baseOnly}, {"O", "CB", baseOnly}, {"O", "SD", baseOnly}, {"X", "S", orientation},
        {"", "S", orientation},  {"B", "", type},  {"b", "S", orientation}, {"B", "s", type},
        {"O", "XY", type},
        // The orientation is looked at first.
        {"X", "SD", orientation}, {"", "", orientation},
    };
    for (const Case& c : cases) {
        CabinetFileRecord r;
        if (*c.orientation)
            r.CabinetOrientation = c.orientation;
        if (*c.type)
            r.CabinetType = c.type;
        EXPECT_EQ(IsSavedCabinet(r), c.why.empty()) << c.orientation << "/" << c.type;
        EXPECT_EQ(WhyNoSavedCabinet(r), c.why) << c.orientation << "/" << c.type;
    }
}

}  // namespace
