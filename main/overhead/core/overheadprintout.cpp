#include "main/overhead/core/overheadprintout.h"

namespace vlwin {

std::string OverheadPrintName(const std::string& cabinetType)
{
    if (cabinetType == "S") return "Standard Overhead";
    if (cabinetType == "SS") return "Standard Overhead Slide-in";
    if (cabinetType == "SC") return "Standard Overhead Corner";
    if (cabinetType == "C") return "Corner Overhead";
    if (cabinetType == "BE") return "Blind-end Overhead";
    return {};
}

std::vector<PrintItem> OverheadCutListPrintout(const OverheadInput& in,
                                               const ConstructionStandards& standards,
                                               const std::vector<std::string>& lines)
{
    const OverheadBoxTexts& b = in.boxes;
    PrintItems p;

    AddCabinetPrintoutHead(p, in.JobName, b.CABID, in.DateText, lines,
                           OverheadPrintName(in.CabinetType));
    AddFrameDataLines(p, b);
    p.labelledNumber("Top Rail Height-------------: ", standards.TopRailHeight);
    p.labelledNumber("Bottom Rail Height----------: ", standards.OverheadBottomRailHeight);
    p.labelled("Box Material Thickness------: ", b.BMATTHCK);
    p.labelled("Door Overlay - Sides--------: ", b.DOOROVLY);
    if (in.CabinetType == "BE")
        p.labelledNumber("Corner Cabinet Depth--------: ", standards.OverheadCornerDepth);

    p.endDoc();
    return p.take();
}

} // namespace vlwin
