#pragma once
// The overhead cabinet's cut list (OVHDSCRN's Produce Cutlist): the input
// checks, every part size of the box, the face frame and the doors, and the
// lines of the full list or of the list of face-frame parts and doors only.
// The window shows a refusal, moves the focus and hands a list over to the
// cut-list window; nothing here touches a widget.

#include <string>
#include <variant>
#include <vector>

#include "main/frame/core/cutlistlines.h"
#include "main/frame/core/screenrefusals.h"
#include "main/frame/core/standards.h"
#include "main/frame/core/workvalues.h"
#include "main/overhead/core/overheadrules.h"

namespace vlwin {

using OverheadCutList = ProducedCutList;

// A refusal always empties the list: it is emptied before the openings are
// checked.
using OverheadCutListResult = std::variant<CutListRefusal, OverheadCutList>;

// Produce Cutlist. Reads the boxes of `in` (CABLGTH, CABHGT, CABDPTH,
// NUMOPENS, SWIDTH, CSWIDTH, TRHGT, BRHGT, DOOROVLY and, for "BE", CCDPTH), its
// type and data source, and the program-wide `standards`; BMATTHCK is read
// through BoxMaterialThickness (above 0: the full list; 0 or less: face-frame
// parts and doors only, for type "S" alone).
//
// Program-wide values it sets: OverheadCornerDepth := 0 for a type other than
// "BE" (even when refused); TopRailHeight and OverheadBottomRailHeight from
// TRHGT and BRHGT, and in `work` BoxHeight, EndHeight, EndDepth,
// PartitionHeight, FloorWidth, InsideBoxWidth, DoorOpeningWidth, RailLength,
// DoorWidth and PartitionCount, on success and on the frames-only refusal; an
// input check or a size that cannot be listed leaves them as they were.
OverheadCutListResult ProduceOverheadCutList(const OverheadInput& in,
                                             ConstructionStandards& standards, WorkValues& work);

} // namespace vlwin
