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

std::vector<PrintItem> BaseCutListPrintout(const BasePrintInput& in)
{
    const std::string type = NormalizedBaseType(in.CabinetType);
    const bool outsideCorner = type == "OC";
    const BaseBoxTexts& b = in.boxes;
    PrintItems p;

    AddCabinetPrintoutHead(p, in.JobName, b.CABID, in.dateText, in.lines, BasePrintName(type));

    if (outsideCorner) {
        p.labelled("Drawer Position-------------: ", b.CABLGTH);
        p.labelled("Cabinet Height--------------: ", b.CABHGT);
        p.labelled("Left Depth------------------: ", b.CABDPTH);
        p.labelled("Right Depth-----------------: ", b.NUMOPENS);
        p.labelled("Stile Width-----------------: ", b.SWIDTH);
        p.labelled("Rail Height-----------------: ", b.CSWIDTH);
    } else {
        AddFrameDataLines(p, b);
    }
    p.labelledNumber("Apron Height----------------: ", in.ApronHeight);
    p.labelled("Bottom Rail Height----------: ", b.BRHGT);
    p.labelled("Toe Kick Height-------------: ", b.KICKHGT);
    p.labelledNumber("Drawer Opening Height-------: ", in.DrawerOpeningHeight);
    p.labelled("Box Material Thickness------: ", b.BMATTHCK);
    p.labelled("Door Overlay - Sides--------: ", b.DOOROVLY);
    if (IsBlindEndType(type)) p.labelled("Corner Cabinet Depth--------: ", b.CCDPTH);

    p.endDoc();
    return p.take();
}

} // namespace vlwin
