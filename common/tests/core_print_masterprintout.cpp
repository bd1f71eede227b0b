// The paged printout of a master list: 59 list lines a page under a heading
// on every page.

#include "common/core/masterprintout.h"
#include "common/core/cutlisttext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orbeny;

namespace {

// Items as short readable words.
std::vector<std::string> Words(const std::vector<PrintItem>& items)
{
    std::vector<std::string> words;
    for (const PrintItem& i : items) {
        switch (i.kind) {
        case PrintItem::Kind::Font: words.push_back("font " + i.text + " " + std::to_string(int(i.value))); break;
        case PrintItem::Kind::Tab: words.push_back("tab " + std::to_string(i.column)); break;
        case PrintItem::Kind::Text: words.push_back("text " + i.text); break;
        case PrintItem::Kind::Number: words.push_back("number " + std::to_string(int(i.value))); break;
        case PrintItem::Kind::EndLine: words.push_back("endline"); break;
        case PrintItem::Kind::NewPage: words.push_back("newpage"); break;
        case PrintItem::Kind::EndDoc: words.push_back("enddoc"); break;
        }
    }
    return words;
}

std::vector<std::string> ListLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("L" + std::to_string(i));
    return lines;
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::vector<std::string> Printed(int from, int to)
{
    std::vector<std::string> words;
    for (int i = from; i < to; ++i) {
        words.push_back("text L" + std::to_string(i));
        words.push_back("endline");
    }
    return words;
}

const std::vector<std::string> kFirstHeading{
    "endline",
    "tab 39", "text AB", "endline",
    "tab 4", "text Date: 1/2/2027", "tab 68", "text PAGE 1", "endline",
    "endline",
    "endline",
    "tab 8", "text Quanity", "tab 28", "text Dimension", "tab 55", "text Item", "endline",
    "endline"};

std::vector<std::string> Continued(int page)
{
    return {"newpage",
            "endline",
            "tab 39", "text AB", "endline",
            "tab 4", "text CONTINUED", "tab 68", "text PAGE ", "number " + std::to_string(page), "endline",
            "endline",
            "endline",
            "tab 8", "text Quanity", "tab 26", "text Dimension", "tab 50", "text Item", "endline",
            "endline"};
}

std::vector<std::string> Print(int lines)
{
    return Words(MasterCutListPrintout("  AB ", "1/2/2027", ListLines(lines), kTallycutMasterPrintout));
}

TEST(MasterPrintout, EmptyListPrintsTheHeadingOnly)
{
    EXPECT_EQ(Print(0), Concat({{"font COURIER NEW 10"}, kFirstHeading, {"enddoc"}}));
}

TEST(MasterPrintout, FiftyNineLinesAPage)
{
    EXPECT_EQ(Print(59), Concat({{"font COURIER NEW 10"}, kFirstHeading, Printed(0, 59), {"enddoc"}}));
    EXPECT_EQ(Print(60), Concat({{"font COURIER NEW 10"}, kFirstHeading, Printed(0, 59), Continued(2),
                                 Printed(59, 60), {"enddoc"}}));
    EXPECT_EQ(Print(118), Concat({{"font COURIER NEW 10"}, kFirstHeading, Printed(0, 59), Continued(2),
                                  Printed(59, 118), {"enddoc"}}));
    EXPECT_EQ(Print(119), Concat({{"font COURIER NEW 10"}, kFirstHeading, Printed(0, 59), Continued(2),
                                  Printed(59, 118), Continued(3), Printed(118, 119), {"enddoc"}}));
}

TEST(MasterPrintout, TitleCentredOnEightyColumns)
{
    struct Case {
        std::size_t length;
        int centring;  // blanks in the text file
        int column;    // print column
    };
    const Case cases[] = {{0, 40, 40}, {2, 39, 39}, {76, 2, 2}, {77, 1, 1}, {78, 1, 1},
                          {79, 0, 1}, {80, 0, 1}, {81, -1, 1}, {83, -2, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(TitleCentring(c.length), c.centring) << c.length;
        const std::string title(c.length, 'J');
        const auto words = Words(MasterCutListPrintout(title, "D", {}, kTallycutMasterPrintout));
        ASSERT_GT(words.size(), 4u);
        EXPECT_EQ(words[2], "tab " + std::to_string(c.column)) << c.length;
        EXPECT_EQ(words[3], "text " + title);
    }
}

}  // namespace
