/*
 * Holds the box table, the Enter key's path and the size formulas that the overhead cut list and
 * elevation share. OverheadEnterSuccessor gives one step of the path, OverheadEnterOrder follows
 * it to a full list of boxes, and the checks walk that list, so the box they report is the first
 * one the user would come to. The formulas take plain numbers and keep no state; two small
 * routines write to the caller's standards.
 */
#include "main/overhead/core/overheadrules.h"

#include <algorithm>
#include <array>

#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/singles.h"
#include "main/frame/core/sizetext.h"

namespace vlwin {

namespace {

using Type = orbeny::CabinetType;

// A dimension box: a box of the screen other than the cabinet ID.
bool IsDimensionBox(const std::string& control)
{
    // Names such as LEFTCHECK and PRDCLIST are not in the table, which is what ends the walk in
    // OverheadEnterOrder.
    return control != "CABID" && FindScreenBox(OverheadBoxes(), control);
}

// The boxes a routine reads as a number (NUMOPENS has a check of its own).
bool ReadsAsNumber(const std::string& box, Type type, OverheadRoutine routine)
{
    if (box == "CABLGTH" || box == "CABHGT" || box == "SWIDTH" || box == "CSWIDTH") return true;
    if (box == "CABDPTH" || box == "DOOROVLY") return routine != OverheadRoutine::Elevation;
    if (box == "CCDPTH") return type == Type::BlindEnd;
    // TRHGT, BRHGT and BMATTHCK end up here, so an empty one is not refused.
    return false;
}

} // namespace

// The row order counts: OverheadEnterOrder appends the boxes off the Enter path in this order.
const std::array<ScreenBox<OverheadBoxTexts>, 12>& OverheadBoxes()
{
    using T = OverheadBoxTexts;
    static constexpr std::array<ScreenBox<T>, 12> boxes{{
        {"CABID", &T::CABID},       {"CABLGTH", &T::CABLGTH}, {"CABHGT", &T::CABHGT},
        {"CABDPTH", &T::CABDPTH},   {"NUMOPENS", &T::NUMOPENS}, {"SWIDTH", &T::SWIDTH},
        {"CSWIDTH", &T::CSWIDTH},   {"TRHGT", &T::TRHGT},     {"BRHGT", &T::BRHGT},
        {"BMATTHCK", &T::BMATTHCK}, {"DOOROVLY", &T::DOOROVLY}, {"CCDPTH", &T::CCDPTH},
    }};
    return boxes;
}

// A name not in the table gives the cabinet ID's text. The result refers into b and is valid only
// as long as b is.
const std::string& OverheadBoxText(const OverheadBoxTexts& b, const std::string& name)
{
    const ScreenBox<OverheadBoxTexts>* box = FindScreenBox(OverheadBoxes(), name);
    return box ? b.*box->text : b.CABID;
}

// An empty result means there is no next control. With Standards and a blind end the path is
// CABID, CABLGTH, NUMOPENS, CCDPTH, LEFTCHECK.
std::string OverheadEnterSuccessor(orbeny::DataSource dataSource, Type type, const std::string& control)
{
    const bool standards = dataSource == orbeny::DataSource::Standards;
    const bool custom = dataSource == orbeny::DataSource::Custom;
    if (control == "CABID") return "CABLGTH";
    if (control == "CABLGTH") return standards ? "NUMOPENS" : custom ? "CABHGT" : "";
    if (control == "CABHGT") return "CABDPTH";
    if (control == "CABDPTH") return "NUMOPENS";
    if (control == "NUMOPENS") {
        if (custom) return "SWIDTH";
        if (!standards) return "";
        if (type == Type::BlindEnd) return "CCDPTH";
        return type == Type::Corner ? "LEFTCHECK" : "PRDCLIST";
    }
    if (control == "SWIDTH") return "CSWIDTH";
    if (control == "CSWIDTH") return "TRHGT";
    if (control == "TRHGT") return "BRHGT";
    if (control == "BRHGT") return "BMATTHCK";
    if (control == "BMATTHCK") return "DOOROVLY";
    if (control == "DOOROVLY") return type == Type::BlindEnd ? "CCDPTH" : "PRDCLIST";
    if (control == "CCDPTH") return "LEFTCHECK";
    return "";
}

// With Standards and type Standard the path gives CABLGTH and NUMOPENS; CABHGT, CABDPTH, SWIDTH
// and the rest follow in table order.
std::vector<std::string> OverheadEnterOrder(orbeny::DataSource dataSource, Type cabinetType)
{
    std::vector<std::string> order;
    // The search for a box already listed keeps a path that came back on itself from looping
    // forever.
    for (std::string box = OverheadEnterSuccessor(dataSource, cabinetType, "CABID");
         IsDimensionBox(box) && std::find(order.begin(), order.end(), box) == order.end();
         box = OverheadEnterSuccessor(dataSource, cabinetType, box))
        order.push_back(box);
    // The rest in screen order.
    for (const ScreenBox<OverheadBoxTexts>& row : OverheadBoxes()) {
        const std::string box = row.name;
        if (!IsDimensionBox(box) || (box == "CCDPTH" && cabinetType != Type::BlindEnd)) continue;
        if (std::find(order.begin(), order.end(), box) == order.end()) order.push_back(box);
    }
    return order;
}

// Stops at the first empty box, so one refusal names one box even if several are empty.
std::optional<Refusal> CheckOverheadBoxes(const OverheadInput& in, OverheadRoutine routine)
{
    for (const std::string& box : OverheadEnterOrder(in.DataSource, in.CabinetType)) {
        if (ReadsAsNumber(box, in.CabinetType, routine) && HoldsNoValue(OverheadBoxText(in.boxes, box)))
            return DataError(kEmptyBoxText, box);
    }
    return std::nullopt;
}

// Looks only at the boxes asked for and returns an empty name when each of their values can be
// typed.
std::string UntypeableOverheadBox(const OverheadInput& in, const std::vector<std::string>& boxes)
{
    for (const std::string& box : OverheadEnterOrder(in.DataSource, in.CabinetType)) {
        if (std::find(boxes.begin(), boxes.end(), box) != boxes.end() &&
            Untypeable(BoxValue(OverheadBoxText(in.boxes, box))))
            return box;
    }
    return {};
}

void ResetOverheadCornerDepth(Type cabinetType, ConstructionStandards& standards)
{
    if (cabinetType != Type::BlindEnd) standards.OverheadCornerDepth = 0;
}

void TakeOverheadRailHeights(const OverheadBoxTexts& boxes, ConstructionStandards& standards)
{
    standards.OverheadBottomRailHeight = BoxSingle(boxes.BRHGT);
    standards.TopRailHeight = BoxSingle(boxes.TRHGT);
}

double OverheadOpeningLength(Type cabinetType, double length)
{
    // The shortened length is rounded to single precision; other types keep the length as given.
    return cabinetType == Type::BlindEnd ? double(Single(length - kBlindEndAllowance)) : length;
}

// Shares out what the stiles leave. A standard cabinet 36 long with two openings and all stiles
// 1.5 has 36 - (1.5 + 3) = 31.5 left, 15.75 for each. The openings must not be 0.
double OverheadDoorOpeningWidth(Type cabinetType, const OverheadFrameSizes& f, BlindEndSum blindEndSum)
{
    const double between = f.centerStile * (f.openings - 1); // the center stiles
    if (cabinetType == Type::BlindEnd) {
        // Both orders add the same three widths, but floating-point rounding can make the last
        // digits differ, so each caller names its order.
        const double blindEnd = blindEndSum == BlindEndSum::StileAndDepthFirst
                                    ? (f.stile + f.cornerDepth) + f.cornerStile
                                    : f.stile + (f.cornerStile + f.cornerDepth);
        return (f.length - (between + blindEnd)) / f.openings;
    }
    if (cabinetType == Type::Corner)
        return (f.length - (between + (f.stile + f.cornerStile))) / f.openings;
    return (f.length - (between + 2 * f.stile)) / f.openings;
}

// The door covers the opening and laps over both rails: 30 high with rails of 1.5 and overlays of
// 0.5 gives 30 - 3 + 0.5 + 0.5 = 28.
double OverheadDoorHeight(double cabinetHeight, float bottomRailHeight, float topRailHeight,
                          const ConstructionStandards& s)
{
    return ((cabinetHeight - (double(bottomRailHeight) + double(topRailHeight))) +
            double(s.DoorOverlayBottom)) + double(s.DoorOverlayTop);
}

} // namespace vlwin
