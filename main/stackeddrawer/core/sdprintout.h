#pragma once
// The printout of a stacked-drawer cabinet's cut list (the print request that
// SDSCRN's CABID focus handler serves): the heading with the job name,
// cabinet ID and date, the lines of the cut-list window, the data the user
// entered and the remaining drawer opening. Built as the items the printer
// prints one after the other, so that the window only sends them on.

#include <string>
#include <vector>

#include "main/frame/core/cutlistprintout.h"
#include "main/frame/core/standards.h"
#include "main/stackeddrawer/core/sdrules.h"

namespace vlwin {

// The boxes, the list and the values the printout takes from the program:
// DrawerOpeningHeight, ApronHeight and BoxMaterialThickness print as numbers,
// RemainingDrawerOpeningText as the last Produce Cutlist left it.
struct StackedDrawerPrintInput : ConstructionStandards {
    std::string JobName;  // unchanged, not trimmed
    std::string dateText; // today's date as short date text
    StackedDrawerBoxTexts boxes;
    std::vector<std::string> lines; // the cut-list window's list, first to last
    std::string RemainingDrawerOpeningText;
};

// Every item of the printout, from the page set-up to the end of the document.
std::vector<orbeny::PrintItem> StackedDrawerCutListPrintout(const StackedDrawerPrintInput& in);

} // namespace vlwin
