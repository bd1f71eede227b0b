#pragma once
// The printout of a base cabinet's cut list (BASESCRN's PrintCutList): the
// heading with the job name, cabinet ID and date, the lines of the cut-list
// window, and the data the user entered. Built as the items the printer
// prints one after the other, so that the window only sends them on.

#include <string>
#include <vector>

#include "main/base/core/basecutlist.h"
#include "main/frame/core/cutlistprintout.h"
#include "main/frame/core/standards.h"

namespace vlwin {

// The boxes, the list and the standards (ApronHeight and DrawerOpeningHeight
// print as numbers).
struct BasePrintInput : ConstructionStandards {
    std::string JobName;     // unchanged, not trimmed
    orbeny::CabinetType CabinetType = orbeny::CabinetType::None;
    std::string dateText;    // today's date as short date text
    BaseBoxTexts boxes;
    std::vector<std::string> lines; // the cut-list window's list, first to last
};

// The name of the type on the "Cabinet Type" line ("Outside Corner Base" for
// the outside corner); empty for a type that is no base cabinet's.
std::string BasePrintName(orbeny::CabinetType type);

// Every item of the printout, from the page set-up to the end of the document.
std::vector<orbeny::PrintItem> BaseCutListPrintout(const BasePrintInput& in);

} // namespace vlwin
