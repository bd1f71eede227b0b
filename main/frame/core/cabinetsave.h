#pragma once
// What the saves of the input screens share: the cabinet-ID refusal, the
// proposed file name, the job name a template gives, the members of the
// record that more than one screen writes the same way, and the save's steps
// (SaveCabinet). Each screen's save builds its record over a copy of the
// screen's last record (or of the template) with these and its own members;
// the window picks the file and asks the job-name question.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/core/cabinetrecord.h"
#include "common/core/safefile.h"
#include "common/core/selectioncodes.h"
#include "main/frame/core/programstate.h"
#include "main/frame/core/screenrefusals.h"
#include "main/frame/core/standards.h"
#include "main/frame/core/workvalues.h"

namespace vlwin {

// "YOU MUST ENTER A CABINET ID TO SAVE." ("DATA ERROR", focus CABID) when the
// ID is empty or blanks only.
std::optional<Refusal> CheckCabinetIdToSave(const std::string& cabinetId);

// The file name the save dialog proposes: the cabinet ID without surrounding
// blanks, "/", "\" and control characters replaced by "_".
std::string ProposedCabinetFileName(const std::string& cabinetId);

// The job name a save with the current job name writes from the template:
// all 20 bytes of the member as stored, trailing blanks and zero bytes
// included. The run takes the member's Text().
std::string TemplateJobName(const orbeny::CabinetFileRecord& templateRecord);

// Members 2 to 6: the job name (padded or cut to 20), the cabinet ID (to 50),
// the orientation, the type code as the two-character member holds it ("CBE"
// is stored "CB") and the data source.
void WriteSelectionMembers(orbeny::CabinetFileRecord& record, const std::string& jobName,
                           const std::string& cabinetId, orbeny::Orientation orientation,
                           orbeny::CabinetType cabinetType, orbeny::DataSource dataSource);

// The texts of the boxes that a base-cabinet save (base or stacked drawer)
// stores as numbers.
struct BaseCabinetSaveBoxes {
    std::string_view CABDPTH;
    std::string_view NUMOPENS;
    std::string_view CABHGT;
    std::string_view SWIDTH;
    std::string_view CSWIDTH;
    std::string_view KICKHGT;
    std::string_view DOOROVLY;
    std::string_view BRHGT;
};

// The boxes of a screen's box texts (BaseBoxTexts, StackedDrawerBoxTexts)
// that WriteBaseCabinetMembers stores.
template <class BoxTexts>
BaseCabinetSaveBoxes SavedBaseBoxes(const BoxTexts& b)
{
    return {.CABDPTH = b.CABDPTH,
            .NUMOPENS = b.NUMOPENS,
            .CABHGT = b.CABHGT,
            .SWIDTH = b.SWIDTH,
            .CSWIDTH = b.CSWIDTH,
            .KICKHGT = b.KICKHGT,
            .DOOROVLY = b.DOOROVLY,
            .BRHGT = b.BRHGT};
}

// The members that the base and the stacked-drawer saves write alike: 7,
// 12 to 33 (23 and 32 as 0), 48 (0) to 52, the drawer and door sizes 55 and
// 58 to 62 from the work values, 65 and 66. Member 11 and the rest are each
// screen's own.
void WriteBaseCabinetMembers(orbeny::CabinetFileRecord& record, const BaseCabinetSaveBoxes& boxes,
                             const ConstructionStandards& s, const WorkValues& work);

// The texts of the boxes that the overhead members store as numbers.
struct OverheadMemberBoxes {
    std::string_view CABDPTH;
    std::string_view CABHGT;
    std::string_view SWIDTH;
    std::string_view CSWIDTH;
    std::string_view DOOROVLY;
};

// The boxes of a screen's box texts (BaseBoxTexts, OverheadBoxTexts) that
// WriteOverheadMembers stores.
template <class BoxTexts>
OverheadMemberBoxes SavedOverheadBoxes(const BoxTexts& b)
{
    return {.CABDPTH = b.CABDPTH, .CABHGT = b.CABHGT, .SWIDTH = b.SWIDTH, .CSWIDTH = b.CSWIDTH, .DOOROVLY = b.DOOROVLY};
}

// The overhead members that the base and the overhead saves write alike: 35
// to 46, the overhead standards and the boxes' sizes (the base save keeps
// them beside its own). 34 and the rest are each screen's own.
void WriteOverheadMembers(orbeny::CabinetFileRecord& record, const OverheadMemberBoxes& boxes,
                          const ConstructionStandards& s);

// ---- the save's steps ---------------------------------------------------------

inline constexpr const char* kCabinetNotSavedText = "THE CABINET COULD NOT BE SAVED.";

// A save the disk refused: kCabinetNotSavedText with the trouble met
// writing the file into `folder`.
struct CabinetNotSaved {
    orbeny::FileResult written;
    std::filesystem::path folder;
};
// A save whose template, the base standards file, could not be read (or,
// missing, made): kCabinetNotSavedText, then the file and why as ACCEPT
// tells them (StandardsNotReadText, cabinetsetup.h).
struct TemplateNotRead {
    std::filesystem::path file;
    orbeny::FileResult read;
};
// Written, or abandoned at the job-name question (nothing written).
enum class CabinetSaved { Written, Cancelled };
using CabinetSaveResult = std::variant<CabinetSaved, CabinetNotSaved, TemplateNotRead>;

// The job-name question; the one who asks keeps its ORIGINAL or CURRENT
// answer in ProgramState::KeepsOriginalJobName before it returns.
using JobNameQuestion = std::function<JobNameAnswer()>;
// The screen's members written over the record, with the job name to store.
using SavedRecordFill = std::function<void(orbeny::CabinetFileRecord& record, const std::string& jobName)>;

// Save Cabinet for `file`, once the screen's checks have passed:
//   1. a cabinet loaded from a file asks the job-name question first; CANCEL
//      writes nothing;
//   2. the record is built over a copy of `savedRecord` (the screen's last
//      save) while the question's last answer keeps the original job name,
//      else over the template, record 1 of the base standards (made empty
//      when missing), whose job name the record takes as stored (all 20
//      bytes) and the run takes as its text;
//   3. `fill` writes the screen's members and that job name;
//   4. the file is written whole and safely;
//   5. only then does `savedRecord` become the record and the run's job name
//      change: a refused save leaves both, and any existing file, as they were.
CabinetSaveResult SaveCabinet(const std::filesystem::path& file, ProgramState& state,
                              orbeny::CabinetFileRecord& savedRecord, const JobNameQuestion& askJobName,
                              const SavedRecordFill& fill);

} // namespace vlwin
