/*
 * Saving takes three steps in a fixed order: the check returns the first refusal or lets the boxes
 * through, the sizes are computed into the shared WorkValues, and the record's members are then
 * written from both the boxes and those values. Writing without computing first would store
 * whatever sizes the work values held before.
 */
#include "main/stackeddrawer/core/sdsave.h"

#include "main/frame/core/singles.h"

namespace vlwin {

std::optional<Refusal> CheckStackedDrawerSave(const StackedDrawerSaveInput& in)
{
    if (auto refusal = CheckCabinetIdToSave(in.boxes.CABID)) return refusal;
    // The save's own refusal, like its empty boxes: the focus on the box.
    if (auto refusal = CheckCountNotZero(in.boxes.NUMOPENS, kNoRemainingDrawersText, "NUMOPENS")) return refusal;
    // DOHGT, APRONHGT and BMATTHCK are not in the list because their numbers come from the
    // construction standards in the input, not from the box texts.
    return CheckBoxesHoldNumbers(in.boxes, in.DataSource,
                                 {"CABLGTH", "CABHGT", "CABDPTH", "SWIDTH", "CSWIDTH", "BRHGT",
                                  "KICKHGT", "DOOROVLY"});
}

void ComputeStackedDrawerSaveSizes(const StackedDrawerSaveInput& in, WorkValues& work)
{
    ComputeDrawerStack(ReadStackedDrawerSizes(in.boxes), in, work);
    ComputeDrawerBoxes(in, work);
}

void WriteStackedDrawerSaveMembers(orbeny::CabinetFileRecord& r, const StackedDrawerSaveInput& in,
                                   const WorkValues& w, const std::string& jobName)
{
    const StackedDrawerBoxTexts& b = in.boxes;
    WriteSelectionMembers(r, jobName, b.CABID, in.CabinetOrientation, in.CabinetType,
                          in.DataSource);                       // 2 to 6
    WriteBaseCabinetMembers(r, SavedBaseBoxes(b), in, w);
    r.OcLeftEndWidth = w.OcLeftEndWidth;                        // 8
    r.OcRightEndWidth = w.OcRightEndWidth;                      // 9
    r.DrawerPosition = orbeny::CodeText(in.DrawerPosition);     // 10
    r.CabinetLength = BoxSingle(b.CABLGTH);                     // 11
    r.BottomDrawerHeight = BoxSingle(b.BDH);                    // 53
    r.RemainingDrawerCount = BoxSingle(b.NUMOPENS);             // 54
}

} // namespace vlwin
