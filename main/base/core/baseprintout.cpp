#include "main/base/core/baseprintout.h"

#include <cmath>

namespace vlwin {

namespace {

class Items {
public:
    Items& portrait()
    {
        add(PrintItem::Kind::Portrait);
        return *this;
    }
    Items& font(const std::string& name, double size)
    {
        PrintItem& i = add(PrintItem::Kind::Font);
        i.text = name;
        i.value = size;
        return *this;
    }
    Items& tab(int column)
    {
        add(PrintItem::Kind::Tab).column = column;
        return *this;
    }
    Items& text(const std::string& t)
    {
        add(PrintItem::Kind::Text).text = t;
        return *this;
    }
    Items& number(double v)
    {
        add(PrintItem::Kind::Number).value = v;
        return *this;
    }
    Items& endLine()
    {
        add(PrintItem::Kind::EndLine);
        return *this;
    }
    Items& endDoc()
    {
        add(PrintItem::Kind::EndDoc);
        return *this;
    }
    std::vector<PrintItem> take() { return std::move(items_); }

private:
    PrintItem& add(PrintItem::Kind kind)
    {
        items_.push_back(PrintItem{});
        items_.back().kind = kind;
        return items_.back();
    }
    std::vector<PrintItem> items_;
};

} // namespace

std::string BasePrintName(const std::string& cabinetType)
{
    const std::string type = NormalizedBaseType(cabinetType);
    if (type == "S") return "Standard Base";
    if (type == "SS") return "Standard Base Slide-in";
    if (type == "SC") return "Standard Base Corner";
    if (type == "C") return "Corner Base";
    if (type == "CBE") return "Corner Blind-end Base";
    if (type == "BE") return "Blind-end Base";
    if (type == "OC") return "Outside Corner Base";
    return {};
}

std::vector<PrintItem> BaseCutListPrintout(const BasePrintInput& in)
{
    const std::string type = NormalizedBaseType(in.CabinetType);
    const bool outsideCorner = type == "OC";
    const BaseBoxTexts& b = in.boxes;
    Items p;

    // Whatever printed before (an elevation turns the page), a cut list is
    // portrait in "COURIER NEW" 12.
    p.portrait().font("COURIER NEW", 12);

    const int centre =
        static_cast<int>(std::floor((80.0 - static_cast<double>(in.JobName.size())) / 2.0));
    p.tab(centre).text(in.JobName).endLine();
    p.endLine();
    p.tab(4).text("Cabinet: ").text(b.CABID).tab(62).text("Date: ").text(in.dateText).endLine();
    p.endLine().endLine();
    p.tab(8).text("Quanity").tab(28).text("Dimension").tab(55).text("Item").endLine();
    for (const std::string& line : in.lines) p.text(line).endLine();
    p.endLine().endLine();

    p.tab(11).text("USER ENTERED CABINET DATA").endLine();
    p.endLine();
    p.tab(5).text("Cabinet ID------------------:  ").text(b.CABID).endLine();
    p.tab(5).text("Cabinet Type----------------:  ").text(BasePrintName(type)).endLine();
    p.endLine();

    auto boxLine = [&](const char* label, const std::string& value) {
        p.tab(5).text(label).text(value).endLine();
    };
    auto numberLine = [&](const char* label, float value) {
        p.tab(5).text(label).number(value).endLine();
    };
    if (outsideCorner) {
        boxLine("Drawer Position-------------: ", b.CABLGTH);
        boxLine("Cabinet Height--------------: ", b.CABHGT);
        boxLine("Left Depth------------------: ", b.CABDPTH);
        boxLine("Right Depth-----------------: ", b.NUMOPENS);
        boxLine("Stile Width-----------------: ", b.SWIDTH);
        boxLine("Rail Height-----------------: ", b.CSWIDTH);
    } else {
        boxLine("Cabinet Length--------------: ", b.CABLGTH);
        boxLine("Cabinet Height--------------: ", b.CABHGT);
        boxLine("Cabinet Depth---------------: ", b.CABDPTH);
        boxLine("Number of Openings----------: ", b.NUMOPENS);
        boxLine("Stile Width-----------------: ", b.SWIDTH);
        boxLine("Center Stile Width----------: ", b.CSWIDTH);
    }
    numberLine("Apron Height----------------: ", in.ApronHeight);
    boxLine("Bottom Rail Height----------: ", b.BRHGT);
    boxLine("Toe Kick Height-------------: ", b.KICKHGT);
    numberLine("Drawer Opening Height-------: ", in.DrawerOpeningHeight);
    boxLine("Box Material Thickness------: ", b.BMATTHCK);
    boxLine("Door Overlay - Sides--------: ", b.DOOROVLY);
    if (type == "BE" || type == "CBE") boxLine("Corner Cabinet Depth--------: ", b.CCDPTH);

    p.endDoc();
    return p.take();
}

} // namespace vlwin
