#pragma once
// Saving a base cabinet (BASESCRN's Save Cabinet and the save request served by
// CABID's focus handler): the refusals of its boxes, the derived door and
// drawer-front sizes that the record carries, and the record itself built over
// the window's record. The cabinet-ID refusal, the proposed file name and the
// members every base-cabinet save writes are shared (cabinetsave.h). Plain
// C++; the window picks the file, asks the job-name question and writes the
// bytes.

#include <optional>
#include <string>

#include "main/base/core/basecutlist.h"
#include "common/core/cabinetrecord.h"
#include "common/core/selectioncodes.h"
#include "main/frame/core/cabinetsave.h"

namespace vlwin {

// Everything the save reads: the boxes, the selection, the placement boxes
// and the construction standards.
struct BaseSaveInput : ConstructionStandards {
    BaseBoxTexts boxes;

    orbeny::CabinetType CabinetType = orbeny::CabinetType::None;
    orbeny::Orientation CabinetOrientation{};
    orbeny::DataSource DataSource{};
    orbeny::Side DrawerPosition{}; // outside corner only
    bool leftTicked = false;        // LEFTCHECK
    bool rightTicked = false;       // RIGHTCHECK
};

// The boxes the save reads must hold a number, and a cabinet with doors needs
// at least one opening (the door width divides by it). Title "DATA ERROR",
// focusBox the box to correct.
std::optional<Refusal> CheckBaseSaveBoxes(const BaseSaveInput& in);

// The derived sizes of Save Cabinet for the type, stored as singles in `work`
// (BoxHeight, DoorOpeningHeight, DrawerFrontHeight, DoorHeight and, by type,
// InsideFrameWidth, DoorOpeningWidth, DoorWidth, DrawerFrontWidth or the Oc...
// values). Values the type does not compute keep what they held.
void ComputeBaseSaveSizes(const BaseSaveInput& in, WorkValues& work);

// Overwrites the members a base save writes; every other member keeps what
// `record` held (the template's, or the window's last save's). `jobName` is
// the program-wide job name at the moment of writing; the work values are the
// run's, the stacked-drawer heights among them as that screen last left them.
void WriteBaseSaveMembers(orbeny::CabinetFileRecord& record, const BaseSaveInput& in,
                          const WorkValues& work, const std::string& jobName);

} // namespace vlwin
