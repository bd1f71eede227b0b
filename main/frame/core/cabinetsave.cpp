/*
 * Builds and writes the record of a cabinet save. SaveCabinet runs the steps: it settles the
 * record to start from, lets the screen's `fill` callback write over it, writes the file and then
 * commits the result to `savedRecord` and the program state. The functions that write members are
 * building blocks for such a callback; they overwrite fixed groups of members and leave the rest
 * as the starting record had them. Box texts become numbers through BoxSingle, while values
 * without a box come from the standards or the work values.
 */
#include "main/frame/core/cabinetsave.h"

#include "common/core/cutlisttext.h"
#include "common/core/textrules.h"
#include "main/frame/core/singles.h"

namespace vlwin {

std::optional<Refusal> CheckCabinetIdToSave(const std::string& cabinetId)
{
    // The trimming serves the test only: the caller's string is unchanged, so " A1 " passes and
    // its blanks reach the record if the caller stores the same string.
    if (orbeny::Trimmed(cabinetId).empty())
        return DataError(kNoCabinetIdText, "CABID");
    return std::nullopt;
}

std::string ProposedCabinetFileName(const std::string& cabinetId)
{
    return orbeny::ProposedTextFileName(orbeny::Trimmed(cabinetId));
}

std::string TemplateJobName(const orbeny::CabinetFileRecord& templateRecord)
{
    return templateRecord.JobName.Raw();
}

// The number behind each assignment is the member's number in the record, the same numbering that
// the StandardsBox tables use.
void WriteSelectionMembers(orbeny::CabinetFileRecord& r, const std::string& jobName,
                           const std::string& cabinetId, orbeny::Orientation orientation,
                           orbeny::CabinetType cabinetType, orbeny::DataSource dataSource)
{
    r.JobName = jobName;                                   // 2
    r.CabinetId = cabinetId;                               // 3
    r.CabinetOrientation = orbeny::CodeText(orientation);  // 4
    r.CabinetType = orbeny::StoredTypeCode(cabinetType);   // 5
    r.DataSource = orbeny::CodeText(dataSource);           // 6
}

void WriteBaseCabinetMembers(orbeny::CabinetFileRecord& r, const BaseCabinetSaveBoxes& b,
                             const ConstructionStandards& s, const WorkValues& w)
{
    r.CabinetDepth = BoxSingle(b.CABDPTH);                      // 7
    r.OpeningCount = BoxSingle(b.NUMOPENS);                     // 12
    r.CabinetHeight = BoxSingle(b.CABHGT);                      // 13
    r.StileWidth = BoxSingle(b.SWIDTH);                         // 14
    r.CenterStileWidth = BoxSingle(b.CSWIDTH);                  // 15
    r.ApronHeight = s.ApronHeight;                              // 16
    r.KickHeight = BoxSingle(b.KICKHGT);                        // 17
    r.KickDepth = s.KickDepth;                                  // 18
    r.DrawerOpeningHeight = s.DrawerOpeningHeight;              // 19
    r.DrawerMaterialThickness = s.DrawerMaterialThickness;      // 20
    r.BoxMaterialThickness = s.BoxMaterialThickness;            // 21
    r.DoorOverlaySides = BoxSingle(b.DOOROVLY);                 // 22
    // Written as 0 rather than left out: the record starts as a copy of an earlier save or of the
    // template, whose value would otherwise stay in the file. The same holds for NailerThickness
    // and DovetailDepth below.
    r.TopRailHeight = 0;                                        // 23
    r.NailerHeight = s.NailerHeight;                            // 24
    // The one BRHGT box fills two members, this one and BottomRailHeight. TakeSavedCabinet reads
    // them back into separate state fields, this one through TakeOverheadTable, so both have to be
    // written together.
    r.OverheadBottomRailHeight = BoxSingle(b.BRHGT);            // 25
    r.CounterTopThickness = s.CounterTopThickness;              // 26
    r.DrawerSideClearance = s.DrawerSideClearance;              // 27
    r.DrawerHeightClearance = s.DrawerHeightClearance;          // 28
    r.DrawerFrontOverlayTop = s.DrawerFrontOverlayTop;          // 29
    r.DrawerBoxDepth = s.DrawerBoxDepth;                        // 30
    r.FaceMaterialThickness = s.FaceMaterialThickness;          // 31
    r.NailerThickness = 0;                                      // 32
    r.CornerStileWidth = s.CornerStileWidth;                    // 33
    r.DovetailDepth = 0;                                        // 48
    r.BottomRailHeight = BoxSingle(b.BRHGT);                    // 49
    r.DrawerFrontOverlayBottom = s.DrawerFrontOverlayBottom;    // 50
    r.DoorOverlayTop = s.DoorOverlayTop;                        // 51
    r.DoorOverlayBottom = s.DoorOverlayBottom;                  // 52
    r.RemainingDrawerBoxHeight = w.RemainingDrawerBoxHeight;    // 55
    r.DoorWidth = w.DoorWidth;                                  // 58
    r.DoorHeight = w.DoorHeight;                                // 59
    r.DrawerFrontHeight = w.DrawerFrontHeight;                  // 60
    r.RemainingDrawerFrontHeight = w.RemainingDrawerFrontHeight; // 61
    r.BottomDrawerFrontHeight = w.BottomDrawerFrontHeight;      // 62
    r.BackThickness = s.BackThickness;                          // 65
    r.BackOverlayEnds = s.BackOverlayEnds;                      // 66
}

void WriteOverheadMembers(orbeny::CabinetFileRecord& r, const OverheadMemberBoxes& b, const ConstructionStandards& s)
{
    r.UpperNailerHeight = s.UpperNailerHeight;                          // 35
    r.LowerNailerHeight = s.LowerNailerHeight;                          // 36
    r.OverheadDoorOverlayBottom = s.DoorOverlayBottom;                  // 37
    r.OverheadDoorOverlayTop = s.DoorOverlayTop;                        // 38
    r.OverheadFaceMaterialThickness = s.OverheadFaceMaterialThickness;  // 39
    r.OverheadCabinetDepth = BoxSingle(b.CABDPTH);                      // 40
    r.OverheadCabinetHeight = BoxSingle(b.CABHGT);                      // 41
    r.OverheadStileWidth = BoxSingle(b.SWIDTH);                         // 42
    r.OverheadCenterStileWidth = BoxSingle(b.CSWIDTH);                  // 43
    r.OverheadCornerStileWidth = s.OverheadCornerStileWidth;            // 44
    r.OverheadBoxMaterialThickness = s.BoxMaterialThickness;            // 45
    r.OverheadDoorOverlaySides = BoxSingle(b.DOOROVLY);                 // 46
}

CabinetSaveResult SaveCabinet(const std::filesystem::path& file, ProgramState& state,
                              orbeny::CabinetFileRecord& savedRecord, const JobNameQuestion& askJobName,
                              const SavedRecordFill& fill)
{
    // The question comes before KeepsOriginalJobName is read below, because its answer is what
    // sets that flag. A cabinet not loaded from a file skips the question and goes by the flag's
    // present value.
    if (state.LoadedFromFile && askJobName() == JobNameAnswer::Cancelled)
        return CabinetSaved::Cancelled;

    // Changes go into this copy, so an early return leaves `savedRecord` untouched.
    orbeny::CabinetFileRecord record = savedRecord;
    // Two names are carried: `jobName` goes into the record, `runJobName` into the state after the
    // write. They are equal unless the template supplies them.
    std::string jobName = state.JobName;
    std::string runJobName = state.JobName;
    if (!state.KeepsOriginalJobName) {
        const std::filesystem::path standards = orbeny::BaseStandardsPath();
        const orbeny::CabinetRecordResult base = orbeny::ReadCabinetRecord(standards, orbeny::CreateIfMissing::Yes);
        if (!base.ok)
            return TemplateNotRead{standards, base};
        record = base.record;
        jobName = TemplateJobName(base.record);
        runJobName = base.record.JobName.Text();
    }
    // `fill` has to run after the starting record is settled, since taking the template replaces
    // the whole record. A member that `fill` does not write keeps the starting record's value.
    fill(record, jobName);

    const orbeny::FileResult written = orbeny::WriteCabinetRecord(file, record);
    if (!written.ok)
        return CabinetNotSaved{written, file.parent_path()};
    savedRecord = record;
    state.JobName = runJobName;
    return CabinetSaved::Written;
}

} // namespace vlwin
