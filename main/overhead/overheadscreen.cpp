/*
 * Lays out the overhead input screen as constant tables and adjusts the parts of it that depend on
 * the cabinet type. kLayout gathers the tables, and the constructor hands it to InputScreen. A
 * start and a load both end in setUpForType, which shows or hides the corner-depth box and ticks
 * the side held in the program state; activation changes the placement row but not the ticks. The
 * Enter order is not in the tables: updateEntryRules asks OverheadEnterSuccessor for it, box by
 * box.
 */
#include "main/overhead/overheadscreen.h"

#include "main/overhead/core/overheadrules.h"

namespace vlwin {

namespace {

using Source = orbeny::DataSource;
using Type = orbeny::CabinetType;

using namespace screencolour;
// Two greys used beside the screencolour ones: kDarkGrey fills the header shapes and the picture
// panel, kGrey draws the hatching and that panel's border.
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kDarkGrey = qRgb(64, 64, 64);

using Kind = DecorationRow::Kind;
using orbeny::Shape;

// Positions use the same unit as the window size in kLayout: Shape7 ends at 4747 + 4747 = 9494,
// against a width of 9495. The header shapes overlap, Shape6 reaching 4792 and the plate covering
// 3060 to 6435 across both bands, so the plate is listed after the bands and before its labels.
const DecorationRow kDecoration[] = {
    // The two hatched header bands and the rounded plate of the title.
    {.kind = Kind::Shape, .name = "Shape6", .caption = nullptr, .left = 45, .top = 0, .width = 4747,
     .height = 735, .colour = kDarkGrey, .hatch = Qt::FDiagPattern, .hatchColour = kGrey},
    {.kind = Kind::Shape, .name = "Shape7", .caption = nullptr, .left = 4747, .top = -30, .width = 4747,
     .height = 735, .colour = kDarkGrey, .hatch = Qt::BDiagPattern, .hatchColour = kGrey},
    {.kind = Kind::Shape, .name = "Shape5", .caption = nullptr, .left = 3060, .top = 45, .width = 3375,
     .height = 675, .colour = kDarkGrey, .shape = Shape::Kind::RoundedRectangle, .borderWidth = 2},
    {.kind = Kind::Label, .name = "Label1", .caption = "Vellard", .left = 3542, .top = 120, .width = 2415,
     .height = 255, .colour = kWhite, .font = {.size = 12}, .centred = true},
    {.kind = Kind::Label, .name = "Label2", .caption = "Version 3.25", .left = 3542, .top = 420, .width = 2415,
     .height = 255, .colour = kLightGrey, .centred = true},
    {.kind = Kind::Label, .name = "Label3", .caption = "Enter All Dimensions in Decimal Inches", .left = 240,
     .top = 855, .width = 4095, .height = 255, .colour = kYellow, .font = {.size = 8.25, .underline = true}},
    // The panels behind the boxes and behind the face-frame picture.
    {.kind = Kind::Shape, .name = "Shape3", .caption = nullptr, .left = 120, .top = 1215, .width = 4455,
     .height = 4755, .colour = kLightGrey, .border = kWhite},
    {.kind = Kind::Shape, .name = "Shape1", .caption = nullptr, .left = 4710, .top = 1185, .width = 4695,
     .height = 4020, .colour = kDarkGrey, .border = kGrey},
    {.kind = Kind::Label, .name = "Label17", .caption = "Face Frame Is For Reference Only", .left = 5205,
     .top = 4830, .width = 3855, .height = 255, .colour = kYellow, .centred = true},
};

// The boxes top to bottom with their labels, as laid out.
const BoxRow kBoxes[] = {
    {.name = "CABID", .labelName = "Label4", .caption = "Cabinet ID-------------:", .left = 3255, .top = 1335,
     .labelLeft = 240, .labelTop = 1335, .typingLimit = 0, .mode = BoxMode::CabinetId, .blankOnStart = true},
    {.name = "CABLGTH", .labelName = "Label5", .caption = "Cabinet Length---------:", .left = 3240, .top = 1815,
     .labelLeft = 240, .labelTop = 1815, .typingLimit = 9, .fill = &ProgramState::CabinetLength,
     .blankOnStart = true, .highlight = kLengthArrowLines, .tabFollowsEnter = true},
    {.name = "CABHGT", .labelName = "Label6", .caption = "Cabinet Height---------:", .left = 3240, .top = 2175,
     .labelLeft = 240, .labelTop = 2175, .typingLimit = 9, .fill = &ProgramState::CabinetHeight,
     .highlight = kHeightArrowLines},
    {.name = "CABDPTH", .labelName = "Label7", .caption = "Cabinet Depth----------:", .left = 3240, .top = 2535,
     .labelLeft = 240, .labelTop = 2535, .typingLimit = 9, .fill = &ProgramState::CabinetDepth},
    {.name = "NUMOPENS", .labelName = "Label8", .caption = "Number of Openings-----:", .left = 3240,
     .top = 2880, .labelLeft = 240, .labelTop = 2880, .typingLimit = 3, .mode = BoxMode::Count,
     .fill = &ProgramState::OpeningCount, .blankOnStart = true, .highlight = "LOPENING ROPENING", .tabFollowsEnter = true},
    {.name = "SWIDTH", .labelName = "Label9", .caption = "Stile Width------------:", .left = 3240, .top = 3255,
     .labelLeft = 240, .labelTop = 3255, .typingLimit = 9, .fill = &ProgramState::StileWidth,
     .highlight = "LSTILE RSTILE"},
    {.name = "CSWIDTH", .labelName = "Label10", .caption = "Center Stile Width-----:", .left = 3240,
     .top = 3615, .labelLeft = 240, .labelTop = 3615, .typingLimit = 9, .fill = &ProgramState::CenterStileWidth,
     .highlight = "CSTILE"},
    {.name = "TRHGT", .labelName = "Label12", .caption = "Top Rail Height--------:", .left = 3255, .top = 3975,
     .labelLeft = 240, .labelTop = 3975, .typingLimit = 9, .keeps = &ConstructionStandards::TopRailHeight,
     .fill = &ProgramState::TopRailHeight, .highlight = "TOPRAIL"},
    {.name = "BRHGT", .labelName = "Label11", .caption = "Bottom Rail Height-----:", .left = 3240, .top = 4335,
     .labelLeft = 240, .labelTop = 4335, .typingLimit = 9,
     .keeps = &ConstructionStandards::OverheadBottomRailHeight, .fill = &ProgramState::OverheadBottomRailHeight,
     .highlight = "BOTRAIL"},
    {.name = "BMATTHCK", .labelName = "Label15", .caption = "Box Material Thickness-:", .left = 3240,
     .top = 4695, .labelLeft = 240, .labelTop = 4695, .typingLimit = 9,
     .keeps = &ConstructionStandards::BoxMaterialThickness, .fill = &ProgramState::BoxMaterialThickness},
    {.name = "DOOROVLY", .labelName = "Label16", .caption = "Door Overlay - Sides---:", .left = 3240,
     .top = 5050, .labelLeft = 240, .labelTop = 5050, .typingLimit = 9, .fill = &ProgramState::DoorOverlaySides},
    // Shown for the blind end only.
    {.name = "CCDPTH", .labelName = "CORNLABEL", .caption = "Corner Cabinet Depth---:", .left = 3240,
     .top = 5415, .labelLeft = 240, .labelTop = 5415, .typingLimit = 9,
     .keeps = &ConstructionStandards::OverheadCornerDepth, .fill = &ProgramState::OverheadCornerDepth,
     .blankOnStart = true, .hiddenAsLaidOut = true},
};

// Four rectangles, each as left, top, width and height. The strip ends at 120 + 4455 = 4575,
// exactly where RIGHTCHECK ends (3645 + 930), so a wider check box needs a wider strip as well.
const PlacementLayout kPlacement{
    120, 6195, 4455, 405,  // the strip
    240, 6270, 2430, 315,  // CP
    2775, 6270, 825, 240,  // LEFTCHECK
    3645, 6270, 930, 240,  // RIGHTCHECK
};

// The openings lie under the frame parts: lit, their grey leaves the parts
// that cross them in view.
const PartRow kParts[] = {
    {"LOPENING", 5430, 1905, 1575, 2640, true, false},
    {"ROPENING", 7230, 1905, 1575, 2640, true},
    {"LSTILE", 5280, 1665, 255, 3015},
    {"RSTILE", 8790, 1665, 255, 3015},
    {"CSTILE", 6990, 1905, 255, 2655},
    {"TOPRAIL", 5505, 1665, 3300, 255},
    {"BOTRAIL", 5430, 4545, 3375, 135},
};

// The height arrow (Line1 to Line7) and the length arrow (Line8 to Line14).
const LineRow kLines[] = {
    {"Line1", 5040, 1695, 5040, 4710},  {"Line2", 4920, 1815, 5040, 1695},  {"Line3", 5160, 1815, 5040, 1695},
    {"Line4", 4920, 4590, 5040, 4710},  {"Line5", 5160, 4590, 5040, 4710},  {"Line6", 4920, 4710, 5160, 4710},
    {"Line7", 4920, 1695, 5160, 1695},  {"Line8", 5280, 1575, 5280, 1335},  {"Line9", 5190, 1425, 9030, 1425},
    {"Line10", 9030, 1545, 9030, 1305}, {"Line11", 5400, 1335, 5280, 1455}, {"Line12", 5400, 1575, 5280, 1455},
    {"Line13", 8910, 1305, 9030, 1425}, {"Line14", 8910, 1545, 9030, 1425},
};

// Shared by the four text buttons; EXIT gives its own size, and the two SSCommand rows name no
// font and get the default of ButtonRow.
constexpr FontSpec kButtonFont{.size = 8.25};

// Ties each button to the ScreenAction it stands for. An ampersand marks the next letter as the
// Alt shortcut, as Qt buttons read it, so a new caption should avoid V, N, X and H.
const ButtonRow kButtons[] = {
    {"PRDCLIST", "Produce Cutlist", 5085, 5355, 1815, 255, ScreenAction::ProduceCutList, kButtonFont},
    {"VIEWELEV", "&View Elevation", 7245, 5355, 1815, 255, ScreenAction::ViewElevation, kButtonFont},
    {"SAVECAB", "Save Cabinet", 5085, 5700, 1815, 255, ScreenAction::SaveCabinet, kButtonFont},
    {"NEWCAB", "&New Cabinet", 7245, 5700, 1815, 255, ScreenAction::NewCabinet, kButtonFont},
    {"EXIT", "E&XIT", 6645, 6255, 855, 255, ScreenAction::Exit, {.size = 9}},
    {"SSCommand1", "", 7792, 6150, 720, 435, ScreenAction::Calculator},
    {"SSCommand2", "&Help", 5632, 6150, 720, 435, ScreenAction::Manual},
};

// With the standards, activation moves the openings, the placement (and the
// blind end's corner depth before it) and the four text buttons to the head
// of the tab order. Enter itself follows the overhead computation's order
// (updateEntryRules), which also decides which empty box a refusal names.
const EnterList kTabHeads[] = {
    {Source::Standards, {Type::BlindEnd},
     "CABID CABLGTH NUMOPENS CCDPTH LEFTCHECK RIGHTCHECK PRDCLIST VIEWELEV SAVECAB NEWCAB"},
    {Source::Standards, {Type::Corner},
     "CABID CABLGTH NUMOPENS LEFTCHECK RIGHTCHECK PRDCLIST VIEWELEV SAVECAB NEWCAB"},
    {Source::Standards, {}, "CABID CABLGTH NUMOPENS PRDCLIST VIEWELEV SAVECAB NEWCAB"},
};

// The tables refer to controls by text: the tab order, the two marks and kTabHeads repeat names
// from kBoxes, kParts and kButtons, and the compiler does not notice a name changed in one place
// only. The second piece of the tab order starts with a blank because adjacent literals are
// joined; without it PRDCLIST and VIEWELEV would become one name. CCDPTH stands behind EXIT here,
// and kTabHeads brings it forward for a blind end with the standards.
const InputScreenLayout kLayout{
    .name = "OVHDSCRN",
    .caption = "OVERHEAD DATA INPUT SCREEN",
    .width = 9495,
    .height = 6810,
    .background = kBackground,
    .boxWidth = 1215,
    .boxHeight = 255,
    .labelWidth = 2895,
    .decoration = kDecoration,
    .boxes = kBoxes,
    .placement = &kPlacement,
    .parts = kParts,
    .printMark = "CSTILE",
    .saveMark = "TOPRAIL",
    .lines = kLines,
    .buttons = kButtons,
    .tabOrder = "CABID CABLGTH CABHGT CABDPTH NUMOPENS SWIDTH CSWIDTH TRHGT BRHGT BMATTHCK DOOROVLY PRDCLIST"
                " VIEWELEV SAVECAB NEWCAB EXIT CCDPTH RIGHTCHECK LEFTCHECK | SSCommand1 SSCommand2",
    .enterLists = kTabHeads,
    .sourceDependentBoxes = "",
};

// Decides only the default side of a new cabinet. activateForCabinet names the same two types
// itself, since their captions differ, so a further type with a side has to be added in both.
bool HasPlacement(Type type) { return type == Type::Corner || type == Type::BlindEnd; }

} // namespace

OverheadScreen::OverheadScreen(const ScreenContext& context)
    : InputScreen(context, kLayout, ScreenBoxNames(OverheadBoxes()))
{
    // A virtual call made inside InputScreen's constructor would not reach this override, so the
    // first linking of the boxes is done here, once the base has made them.
    updateEntryRules();
}

// Links each box to the control Enter moves to. The answer depends on the data source and the
// cabinet type, so the links are out of date as soon as either changes, until this runs again.
void OverheadScreen::updateEntryRules()
{
    const ProgramState& s = state();
    for (const BoxRow& row : kBoxes) {
        const std::string next = OverheadEnterSuccessor(s.DataSource, s.CabinetType, row.name);
        // An empty name sets nullptr instead of skipping the box; otherwise a link from an earlier
        // source or type would remain.
        box(QString::fromLatin1(row.name))->setSuccessor(next.empty() ? nullptr : control(next));
    }
}

void OverheadScreen::setUpForType()
{
    const ProgramState& s = state();
    showCornerDepth(s.CabinetType == Type::BlindEnd);
    const bool left = s.CornerPlacement == orbeny::Side::Left, right = s.CornerPlacement == orbeny::Side::Right;
    // Any other value of CornerPlacement leaves the ticks as the caller set them: the default side
    // after a start, none after a load.
    if (left || right) setPlacement(left, right);
}

// The start is the same with or without the standards, so the argument stays unnamed. For a corner
// cabinet with Right held in the state, the left box is ticked first and setUpForType then changes
// it to the right one.
void OverheadScreen::onStartCabinet(bool)
{
    // A new corner or blind end starts on the left, unless a cabinet saved or
    // loaded in this run named a side.
    setPlacement(HasPlacement(state().CabinetType), false);
    // Has to follow the default above, which would otherwise overwrite the side held in the state.
    setUpForType();
}

// Unlike a start, a load sets no default side: both ticks are cleared first, so one left by the
// previous cabinet cannot pass for the loaded one's.
void OverheadScreen::onLoadCabinet()
{
    setPlacement(false, false);
    setUpForType();
}

void OverheadScreen::activateForCabinet()
{
    // The ticks stay as the user left them: the save writes what he ticked.
    const Type type = state().CabinetType;
    if (type == Type::Corner)
        showPlacementRow(true, QStringLiteral("CORNER PLACEMENT"));
    else if (type == Type::BlindEnd)
        showPlacementRow(true, QStringLiteral("BLIND-END PLACEMENT"));
    else
        showPlacementRow(false);
}

// Clears nothing itself; the returned value asks for the reload, which is why no box or tick is
// reset here.
AfterNewCabinet OverheadScreen::newCabinet()
{
    // The window is loaded again, empty and as laid out, and the selection
    // screen takes the fresh window's (normal) state.
    return AfterNewCabinet::ReloadWindowFirst;
}

} // namespace vlwin
