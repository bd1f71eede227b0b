// The work behind BASESCRN's buttons and requests: the base cut list, its
// printout, the save and the elevation. Each reads the boxes and the
// program-wide values into its computation's input (main/base/core), shows a
// refusal or hands the result over through InputScreen.
#include <QCheckBox>

#include <variant>

#include "main/base/basescreen.h"
#include "main/base/core/basecutlist.h"
#include "main/base/core/baseprintout.h"
#include "main/base/core/basesave.h"
#include "main/base/core/elevationbase.h"

namespace vlwin {

// The table pairs each box name with its member, so a box missing from BaseBoxes() would stay
// empty here and in every computation that takes its texts from this method.
BaseBoxTexts BaseScreen::boxTexts() const { return readBoxTexts(BaseBoxes()); }

// ---- Produce Cutlist ------------------------------------------------------------

void BaseScreen::produceCutList()
{
    ProgramState& s = state();
    startCutList();

    BaseCutListInput in;
    in.standards() = s.standards();
    in.boxes = boxTexts();
    in.CabinetType = s.CabinetType;
    in.DataSource = s.DataSource;
    in.DrawerPosition = s.DrawerPosition;
    in.JobName = s.JobName;

    // Starts from the program-wide values, since a run sets just the members its cabinet type
    // needs and the others have to keep what they held.
    BaseWorkValues work;
    work.values() = s.Work;
    const BaseCutListResult result = ProduceBaseCutList(in, work);
    // Copied back before the outcome is looked at. Most refusals leave the values unchanged, but
    // the frames-only refusal comes after the sizes were accepted, and those new sizes are kept.
    s.Work = work.values();

    // Done ahead of the refusal test because the frames-only refusal also carries a corner depth.
    // An empty text means the user's entry stays.
    if (!result.cornerDepthText.empty()) setBoxText(QStringLiteral("CCDPTH"), result.cornerDepthText);
    if (const auto* refused = std::get_if<CutListRefusal>(&result.outcome)) {
        refuseCutList(*refused);
        return;
    }
    handOverCutList(std::get<BaseCutList>(result.outcome));
}

// ---- the print request ----------------------------------------------------------

std::vector<orbeny::PrintItem> BaseScreen::cutListPrintout(const std::vector<std::string>& lines)
{
    // The lines are printed as handed in and not computed again, while the heading data is read
    // from the boxes and the program state at this moment.
    const ProgramState& s = state();
    BasePrintInput in;
    in.standards() = s.standards();
    in.JobName = s.JobName;
    in.CabinetType = s.CabinetType;
    in.dateText = todayText();
    in.boxes = boxTexts();
    in.lines = lines;
    return BaseCutListPrintout(in);
}

// ---- Save Cabinet and the save request -----------------------------------------

namespace {

// Shared by the check and the writing of the record, so both interpret the boxes and tick marks
// the same way. Each call reads them afresh.
BaseSaveInput SaveInput(const BaseScreen& screen, const ProgramState& s)
{
    BaseSaveInput in;
    in.standards() = s.standards();
    in.boxes = screen.boxTexts();
    in.CabinetType = s.CabinetType;
    in.CabinetOrientation = s.CabinetOrientation;
    in.DataSource = s.DataSource;
    in.DrawerPosition = s.DrawerPosition;
    in.leftTicked = screen.leftCheck()->isChecked();
    in.rightTicked = screen.rightCheck()->isChecked();
    return in;
}

} // namespace

// The ID is checked first, then the other boxes, and the first refusal ends the run. The sizes go
// into the program's work values after both checks pass, so a refused save does not touch them. An
// empty result means the save may go on.
std::optional<Refusal> BaseScreen::prepareSave()
{
    const BaseSaveInput in = SaveInput(*this, state());
    if (auto refusal = CheckCabinetIdToSave(in.boxes.CABID)) return refusal;
    if (auto refusal = CheckBaseSaveBoxes(in)) return refusal;
    ComputeBaseSaveSizes(in, state().Work);
    return std::nullopt;
}

// Relies on prepareSave having run for the same cabinet: the sizes come from the work values it
// computed, whereas the boxes are read again here.
void BaseScreen::fillSavedRecord(orbeny::CabinetFileRecord& record, const std::string& jobName)
{
    WriteBaseSaveMembers(record, SaveInput(*this, state()), state().Work, jobName);
}

// ---- View Elevation -------------------------------------------------------------

ElevationResult BaseScreen::elevationFor(const ElevationTarget& target)
{
    ProgramState& s = state();
    ElevationInput in;
    in.standards() = s.standards();
    in.boxes = boxTexts();
    in.LEFTCHECK = leftCheck()->isChecked();
    in.RIGHTCHECK = rightCheck()->isChecked();
    in.CabinetType = s.CabinetType;
    in.JobName = s.JobName;
    in.DateText = todayText();
    const BaseElevationResult result = DrawBaseElevation(in, s.Elevation, s.Work, target);
    if (const auto* refusal = std::get_if<Refusal>(&result)) return *refusal;
    const BaseElevation& drawing = std::get<BaseElevation>(result);
    // Reached just for a finished drawing; a refusal has returned above and leaves the corner
    // depth box as typed.
    if (!drawing.cornerDepthText.empty()) setBoxText(QStringLiteral("CCDPTH"), drawing.cornerDepthText);
    return ElevationDrawing(drawing);
}

} // namespace vlwin
