#pragma once
// Saving a stacked-drawer cabinet (SDSCRN's Save Cabinet and the save request
// served by its CABID focus handler): the refusals, the work values the record
// carries, and the record's members written over the window's record. The
// proposed file name and the template's job name are shared
// (main/frame/core/cabinetsave.h). Plain C++; the window picks the file, asks
// the job-name question and writes the bytes.

#include <optional>
#include <string>

#include "common/core/cabinetrecord.h"
#include "common/core/selectioncodes.h"
#include "main/frame/core/cabinetsave.h"
#include "main/stackeddrawer/core/sdrules.h"

namespace vlwin {

// Everything the save reads: the boxes, the selection and the construction
// standards (ApronHeight, DrawerOpeningHeight and BoxMaterialThickness as the
// boxes last left them).
struct StackedDrawerSaveInput : ConstructionStandards {
    StackedDrawerBoxTexts boxes;

    orbeny::Orientation CabinetOrientation{}; // base
    orbeny::CabinetType CabinetType = orbeny::CabinetType::None; // the stacked drawer
    orbeny::DataSource DataSource{};          // also the Enter order of the refusals
    orbeny::Side DrawerPosition{};            // member 10, as the base screen or a load left it
};

// Save Cabinet's refusals, "DATA ERROR", in this order: an empty cabinet ID
// (focus CABID); a count of remaining drawers of 0 ("THE NUMBER OF REMAINING
// DRAWER OPENINGS MUST BE GREATER THAN ZERO.", focus NUMOPENS); an empty
// CABLGTH, CABHGT, CABDPTH, SWIDTH, CSWIDTH, BRHGT, KICKHGT or DOOROVLY (the
// first in Enter order).
std::optional<Refusal> CheckStackedDrawerSave(const StackedDrawerSaveInput& in);

// The work values of Save Cabinet, stored as singles in `work`: BoxHeight,
// DrawerStackHeight, InsideFrameWidth, DoorOpeningWidth, the drawer boxes, the
// remaining and bottom drawer heights, the three front heights, DoorWidth and
// DrawerFrontWidth. Every other value keeps what it held.
void ComputeStackedDrawerSaveSizes(const StackedDrawerSaveInput& in, WorkValues& work);

// Overwrites the members a stacked-drawer save writes; every other member
// (1, 34 to 47, 56, 57, 63, 64, 67, 68) keeps what `record` held (the
// template's, or the window's last save's). `jobName` is the program-wide job
// name at the moment of writing; the work values are the run's: this screen's
// save sizes, and OcLeftEndWidth, OcRightEndWidth and DoorHeight (members 8, 9
// and 59) as the base and overhead screens last left them.
void WriteStackedDrawerSaveMembers(orbeny::CabinetFileRecord& record,
                                   const StackedDrawerSaveInput& in, const WorkValues& work,
                                   const std::string& jobName);

} // namespace vlwin
