#pragma once
// How the parts window's printouts (Courier New 12) fall into pages. The
// per-cabinet list breaks only between entries: a new page begins before the
// first entry whose block ends past row 50 x (pages begun so far), so a block
// is never split and a page may hold more than 50 rows. The master list puts
// 59 rows on every page.

#include <cstddef>
#include <vector>

#include "paneldoors/core/cabinetlist.h"

namespace vevora {

// The columns (from 1) of "Quanity", "Dimension" and "Item" in a page heading.
struct HeadingColumns {
    int quantity;
    int dimension;
    int item;

    friend bool operator==(const HeadingColumns&, const HeadingColumns&) = default;
};
inline constexpr HeadingColumns kFirstPageColumns{8, 28, 55};
inline constexpr HeadingColumns kCabinetListContinuedColumns{8, 26, 50};
inline constexpr HeadingColumns kMasterListContinuedColumns{5, 33, 60};
inline constexpr std::size_t kCabinetPageRows = 50;
inline constexpr std::size_t kMasterPageRows = 59;

// One printed page: its number, the rows [firstRow, endRow) of the list it
// prints under its heading, and the heading's column line. Page 1 is headed
// by the job name, "Date: " and "PAGE 1"; every later page by the job name,
// "CONTINUED" and "PAGE " with its number.
struct PrintedPage {
    int number = 1;
    std::size_t firstRow = 0;
    std::size_t endRow = 0;
    HeadingColumns columns = kFirstPageColumns;

    friend bool operator==(const PrintedPage&, const PrintedPage&) = default;
};

// The pages of the per-cabinet list. An entry that alone ends past row 50
// fills page 1; no page is left with a heading only.
std::vector<PrintedPage> CabinetListPages(const CabinetPartsList& list);
// The pages of a master list of rowCount rows; an empty list is one page.
std::vector<PrintedPage> MasterListPages(std::size_t rowCount);

}  // namespace vevora
