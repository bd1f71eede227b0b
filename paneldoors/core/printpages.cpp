/*
 * Works out where the per-cabinet list may break and hands both lists, with their styles, to the
 * shared printout functions.
 */
#include "paneldoors/core/printpages.h"

namespace vevora {

std::vector<std::size_t> CabinetListPageStarts(const CabinetPartsList& list) {
    std::vector<std::size_t> starts;
    std::size_t pagesBegun = 1;
    for (std::size_t k = 0; k < list.firstRow.size(); ++k) {
        // The limit counts from the top of the list, not of the page: a page begun at row 40 may
        // run to row 100. The firstRow test keeps a long first entry from leaving page 1 empty.
        if (list.endRow[k] > kCabinetPageRows * pagesBegun && list.firstRow[k] > 0) {
            starts.push_back(list.firstRow[k]);
            ++pagesBegun;
        }
    }
    return starts;
}

std::vector<orbeny::PrintItem> CabinetListPrintout(std::string_view jobName, std::string_view dateText,
                                                   const CabinetPartsList& list) {
    return orbeny::PagedListPrintout(jobName, dateText, list.rows, kCabinetListPrintout,
                                     CabinetListPageStarts(list));
}

std::vector<orbeny::PrintItem> MasterListPrintout(std::string_view jobName, std::string_view dateText,
                                                  const std::vector<std::string>& lines) {
    return orbeny::MasterCutListPrintout(jobName, dateText, lines, kMasterListPrintout);
}

}  // namespace vevora
