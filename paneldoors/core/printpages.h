#pragma once
// The parts window's printouts, in Courier New 12 (the paged printout of
// common/core/masterprintout.h). The master list puts 59 rows on every page.
// The per-cabinet list breaks only between entries: a new page begins before
// the first entry whose block ends past row 50 x (pages begun so far), so a
// block is never split and a page may hold more than 50 rows.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/masterprintout.h"
#include "common/core/printitems.h"
#include "paneldoors/core/cabinetlist.h"

namespace vevora {

// Page 1 of both has its column line at 8, 28, 55; later pages these.
inline constexpr orbeny::MasterPrintoutStyle kCabinetListPrintout{12, {8, 26, 50}};
inline constexpr orbeny::MasterPrintoutStyle kMasterListPrintout{12, {5, 33, 60}};
inline constexpr std::size_t kCabinetPageRows = 50;

// The rows at which pages 2, 3, ... of the per-cabinet list begin. An entry
// that alone ends past row 50 fills page 1: no page holds a heading only.
std::vector<std::size_t> CabinetListPageStarts(const CabinetPartsList& list);

std::vector<orbeny::PrintItem> CabinetListPrintout(std::string_view jobName, std::string_view dateText,
                                                   const CabinetPartsList& list);
std::vector<orbeny::PrintItem> MasterListPrintout(std::string_view jobName, std::string_view dateText,
                                                  const std::vector<std::string>& lines);

}  // namespace vevora
