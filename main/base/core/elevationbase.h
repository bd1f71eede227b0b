#pragma once
// View Elevation of the base input screen BASESCRN: the input checks, the
// printed header, the scale and frame, and the face-frame lines of the seven
// base cabinet types. The window shows a refusal's message and moves the focus;
// on success it replays the operations on the elevation picture box or the
// printer and sets the elevation window's captions. Nothing here touches a widget.

#include <string>
#include <variant>
#include <vector>

#include "main/base/core/basecutlist.h"
#include "main/frame/core/elevation.h"

namespace vlwin {

// Everything the drawing reads: BASESCRN's boxes at the moment of the click,
// the placement boxes, the selection and the construction standards.
struct ElevationInput : ConstructionStandards {
    BaseBoxTexts boxes;    // CABID, CABLGTH, CABHGT, CABDPTH, NUMOPENS, SWIDTH, CSWIDTH, BRHGT, KICKHGT, CCDPTH
    bool LEFTCHECK = false;  // the placement check boxes
    bool RIGHTCHECK = false;

    orbeny::CabinetType CabinetType = orbeny::CabinetType::None;
    std::string JobName;     // as stored, not trimmed
    std::string DateText;    // today's date as short date text
};

// A drawing (its job name caption JobName trimmed of blanks) and what the
// hand-over to the elevation window needs besides.
struct BaseElevation : ElevationDrawing {
    std::string cornerDepthText;  // CCDPTH must show this text ("0" for types other
                                  // than "BE" and "CBE"); empty: leave the box alone
};

// A refusal: title, text and the box that gets the focus.
using BaseElevationResult = std::variant<Refusal, BaseElevation>;

// View Elevation. On success the elevation variables and
// work.DoorOpeningWidth (not for "OC") hold this drawing's values; a refusal
// changes nothing.
BaseElevationResult DrawBaseElevation(const ElevationInput& input, ElevationVariables& vars,
                                      WorkValues& work, const ElevationTarget& target);

} // namespace vlwin
