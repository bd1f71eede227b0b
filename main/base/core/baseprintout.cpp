/*
 * Turns a base cabinet's boxes, standards and finished cut-list lines into an ordered list of
 * print items. The heading and list lines go in first, then the entered data, and the document end
 * is added before the items are handed over. The order of the calls is the order on paper.
 */
#include "main/base/core/baseprintout.h"

namespace vlwin {

std::string BasePrintName(orbeny::CabinetType type)
{
    using Type = orbeny::CabinetType;
    switch (type) {
    case Type::Standard: return "Standard Base";
    case Type::StandardSlideIn: return "Standard Base Slide-in";
    case Type::StandardCorner: return "Standard Base Corner";
    case Type::Corner: return "Corner Base";
    case Type::CornerBlindEnd: return "Corner Blind-end Base";
    case Type::BlindEnd: return "Blind-end Base";
    case Type::OutsideCorner: return "Outside Corner Base";
    // Neither value has a name here, so both fall through to the empty string. Without a default
    // label, a compiler that checks switches can report a newly added type.
    case Type::None:
    case Type::StackedDrawer: break;
    }
    return {};
}

std::vector<orbeny::PrintItem> BaseCutListPrintout(const BasePrintInput& in)
{
    const orbeny::CabinetType type = in.CabinetType;
    const bool outsideCorner = type == orbeny::CabinetType::OutsideCorner;
    const BaseBoxTexts& b = in.boxes;
    orbeny::PrintItems p;

    AddCabinetPrintoutHead(p, in.JobName, b.CABID, in.dateText, in.lines, BasePrintName(type));

    if (outsideCorner) {
        // Each label is padded to 30 characters, so the values start in the same column; a new
        // label needs the same length.
        AddDataLine(p, "Drawer Position-------------: ", b.CABLGTH);
        AddDataLine(p, "Cabinet Height--------------: ", b.CABHGT);
        AddDataLine(p, "Left Depth------------------: ", b.CABDPTH);
        AddDataLine(p, "Right Depth-----------------: ", b.NUMOPENS);
        AddDataLine(p, "Stile Width-----------------: ", b.SWIDTH);
        AddDataLine(p, "Rail Height-----------------: ", b.CSWIDTH);
    } else {
        AddFrameDataLines(p, b);
    }
    // Apron and drawer opening heights come from the standards as numbers, while the lines around
    // them repeat the box text as typed.
    AddDataNumber(p, "Apron Height----------------: ", in.ApronHeight);
    AddDataLine(p, "Bottom Rail Height----------: ", b.BRHGT);
    AddDataLine(p, "Toe Kick Height-------------: ", b.KICKHGT);
    AddDataNumber(p, "Drawer Opening Height-------: ", in.DrawerOpeningHeight);
    AddDataLine(p, "Box Material Thickness------: ", b.BMATTHCK);
    AddDataLine(p, "Door Overlay - Sides--------: ", b.DOOROVLY);
    if (orbeny::IsBlindEnd(type)) AddDataLine(p, "Corner Cabinet Depth--------: ", b.CCDPTH);

    p.EndDoc();
    return p.Take();
}

} // namespace vlwin
