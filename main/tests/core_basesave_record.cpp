// Saving a base cabinet: the refusals, the derived sizes by type, and the
// members written over the window's record (worked out by hand).
#include <gtest/gtest.h>

#include <string>

#include "main/base/core/basesave.h"
#include "basecabinetdata.h"

namespace vlwin {
namespace {

// The hand-worked 36" standard cabinet with two openings and a drawer
// (basecabinetdata.h); the corner depth box shows 0 as a cut list leaves it.
BaseSaveInput StandardCabinet()
{
    // The tests take this complete, acceptable cabinet and alter single members, so a changed
    // result can be traced to that one alteration. The boxes are texts as typed; sizes such as
    // DrawerOpeningHeight are numbers held beside them.
    BaseSaveInput in;
    in.CabinetType = orbeny::CabinetType::Standard;
    in.CabinetOrientation = orbeny::Orientation::Base;
    in.DataSource = orbeny::DataSource::Standards;
    in.boxes = basecabdata::StandardBoxes();
    in.boxes.CCDPTH = "0";
    basecabdata::SetShopStandards(in);
    return in;
}

TEST(BaseSaveChecks, CabinetIdMustHoldMoreThanBlanks)
{
    for (const char* id : {"", " ", "    "}) {
        // An empty result means the ID is accepted. Blanks around a real ID do no harm, as " B1 "
        // below shows.
        const auto refusal = CheckCabinetIdToSave(id);
        ASSERT_TRUE(refusal.has_value()) << '"' << id << '"';
        EXPECT_EQ(refusal->title, "DATA ERROR");
        EXPECT_EQ(refusal->text, "YOU MUST ENTER A CABINET ID TO SAVE.");
        EXPECT_EQ(refusal->focusBox, "CABID");
    }
    EXPECT_FALSE(CheckCabinetIdToSave(" B1 ").has_value());
}

TEST(BaseSaveChecks, BoxesWithoutANumberAndNoOpeningsAreRefused)
{
    struct Case {
        const char* type;
        const char* box;
        // The pointer to member lets a row name the box it changes. It must be the same box as the
        // text in front of it, which is compared with the refusal's focusBox.
        std::string BaseBoxTexts::*member;
        const char* text;
        const char* message; // nullptr: accepted
    };
    const char* empty = "YOU MUST ENTER A VALUE FOR EVERY DIMENSION.";
    const char* openings = "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.";
    // A zero or empty NUMOPENS gets the openings message, not the one for empty dimensions. A lone
    // "-" or "." counts as no number. CCDPTH matters just to the blind-end types, so the standard
    // cabinet may leave it empty.
    const Case cases[] = {
        {"S", "NUMOPENS", &BaseBoxTexts::NUMOPENS, " 0", openings},
        {"S", "NUMOPENS", &BaseBoxTexts::NUMOPENS, "0.0", openings},
        {"S", "NUMOPENS", &BaseBoxTexts::NUMOPENS, "", openings},
        {"S", "NUMOPENS", &BaseBoxTexts::NUMOPENS, "-1", nullptr},
        {"S", "CABLGTH", &BaseBoxTexts::CABLGTH, "", empty},
        {"S", "KICKHGT", &BaseBoxTexts::KICKHGT, "-", empty},
        {"S", "DOOROVLY", &BaseBoxTexts::DOOROVLY, "", empty},
        {"S", "CCDPTH", &BaseBoxTexts::CCDPTH, "", nullptr},
        {"BE", "CCDPTH", &BaseBoxTexts::CCDPTH, "", empty},
        {"CB", "CCDPTH", &BaseBoxTexts::CCDPTH, ".", empty},
        // The outside corner: CABLGTH is the drawer position, NUMOPENS a depth.
        {"OC", "CABLGTH", &BaseBoxTexts::CABLGTH, "L", nullptr},
        {"OC", "NUMOPENS", &BaseBoxTexts::NUMOPENS, " 0", nullptr},
        {"OC", "NUMOPENS", &BaseBoxTexts::NUMOPENS, "", empty},
        // Boxes the save takes from the program-wide values are not read.
        {"S", "APRONHGT", &BaseBoxTexts::APRONHGT, "", nullptr},
        {"S", "BMATTHCK", &BaseBoxTexts::BMATTHCK, "", nullptr},
    };
    for (const Case& c : cases) {
        BaseSaveInput in = StandardCabinet();
        in.CabinetType = orbeny::ParseCabinetType(c.type);
        // This has to come before the row's own change, or it would overwrite the rows that test
        // an empty CCDPTH.
        in.boxes.CCDPTH = " 24";
        in.boxes.*c.member = c.text;
        const auto refusal = CheckBaseSaveBoxes(in);
        // An accepted row ends here, because the checks below read the refusal, which it doesn't
        // have.
        if (!c.message) {
            EXPECT_FALSE(refusal.has_value()) << c.type << ' ' << c.box << " \"" << c.text << '"';
            continue;
        }
        ASSERT_TRUE(refusal.has_value()) << c.type << ' ' << c.box << " \"" << c.text << '"';
        EXPECT_EQ(refusal->title, "DATA ERROR");
        EXPECT_EQ(refusal->text, c.message);
        EXPECT_EQ(refusal->focusBox, c.box);
    }
}

struct SizeCase {
    const char* name;
    const char* type;
    const char* length;
    const char* openings;
    const char* depth;
    const char* cornerDepth;
    // The expected results, with -1 for a value the type leaves alone.
    float insideFrameWidth, doorOpeningWidth, doorWidth, drawerFrontWidth;
};

// The door's width is its opening plus 1, while its height is the opening plus the two 3/8
// overlays. In the blind-end rows 35.5 and 47.5 are the lengths 36 and 48 less 0.5.
TEST(BaseSaveSizes, DoorAndDrawerFrontSizesByType)
{
    // Every type: box 34.5 - (4 + 1.5) = 29; door opening 29 - (1.5 + 1.5 +
    // 5.5 + 1.5) = 19; drawer front 5.5 + 3/8 + 3/8 = 6.25; door 19.75.
    // -1: the type does not compute the value (it keeps -1).
    const SizeCase cases[] = {
        // 36 - 3 = 33; (33 - 1.5) / 2 = 15.75; + 1 = 16.75
        {"Standard", "S", " 36", " 2", " 24", "0", 33, 15.75f, 16.75f, 16.75f},
        {"SlideIn", "SS", " 36", " 2", " 24", "0", 33, 15.75f, 16.75f, 16.75f},
        {"StandardCorner", "SC", " 36", " 2", " 24", "0", 33, 15.75f, 16.75f, 16.75f},
        // 30 - 1.5 = 28.5; (28.5 - 3) / 1 = 25.5; 26.5
        {"Corner", "C", " 30", " 1", " 24", "0", 28.5f, 25.5f, 26.5f, -1},
        // (35.5 - (0 + 1.5 + 24 + 3)) / 1 = 7; 8
        {"BlindEnd", "BE", " 36", " 1", " 24", " 24", -1, 7, 8, -1},
        // (47.5 - (1.5 + 24 + 6)) / 2 = 8; 9
        {"CornerBlindEnd", "CBE", " 48", " 2", " 24", " 24", -1, 8, 9, -1},
        {"CornerBlindEndAsLoaded", "CB", " 48", " 2", " 24", " 24", -1, 8, 9, -1},
    };
    for (const SizeCase& c : cases) {
        BaseSaveInput in = StandardCabinet();
        in.CabinetType = orbeny::ParseCabinetType(c.type);
        in.boxes.CABLGTH = c.length;
        in.boxes.NUMOPENS = c.openings;
        in.boxes.CABDPTH = c.depth;
        in.boxes.CCDPTH = c.cornerDepth;
        BaseWorkValues w;
        // ComputeBaseSaveSizes fills in the caller's values and leaves the rest untouched. Setting
        // -1 first makes an untouched member visible, since no size here comes out as -1.
        w.InsideFrameWidth = w.DrawerFrontWidth = w.OcLeftDoorWidth = -1;
        ComputeBaseSaveSizes(in, w);
        SCOPED_TRACE(c.name);
        // Exact comparison of floats works here because the sizes are whole multiples of 1/8,
        // which a float holds without rounding.
        EXPECT_EQ(w.BoxHeight, 29);
        EXPECT_EQ(w.DoorOpeningHeight, 19);
        EXPECT_EQ(w.DrawerFrontHeight, 6.25f);
        EXPECT_EQ(w.DoorHeight, 19.75f);
        EXPECT_EQ(w.InsideFrameWidth, c.insideFrameWidth);
        EXPECT_EQ(w.DoorOpeningWidth, c.doorOpeningWidth);
        EXPECT_EQ(w.DoorWidth, c.doorWidth);
        EXPECT_EQ(w.DrawerFrontWidth, c.drawerFrontWidth);
        EXPECT_EQ(w.OcLeftDoorWidth, -1);
    }
}

// A drawer opening of 0 means no drawer: both its 5.5 and the 1.5 rail below it drop out, so the
// door opening grows by 7, from 19 to 26.
TEST(BaseSaveSizes, NoDrawerLeavesTheRailOut)
{
    BaseSaveInput in = StandardCabinet();
    in.DrawerOpeningHeight = 0;
    BaseWorkValues w;
    ComputeBaseSaveSizes(in, w);
    EXPECT_EQ(w.DoorOpeningHeight, 26); // 29 - (1.5 + 1.5)
    // The two overlays are still added to the opening of 0: 0 + 3/8 + 3/8.
    EXPECT_EQ(w.DrawerFrontHeight, 0.75f);
    EXPECT_EQ(w.DoorHeight, 26.75f);
}

TEST(BaseSaveSizes, OutsideCornerSidesAndDoors)
{
    BaseSaveInput in = StandardCabinet();
    in.CabinetType = orbeny::CabinetType::OutsideCorner;
    // For this type the box holds the drawer's side as a letter, so no width can be worked out
    // from it.
    in.boxes.CABLGTH = "L";
    in.boxes.CABDPTH = " 20"; // left side depth
    in.boxes.NUMOPENS = " 24"; // right side depth
    BaseWorkValues w;
    w.DoorWidth = -1;
    ComputeBaseSaveSizes(in, w);
    // The openings cross over: the left one comes from the right side's depth and the right one
    // from the left side's. The side values further down go straight, left from left. The unequal
    // depths 20 and 24 would show a mix-up.
    EXPECT_EQ(w.OcLeftOpeningWidth, 21);   // 24 - 3
    EXPECT_EQ(w.OcRightOpeningWidth, 17);  // 20 - 3
    EXPECT_EQ(w.OcLeftDoorWidth, 22);
    EXPECT_EQ(w.OcRightDoorWidth, 18);
    EXPECT_EQ(w.OcLeftSideValue, 19.25f);  // 20 - .75
    EXPECT_EQ(w.OcRightSideValue, 22.5f);  // 24 - .75 - .75
    // The end widths equal the side values; these are what the record later stores for an outside
    // corner.
    EXPECT_EQ(w.OcLeftEndWidth, 19.25f);
    EXPECT_EQ(w.OcRightEndWidth, 22.5f);
    // The outside corner has a door width for each side and leaves the common one untouched.
    EXPECT_EQ(w.DoorWidth, -1);
    EXPECT_EQ(w.DoorHeight, 19.75f);
}

TEST(BaseSaveFileName, IdWithoutBlanksAndWithoutFolderCharacters)
{
    EXPECT_EQ(ProposedCabinetFileName("B1"), "B1");
    // Blanks at both ends go, those inside the name stay.
    EXPECT_EQ(ProposedCabinetFileName("  SINK BASE  "), "SINK BASE");
    EXPECT_EQ(ProposedCabinetFileName("A/B\\C"), "A_B_C");
    // Control characters become underscores too, one for one. The Z is not a hex digit, so it ends
    // the escape before it; a letter from A to F there would be taken into the escape.
    EXPECT_EQ(ProposedCabinetFileName(std::string("X\tY\x01Z\x7f", 6)), "X_Y_Z_");
    // The name is not shortened, although the record cuts the same ID to 50 characters.
    EXPECT_EQ(ProposedCabinetFileName(std::string(60, 'K')), std::string(60, 'K'));
    EXPECT_EQ(ProposedCabinetFileName("   "), "");
}

// A template as a standards file holds it, with values that the save must
// overwrite or clear.
orbeny::CabinetFileRecord Template()
{
    orbeny::CabinetFileRecord t;
    t.JobName = "SMITH KITCHEN";
    t.NailerThickness = 0.75f;   // 32: written as 0
    t.DovetailDepth = 0.375f;    // 48: written as 0
    t.TopRailHeight = 2;         // 23: written as 0
    t.BottomDrawerHeight = 7;    // 53: written as 0
    t.RemainingDrawerCount = 3;  // 54: written as 0
    t.CabinetLength = 99;        // 11: kept by the outside corner
    t.BaseCornerDepth = 11;      // 47: kept by types without a corner depth
    t.OverheadCornerDepth = 12;  // 34: the same
    t.OverheadBackThickness = 0.5f; // 67: never written
    t.CornerPlacement = "R";     // 56: kept when neither box is ticked
    return t;
}

// Follows the save's order: compute the sizes, take the job name from the template, then write the
// members over it. The template's values are mostly nonzero, so a member that was cleared can be
// told from one that was kept.
TEST(BaseSaveRecord, StandardCabinetOverTheTemplate)
{
    const BaseSaveInput in = StandardCabinet();
    BaseWorkValues w;
    ComputeBaseSaveSizes(in, w);
    w.OcLeftDoorWidth = 4; // left from an earlier outside corner: written as it is
    orbeny::CabinetFileRecord r = Template();
    // The 13 characters are filled with blanks to the field's 20.
    const std::string job = TemplateJobName(r);
    EXPECT_EQ(job, "SMITH KITCHEN       ");
    WriteBaseSaveMembers(r, in, w, job);

    EXPECT_EQ(r.JobName.Raw(), "SMITH KITCHEN       ");
    EXPECT_EQ(r.CabinetId.Raw(), "B1" + std::string(48, ' '));
    EXPECT_EQ(r.CabinetOrientation.Raw(), "B");
    // The type field is two characters wide, so a one-letter code is followed by a blank.
    EXPECT_EQ(r.CabinetType.Raw(), "S ");
    EXPECT_EQ(r.DataSource.Raw(), "S");
    EXPECT_EQ(r.CabinetDepth, 24);
    EXPECT_EQ(r.CabinetLength, 36);
    EXPECT_EQ(r.OpeningCount, 2);
    // A cabinet without a drawer side gets a zero byte here, not a blank.
    EXPECT_EQ(r.DrawerPosition.Raw(), std::string(1, '\0'));
    EXPECT_EQ(r.TopRailHeight, 0);
    EXPECT_EQ(r.NailerThickness, 0);
    EXPECT_EQ(r.DovetailDepth, 0);
    EXPECT_EQ(r.BottomDrawerHeight, 0);
    EXPECT_EQ(r.RemainingDrawerCount, 0);
    // The template's 11 stays although the CCDPTH box shows 0: a standard cabinet doesn't write
    // its corner depth.
    EXPECT_EQ(r.BaseCornerDepth, 11);
    EXPECT_EQ(r.OverheadCornerDepth, 12);
    EXPECT_EQ(r.OverheadBackThickness, 0.5f);
    EXPECT_EQ(r.CornerPlacement.Raw(), "R");
    // The save writes the base cabinet's sizes into the overhead members as well, so both bottom
    // rails hold 1.5.
    EXPECT_EQ(r.OverheadBottomRailHeight, 1.5f);
    EXPECT_EQ(r.BottomRailHeight, 1.5f);
    EXPECT_EQ(r.OverheadCabinetDepth, 24);
    EXPECT_EQ(r.OverheadCabinetHeight, 34.5f);
    EXPECT_EQ(r.OverheadBoxMaterialThickness, 0.75f);
    EXPECT_EQ(r.OverheadDoorOverlayTop, 0.375f);
    EXPECT_EQ(r.DoorWidth, 16.75f);
    EXPECT_EQ(r.DoorHeight, 19.75f);
    EXPECT_EQ(r.DrawerFrontHeight, 6.25f);
    EXPECT_EQ(r.OcLeftDoorWidth, 4);
}

TEST(BaseSaveRecord, TypeDependentMembers)
{
    // Blind end, ticked right: the corner depth goes into 34 and 47.
    {
        BaseSaveInput in = StandardCabinet();
        in.CabinetType = orbeny::CabinetType::CornerBlindEnd;
        in.boxes.CCDPTH = " 24.5";
        in.rightTicked = true;
        orbeny::CabinetFileRecord r = Template();
        // Replaces the template's R, so that the R expected below can come only from the ticked
        // box.
        r.CornerPlacement = "L";
        // Empty work values will do, as the members checked here come from the input and the job
        // name.
        WriteBaseSaveMembers(r, in, BaseWorkValues{}, "J");
        // The code written is CB, which fits the field's two characters; the tests above parse CBE
        // as well.
        EXPECT_EQ(r.CabinetType.Raw(), "CB");
        EXPECT_EQ(r.BaseCornerDepth, 24.5f);
        EXPECT_EQ(r.OverheadCornerDepth, 24.5f);
        EXPECT_EQ(r.CornerPlacement.Raw(), "R");
        EXPECT_EQ(r.JobName.Raw(), "J" + std::string(19, ' '));
    }
    // Outside corner: drawer side and end widths; the length stays.
    {
        BaseSaveInput in = StandardCabinet();
        in.CabinetType = orbeny::CabinetType::OutsideCorner;
        in.boxes.CABLGTH = "L";
        in.DrawerPosition = orbeny::Side::Left;
        in.leftTicked = true; // left over from an earlier corner cabinet
        BaseWorkValues w;
        w.OcLeftEndWidth = 19.25f;
        w.OcRightEndWidth = 22.5f;
        orbeny::CabinetFileRecord r = Template();
        WriteBaseSaveMembers(r, in, w, "J");
        EXPECT_EQ(r.CabinetType.Raw(), "OC");
        EXPECT_EQ(r.DrawerPosition.Raw(), "L");
        EXPECT_EQ(r.OcLeftEndWidth, 19.25f);
        EXPECT_EQ(r.OcRightEndWidth, 22.5f);
        // The length box holds the letter L, so the template's 99 is kept.
        EXPECT_EQ(r.CabinetLength, 99);
        // A tick is written whatever the type, here over the template's R.
        EXPECT_EQ(r.CornerPlacement.Raw(), "L");
    }
    // A 60-character ID is stored cut to 50.
    {
        BaseSaveInput in = StandardCabinet();
        in.boxes.CABID = std::string(50, 'A') + std::string(10, 'B');
        // A new record instead of the template, so that ReservedText still has its starting zero
        // bytes. They must survive the save, while the empty job name is written as 20 blanks.
        orbeny::CabinetFileRecord r;
        WriteBaseSaveMembers(r, in, BaseWorkValues{}, "");
        EXPECT_EQ(r.CabinetId.Raw(), std::string(50, 'A'));
        EXPECT_EQ(r.JobName.Raw(), std::string(20, ' '));
        EXPECT_EQ(r.ReservedText.Raw(), std::string(20, '\0'));
    }
}

} // namespace
} // namespace vlwin
