#include "paneldoors/core/printpages.h"

namespace vevora {

namespace {

// Pages from the rows at which pages 2, 3, ... begin.
std::vector<PrintedPage> Pages(const std::vector<std::size_t>& starts, std::size_t rowCount,
                               HeadingColumns continued) {
    std::vector<PrintedPage> pages;
    std::size_t first = 0;
    for (std::size_t p = 0; p <= starts.size(); ++p) {
        const std::size_t end = p < starts.size() ? starts[p] : rowCount;
        pages.push_back({static_cast<int>(p + 1), first, end, p == 0 ? kFirstPageColumns : continued});
        first = end;
    }
    return pages;
}

}  // namespace

std::vector<PrintedPage> CabinetListPages(const CabinetPartsList& list) {
    std::vector<std::size_t> starts;
    std::size_t pagesBegun = 1;
    for (std::size_t k = 0; k < list.firstRow.size(); ++k) {
        if (list.endRow[k] > kCabinetPageRows * pagesBegun && list.firstRow[k] > 0) {
            starts.push_back(list.firstRow[k]);
            ++pagesBegun;
        }
    }
    return Pages(starts, list.rows.size(), kCabinetListContinuedColumns);
}

std::vector<PrintedPage> MasterListPages(std::size_t rowCount) {
    std::vector<std::size_t> starts;
    for (std::size_t row = kMasterPageRows; row < rowCount; row += kMasterPageRows) starts.push_back(row);
    return Pages(starts, rowCount, kMasterListContinuedColumns);
}

}  // namespace vevora
