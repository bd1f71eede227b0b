#pragma once
// The stacked-drawer cut list of SDSCRN's Produce Cutlist: the checks, the
// work values with their inch texts, and the lines of the list (box parts,
// face frame, drawer boxes, drawer bottoms, drawer fronts, top supports). The
// window shows a refusal's message and moves the focus, or hands the lines
// over to the cut-list window; nothing here touches a widget.

#include <string>
#include <variant>
#include <vector>

#include "common/core/selectioncodes.h"
#include "main/frame/core/cutlistlines.h"
#include "main/frame/core/screenrefusals.h"
#include "main/frame/core/standards.h"
#include "main/frame/core/workvalues.h"
#include "main/stackeddrawer/core/sdrules.h"

namespace vlwin {

// Everything the cut list reads: the boxes, the data source (the Enter order
// of the refusals), the job name and the construction standards (ApronHeight,
// DrawerOpeningHeight and BoxMaterialThickness as APRONHGT, DOHGT and BMATTHCK
// last left them).
struct StackedDrawerCutListInput : ConstructionStandards {
    StackedDrawerBoxTexts boxes;
    orbeny::DataSource DataSource{};
    std::string JobName;
};

using StackedDrawerCutList = ProducedCutList;

// A refusal never empties the list.
using StackedDrawerCutListResult = std::variant<CutListRefusal, StackedDrawerCutList>;

// Produce Cutlist. Refusals ("DATA ERROR", before anything changes): a count
// of remaining drawers of 0 ("THE NUMBER OF REMAINING DRAWER OPENINGS MUST BE
// GREATER THAN ZERO.", the focus stays); an empty CABLGTH, CABHGT, CABDPTH,
// SWIDTH, CSWIDTH, BRHGT, KICKHGT, BMATTHCK or DOOROVLY (the first in Enter
// order); a size that no list can show ("A DIMENSION OR STANDARD IS TOO LARGE
// TO BE LISTED.", focus on the first box no one could have typed, or none).
// On success `work` holds this cabinet's work values and
// RemainingDrawerOpeningText (which the printout prints); a refusal leaves it
// as it was.
StackedDrawerCutListResult ProduceStackedDrawerCutList(const StackedDrawerCutListInput& input,
                                                       WorkValues& work);

} // namespace vlwin
