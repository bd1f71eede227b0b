/*
 * Describes the stacked-drawer input window as constant tables and hands them to InputScreen
 * through one layout, so the class itself adds little here beyond construction and New Cabinet.
 * The tables are tied together by name: the highlight lists of the boxes name face-frame parts,
 * and the tab order and the Enter lists name boxes and buttons. These names are plain strings, so
 * the compiler does not notice a wrong one, and a renamed control has to be changed in each table
 * that uses it. The fill pointers tie the boxes to members of ProgramState.
 */
#include "main/stackeddrawer/sdscreen.h"

#include "main/frame/core/programstate.h"
#include "main/stackeddrawer/core/sdrules.h"

namespace vlwin {

namespace {

using Source = orbeny::DataSource;

using namespace screencolour;
// Fills the hatched bands, the oval and the panel behind the face frame, while kGrey draws the
// hatching and that panel's border.
constexpr QRgb kDarkGrey = qRgb(64, 64, 64);
constexpr QRgb kGrey = qRgb(128, 128, 128);

using Kind = DecorationRow::Kind;

// Positions are in the same units as the window's 9495 by 6810. The bands meet at 4747, and the
// oval is centred on that seam: 3060 plus half of 3375 is 4747.5. The panels have to enclose what
// the later tables place on them: Shape3 ends at 1095 + 5370 = 6465, below the last box at 6030 +
// 255 = 6285, and Shape1 ends at 5430, below the kick at 4605 + 375 = 4980.
const DecorationRow kDecoration[] = {
    // Two hatched bands across the top, the oval behind the title on them.
    {.kind = Kind::Shape, .name = "Shape6", .caption = nullptr, .left = 0, .top = 0, .width = 4747,
     .height = 735, .colour = kDarkGrey, .hatch = Qt::FDiagPattern, .hatchColour = kGrey},
    {.kind = Kind::Shape, .name = "Shape7", .caption = nullptr, .left = 4747, .top = 0, .width = 4747,
     .height = 735, .colour = kDarkGrey, .hatch = Qt::BDiagPattern, .hatchColour = kGrey},
    {.kind = Kind::Shape, .name = "Shape5", .caption = nullptr, .left = 3060, .top = 45, .width = 3375,
     .height = 690, .colour = kDarkGrey, .shape = orbeny::Shape::Kind::Oval, .borderWidth = 2},
    {.kind = Kind::Label, .name = "Label1", .caption = "Vellard", .left = 3542, .top = 120, .width = 2415,
     .height = 255, .colour = kWhite, .font = {.size = 12}, .centred = true},
    {.kind = Kind::Label, .name = "Label2", .caption = "Version 3.25", .left = 3542, .top = 420, .width = 2415,
     .height = 255, .colour = kLightGrey, .centred = true},
    {.kind = Kind::Label, .name = "Label3", .caption = "Enter All Dimensions in Decimal Inches", .left = 240,
     .top = 780, .width = 4095, .height = 255, .colour = kYellow, .font = {.size = 8.25, .underline = true}},
    // The panels behind the boxes and behind the face-frame picture.
    {.kind = Kind::Shape, .name = "Shape3", .caption = nullptr, .left = 60, .top = 1095, .width = 4560,
     .height = 5370, .colour = kLightGrey, .border = kWhite},
    {.kind = Kind::Shape, .name = "Shape1", .caption = nullptr, .left = 4935, .top = 1095, .width = 4275,
     .height = 4335, .colour = kDarkGrey, .border = kGrey},
    {.kind = Kind::Label, .name = "Label17", .caption = "Face Frame Is For Reference Only", .left = 5220,
     .top = 5085, .width = 3855, .height = 255, .colour = kYellow, .centred = true},
};

// The boxes top to bottom with their labels. The standards path leaves the
// ID, the length, the count and the bottom drawer to the user; BDH and
// CSWIDTH keep their numbers in double precision.
const BoxRow kBoxes[] = {
    {.name = "CABID", .labelName = "Label4", .caption = "Cabinet ID--------------:", .left = 3285, .top = 1260,
     .labelLeft = 240, .labelTop = 1260, .typingLimit = 0, .mode = BoxMode::CabinetId, .blankOnStart = true},
    {.name = "CABLGTH", .labelName = "Label5", .caption = "Cabinet Length----------:", .left = 3285,
     .top = 1740, .labelLeft = 240, .labelTop = 1740, .typingLimit = 9, .fill = &ProgramState::CabinetLength,
     .blankOnStart = true, .highlight = kLengthArrowLines, .tabFollowsEnter = true},
    {.name = "CABHGT", .labelName = "Label6", .caption = "Cabinet Height----------:", .left = 3285,
     .top = 2100, .labelLeft = 240, .labelTop = 2100, .typingLimit = 9, .fill = &ProgramState::CabinetHeight,
     .highlight = kHeightArrowLines},
    {.name = "CABDPTH", .labelName = "Label7", .caption = "Cabinet Depth-----------:", .left = 3285,
     .top = 2460, .labelLeft = 240, .labelTop = 2460, .typingLimit = 9, .fill = &ProgramState::CabinetDepth},
    {.name = "DOHGT", .labelName = "Label14", .caption = "Top Drawer Height-------:", .left = 3285,
     .top = 2820, .labelLeft = 240, .labelTop = 2820, .typingLimit = 9,
     .keeps = &ConstructionStandards::DrawerOpeningHeight, .fill = &ProgramState::DrawerOpeningHeight,
     .highlight = "Shape8"},
    {.name = "NUMOPENS", .labelName = "Label8", .caption = "Number Remaining Drawers:", .left = 3285,
     .top = 3180, .labelLeft = 240, .labelTop = 3180, .typingLimit = 3, .mode = BoxMode::Count,
     .fill = &ProgramState::OpeningCount, .blankOnStart = true, .highlight = "ROPENING LOPENING", .tabFollowsEnter = true},
    {.name = "BDH", .labelName = "Label10", .caption = "Bottom Drawer Height----:", .left = 3285,
     .top = 3555, .labelLeft = 240, .labelTop = 3555, .typingLimit = 3, .mode = BoxMode::Float15,
     .fill = &ProgramState::BottomDrawerHeight, .blankOnStart = true, .highlight = "LOPENING",
     .tabFollowsEnter = true},
    {.name = "SWIDTH", .labelName = "Label9", .caption = "Stile Width-------------:", .left = 3270,
     .top = 3930, .labelLeft = 225, .labelTop = 3930, .typingLimit = 9, .fill = &ProgramState::StileWidth,
     .highlight = "LSTILE RSTILE"},
    {.name = "APRONHGT", .labelName = "Label12", .caption = "Apron Height------------:", .left = 3270,
     .top = 4275, .labelLeft = 225, .labelTop = 4275, .typingLimit = 9,
     .keeps = &ConstructionStandards::ApronHeight, .fill = &ProgramState::ApronHeight, .highlight = "APRON"},
    {.name = "CSWIDTH", .labelName = "Label18", .caption = "Rail Height-------------:", .left = 3270,
     .top = 4620, .labelLeft = 225, .labelTop = 4620, .typingLimit = 9, .mode = BoxMode::Float15,
     .fill = &ProgramState::CenterStileWidth, .highlight = "RRAIL LRAIL"},
    {.name = "BRHGT", .labelName = "Label11", .caption = "Bottom Rail Height------:", .left = 3270,
     .top = 4965, .labelLeft = 225, .labelTop = 4965, .typingLimit = 9, .fill = &ProgramState::BottomRailHeight,
     .highlight = "LBRAIL"},
    {.name = "KICKHGT", .labelName = "Label13", .caption = "Kick Height-------------:", .left = 3270,
     .top = 5325, .labelLeft = 225, .labelTop = 5325, .typingLimit = 9, .fill = &ProgramState::KickHeight,
     .highlight = "KICK"},
    {.name = "BMATTHCK", .labelName = "Label15", .caption = "Box Material Thickness--:", .left = 3285,
     .top = 5670, .labelLeft = 240, .labelTop = 5670, .typingLimit = 9,
     .keeps = &ConstructionStandards::BoxMaterialThickness, .fill = &ProgramState::BoxMaterialThickness},
    {.name = "DOOROVLY", .labelName = "Label16", .caption = "Front Overlay - Sides---:", .left = 3285,
     .top = 6030, .labelLeft = 240, .labelTop = 6030, .typingLimit = 9, .fill = &ProgramState::DoorOverlaySides},
};

// The face frame from top to bottom: apron, top drawer, rail, a remaining
// drawer, rail, the bottom drawer, bottom rail and kick between the stiles.
const PartRow kParts[] = {
    {"LSTILE", 6105, 1605, 255, 3015},
    {"RSTILE", 7890, 1605, 255, 3015},
    {"APRON", 6330, 1605, 1575, 255},
    {"Shape8", 6345, 1845, 1560, 495, true, false},
    {"RRAIL", 6330, 2325, 1575, 255},
    {"ROPENING", 6345, 2565, 1560, 555, true, false},
    {"LRAIL", 6330, 3105, 1575, 255},
    {"LOPENING", 6330, 3330, 1575, 1200, true},
    {"LBRAIL", 6330, 4485, 1575, 135},
    {"KICK", 6105, 4605, 2040, 375},
};

// The height arrow (Line1 to Line7) and the length arrow (Line8 to Line14).
const LineRow kLines[] = {
    {"Line1", 5820, 1605, 5820, 4965},  {"Line2", 5700, 1725, 5820, 1605},  {"Line3", 5940, 1725, 5820, 1605},
    {"Line4", 5700, 4845, 5820, 4965},  {"Line5", 5940, 4845, 5820, 4965},  {"Line6", 5700, 4965, 5940, 4965},
    {"Line7", 5700, 1605, 5940, 1605},  {"Line8", 6225, 1470, 6105, 1350},  {"Line9", 6225, 1230, 6105, 1350},
    {"Line10", 8115, 1470, 8115, 1230}, {"Line11", 6105, 1470, 6105, 1230}, {"Line12", 6105, 1350, 8115, 1350},
    {"Line13", 7995, 1230, 8115, 1350}, {"Line14", 7995, 1470, 8115, 1350},
};

// Shared by the first four buttons; EXIT sets its own size of 9, and the last two rows give no
// font and so take the row's default.
constexpr FontSpec kButtonFont{.size = 8.25};

// The Enter lists and the tab order refer to these buttons by name, PRDCLIST above all, as typing
// ends there with both sources. The upper row starts at 5555, below the panel that ends at 1095 +
// 4335 = 5430, and the second lies 350 lower, which leaves a gap of 95 under buttons 255 high.
const ButtonRow kButtons[] = {
    {"PRDCLIST", "Produce Cutlist", 5100, 5555, 1815, 255, ScreenAction::ProduceCutList, kButtonFont},
    {"VIEWELEV", "View Elevation", 7260, 5555, 1815, 255, ScreenAction::ViewElevation, kButtonFont},
    {"SAVECAB", "Save Cabinet", 5100, 5905, 1815, 255, ScreenAction::SaveCabinet, kButtonFont},
    {"NEWCAB", "New Cabinet", 7260, 5905, 1815, 255, ScreenAction::NewCabinet, kButtonFont},
    {"EXIT", "EXIT", 6630, 6375, 855, 255, ScreenAction::Exit, {.size = 9}},
    {"SSCommand2", "&Help", 5625, 6270, 720, 435, ScreenAction::Manual},
    {"SSCommand1", "", 7800, 6270, 720, 435, ScreenAction::Calculator},
};

// Enter with the standards: the ID, the length, the count, the bottom drawer
// and Produce Cutlist (the buttons follow in the tab order); the boxes
// reached with the mouse go on down the screen. With custom data Enter walks
// every box top to bottom.
const EnterList kEnterLists[] = {
    {Source::Standards, {},
     "CABID CABLGTH NUMOPENS BDH PRDCLIST VIEWELEV SAVECAB NEWCAB | CABHGT CABDPTH DOHGT NUMOPENS"
     " | SWIDTH APRONHGT CSWIDTH BRHGT KICKHGT BMATTHCK DOOROVLY PRDCLIST"},
    {Source::Custom, {},
     "CABID CABLGTH CABHGT CABDPTH DOHGT NUMOPENS BDH SWIDTH APRONHGT CSWIDTH BRHGT KICKHGT BMATTHCK"
     " DOOROVLY PRDCLIST"},
};

// The box rows give only a corner; with the common size CABLGTH covers 3285 to 4500 across and
// 1740 to 1995 down, clear of CABHGT at 2100. The tab order names every box, while Enter with the
// standards skips from CABLGTH to NUMOPENS and from BDH to PRDCLIST. Those three boxes are the
// ones marked tabFollowsEnter in kBoxes and listed again in sourceDependentBoxes. printMark and
// saveMark name rows of kParts. CSWIDTH is labelled as the rail height on this screen, although it
// is filled from CenterStileWidth.
const InputScreenLayout kLayout{
    .name = "SDSCRN",
    .caption = "STACK DRAWER DATA INPUT SCREEN",
    .width = 9495,
    .height = 6810,
    .background = kBackground,
    .boxWidth = 1215,
    .boxHeight = 255,
    .labelWidth = 3060,
    .decoration = kDecoration,
    .boxes = kBoxes,
    .placement = nullptr,
    .parts = kParts,
    .printMark = "RSTILE",
    .saveMark = "APRON",
    .lines = kLines,
    .buttons = kButtons,
    .tabOrder = "CABID CABLGTH CABHGT CABDPTH DOHGT NUMOPENS BDH SWIDTH APRONHGT CSWIDTH BRHGT KICKHGT"
                " BMATTHCK DOOROVLY PRDCLIST VIEWELEV SAVECAB NEWCAB EXIT | SSCommand2 SSCommand1",
    .enterLists = kEnterLists,
    .sourceDependentBoxes = "CABLGTH NUMOPENS BDH",
};

} // namespace

// The box names come from StackedDrawerBoxes(), the same table boxTexts() reads with, so both work
// on one set of boxes. kLayout has static storage and therefore outlives the window.
StackedDrawerScreen::StackedDrawerScreen(const ScreenContext& context)
    : InputScreen(context, kLayout, ScreenBoxNames(StackedDrawerBoxes()))
{
    // The InputScreen part is complete only here, and virtual calls reach this class's overrides
    // only from this point on.
    updateEntryRules();
}

// Empties the screen for the next cabinet and tells the caller whether the window itself has to be
// loaded again. Only DataSource decides: Standards gives ReloadWindow, any other source
// KeepWindow, so with custom data the same window goes on with empty boxes.
AfterNewCabinet StackedDrawerScreen::newCabinet()
{
    clearBoxes();
    // The base step runs for both sources, but its return value is not used; the answer is chosen
    // below, from the source as it stands after this call.
    InputScreen::newCabinet();
    // With the standards the window goes back to its design state (its tab
    // order above all) until the selection screen fills it again.
    return state().DataSource == Source::Standards ? AfterNewCabinet::ReloadWindow : AfterNewCabinet::KeepWindow;
}

} // namespace vlwin
