#pragma once
// View Elevation of the overhead input screen OVHDSCRN (`VIEWELEV_Click`, which
// the elevation window's PRINT ELEVATION calls again to print): the input
// checks, the printed header, the scale and frame, and the face-frame lines of
// the five overhead types. The window shows a refusal's message and moves the
// focus; on success it replays the operations on the elevation picture box or
// the printer and sets the elevation window's captions. Nothing here touches a
// widget.

#include <string>
#include <variant>
#include <vector>

#include "main/frame/core/elevation.h"
#include "main/frame/core/screenrefusals.h"
#include "main/frame/core/standards.h"
#include "main/overhead/core/overheadrules.h"

namespace vlwin {

// A drawing; its job name caption is JobName as held, not trimmed.
using OverheadElevation = ElevationDrawing;

using OverheadElevationResult = std::variant<Refusal, OverheadElevation>;

// View Elevation. Reads CABLGTH, CABHGT, NUMOPENS, SWIDTH, CSWIDTH, TRHGT,
// BRHGT and, for "BE", CCDPTH of `in` (CABDPTH, BMATTHCK and DOOROVLY are not
// read), the placement ticks, CABID, JobName, DateText, and the program-wide
// OverheadCornerStileWidth and OverheadCornerDepth. It computes its own door
// opening width (for "BE" from the whole length, so the last opening comes out
// narrower than the others) and keeps no work value.
//
// Refusals, in this order: a number of openings of 0; type "C" or "BE" with
// neither placement box ticked (neither moves the focus); an empty
// box it reads as a number (CABLGTH, CABHGT, SWIDTH, CSWIDTH, "BE": CCDPTH);
// a size or count that cannot be drawn (only damaged files hold one).
//
// OverheadCornerDepth := 0 for a type other than "BE" (even when refused). On
// success the elevation variables hold this drawing's scale, frame and
// placement; a refusal leaves them as they were.
OverheadElevationResult DrawOverheadElevation(const OverheadInput& in,
                                              ConstructionStandards& standards,
                                              ElevationVariables& vars,
                                              const ElevationTarget& target);

} // namespace vlwin
