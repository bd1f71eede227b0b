// How the printouts of the two lists fall into pages.

#include <gtest/gtest.h>

#include "paneldoors/core/printpages.h"

using namespace vevora;

namespace {

// A per-cabinet list whose entries end at the given rows.
CabinetPartsList ListEndingAt(std::initializer_list<std::size_t> ends) {
    CabinetPartsList list;
    std::size_t first = 0;
    for (std::size_t end : ends) {
        list.firstRow.push_back(first);
        list.endRow.push_back(end);
        first = end;
    }
    list.rows.resize(first);
    return list;
}

using P = PrintedPage;
constexpr HeadingColumns kOne = kFirstPageColumns, kMore = kCabinetListContinuedColumns;

}  // namespace

TEST(PrintPages, CabinetListBreaksOnlyBetweenEntries) {
    struct Case {
        std::initializer_list<std::size_t> ends;
        std::vector<P> pages;
    };
    const Case cases[] = {
        // The third entry ends past row 50: it starts page 2.
        {{20, 45, 70}, {{1, 0, 45, kOne}, {2, 45, 70, kMore}}},
        {{20, 45, 50}, {{1, 0, 50, kOne}}},
        // An entry past rows 50 and 100 starts one page; the next one starts
        // another only when it ends past row 100.
        {{30, 120, 140}, {{1, 0, 30, kOne}, {2, 30, 120, kMore}, {3, 120, 140, kMore}}},
        {{30, 60, 90, 110}, {{1, 0, 30, kOne}, {2, 30, 90, kMore}, {3, 90, 110, kMore}}},
        // A first entry longer than a page fills page 1 alone; no empty page.
        {{60, 80}, {{1, 0, 60, kOne}, {2, 60, 80, kMore}}},
        {{60}, {{1, 0, 60, kOne}}},
    };
    for (const Case& c : cases) EXPECT_EQ(CabinetListPages(ListEndingAt(c.ends)), c.pages);
}

TEST(PrintPages, CabinetListHasNoLimitOfPages) {
    // 150 entries of 51 rows: each entry from the second on starts a page.
    CabinetPartsList list;
    for (std::size_t k = 0; k < 150; ++k) {
        list.firstRow.push_back(51 * k);
        list.endRow.push_back(51 * (k + 1));
    }
    list.rows.resize(51 * 150);
    const std::vector<P> pages = CabinetListPages(list);
    ASSERT_EQ(pages.size(), 150u);
    EXPECT_EQ(pages[120], (P{121, 51 * 120, 51 * 121, kMore}));
    EXPECT_EQ(pages.back().endRow, 51u * 150);
}

TEST(PrintPages, MasterListHas59RowsAPage) {
    constexpr HeadingColumns kMaster = kMasterListContinuedColumns;
    EXPECT_EQ(MasterListPages(0), (std::vector<P>{{1, 0, 0, kOne}}));
    EXPECT_EQ(MasterListPages(59), (std::vector<P>{{1, 0, 59, kOne}}));
    EXPECT_EQ(MasterListPages(60), (std::vector<P>{{1, 0, 59, kOne}, {2, 59, 60, kMaster}}));
    EXPECT_EQ(MasterListPages(118), (std::vector<P>{{1, 0, 59, kOne}, {2, 59, 118, kMaster}}));
    EXPECT_EQ(MasterListPages(119).back(), (P{3, 118, 119, kMaster}));
    // The column lines: page 1 of both lists, then each list's own.
    EXPECT_EQ(kOne, (HeadingColumns{8, 28, 55}));
    EXPECT_EQ(kMore, (HeadingColumns{8, 26, 50}));
    EXPECT_EQ(kMaster, (HeadingColumns{5, 33, 60}));
}
