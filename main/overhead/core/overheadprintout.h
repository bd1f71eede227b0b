#pragma once
// The printout of an overhead cabinet's cut list (the print request that
// CABID's focus handler serves on OVHDSCRN): the heading with the job name,
// cabinet ID and date, the lines of the cut-list window, and the data the user
// entered. Built as the items the printer prints one after the other, so that
// the window only sends them on.

#include <string>
#include <vector>

#include "main/frame/core/cutlistprintout.h"
#include "main/frame/core/standards.h"
#include "main/overhead/core/overheadrules.h"

namespace vlwin {

// The name of the type on the "Cabinet Type" line ("Standard Overhead" for
// "S"); empty for a type that is no overhead cabinet's.
std::string OverheadPrintName(orbeny::CabinetType type);

// Every item of the printout, from the page set-up to the end of the document.
// Reads the boxes, the type, JobName and DateText of `in`, `lines` (the
// cut-list window's list, first to last) and, printed as numbers, the
// program-wide TopRailHeight, OverheadBottomRailHeight and, for type "BE",
// OverheadCornerDepth as the last routine or box left them.
std::vector<orbeny::PrintItem> OverheadCutListPrintout(const OverheadInput& in,
                                               const ConstructionStandards& standards,
                                               const std::vector<std::string>& lines);

} // namespace vlwin
