#include "main/base/core/baseprintout.h"

namespace vlwin {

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

std::vector<orbeny::PrintItem> BaseCutListPrintout(const BasePrintInput& in)
{
    const std::string type = NormalizedBaseType(in.CabinetType);
    const bool outsideCorner = type == "OC";
    const BaseBoxTexts& b = in.boxes;
    orbeny::PrintItems p;

    AddCabinetPrintoutHead(p, in.JobName, b.CABID, in.dateText, in.lines, BasePrintName(type));

    if (outsideCorner) {
        AddDataLine(p, "Drawer Position-------------: ", b.CABLGTH);
        AddDataLine(p, "Cabinet Height--------------: ", b.CABHGT);
        AddDataLine(p, "Left Depth------------------: ", b.CABDPTH);
        AddDataLine(p, "Right Depth-----------------: ", b.NUMOPENS);
        AddDataLine(p, "Stile Width-----------------: ", b.SWIDTH);
        AddDataLine(p, "Rail Height-----------------: ", b.CSWIDTH);
    } else {
        AddFrameDataLines(p, b);
    }
    AddDataNumber(p, "Apron Height----------------: ", in.ApronHeight);
    AddDataLine(p, "Bottom Rail Height----------: ", b.BRHGT);
    AddDataLine(p, "Toe Kick Height-------------: ", b.KICKHGT);
    AddDataNumber(p, "Drawer Opening Height-------: ", in.DrawerOpeningHeight);
    AddDataLine(p, "Box Material Thickness------: ", b.BMATTHCK);
    AddDataLine(p, "Door Overlay - Sides--------: ", b.DOOROVLY);
    if (IsBlindEndType(type)) AddDataLine(p, "Corner Cabinet Depth--------: ", b.CCDPTH);

    p.EndDoc();
    return p.Take();
}

} // namespace vlwin
