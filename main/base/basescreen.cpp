/*
 * Describes the base cabinet input screen as constant tables and adds the behaviour that depends
 * on the cabinet type. The tables reach InputScreen through kLayout at construction, and they
 * refer to boxes, parts and buttons by name, so a renamed entry must be changed in each string
 * that mentions it. BaseScreen's own methods read the type from the program state and then set
 * captions, the corner depth box and the placement row to suit. The outside corner is the special
 * case: it reuses the length box for a drawer side and the openings box for a depth, and
 * newCabinet has to put the captions back.
 */
#include "main/base/basescreen.h"

#include <QCheckBox>

#include <cctype>

#include "common/core/cp1252.h"
#include "common/core/numbertext.h"
#include "main/base/core/basecutlist.h"
#include "main/frame/core/programstate.h"

namespace vlwin {

namespace {

using Source = orbeny::DataSource;
using Type = orbeny::CabinetType;

using namespace screencolour;
constexpr QRgb kPanelGrey = qRgb(224, 224, 224);

using Kind = DecorationRow::Kind;

// Fields that a row leaves out keep their defaults. The named initialisers must follow the order
// in which the struct declares its fields, or the table does not compile. Label2 runs from 4935 to
// 5190, inside Shape3, which ends at 975 + 4335 = 5310.
const DecorationRow kDecoration[] = {
    {.kind = Kind::Label, .name = "VELLARD", .caption = "Vellard", .left = 75, .top = 60, .width = 9345,
     .height = 405, .colour = kWhite, .font = {.size = 16}, .centred = true},
    {.kind = Kind::Label, .name = "VERSION", .caption = "Version 3.25", .left = 75, .top = 420, .width = 9345,
     .height = 255, .colour = kWhite, .centred = true},
    {.kind = Kind::Label, .name = "Label1", .caption = "Enter All Dimensions in Decimal Inches", .left = 75,
     .top = 705, .width = 4455, .height = 255, .colour = kYellow, .font = {.underline = true}, .centred = true},
    // The panels behind the boxes and behind the face-frame picture.
    {.kind = Kind::Panel, .name = "Shape1", .caption = nullptr, .left = 75, .top = 975, .width = 4455,
     .height = 5310, .colour = kLightGrey},
    {.kind = Kind::Panel, .name = "Shape3", .caption = nullptr, .left = 4680, .top = 975, .width = 4695,
     .height = 4335, .colour = kPanelGrey},
    // The caption lies on the light-grey panel, where yellow text cannot be
    // read; it gets a strip of the window's own colour behind it.
    {.kind = Kind::Label, .name = "Label2", .caption = "Face Frame Is For Reference Only", .left = 5160,
     .top = 4935, .width = 3855, .height = 255, .colour = kYellow, .centred = true, .strip = true,
     .stripColour = kBackground},
};

// The boxes top to bottom with their labels, as laid out; the outside corner
// relabels four of them and lights other parts.
const BoxRow kBoxes[] = {
    {.name = "CABID", .labelName = "Label4", .caption = "Cabinet ID-------------:", .left = 3195, .top = 1095,
     .labelLeft = 195, .labelTop = 1095, .typingLimit = 0, .mode = BoxMode::CabinetId, .blankOnStart = true},
    {.name = "CABLGTH", .labelName = "Label5", .caption = "Cabinet Length---------:", .left = 3195, .top = 1575,
     .labelLeft = 195, .labelTop = 1575, .typingLimit = 9, .fill = &ProgramState::CabinetLength,
     .blankOnStart = true, .highlight = kLengthArrowLines, .altHighlight = "",
     .altCaption = "Drawer Position (L/R)--:", .tabFollowsEnter = true},
    {.name = "CABHGT", .labelName = "Label6", .caption = "Cabinet Height---------:", .left = 3195, .top = 1935,
     .labelLeft = 195, .labelTop = 1935, .typingLimit = 9, .fill = &ProgramState::CabinetHeight,
     .highlight = kHeightArrowLines},
    {.name = "CABDPTH", .labelName = "Label7", .caption = "Cabinet Depth----------:", .left = 3195, .top = 2295,
     .labelLeft = 195, .labelTop = 2295, .typingLimit = 9, .mode = BoxMode::Float15,
     .fill = &ProgramState::CabinetDepth, .altCaption = "Left Side Depth--------:"},
    {.name = "NUMOPENS", .labelName = "Label8", .caption = "Number of Openings-----:", .left = 3195,
     .top = 2640, .labelLeft = 195, .labelTop = 2640, .typingLimit = 3, .mode = BoxMode::Count,
     .fill = &ProgramState::OpeningCount, .blankOnStart = true, .highlight = "LOPENING ROPENING",
     .altHighlight = "", .altCaption = "Right Side Depth-------:",
     // An outside corner's right side depth, as many keys as the left one
     // in CABDPTH ("23.75").
     .altMode = BoxMode::Float, .altTypingLimit = 9, .tabFollowsEnter = true},
    {.name = "SWIDTH", .labelName = "Label9", .caption = "Stile Width------------:", .left = 3195, .top = 3015,
     .labelLeft = 195, .labelTop = 3015, .typingLimit = 9, .fill = &ProgramState::StileWidth,
     .highlight = "LSTILE RSTILE"},
    {.name = "CSWIDTH", .labelName = "Label10", .caption = "Center Stile Width-----:", .left = 3195,
     .top = 3375, .labelLeft = 195, .labelTop = 3375, .typingLimit = 9, .fill = &ProgramState::CenterStileWidth,
     .highlight = "CSTILE", .altHighlight = "LRAIL RRAIL", .altCaption = "Rail Height------------:"},
    {.name = "APRONHGT", .labelName = "Label11", .caption = "Apron Height-----------:", .left = 3195,
     .top = 3735, .labelLeft = 195, .labelTop = 3735, .typingLimit = 9, .keeps = &ConstructionStandards::ApronHeight,
     .fill = &ProgramState::ApronHeight, .highlight = "APRON"},
    {.name = "BRHGT", .labelName = "Label12", .caption = "Bottom Rail Height-----:", .left = 3195, .top = 4095,
     .labelLeft = 195, .labelTop = 4095, .typingLimit = 9, .mode = BoxMode::Float15,
     .fill = &ProgramState::BottomRailHeight, .highlight = "LBRAIL RBRAIL"},
    {.name = "KICKHGT", .labelName = "Label13", .caption = "Kick Height------------:", .left = 3195, .top = 4455,
     .labelLeft = 195, .labelTop = 4455, .typingLimit = 9, .fill = &ProgramState::KickHeight, .highlight = "KICK"},
    {.name = "DOHGT", .labelName = "Label14", .caption = "Drawer Opening Height--:", .left = 3195, .top = 4815,
     .labelLeft = 195, .labelTop = 4815, .typingLimit = 9, .keeps = &ConstructionStandards::DrawerOpeningHeight,
     .fill = &ProgramState::DrawerOpeningHeight},
    {.name = "BMATTHCK", .labelName = "Label15", .caption = "Box Material Thickness-:", .left = 3195,
     .top = 5175, .labelLeft = 195, .labelTop = 5175, .typingLimit = 9,
     .keeps = &ConstructionStandards::BoxMaterialThickness, .fill = &ProgramState::BoxMaterialThickness},
    {.name = "DOOROVLY", .labelName = "Label16", .caption = "Door Overlay - Sides---:", .left = 3195,
     .top = 5535, .labelLeft = 195, .labelTop = 5535, .typingLimit = 9, .fill = &ProgramState::DoorOverlaySides},
    // The selection screen shows it for the types "BE" and "CBE".
    {.name = "CCDPTH", .labelName = "CORNLABEL", .caption = "Corner Cabinet Depth---:", .left = 3195,
     .top = 5895, .labelLeft = 165, .labelTop = 5880, .typingLimit = 9, .mode = BoxMode::Float15,
     .hiddenAsLaidOut = true},
};

// Each group is left, top, width and height in that order. The strip has the left edge and width
// of Shape1 and starts 45 below its end (975 + 5310 = 6285). RIGHTCHECK ends at 3570 + 930 = 4500,
// within the strip's right edge of 4530.
const PlacementLayout kPlacement{
    75, 6330, 4455, 405,  // the strip
    165, 6400, 2415, 255, // CP
    2730, 6400, 810, 240, // LEFTCHECK
    3570, 6400, 930, 240, // RIGHTCHECK
};

// Name, left, top, width and height; the two openings carry an extra flag. The highlight strings
// in kBoxes refer to these names, so SWIDTH's "LSTILE RSTILE" means the first two rows, and
// kLayout names LSTILE and APRON as its marks. The stiles set the outer edges of the picture, 5160
// and 8760 + 255 = 9015, and KICK spans exactly that width with 5160 + 3855.
const PartRow kParts[] = {
    {"LSTILE", 5160, 1455, 255, 3015},
    {"RSTILE", 8760, 1455, 255, 3015},
    {"CSTILE", 6960, 1695, 255, 2670},
    {"APRON", 5400, 1455, 3375, 255},
    {"LRAIL", 5400, 2175, 1575, 255},
    {"RRAIL", 7200, 2175, 1575, 255},
    {"LBRAIL", 7200, 4335, 1575, 135},
    {"RBRAIL", 5400, 4335, 3375, 135},
    {"KICK", 5160, 4455, 3855, 375},
    {"LOPENING", 5400, 2415, 1575, 1935, true},
    {"ROPENING", 7200, 2415, 1575, 1935, true},
};

// The height arrow (Line1 to Line7) and the length arrow (Line8 to Line14).
const LineRow kLines[] = {
    {"Line1", 4920, 1410, 4920, 4671},  {"Line2", 4800, 1526, 4920, 1410},  {"Line3", 5040, 1526, 4920, 1410},
    {"Line4", 4800, 4560, 4920, 4676},  {"Line5", 5040, 4560, 4920, 4676},  {"Line6", 4800, 4665, 5040, 4665},
    {"Line7", 4800, 1410, 5040, 1410},  {"Line8", 5160, 1298, 5160, 1065},  {"Line9", 5160, 1170, 9000, 1170},
    {"Line10", 9000, 1298, 9000, 1065}, {"Line11", 5280, 1065, 5160, 1182}, {"Line12", 5280, 1286, 5160, 1170},
    {"Line13", 8880, 1065, 9000, 1182}, {"Line14", 8880, 1286, 9000, 1170},
};

// The ampersand makes the next letter the Alt shortcut, so these captions use P, V, S, N and X,
// and a new caption needs a letter not yet taken. The action in the last column tells what the
// button stands for, independent of its caption.
const ButtonRow kButtons[] = {
    {"PRDCLIST", "&Produce Cutlist", 5040, 5445, 1815, 255, ScreenAction::ProduceCutList},
    {"VIEWELEV", "&View Elevation", 7200, 5445, 1815, 255, ScreenAction::ViewElevation},
    {"SAVECAB", "&Save Cabinet", 5040, 5805, 1815, 255, ScreenAction::SaveCabinet},
    {"NEWCAB", "&New Cabinet", 7200, 5805, 1815, 255, ScreenAction::NewCabinet},
    {"EXIT", "E&XIT", 6645, 6285, 855, 255, ScreenAction::Exit},
    {"SSCommand1", "", 7795, 6150, 720, 435, ScreenAction::Calculator},
    {"SSCommand2", "", 5632, 6150, 720, 435, ScreenAction::Manual},
};

// Enter with the standards: the ID, the length (or drawer position), the
// openings, then the corner depth and the placement where the type has them,
// and Produce Cutlist; the buttons follow in the tab order. The boxes reached
// with the mouse go on as with custom data. With custom data Enter walks
// every box top to bottom.
const EnterList kEnterLists[] = {
    {Source::Standards, {Type::OutsideCorner},
     "CABID CABLGTH PRDCLIST | CABHGT CABDPTH NUMOPENS PRDCLIST"
     " | SWIDTH CSWIDTH APRONHGT BRHGT KICKHGT DOHGT BMATTHCK DOOROVLY PRDCLIST | CCDPTH LEFTCHECK"},
    {Source::Standards, {Type::Corner},
     "CABID CABLGTH NUMOPENS LEFTCHECK RIGHTCHECK PRDCLIST VIEWELEV SAVECAB NEWCAB | CABHGT CABDPTH NUMOPENS"
     " | SWIDTH CSWIDTH APRONHGT BRHGT KICKHGT DOHGT BMATTHCK DOOROVLY LEFTCHECK | CCDPTH LEFTCHECK"},
    {Source::Standards, {Type::BlindEnd, Type::CornerBlindEnd},
     "CABID CABLGTH NUMOPENS CCDPTH LEFTCHECK RIGHTCHECK PRDCLIST VIEWELEV SAVECAB NEWCAB"
     " | CABHGT CABDPTH NUMOPENS | SWIDTH CSWIDTH APRONHGT BRHGT KICKHGT DOHGT BMATTHCK DOOROVLY CCDPTH"},
    {Source::Standards, {},
     "CABID CABLGTH NUMOPENS PRDCLIST VIEWELEV SAVECAB NEWCAB | CABHGT CABDPTH NUMOPENS"
     " | SWIDTH CSWIDTH APRONHGT BRHGT KICKHGT DOHGT BMATTHCK DOOROVLY PRDCLIST | CCDPTH LEFTCHECK"},
    {Source::Custom, {Type::Corner},
     "CABID CABLGTH CABHGT CABDPTH NUMOPENS SWIDTH CSWIDTH APRONHGT BRHGT KICKHGT DOHGT BMATTHCK DOOROVLY"
     " LEFTCHECK | CCDPTH LEFTCHECK"},
    {Source::Custom, {Type::BlindEnd, Type::CornerBlindEnd},
     "CABID CABLGTH CABHGT CABDPTH NUMOPENS SWIDTH CSWIDTH APRONHGT BRHGT KICKHGT DOHGT BMATTHCK DOOROVLY"
     " CCDPTH LEFTCHECK"},
    {Source::Custom, {},
     "CABID CABLGTH CABHGT CABDPTH NUMOPENS SWIDTH CSWIDTH APRONHGT BRHGT KICKHGT DOHGT BMATTHCK DOOROVLY"
     " PRDCLIST | CCDPTH LEFTCHECK"},
};

// Ties the tables together. Boxes start at 3195 and are 1215 wide, ending at 4410 inside the grey
// panel's 4530, while labels from 195 end at 3090, clear of the boxes. The tab order takes the
// boxes in table order, then the placement checks, then the buttons. The source-dependent boxes
// are the same two whose rows set tabFollowsEnter, so keep the two places in step.
const InputScreenLayout kLayout{
    .name = "BASESCRN",
    .caption = "Base Cabinet Data Input Screen",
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
    .printMark = "LSTILE",
    .saveMark = "APRON",
    .lines = kLines,
    .buttons = kButtons,
    .tabOrder = "CABID CABLGTH CABHGT CABDPTH NUMOPENS SWIDTH CSWIDTH APRONHGT BRHGT KICKHGT DOHGT BMATTHCK"
                " DOOROVLY CCDPTH LEFTCHECK RIGHTCHECK PRDCLIST VIEWELEV SAVECAB NEWCAB EXIT | SSCommand2 SSCommand1",
    .enterLists = kEnterLists,
    .sourceDependentBoxes = "CABLGTH NUMOPENS",
};

} // namespace

// The rules are applied in this body because, while the base constructor runs, the object is still
// just an InputScreen and a call from there could not reach the version defined here. Without it,
// a screen opened on an outside corner would start with the length box unprepared for a drawer
// side.
BaseScreen::BaseScreen(const ScreenContext& context)
    : InputScreen(context, kLayout, ScreenBoxNames(BaseBoxes()))
{
    // The Enter order and the length box's meaning of the cabinet on screen.
    updateEntryRules();
}

// Worked out from the state at each call and not stored, so the answer changes as soon as the
// cabinet type does. Code that must undo the alternate layout has to ask before the type is
// replaced.
bool BaseScreen::alternateLayout() const { return state().CabinetType == Type::OutsideCorner; }

void BaseScreen::updateEntryRules()
{
    // The general rules go first, so the mode given to the length box below has the last word.
    InputScreen::updateEntryRules();
    orbeny::NumericEntryBox* length = box(QStringLiteral("CABLGTH"));
    if (alternateLayout()) {
        // The length box holds the drawer side: the first L or R typed, upper-cased.
        length->setCustomMode("LlRr", nullptr, [this](const std::string& kept) {
            // Just the first character counts: "rl" gives Right and "l" gives Left, while empty
            // text gives None. Whatever is not an L is taken as Right, which holds because the
            // allowed set contains the two letters alone. The state is fetched at each call, so no
            // reference is kept between edits.
            orbeny::Side& side = state().DrawerPosition;
            side = kept.empty() ? orbeny::Side::None
                   : std::toupper(static_cast<unsigned char>(kept[0])) == 'L' ? orbeny::Side::Left
                                                                              : orbeny::Side::Right;
            // None is returned as an empty string, not as its code text; onLoadCabinet reaches the
            // same result for a zero byte through TextUpToZero.
            return side == orbeny::Side::None ? std::string() : orbeny::CodeText(side);
        });
    } else if (length->mode() != orbeny::NumericEntryBox::Mode::Float) {
        // Brings the box back to numbers after an outside corner. The mode check above means that
        // repeated calls leave a box already in float mode untouched.
        length->setFloatMode();
    }
}

// Sets the type-dependent controls for a cabinet that is being started. A type that matches no
// branch gets no change here, so its controls stay as they were.
void BaseScreen::onStartCabinet(bool standards)
{
    const Type type = state().CabinetType;
    if (type == Type::Corner) {
        // The arguments are left and right, so a new corner cabinet starts with left chosen.
        setPlacement(true, false);
        showCornerDepth(false);
    } else if (orbeny::IsBlindEnd(type)) {
        setPlacement(true, false);
        // Emptied before the box is shown, so a depth from an earlier cabinet does not appear as
        // if it belonged to this one.
        setBoxText(QStringLiteral("CCDPTH"), std::string());
        showCornerDepth(true);
    } else if (type == Type::OutsideCorner) {
        showCornerDepth(false);
        // From here on CABLGTH is captioned as the drawer position and NUMOPENS as the right side
        // depth.
        useAlternateCaptions(true);
        // With the standards the right side starts as deep as the cabinet: a CabinetDepth of 24
        // puts 24 in the NUMOPENS box, which would otherwise be asking for openings. With custom
        // data this step is skipped and the user types the depth.
        if (standards) setBoxText(QStringLiteral("NUMOPENS"), orbeny::NumberText(state().CabinetDepth));
    }
}

// The counterpart of onStartCabinet for a cabinet already in the state: it shows the stored
// placement and depth where a new cabinet gets left and a blank.
void BaseScreen::onLoadCabinet()
{
    const ProgramState& s = state();
    const Type type = s.CabinetType;
    // At most one of the two is true. A stored side that is neither left nor right makes both
    // false, so no placement is assumed for the user.
    const bool left = s.CornerPlacement == orbeny::Side::Left, right = s.CornerPlacement == orbeny::Side::Right;
    if (type == Type::Corner) {
        setPlacement(left, right);
    } else if (orbeny::IsBlindEnd(type)) {
        setPlacement(left, right);
        setBoxText(QStringLiteral("CCDPTH"), orbeny::NumberText(s.BaseCornerDepth));
        showCornerDepth(true);
    } else if (type == Type::OutsideCorner) {
        useAlternateCaptions(true);
        // The drawer side as it was stored, one character (none for a zero byte).
        setBoxText(QStringLiteral("CABLGTH"), orbeny::TextUpToZero(orbeny::CodeText(s.DrawerPosition)));
        setBoxText(QStringLiteral("CABDPTH"), orbeny::NumberText(s.CabinetDepth));
        // For an outside corner this box is captioned as the right side depth, and its value is
        // kept in OpeningCount, the field named in the box's row. Code that reads OpeningCount as
        // a number of openings must therefore check the type first.
        setBoxText(QStringLiteral("NUMOPENS"), orbeny::NumberText(s.OpeningCount));
    }
}

// Decides whether the placement row is seen and what it is called. Type BlindEnd gets its own
// title, and the other types let into the first branch, Corner among them, read CORNER PLACEMENT.
// The outside corner hides the row explicitly; for the remaining types nothing is changed here.
void BaseScreen::activateForCabinet()
{
    const Type type = state().CabinetType;
    if (type == Type::Corner || orbeny::IsBlindEnd(type))
        showPlacementRow(true, type == Type::BlindEnd ? QStringLiteral("BLIND-END PLACEMENT")
                                                      : QStringLiteral("CORNER PLACEMENT"));
    else if (type == Type::OutsideCorner)
        showPlacementRow(false);
}

AfterNewCabinet BaseScreen::newCabinet()
{
    // The outside corner's captions go back to the standard ones.
    if (alternateLayout()) useAlternateCaptions(false);
    // Must follow the caption reset, because alternateLayout reads the current type and may no
    // longer speak of the old cabinet once the base class has moved on. Its result goes back to
    // the caller unchanged.
    return InputScreen::newCabinet();
}

} // namespace vlwin
