#pragma once
// The paged printout of a master parts list (Tallycut's master cut lists,
// vevora's master parts list): a heading on every page, 59 list lines a
// page, the list lines printed unchanged from the left margin.

#include <string>
#include <string_view>
#include <vector>

#include "common/core/printitems.h"

namespace orbeny {

// Columns of the three words of a column heading line.
struct HeadingColumns {
    int quantity;
    int dimension;
    int item;
};

// What differs between the programs that print a master list.
struct MasterPrintoutStyle {
    double fontPoints;
    HeadingColumns continued;  // page 1 always has 8, 28, 55
};

inline constexpr MasterPrintoutStyle kTallycutMasterPrintout{10, {8, 26, 50}};

inline constexpr int kMasterPrintoutPageLines = 59;

// Every item of the printout, from the font to the end of the document. The
// job name is trimmed and centred on 80 columns; dateText is shown after
// "Date: " on page 1; later pages say "CONTINUED" and their number.
std::vector<PrintItem> MasterCutListPrintout(std::string_view jobName, std::string_view dateText,
                                             const std::vector<std::string>& lines,
                                             const MasterPrintoutStyle& style);

}  // namespace orbeny
