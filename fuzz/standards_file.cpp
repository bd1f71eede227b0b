// The standards files "BSSTNDRD.DAT" and "OHSTNDRD.DAT" as vlwin325 reads
// them: the first 336 bytes of the input are the base file, the rest the
// overhead file (the same bytes when there is no rest). Each is read whatever
// it holds; ACCEPT takes them into the program-wide state on both paths for
// both orientations, where the input screen shows every value in a box; a
// save starts from the base file as its template; each standards editor shows
// its members and writes its file again from what it shows.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/core/cp1252.h"
#include "common/core/numbertext.h"
#include "common/core/textrules.h"
#include "fuzz/fuzzcheck.h"
#include "main/frame/core/cabinetsave.h"
#include "main/frame/core/cabinetsetup.h"

using namespace orbeny;
using fuzzcheck::Require;
using vlwin::ProgramState;

namespace {

CabinetFileRecord ReadStandardsFile(std::string_view bytes)
{
    const fuzzcheck::MemoryFile file(bytes);
    const CabinetRecordResult read = ReadCabinetRecord(file.path(), CreateIfMissing::Yes);
    Require(read.ok, "any regular file is read");
    return read.record;
}

// What a box shows of a value and what it reads back from that text.
void RequireShownInABox(float value)
{
    const std::string text = NumberText(value);
    Require(text.empty() == !std::isfinite(value), "a number has a text when it is finite");
    Require(std::isfinite(TextValue(text)), "a box reads back a finite number");
}

void RequireStartedState(const ProgramState& s)
{
    Require(s.JobName.size() <= 20 && s.JobName.find('\0') == std::string::npos && Trimmed(s.JobName) == s.JobName,
            "the job name is the member's text up to a zero byte, trimmed");
    Require(Utf8ToCp1252(Cp1252ToUtf8(s.JobName)) == s.JobName, "the job name converts to and from the code page");
    const vlwin::ConstructionStandards& c = s.standards();
    for (const float value :
         {s.CabinetDepth, s.CabinetHeight, s.StileWidth, s.CenterStileWidth, s.KickHeight, s.DoorOverlaySides,
          s.BottomRailHeight, c.ApronHeight, c.DrawerOpeningHeight, c.BoxMaterialThickness, c.TopRailHeight,
          c.OverheadBottomRailHeight, c.OverheadCornerDepth, c.KickDepth, c.DrawerMaterialThickness, c.NailerHeight,
          c.NailerThickness, c.CounterTopThickness, c.DrawerSideClearance, c.DrawerHeightClearance,
          c.DrawerFrontOverlayTop, c.DrawerFrontOverlayBottom, c.DrawerBoxDepth, c.FaceMaterialThickness,
          c.CornerStileWidth, c.UpperNailerHeight, c.LowerNailerHeight, c.DoorOverlayTop, c.DoorOverlayBottom,
          c.OverheadFaceMaterialThickness, c.OverheadCornerStileWidth, c.FloorThickness, c.BackThickness,
          c.BackOverlayEnds})
        RequireShownInABox(value);
}

// The editor's boxes as it fills them (the plain text of each member) and
// the values SAVE reads from them; the two back boxes are written from the
// state instead.
std::vector<float> EditorValues(const CabinetFileRecord& r, const std::vector<vlwin::StandardsBox>& boxes)
{
    std::vector<float> values;
    for (std::size_t i = 0; i + 2 < boxes.size(); ++i) {
        const float* member = CabinetFloatMember(r, boxes[i].member);
        Require(member != nullptr, "every box shows a number member");
        const double read = TextValue(PlainNumberText(*member));
        Require(std::fabs(read) <= FLT_MAX, "a shown number reads back within a float's range");
        values.push_back(static_cast<float>(read));
    }
    return values;
}

// A file written again from an editor that showed it keeps every member
// that editor shows to 7 significant digits (a value with no text is saved as
// 0), and its two back values as they were.
void RequireEditorKeepsItsMembers(const CabinetFileRecord& read, const CabinetFileRecord& saved,
                                  const std::vector<vlwin::StandardsBox>& boxes)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const float before = *CabinetFloatMember(read, boxes[i].member);
        const float after = *CabinetFloatMember(saved, boxes[i].member);
        if (i + 2 >= boxes.size())
            Require(std::memcmp(&before, &after, sizeof before) == 0, "an editor keeps the back values");
        else
            Require(std::isfinite(before) ? std::fabs(after - before) <= std::fabs(before) * 1e-6f + FLT_TRUE_MIN
                                          : after == 0,
                    "an editor saves what it showed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzcheck::Text(data, size);
    const std::string_view overheadBytes = bytes.size() > kCabinetRecordSize ? bytes.substr(kCabinetRecordSize) : bytes;
    const CabinetFileRecord base = ReadStandardsFile(bytes.substr(0, kCabinetRecordSize));
    const CabinetFileRecord overhead = ReadStandardsFile(overheadBytes);

    // ACCEPT, both paths, both orientations.
    ProgramState editing;
    for (const orbeny::Orientation orientation : {orbeny::Orientation::Base, orbeny::Orientation::Overhead}) {
        for (const bool standards : {true, false}) {
            ProgramState s;
            s.CabinetOrientation = orientation;
            s.CabinetType = orbeny::CabinetType::Standard;
            s.DataSource = standards ? orbeny::DataSource::Standards : orbeny::DataSource::Custom;
            if (standards)
                vlwin::TakeStandards(s, base, &overhead);
            else
                vlwin::TakeCustomStandards(s, base, &overhead);
            RequireStartedState(s);
            if (standards && s.CabinetOrientation == orbeny::Orientation::Base)
                editing = s;
        }
    }

    // A save with the current job name takes the template's bytes.
    CabinetFileRecord saved = base;
    vlwin::WriteSelectionMembers(saved, vlwin::TemplateJobName(base), "B1", editing.CabinetOrientation,
                                 orbeny::CabinetType::Standard, editing.DataSource);
    Require(saved.JobName == base.JobName, "a save keeps the template's job name byte for byte");

    // The editors, filled from both files and saved unchanged.
    editing.EditedBaseBackThickness = base.BackThickness;
    editing.EditedBaseBackOverlayEnds = base.BackOverlayEnds;
    editing.EditedOverheadBackThickness = overhead.OverheadBackThickness;
    editing.EditedOverheadBackOverlayEnds = overhead.OverheadBackOverlayEnds;
    const std::string jobName = base.JobName.Text();
    const CabinetFileRecord baseAgain =
        vlwin::BaseStandardsRecord(jobName, EditorValues(base, vlwin::kBaseStandardsBoxes), editing);
    RequireEditorKeepsItsMembers(base, baseAgain, vlwin::kBaseStandardsBoxes);
    std::string shownJobName = jobName;
    shownJobName.resize(20, ' ');
    Require(baseAgain.JobName.Raw() == shownJobName, "the job name is saved as it was shown");
    const CabinetFileRecord overheadAgain =
        vlwin::OverheadStandardsRecord(EditorValues(overhead, vlwin::kOverheadStandardsBoxes), editing);
    RequireEditorKeepsItsMembers(overhead, overheadAgain, vlwin::kOverheadStandardsBoxes);
    return 0;
}
