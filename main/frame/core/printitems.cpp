/*
 * Records a printout as a flat list of items, one for each step the printer is to take. Each
 * public building method appends through `add` and returns the builder, so calls chain in print
 * order; the two Add functions use such chains for the shared top of a cut list. When the list is
 * complete, take() moves it out of the builder.
 */
#include "main/frame/core/printitems.h"

#include <cmath>

namespace vlwin {

// The reference points into the vector and holds only until the next item is added, so callers
// fill in the fields at once. Fields that a kind does not use keep their defaults, which the item
// comparison also looks at.
PrintItem& PrintItems::add(PrintItem::Kind kind)
{
    items_.push_back(PrintItem{});
    items_.back().kind = kind;
    return items_.back();
}

PrintItems& PrintItems::portrait()
{
    add(PrintItem::Kind::Portrait);
    return *this;
}

PrintItems& PrintItems::font(const std::string& name, double size)
{
    PrintItem& i = add(PrintItem::Kind::Font);
    i.text = name;
    i.value = size;
    return *this;
}

PrintItems& PrintItems::tab(int column)
{
    add(PrintItem::Kind::Tab).column = column;
    return *this;
}

PrintItems& PrintItems::text(const std::string& t)
{
    add(PrintItem::Kind::Text).text = t;
    return *this;
}

PrintItems& PrintItems::number(double v)
{
    add(PrintItem::Kind::Number).value = v;
    return *this;
}

PrintItems& PrintItems::endLine()
{
    add(PrintItem::Kind::EndLine);
    return *this;
}

PrintItems& PrintItems::endDoc()
{
    add(PrintItem::Kind::EndDoc);
    return *this;
}

// Label and value stay separate text items, and a long value is not broken over lines.
PrintItems& PrintItems::labelled(const std::string& label, const std::string& value)
{
    return tab(5).text(label).text(value).endLine();
}

PrintItems& PrintItems::labelledNumber(const std::string& label, double value)
{
    return tab(5).text(label).number(value).endLine();
}

void AddCutListPrintHeading(PrintItems& p, const std::string& jobName, const std::string& cabinetId,
                            const std::string& dateText, const std::vector<std::string>& lines)
{
    // Rounds down: 21 characters give 29.5, so column 29. Subtracting in doubles lets a name
    // longer than 80 give a small negative number, -3 for 85, where unsigned sizes would wrap
    // round.
    const int centre =
        static_cast<int>(std::floor((80.0 - static_cast<double>(jobName.size())) / 2.0));
    p.tab(centre).text(jobName).endLine();
    p.endLine();
    p.tab(4).text("Cabinet: ").text(cabinetId).tab(62).text("Date: ").text(dateText).endLine();
    p.endLine().endLine();
    p.tab(8).text("Quanity").tab(28).text("Dimension").tab(55).text("Item").endLine();
    for (const std::string& line : lines)
        p.text(line).endLine();
}

// Leaves the document open: no EndDoc is added, so the caller can go on with AddFrameDataLines or
// further labelled lines and must end the document itself.
void AddCabinetPrintoutHead(PrintItems& p, const std::string& jobName, const std::string& cabinetId,
                            const std::string& dateText, const std::vector<std::string>& lines,
                            const std::string& typeName)
{
    p.portrait().font("COURIER NEW", 12);
    AddCutListPrintHeading(p, jobName, cabinetId, dateText, lines);
    p.endLine().endLine();
    p.tab(11).text("USER ENTERED CABINET DATA").endLine();
    p.endLine();
    p.labelled("Cabinet ID------------------:  ", cabinetId);
    p.labelled("Cabinet Type----------------:  ", typeName);
    p.endLine();
}

} // namespace vlwin
