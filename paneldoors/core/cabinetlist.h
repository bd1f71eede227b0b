#pragma once
// The per-cabinet parts list (`IPARTSLIST`): one block of rows for every
// entry of a processed job, in list order: the entry's name, its doors, its
// drawer fronts, their stiles, rails and panels, and two empty rows.

#include <string>
#include <vector>

#include "paneldoors/core/job.h"

namespace vevora {

// The fraction texts of the standard member widths, formatted whatever their
// value (a width of 0 gives " 0"); both lists print them beside the lengths.
struct MemberWidthTexts {
    std::string stile, centerStile, topRail, bottomRail, centerRail;
};
struct WidthTexts {
    MemberWidthTexts doors;
    MemberWidthTexts fronts;
};
WidthTexts MakeWidthTexts(const PanelDoorStandards& s);

struct CabinetPartsList {
    std::vector<std::string> rows;  // the lines of ICUTLIST, first to last
    // Per entry: the row of its title (`CabinetFirstRow`) and the row just
    // past its block, closing empty rows included (`CabinetEndRow`).
    std::vector<std::size_t> firstRow;
    std::vector<std::size_t> endRow;
};

CabinetPartsList BuildCabinetPartsList(const ProcessedJob& job);

}  // namespace vevora
