// The work behind SDSCRN's buttons and requests: the stacked-drawer cut list,
// its printout, the save and the elevation. Each reads the boxes and the
// program-wide values into its computation's input
// (main/stackeddrawer/core), shows a refusal or hands the result over through
// InputScreen.
#include <variant>

#include "main/stackeddrawer/core/sdcutlist.h"
#include "main/stackeddrawer/core/sdelevation.h"
#include "main/stackeddrawer/core/sdprintout.h"
#include "main/stackeddrawer/core/sdsave.h"
#include "main/stackeddrawer/sdscreen.h"

namespace vlwin {

StackedDrawerBoxTexts StackedDrawerScreen::boxTexts() const { return readBoxTexts(StackedDrawerBoxes()); }

// ---- Produce Cutlist ------------------------------------------------------------

void StackedDrawerScreen::produceCutList()
{
    ProgramState& s = state();
    StackedDrawerCutListInput in;
    in.standards() = s.standards();
    in.boxes = boxTexts();
    in.DataSource = s.DataSource;
    in.JobName = s.JobName;
    const StackedDrawerCutListResult result = ProduceStackedDrawerCutList(in, s.Work);

    // A refused list leaves the cut-list window as it was, its state included.
    if (const auto* refused = std::get_if<CutListRefusal>(&result)) {
        refuseCutList(*refused);
        return;
    }
    startCutList();
    handOverCutList(std::get<StackedDrawerCutList>(result));
}

// ---- the print request ----------------------------------------------------------

std::vector<orbeny::PrintItem> StackedDrawerScreen::cutListPrintout(const std::vector<std::string>& lines)
{
    const ProgramState& s = state();
    StackedDrawerPrintInput in;
    in.standards() = s.standards();
    in.JobName = s.JobName;
    in.dateText = todayText();
    in.boxes = boxTexts();
    in.lines = lines;
    in.RemainingDrawerOpeningText = s.Work.RemainingDrawerOpeningText;
    return StackedDrawerCutListPrintout(in);
}

// ---- Save Cabinet and the save request -----------------------------------------

namespace {

StackedDrawerSaveInput SaveInput(const StackedDrawerScreen& screen, const ProgramState& s)
{
    StackedDrawerSaveInput in;
    in.standards() = s.standards();
    in.boxes = screen.boxTexts();
    in.CabinetOrientation = s.CabinetOrientation;
    in.CabinetType = s.CabinetType;
    in.DataSource = s.DataSource;
    in.DrawerPosition = s.DrawerPosition;
    return in;
}

} // namespace

std::optional<Refusal> StackedDrawerScreen::prepareSave()
{
    const StackedDrawerSaveInput in = SaveInput(*this, state());
    if (auto refusal = CheckStackedDrawerSave(in)) return refusal;
    ComputeStackedDrawerSaveSizes(in, state().Work);
    return std::nullopt;
}

void StackedDrawerScreen::fillSavedRecord(orbeny::CabinetFileRecord& record, const std::string& jobName)
{
    WriteStackedDrawerSaveMembers(record, SaveInput(*this, state()), state().Work, jobName);
}

// ---- View Elevation -------------------------------------------------------------

ElevationResult StackedDrawerScreen::elevationFor(const ElevationTarget& target)
{
    ProgramState& s = state();
    StackedDrawerElevationInput in;
    in.standards() = s.standards();
    in.boxes = boxTexts();
    in.DataSource = s.DataSource;
    in.JobName = s.JobName;
    in.DateText = todayText();
    return DrawStackedDrawerElevation(in, s.Elevation, s.Work, target);
}

} // namespace vlwin
