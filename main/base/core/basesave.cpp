/*
 * Checks the boxes of a base cabinet, computes its sizes and fills the file record for saving. The
 * check has to pass before the sizes are computed, because the door opening width divides by the
 * number of openings. The computed sizes go through the caller's work values, which the record
 * writer then reads, so a size skipped for one type stays as the caller left it.
 */
#include "main/base/core/basesave.h"

#include <array>

#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/singles.h"

namespace vlwin {

using Type = orbeny::CabinetType;

std::optional<Refusal> CheckBaseSaveBoxes(const BaseSaveInput& in)
{
    const Type type = in.CabinetType;
    const BaseBoxTexts& b = in.boxes;
    // For the outside corner NUMOPENS is the right side depth, not a count.
    if (type != Type::OutsideCorner) {
        // Runs ahead of the empty-box loop, so a bad count is reported with its own message.
        // BaseDoorOpeningWidth divides by this number.
        if (auto refusal = CheckCountNotZero(b.NUMOPENS, kNoOpeningsText, "NUMOPENS")) return refusal;
    }

    struct Box {
        const char* name;
        const std::string* text;
        bool read;
    };
    const std::array<Box, 10> boxes{{
        {"CABLGTH", &b.CABLGTH, type != Type::OutsideCorner}, // "OC": the drawer position
        {"CABHGT", &b.CABHGT, true},
        {"CABDPTH", &b.CABDPTH, true},
        {"NUMOPENS", &b.NUMOPENS, true},
        {"SWIDTH", &b.SWIDTH, true},
        {"CSWIDTH", &b.CSWIDTH, true},
        {"BRHGT", &b.BRHGT, true},
        {"KICKHGT", &b.KICKHGT, true},
        {"DOOROVLY", &b.DOOROVLY, true},
        {"CCDPTH", &b.CCDPTH, orbeny::IsBlindEnd(type)},
    }};
    // The array follows screen order and the first empty box ends the check, so one refusal names
    // one box. A box the type does not use is skipped, such as CCDPTH outside the blind-end types.
    for (const Box& box : boxes)
        if (box.read && HoldsNoValue(*box.text)) return DataError(kEmptyBoxText, box.name);
    return std::nullopt;
}

void ComputeBaseSaveSizes(const BaseSaveInput& in, WorkValues& w)
{
    const Type type = in.CabinetType;
    const BaseBoxTexts& b = in.boxes;
    const double L = BoxValue(b.CABLGTH);
    const double N = BoxValue(b.NUMOPENS);
    const double SW = BoxValue(b.SWIDTH);
    const double CW = BoxValue(b.CSWIDTH);
    const double OV = BoxValue(b.DOOROVLY);
    const double CD = BoxValue(b.CCDPTH);
    const double D = BoxValue(b.CABDPTH);
    const double H = BoxValue(b.CABHGT);
    const double KH = BoxValue(b.KICKHGT);
    const double BRH = BoxValue(b.BRHGT);
    const double apron = in.ApronHeight;
    const double drawer = in.DrawerOpeningHeight;

    // The heights build on each other in this order, and each step reads the stored, rounded
    // single of the one before.
    w.BoxHeight = Single(BoxHeightOf(H, KH, in));
    // A drawer takes its opening and one more rail, whose height is CW, out of the door opening.
    // With box height 30, BRH 2, CW 2, drawer 5 and apron 1 the door opening is 20; with no drawer
    // it is 27.
    if (drawer > 0)
        w.DoorOpeningHeight = Single(double(w.BoxHeight) - (BRH + CW + drawer + apron));
    else
        w.DoorOpeningHeight = Single(double(w.BoxHeight) - (BRH + apron));
    w.DrawerFrontHeight = Single(DrawerFrontHeightOf(drawer, in));
    w.DoorHeight = Single(BaseDoorHeightOf(w.DoorOpeningHeight, in));

    if (type == Type::OutsideCorner) {
        // NUMOPENS holds the right side depth, CABDPTH the left one.
        w.OcLeftOpeningWidth = Single(BetweenStilesOf(N, SW));
        // Each opening is measured from the depth of the opposite side, whereas the side values
        // below use their own side's depth.
        w.OcRightOpeningWidth = Single(BetweenStilesOf(D, SW));
        w.OcLeftDoorWidth = Single(DoorWidthOf(w.OcLeftOpeningWidth, OV));
        w.OcRightDoorWidth = Single(DoorWidthOf(w.OcRightOpeningWidth, OV));
        w.OcLeftSideValue = Single(D - double(in.FaceMaterialThickness));
        // The right side also gives up one box material thickness. With both depths 24 and both
        // materials 0.75, left is 23.25 and right 22.5.
        w.OcRightSideValue = Single(N - double(in.FaceMaterialThickness) -
                                    double(in.BoxMaterialThickness));
        w.OcLeftEndWidth = w.OcLeftSideValue;
        w.OcRightEndWidth = w.OcRightSideValue;
        // Leaving here keeps the right depth in N from being used as a number of openings below.
        return;
    }
    // Every other type.
    const BaseFrameSizes frame{L, N, SW, CW, CD, in.CornerStileWidth};
    const bool blindEnd = orbeny::IsBlindEnd(type);
    // Blind-end types leave InsideFrameWidth untouched, and they and the corner type leave
    // DrawerFrontWidth untouched too.
    if (!blindEnd) w.InsideFrameWidth = BaseInsideFrameWidth(type, frame);
    w.DoorOpeningWidth = Single(BaseDoorOpeningWidth(type, frame));
    w.DoorWidth = Single(DoorWidthOf(w.DoorOpeningWidth, OV));
    if (!blindEnd && type != Type::Corner) w.DrawerFrontWidth = w.DoorWidth;
}

void WriteBaseSaveMembers(orbeny::CabinetFileRecord& r, const BaseSaveInput& in,
                          const WorkValues& w, const std::string& jobName)
{
    const Type type = in.CabinetType;
    const bool outsideCorner = type == Type::OutsideCorner;
    const bool blindEnd = orbeny::IsBlindEnd(type);
    const BaseBoxTexts& b = in.boxes;

    WriteSelectionMembers(r, jobName, b.CABID, in.CabinetOrientation, type,
                          in.DataSource);                       // 2 to 6
    WriteBaseCabinetMembers(r, SavedBaseBoxes(b), in, w);
    if (outsideCorner) {
        r.OcLeftEndWidth = w.OcLeftEndWidth;                    // 8
        r.OcRightEndWidth = w.OcRightEndWidth;                  // 9
        r.DrawerPosition = orbeny::CodeText(in.DrawerPosition); // 10
    } else {
        r.CabinetLength = BoxSingle(b.CABLGTH);                 // 11
    }
    // For blind-end types the one CCDPTH box fills both corner depth members, this one and
    // BaseCornerDepth.
    if (blindEnd) r.OverheadCornerDepth = BoxSingle(b.CCDPTH);  // 34
    WriteOverheadMembers(r, SavedOverheadBoxes(b), in);        // 35 to 46
    if (blindEnd) r.BaseCornerDepth = BoxSingle(b.CCDPTH);      // 47
    r.BottomDrawerHeight = 0;                                   // 53
    r.RemainingDrawerCount = 0;                                 // 54
    // With neither side ticked the member keeps its value; if both were ticked, the right side
    // would win because it is written last.
    if (in.leftTicked) r.CornerPlacement = orbeny::CodeText(orbeny::Side::Left); // 56
    if (in.rightTicked) r.CornerPlacement = orbeny::CodeText(orbeny::Side::Right);
    r.FloorThickness = in.FloorThickness;                       // 57
    // Written for every type, though ComputeBaseSaveSizes sets these two only for the outside
    // corner; other types store what the work values already held.
    r.OcLeftDoorWidth = w.OcLeftDoorWidth;                      // 63
    r.OcRightDoorWidth = w.OcRightDoorWidth;                    // 64
}

} // namespace vlwin
