/*
 * Turns finished list lines into a flat run of print items with a heading at the top of each page.
 * PagedListPrintout does the work from the page starts it is given; MasterCutListPrintout passes
 * it the evenly spaced ones from MasterPageStarts. One PrintItems gathers everything, so the order
 * of calls is the order on paper.
 */
#include "common/core/masterprintout.h"

#include <algorithm>

#include "common/core/cutlisttext.h"
#include "common/core/textrules.h"

namespace orbeny {

namespace {

constexpr const char* kPrinterFont = "COURIER NEW";
constexpr HeadingColumns kFirstPageColumns{8, 28, 55};

// The seven heading lines; `pageLine` prints the third one after column 4.
constexpr std::size_t kHeadingLines = 7;
template <class PageLine>
void Heading(PrintItems& p, const std::string& title, PageLine pageLine, const HeadingColumns& columns)
{
    // The EndLine calls in this function must add up to kHeadingLines, or the page length given to
    // the printer is wrong.
    p.EndLine();
    p.Tab(std::max(TitleCentring(title.size()), 1)).Text(title).EndLine();
    p.Tab(4);
    pageLine();
    p.EndLine();
    p.EndLine();
    p.EndLine();
    p.Tab(columns.quantity).Text("Quanity");
    p.Tab(columns.dimension).Text("Dimension");
    p.Tab(columns.item).Text("Item").EndLine();
    p.EndLine();
}

// The most list lines between two page starts (or the list's ends).
std::size_t MostLinesOnAPage(std::size_t lineCount, const std::vector<std::size_t>& pageStarts)
{
    std::size_t most = 0;
    std::size_t begin = 0;
    for (std::size_t start : pageStarts) {
        most = std::max(most, start - begin);
        begin = start;
    }
    // The last page runs from the last start to the end of the list; min keeps the unsigned
    // subtraction from wrapping when a start lies past the end. 130 lines with starts 59 and 118
    // make pages of 59, 59 and 12, so 59.
    return std::max(most, lineCount - std::min(begin, lineCount));
}

}  // namespace

std::vector<PrintItem> PagedListPrintout(std::string_view jobName, std::string_view dateText,
                                         const std::vector<std::string>& lines, const MasterPrintoutStyle& style,
                                         const std::vector<std::size_t>& pageStarts)
{
    const std::string title = Trimmed(jobName);
    PrintItems p;
    p.Font(kPrinterFont, style.fontPoints);
    p.PageLines(int(kHeadingLines + MostLinesOnAPage(lines.size(), pageStarts)));
    Heading(p, title, [&] { p.Text("Date: " + std::string(dateText)).Tab(68).Text("PAGE 1"); },
            kFirstPageColumns);

    int page = 1;
    auto nextStart = pageStarts.begin();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only the next start is compared, so one that is repeated or out of order is never met
        // and blocks those after it.
        if (nextStart != pageStarts.end() && i == *nextStart) {
            ++nextStart;
            p.NewPage();
            Heading(p, title, [&] { p.Text("CONTINUED").Tab(68).Text("PAGE ").Number(page + 1); },
                    style.continued);
            ++page;
        }
        p.Text(lines[i]).EndLine();
    }
    p.EndDoc();
    return p.Take();
}

std::vector<std::size_t> MasterPageStarts(std::size_t lineCount)
{
    std::vector<std::size_t> starts;
    // The strict comparison avoids an empty last page: 118 lines give only the start 59.
    for (std::size_t line = kMasterPrintoutPageLines; line < lineCount; line += kMasterPrintoutPageLines)
        starts.push_back(line);
    return starts;
}

std::vector<PrintItem> MasterCutListPrintout(std::string_view jobName, std::string_view dateText,
                                             const std::vector<std::string>& lines,
                                             const MasterPrintoutStyle& style)
{
    return PagedListPrintout(jobName, dateText, lines, style, MasterPageStarts(lines.size()));
}

}  // namespace orbeny
