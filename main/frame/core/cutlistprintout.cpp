/*
 * Builds a cut-list printout by appending to the caller's print items; nothing is sent to a
 * printer here. AddCabinetPrintoutHead sets page and font, has AddCutListPrintHeading add the
 * title and list lines, then starts the entered data, which the caller continues with AddDataLine
 * or AddDataNumber. The order of calls is the order on paper.
 */
#include "main/frame/core/cutlistprintout.h"

#include <algorithm>
#include <string_view>

#include "common/core/cutlisttext.h"

namespace vlwin {

namespace {

// Where the entered data's labels start.
constexpr int kDataColumn = 5;

} // namespace

void AddDataLine(orbeny::PrintItems& p, const std::string& label, const std::string& value)
{
    p.Tab(kDataColumn).Text(label).Text(value).EndLine();
}

// Room is the number of columns from the value's start to the last list column, at least 1 so that
// each pass of the loop uses up some of the ID. An empty ID still gives the label and a line end.
void AddIdLine(orbeny::PrintItems& p, const std::string& label, const std::string& id)
{
    const int valueColumn = kDataColumn + int(label.size());
    const std::size_t room = std::size_t(std::max(1, orbeny::kListColumns - valueColumn + 1));
    p.Tab(kDataColumn).Text(label);
    std::string_view rest = id;
    while (rest.size() > room) {
        // At the last blank that the part before it fits, unless only blanks
        // come before it; then at the last column.
        std::size_t cut = rest.find_last_of(' ', room);
        // The search includes index `room`, so a blank right after a full part counts as a break.
        // With room 10, "ABCDE FGHIJKL" is cut at index 5: "ABCDE" is printed and "FGHIJKL" goes
        // on below.
        std::size_t last = cut == std::string_view::npos ? cut : rest.find_last_not_of(' ', cut);
        if (last == std::string_view::npos) {
            cut = room;
            last = room - 1;
        }
        p.Text(std::string(rest.substr(0, last + 1))).EndLine();
        const std::size_t next = rest.find_first_not_of(' ', cut);
        // Blanks after the break print nothing, not even an empty line.
        if (next == std::string_view::npos) return;
        rest.remove_prefix(next);
        p.Tab(valueColumn);
    }
    p.Text(std::string(rest)).EndLine();
}

void AddDataNumber(orbeny::PrintItems& p, const std::string& label, double value)
{
    p.Tab(kDataColumn).Text(label).Number(value).EndLine();
}

void AddCutListPrintHeading(orbeny::PrintItems& p, const std::string& jobName, const std::string& cabinetId,
                            const std::string& dateText, const std::vector<std::string>& lines)
{
    p.Tab(orbeny::TitleCentring(jobName.size())).Text(jobName).EndLine();
    p.EndLine();
    p.Tab(4).Text("Cabinet: ").Text(cabinetId).Tab(62).Text("Date: ").Text(dateText).EndLine();
    p.EndLine().EndLine();
    p.Tab(8).Text("Quanity").Tab(28).Text("Dimension").Tab(55).Text("Item").EndLine();
    for (const std::string& line : lines)
        p.Text(line).EndLine();
}

void AddCabinetPrintoutHead(orbeny::PrintItems& p, const std::string& jobName, const std::string& cabinetId,
                            const std::string& dateText, const std::vector<std::string>& lines,
                            const std::string& typeName)
{
    p.Portrait().Font("COURIER NEW", 12);
    AddCutListPrintHeading(p, jobName, cabinetId, dateText, lines);
    p.EndLine().EndLine();
    p.Tab(11).Text("USER ENTERED CABINET DATA").EndLine();
    p.EndLine();
    // Only the ID can wrap; the type name goes out as one text, whatever its length.
    AddIdLine(p, "Cabinet ID------------------:  ", cabinetId);
    AddDataLine(p, "Cabinet Type----------------:  ", typeName);
    p.EndLine();
}

} // namespace vlwin
