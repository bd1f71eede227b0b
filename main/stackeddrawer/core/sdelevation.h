#pragma once
// View Elevation of SDSCRN (its public VIEWELEV_Click, which the elevation
// window's PRINT ELEVATION calls again with the printer as target): the
// checks, the drawer-stack work values, the printed header, the scale and
// frame, and the lines of the face frame with the rails between the drawers.
// The window shows a refusal's message and moves the focus; on success it sets
// the elevation window's captions, hands over to it and replays the
// operations on its picture box or the printer. Nothing here touches a widget.

#include <string>
#include <variant>
#include <vector>

#include "common/core/selectioncodes.h"
#include "main/frame/core/elevation.h"
#include "main/frame/core/screenrefusals.h"
#include "main/frame/core/standards.h"
#include "main/frame/core/workvalues.h"
#include "main/stackeddrawer/core/sdrules.h"

namespace vlwin {

// Everything the drawing reads: the boxes, the data source (the Enter order
// of the refusals), the job name, the date and the construction standards
// (ApronHeight and DrawerOpeningHeight as APRONHGT and DOHGT last left them).
struct StackedDrawerElevationInput : ConstructionStandards {
    StackedDrawerBoxTexts boxes;
    orbeny::DataSource DataSource{};
    std::string JobName;  // as held, not trimmed
    std::string DateText; // today's date as short date text
};

// A drawing; its job name caption is JobName, not trimmed.
using StackedDrawerElevation = ElevationDrawing;

using StackedDrawerElevationResult = std::variant<Refusal, StackedDrawerElevation>;

// View Elevation. Refusals, "DATA ERROR": a count of remaining drawers of 0
// ("THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.", the focus
// stays); an empty CABLGTH, CABHGT, SWIDTH, CSWIDTH, BRHGT, KICKHGT or
// DOOROVLY (the first in Enter order); a box or a drawing that no single can
// hold, or more drawers than the drawing counts ("A DIMENSION OR STANDARD IS
// TOO LARGE TO BE DRAWN."). On success the elevation variables (scale and
// frame) and the work values of the drawer stack (BoxHeight,
// DrawerStackHeight, InsideFrameWidth, DoorOpeningWidth, the drawer heights,
// the front heights, DoorWidth) hold this drawing's values; a refusal changes
// nothing.
StackedDrawerElevationResult DrawStackedDrawerElevation(const StackedDrawerElevationInput& input,
                                                        ElevationVariables& vars, WorkValues& work,
                                                        const ElevationTarget& target);

} // namespace vlwin
