#pragma once
// Saving an overhead cabinet: SAVECAB's checks and the values it sets before
// the save dialog (the side, the rail heights, the door sizes the record
// carries), and the record built over the window's record when CABID's focus
// handler serves the save request. Plain C++; the window picks the file, asks
// the job-name question, reads the template (cabinetsave.h) and writes the
// bytes.

#include <optional>
#include <string>

#include "common/core/cabinetrecord.h"
#include "common/core/selectioncodes.h"
#include "main/frame/core/cabinetsave.h"
#include "main/frame/core/screenrefusals.h"
#include "main/frame/core/standards.h"
#include "main/frame/core/workvalues.h"
#include "main/overhead/core/overheadrules.h"

namespace vlwin {

// SAVECAB up to the save dialog. OverheadCornerDepth := 0 for a type other
// than "BE"; then the refusals: an empty cabinet ID (focus CABID), a number of
// openings of 0 (NUMOPENS), a box the save reads as a number that holds none
// (CABLGTH, CABHGT, CABDPTH, SWIDTH, CSWIDTH, DOOROVLY, "BE": CCDPTH). When
// nothing is refused: `cornerPlacement` (the program-wide CornerPlacement)
// := left or right as LEFTCHECK or RIGHTCHECK is ticked (neither: it stays);
// TopRailHeight and OverheadBottomRailHeight from TRHGT and BRHGT; and in
// `work` DoorHeight, DoorOpeningWidth and DoorWidth. A refusal changes nothing
// but the corner depth.
std::optional<Refusal> PrepareOverheadSave(const OverheadInput& in,
                                                ConstructionStandards& standards,
                                                WorkValues& work,
                                                orbeny::Side& cornerPlacement);

// Overwrites the members an overhead save writes: the selection (2 to 6, with
// `jobName` as held at the moment of writing), the length and openings, the
// overhead dimensions and standards, the side (`cornerPlacement`, a zero byte
// if none was ever set) and the door sizes of `work`; every other member keeps
// what `record` held (the template's, or the window's last save's).
void WriteOverheadSaveMembers(orbeny::CabinetFileRecord& record, const OverheadInput& in,
                              const ConstructionStandards& standards, const WorkValues& work,
                              const std::string& jobName, orbeny::Side cornerPlacement);

} // namespace vlwin
