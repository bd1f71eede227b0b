/*
 * Checks an overhead cabinet's boxes, computes its door sizes and copies boxes, standards and
 * sizes into the cabinet record. PrepareOverheadSave has to run first and return no refusal: it
 * leaves the rail heights in the standards and the door sizes in the WorkValues.
 * WriteOverheadSaveMembers reads them from there without computing them again, so a change to
 * those shared values between the two calls ends up in the record.
 */
#include "main/overhead/core/overheadsave.h"

#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/singles.h"

namespace vlwin {

std::optional<Refusal> PrepareOverheadSave(const OverheadInput& in,
                                                ConstructionStandards& s, WorkValues& w,
                                                orbeny::Side& cornerPlacement)
{
    const orbeny::CabinetType type = in.CabinetType;
    const OverheadBoxTexts& b = in.boxes;
    ResetOverheadCornerDepth(type, s);
    if (auto refusal = CheckCabinetIdToSave(b.CABID)) return refusal;
    // Save Cabinet points at the box to correct.
    if (auto refusal = CheckCountNotZero(b.NUMOPENS, kNoOpeningsText, "NUMOPENS")) return refusal;
    if (auto refusal = CheckOverheadBoxes(in, OverheadRoutine::Save)) return refusal;

    // Two separate tests, not an else: with both boxes ticked the second assignment stands and the
    // side is Right.
    if (in.LEFTCHECK) cornerPlacement = orbeny::Side::Left;
    if (in.RIGHTCHECK) cornerPlacement = orbeny::Side::Right;
    // Has to come before the door height, which reads both rail heights back from the standards.
    TakeOverheadRailHeights(b, s);

    const double L = BoxValue(b.CABLGTH);
    w.DoorHeight = Single(OverheadDoorHeight(BoxValue(b.CABHGT), s.OverheadBottomRailHeight,
                                             s.TopRailHeight, s));
    // Filled by position, so the order has to follow the members of OverheadFrameSizes.
    const OverheadFrameSizes frame{OverheadOpeningLength(type, L),
                                   BoxValue(b.NUMOPENS),
                                   BoxValue(b.SWIDTH),
                                   BoxValue(b.CSWIDTH),
                                   s.OverheadCornerStileWidth,
                                   type == orbeny::CabinetType::BlindEnd ? BoxValue(b.CCDPTH) : 0};
    w.DoorOpeningWidth = Single(OverheadDoorOpeningWidth(type, frame));
    // Works from the opening width already rounded to a single; joining the two steps in double
    // could move the last bit.
    w.DoorWidth = Single(DoorWidthOf(w.DoorOpeningWidth, BoxValue(b.DOOROVLY)));
    return std::nullopt;
}

void WriteOverheadSaveMembers(orbeny::CabinetFileRecord& r, const OverheadInput& in,
                              const ConstructionStandards& s, const WorkValues& w,
                              const std::string& jobName, orbeny::Side cornerPlacement)
{
    const OverheadBoxTexts& b = in.boxes;
    WriteSelectionMembers(r, jobName, b.CABID, in.CabinetOrientation, in.CabinetType,
                          in.DataSource);                                   // 2 to 6
    r.OpeningCount = BoxSingle(b.NUMOPENS);                                 // 12
    r.CabinetLength = BoxSingle(b.CABLGTH);                                 // 11
    // Taken from the standards, where PrepareOverheadSave has zeroed it for types without a blind
    // end, not from the box CCDPTH.
    r.OverheadCornerDepth = s.OverheadCornerDepth;                          // 34
    r.OverheadBottomRailHeight = s.OverheadBottomRailHeight;                // 25
    r.TopRailHeight = s.TopRailHeight;                                      // 23
    WriteOverheadMembers(r, SavedOverheadBoxes(b), s);                     // 35 to 46
    r.CornerPlacement = orbeny::CodeText(cornerPlacement);                  // 56
    r.DoorHeight = w.DoorHeight;                                            // 59
    r.DoorWidth = w.DoorWidth;                                              // 58
    r.OverheadBackThickness = s.BackThickness;                              // 67
    r.OverheadBackOverlayEnds = s.BackOverlayEnds;                          // 68
}

} // namespace vlwin
