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

std::vector<orbeny::PrintItem> OverheadCutListPrintout(const OverheadInput& in,
                                               const ConstructionStandards& standards,
                                               const std::vector<std::string>& lines)
{
    const OverheadBoxTexts& b = in.boxes;
    orbeny::PrintItems p;

    AddCabinetPrintoutHead(p, in.JobName, b.CABID, in.DateText, lines,
                           OverheadPrintName(in.CabinetType));
    AddFrameDataLines(p, b);
    AddDataNumber(p, "Top Rail Height-------------: ", standards.TopRailHeight);
    AddDataNumber(p, "Bottom Rail Height----------: ", standards.OverheadBottomRailHeight);
    AddDataLine(p, "Box Material Thickness------: ", b.BMATTHCK);
    AddDataLine(p, "Door Overlay - Sides--------: ", b.DOOROVLY);
    if (in.CabinetType == "BE")
        AddDataNumber(p, "Corner Cabinet Depth--------: ", standards.OverheadCornerDepth);

    p.EndDoc();
    return p.Take();
}

} // namespace vlwin
