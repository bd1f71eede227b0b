// The work behind OVHDSCRN's buttons and requests: the overhead cut list, its
// printout, the save and the elevation. Each reads the boxes and the
// program-wide values into an OverheadInput, runs its computation
// (main/overhead/core), shows a refusal or hands the result over through
// InputScreen.
#include <QCheckBox>

#include <variant>

#include "main/overhead/core/overheadcutlist.h"
#include "main/overhead/core/overheadelevation.h"
#include "main/overhead/core/overheadprintout.h"
#include "main/overhead/core/overheadsave.h"
#include "main/overhead/overheadscreen.h"

namespace vlwin {

OverheadInput OverheadScreen::input() const
{
    const ProgramState& s = state();
    OverheadInput in;
    in.boxes = readBoxTexts(OverheadBoxes());
    in.LEFTCHECK = leftCheck()->isChecked();
    in.RIGHTCHECK = rightCheck()->isChecked();
    in.CabinetOrientation = s.CabinetOrientation;
    in.CabinetType = s.CabinetType;
    in.DataSource = s.DataSource;
    in.JobName = s.JobName;
    in.DateText = todayText();
    return in;
}

void OverheadScreen::produceCutList()
{
    ProgramState& s = state();
    startCutList();
    const OverheadCutListResult result = ProduceOverheadCutList(input(), s.standards(), s.Work);
    if (const auto* refused = std::get_if<CutListRefusal>(&result)) {
        refuseCutList(*refused);
        return;
    }
    handOverCutList(std::get<OverheadCutList>(result));
}

std::vector<orbeny::PrintItem> OverheadScreen::cutListPrintout(const std::vector<std::string>& lines)
{
    return OverheadCutListPrintout(input(), state().standards(), lines);
}

std::optional<Refusal> OverheadScreen::prepareSave()
{
    ProgramState& s = state();
    return PrepareOverheadSave(input(), s.standards(), s.Work, s.CornerPlacement);
}

void OverheadScreen::fillSavedRecord(orbeny::CabinetFileRecord& record, const std::string& jobName)
{
    const ProgramState& s = state();
    WriteOverheadSaveMembers(record, input(), s.standards(), s.Work, jobName, s.CornerPlacement);
}

ElevationResult OverheadScreen::elevationFor(const ElevationTarget& target)
{
    ProgramState& s = state();
    return DrawOverheadElevation(input(), s.standards(), s.Elevation, target);
}

} // namespace vlwin
