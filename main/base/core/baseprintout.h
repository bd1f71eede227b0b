#pragma once
// The printout of a base cabinet's cut list (BASESCRN's PrintCutList): the
// heading with the job name, cabinet ID and date, the lines of the cut-list
// window, and the data the user entered. Built as the items the printer
// prints one after the other, so that the window only sends them on.

#include <string>
#include <vector>

#include "main/base/core/basecutlist.h"

namespace vlwin {

struct PrintItem {
    enum class Kind {
        Portrait, // the page orientation
        Font,     // text = font name, value = size in points
        Tab,      // column
        Text,     // text, unchanged
        Number,   // value in the printer's number form
        EndLine,
        EndDoc,
    };
    Kind kind = Kind::Text;
    std::string text;
    double value = 0;
    int column = 0;

    friend bool operator==(const PrintItem&, const PrintItem&) = default;
};

struct BasePrintInput {
    std::string JobName;     // unchanged, not trimmed
    std::string CabinetType; // "S", "SS", "SC", "C", "BE", "CBE"/"CB", "OC"
    std::string dateText;    // today's date as short date text
    BaseBoxTexts boxes;
    float ApronHeight = 0;
    float DrawerOpeningHeight = 0;
    std::vector<std::string> lines; // the cut-list window's list, first to last
};

// The name of the type on the "Cabinet Type" line ("Outside Corner Base" for
// "OC"); empty for a code that is no base cabinet type.
std::string BasePrintName(const std::string& cabinetType);

// Every item of the printout, from the page set-up to the end of the document.
std::vector<PrintItem> BaseCutListPrintout(const BasePrintInput& in);

} // namespace vlwin
