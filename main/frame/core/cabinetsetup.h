#pragma once
// How a cabinet is started: the construction standards and saved cabinets
// taken into the program-wide state, the standards files built by the
// editors.
// Plain C++: no window code.

#include <filesystem>
#include <string>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/core/numbertext.h"
#include "main/frame/core/programstate.h"

namespace vlwin {

// ---- ACCEPT ---------------------------------------------------------------
// Standards path: the job name (trimmed) and the base standards from the base
// file; for an overhead cabinet the overhead table on top of that.
void TakeStandards(ProgramState& s, const orbeny::CabinetFileRecord& base,
                   const orbeny::CabinetFileRecord* overhead);
// Custom path: only the values that have no box on the input screen; the
// values that a box keeps (apron, drawer opening, box material, top and bottom
// rail, corner depth) start at 0 with their empty boxes.
void TakeCustomStandards(ProgramState& s, const orbeny::CabinetFileRecord& base,
                         const orbeny::CabinetFileRecord* overhead);
// A standards file that cannot be read (or, missing, made), as ACCEPT, the
// editors and a save's template tell it: "THE STANDARDS FILE <name> COULD NOT
// BE READ." and on a line of its own why (ProgramFolder::ReadTrouble).
std::string StandardsNotReadText(const std::filesystem::path& file, const orbeny::FileResult& failed);

// ---- Loading a saved cabinet ----------------------------------------------
// Takes the cabinet's selection, job name, ID, dimensions and construction
// values. The stored type "CB" is taken as "CBE" (the corner/blind-end
// cabinet: the two-character member cannot hold its code).
void TakeSavedCabinet(ProgramState& s, const orbeny::CabinetFileRecord& r);

// ---- Standards editors ----------------------------------------------------
// The editors first show a value in its plain text.
using orbeny::PlainNumberText;

// One box of an editor: its name and the record member (number) it shows.
struct StandardsBox {
    const char* name;
    const char* caption;
    int member;
};
// In Enter order; BACKMT and BACKDAD are last, EDITJOB is not listed.
extern const std::vector<StandardsBox> kBaseStandardsBoxes;
extern const std::vector<StandardsBox> kOverheadStandardsBoxes;

// The records SAVE BASE and SAVE OVERHEAD write: every member zero but the
// editor's own (values in box order, without the two back boxes), the job name
// (base) or 20 blanks (overhead), the floor thickness of the state (overhead)
// and the four back values of the state.
orbeny::CabinetFileRecord BaseStandardsRecord(const std::string& jobName,
                                              const std::vector<float>& boxValues,
                                              const ProgramState& s);
orbeny::CabinetFileRecord OverheadStandardsRecord(const std::vector<float>& boxValues,
                                                  const ProgramState& s);

} // namespace vlwin
