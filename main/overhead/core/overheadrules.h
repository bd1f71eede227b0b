#pragma once
// What the routines of the overhead input screen OVHDSCRN (cut list, printout,
// save, elevation) read of the screen and share: the boxes, the Enter order,
// the input checks, the values they keep program-wide, and the overhead door
// sizes. Plain C++: the window reads its boxes into an OverheadInput, passes
// the program-wide construction standards, shows a refusal and moves the focus.
//
// Formulas run in double precision; a value is rounded to a 32-bit float where
// it is stored. Texts are windows-1252 bytes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/core/selectioncodes.h"
#include "main/frame/core/screenboxes.h"
#include "main/frame/core/screenrefusals.h"
#include "main/frame/core/standards.h"

namespace vlwin {

// The texts of OVHDSCRN's boxes at the moment of the click, by objectName.
struct OverheadBoxTexts {
    std::string CABID;
    std::string CABLGTH;
    std::string CABHGT;
    std::string CABDPTH;
    std::string NUMOPENS;
    std::string SWIDTH;
    std::string CSWIDTH;
    std::string TRHGT;
    std::string BRHGT;
    std::string BMATTHCK; // read through BoxMaterialThickness, printed as typed
    std::string DOOROVLY;
    std::string CCDPTH;   // type "BE" only
};

// What the routines read of the screen and of the run besides the program-wide
// construction standards.
struct OverheadInput {
    OverheadBoxTexts boxes;
    bool LEFTCHECK = false;  // the placement boxes as the user ticked them
    bool RIGHTCHECK = false;

    orbeny::Orientation CabinetOrientation{}; // overhead
    orbeny::CabinetType CabinetType = orbeny::CabinetType::None; // "S", "SS", "SC", "C" or "BE"
    orbeny::DataSource DataSource{};          // decides the Enter order
    std::string JobName;                    // as held, not trimmed
    std::string DateText;                   // today's date as short date text
};

// The twelve boxes in screen order, CABID first.
const std::array<ScreenBox<OverheadBoxTexts>, 12>& OverheadBoxes();

// The text of the box of this name; CABID's for a name that is no box.
const std::string& OverheadBoxText(const OverheadBoxTexts& boxes, const std::string& name);

// ---- Enter order ------------------------------------------------------------

// The control (objectName) to which Enter in `control` moves the focus: a box,
// LEFTCHECK or PRDCLIST; empty where Enter does not move on (the placement
// boxes, and CABLGTH and NUMOPENS for a data source other than "S" and "C").
std::string OverheadEnterSuccessor(orbeny::DataSource dataSource, orbeny::CabinetType cabinetType,
                                   const std::string& control);

// The dimension boxes as Enter walks them from CABID, then the boxes the walk
// skips in screen order (CCDPTH only for type "BE").
std::vector<std::string> OverheadEnterOrder(orbeny::DataSource dataSource, orbeny::CabinetType cabinetType);

// ---- Input checks -----------------------------------------------------------

// The routine whose checks are made: each refuses the empty boxes it reads as a
// number (the elevation reads neither CABDPTH nor DOOROVLY).
enum class OverheadRoutine { CutList, Save, Elevation };

// The first box, in Enter order, that the routine reads as a number and that
// holds none: "YOU MUST ENTER A VALUE FOR EVERY DIMENSION." ("DATA ERROR").
// TRHGT and BRHGT count as 0 when empty and are not refused; BMATTHCK is read
// through BoxMaterialThickness; CCDPTH is read for type "BE" only.
std::optional<Refusal> CheckOverheadBoxes(const OverheadInput& in, OverheadRoutine routine);

// The box to blame for a size that cannot be listed or drawn: the first, in
// Enter order, of `boxes` (names) whose number no one could have typed; empty
// when none is (a standard from a damaged file is the cause).
std::string UntypeableOverheadBox(const OverheadInput& in, const std::vector<std::string>& boxes);

// ---- Values the routines keep program-wide ------------------------------------

// The corner cabinet depth belongs to the blind end: every routine sets
// OverheadCornerDepth to 0 for any other type.
void ResetOverheadCornerDepth(orbeny::CabinetType cabinetType, ConstructionStandards& standards);

// TopRailHeight and OverheadBottomRailHeight from the boxes TRHGT and BRHGT
// (an empty box gives 0), as the cut list and the save take them.
void TakeOverheadRailHeights(const OverheadBoxTexts& boxes, ConstructionStandards& standards);

// ---- Overhead door sizes --------------------------------------------------------

// The length in which the openings of the cut list and the save lie: for type
// "BE" the cabinet less the blind-end allowance, stored as a single; for the
// other types the length itself.
double OverheadOpeningLength(orbeny::CabinetType cabinetType, double length);

// The box numbers of the face frame that the door opening width reads.
struct OverheadFrameSizes {
    double length = 0;       // the length the openings lie in
    double openings = 0;     // NUMOPENS
    double stile = 0;        // SWIDTH
    double centerStile = 0;  // CSWIDTH
    double cornerStile = 0;  // OverheadCornerStileWidth ("C", "BE")
    double cornerDepth = 0;  // CCDPTH ("BE")
};

// The order in which a blind end's stile, corner depth and corner stile are
// summed: the cut list and the save add the depth to the stile, the elevation
// the depth to the corner stile. Sums of decimal fractions round, so the order
// can move the opening width by the last bit of its single.
enum class BlindEndSum { StileAndDepthFirst, CornerStileAndDepthFirst };

// One door opening: the length less the center stiles and, by type, two stiles
// ("S", "SS", "SC" and any other code), a stile and the corner stile ("C"), or
// a stile, the corner depth and the corner stile ("BE"), shared by the openings.
double OverheadDoorOpeningWidth(orbeny::CabinetType cabinetType, const OverheadFrameSizes& f,
                                BlindEndSum blindEndSum = BlindEndSum::StileAndDepthFirst);

// A door's height: the cabinet less the two rails, plus the overlays at the
// bottom and at the top.
double OverheadDoorHeight(double cabinetHeight, float bottomRailHeight, float topRailHeight,
                          const ConstructionStandards& s);

} // namespace vlwin
