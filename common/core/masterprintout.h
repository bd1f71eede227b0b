#pragma once
// The paged printout of a parts list (Tallycut's master cut lists, vevora's
// per-cabinet and master parts lists): a heading on every page, the list
// lines printed unchanged from the left margin. A master list has 59 lines a
// page; vevora's per-cabinet list breaks between its entries.

#include <cstddef>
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

// What differs between the printouts.
struct MasterPrintoutStyle {
    double fontPoints;
    HeadingColumns continued;  // page 1 always has 8, 28, 55
};

inline constexpr MasterPrintoutStyle kTallycutMasterPrintout{10, {8, 26, 50}};

inline constexpr int kMasterPrintoutPageLines = 59;

// Every item of the printout, from the font to the end of the document. The
// job name is trimmed and centred on 80 columns; dateText is shown after
// "Date: " on page 1; later pages say "CONTINUED" and their number. A new
// page begins before each line index of pageStarts (ascending, each above 0).
// The printer is told the most lines a page holds (its seven heading lines
// and its list lines), so that it fits every page on a sheet.
std::vector<PrintItem> PagedListPrintout(std::string_view jobName, std::string_view dateText,
                                         const std::vector<std::string>& lines, const MasterPrintoutStyle& style,
                                         const std::vector<std::size_t>& pageStarts);

// The lines that begin pages 2, 3, ... of a master list: 59, 118, ...
std::vector<std::size_t> MasterPageStarts(std::size_t lineCount);

// PagedListPrintout with 59 lines a page.
std::vector<PrintItem> MasterCutListPrintout(std::string_view jobName, std::string_view dateText,
                                             const std::vector<std::string>& lines,
                                             const MasterPrintoutStyle& style);

}  // namespace orbeny
