/*
 * Builds the printed form of an overhead cut list as a sequence of print items. The head takes the
 * finished list lines and the type's name, and the entered data follow, partly as box texts and
 * partly as numbers from the standards. Nothing is computed again here, so the caller has to pass
 * lines and standards that belong together.
 */
#include "main/overhead/core/overheadprintout.h"

namespace vlwin {

std::string OverheadPrintName(orbeny::CabinetType type)
{
    using Type = orbeny::CabinetType;
    switch (type) {
    case Type::Standard: return "Standard Overhead";
    case Type::StandardSlideIn: return "Standard Overhead Slide-in";
    case Type::StandardCorner: return "Standard Overhead Corner";
    case Type::Corner: return "Corner Overhead";
    case Type::BlindEnd: return "Blind-end Overhead";
    // With no default label, a compiler that checks enum switches can report a new type left out
    // here.
    case Type::None:
    case Type::OutsideCorner:
    case Type::CornerBlindEnd:
    case Type::StackedDrawer: break;
    }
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
    // The corner depth has a meaning for a blind end only; the cut list and the elevation set it
    // to 0 for other types.
    if (in.CabinetType == orbeny::CabinetType::BlindEnd)
        AddDataNumber(p, "Corner Cabinet Depth--------: ", standards.OverheadCornerDepth);

    p.EndDoc();
    return p.Take();
}

} // namespace vlwin
