// How the printouts of the two lists fall into pages.

#include <gtest/gtest.h>

#include "common/testsupport/core/printitemwords.h"
#include "paneldoors/core/printpages.h"

using namespace vevora;
using namespace printwords;
using Starts = std::vector<std::size_t>;

namespace {

// A per-cabinet list of rows L0, L1, ... whose entries end at the given rows.
CabinetPartsList ListEndingAt(std::initializer_list<std::size_t> ends) {
    CabinetPartsList list;
    std::size_t first = 0;
    for (std::size_t end : ends) {
        list.firstRow.push_back(first);
        list.endRow.push_back(end);
        first = end;
    }
    list.rows = ListLines(static_cast<int>(first));
    return list;
}

// Page 1's heading in 12 points, the job "SMITH" at column (80 - 5) / 2 = 37,
// after telling the printer the most lines a page holds.
std::vector<std::string> FirstPage(int pageLines) {
    return {"font COURIER NEW 12",
            "pagelines " + std::to_string(pageLines),
            "endline",
            "tab 37", "text SMITH", "endline",
            "tab 4", "text Date: 3/14/27", "tab 68", "text PAGE 1", "endline",
            "endline", "endline",
            "tab 8", "text Quanity", "tab 28", "text Dimension", "tab 55", "text Item", "endline",
            "endline"};
}

// A later page's heading with its list's column line.
std::vector<std::string> Continued(int page, int quantity, int dimension, int item) {
    return {"newpage",
            "endline",
            "tab 37", "text SMITH", "endline",
            "tab 4", "text CONTINUED", "tab 68", "text PAGE ", "number " + std::to_string(page), "endline",
            "endline", "endline",
            "tab " + std::to_string(quantity), "text Quanity", "tab " + std::to_string(dimension), "text Dimension",
            "tab " + std::to_string(item), "text Item", "endline",
            "endline"};
}

}  // namespace

TEST(PrintPages, CabinetListBreaksOnlyBetweenEntries) {
    struct Case {
        std::initializer_list<std::size_t> ends;
        Starts starts;
    };
    const Case cases[] = {
        // The third entry ends past row 50: it starts page 2.
        {{20, 45, 70}, {45}},
        {{20, 45, 50}, {}},
        // An entry past rows 50 and 100 starts one page; the next one starts
        // another only when it ends past row 100.
        {{30, 120, 140}, {30, 120}},
        {{30, 60, 90, 110}, {30, 90}},
        // A first entry longer than a page fills page 1 alone; no empty page.
        {{60, 80}, {60}},
        {{60}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CabinetListPageStarts(ListEndingAt(c.ends)), c.starts);
}

TEST(PrintPages, CabinetListHasNoLimitOfPages) {
    // 150 entries of 51 rows: each entry from the second on starts a page.
    CabinetPartsList list;
    for (std::size_t k = 0; k < 150; ++k) {
        list.firstRow.push_back(51 * k);
        list.endRow.push_back(51 * (k + 1));
    }
    list.rows.resize(51 * 150);
    const Starts starts = CabinetListPageStarts(list);
    ASSERT_EQ(starts.size(), 149u);
    EXPECT_EQ(starts[119], 51u * 120);
}

TEST(PrintPages, CabinetListPrintout) {
    // Entries ending at rows 20, 45 and 70: rows 0 to 44 on page 1, 45 to 69 on page 2;
    // the fuller page 1 holds 7 + 45 lines.
    EXPECT_EQ(Words(CabinetListPrintout(" SMITH ", "3/14/27", ListEndingAt({20, 45, 70}))),
              Concat({FirstPage(52), Printed(0, 45), Continued(2, 8, 26, 50), Printed(45, 70), {"enddoc"}}));
    // Pages of rows 0-29, 30-119 and 120-139: the printer is to fit 7 + 90 lines a page.
    const auto words = Words(CabinetListPrintout("SMITH", "3/14/27", ListEndingAt({30, 120, 140})));
    ASSERT_GT(words.size(), 1u);
    EXPECT_EQ(words[1], "pagelines 97");
}

TEST(PrintPages, MasterListHas59RowsAPage) {
    EXPECT_EQ(Words(MasterListPrintout("SMITH", "3/14/27", ListLines(59))),
              Concat({FirstPage(66), Printed(0, 59), {"enddoc"}}));
    EXPECT_EQ(Words(MasterListPrintout("SMITH", "3/14/27", ListLines(119))),
              Concat({FirstPage(66), Printed(0, 59), Continued(2, 5, 33, 60), Printed(59, 118),
                      Continued(3, 5, 33, 60), Printed(118, 119), {"enddoc"}}));
}
