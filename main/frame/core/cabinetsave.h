#pragma once
// What the saves of the input screens share: the cabinet-ID refusal, the
// proposed file name, the job name a template gives, and the members of the
// record that more than one screen writes the same way. Each screen's save
// builds its record over a copy of the window's record (or of the template)
// with these and its own members; the window picks the file, asks the
// job-name question and writes the bytes.

#include <optional>
#include <string>
#include <string_view>

#include "common/core/cabinetrecord.h"
#include "common/core/selectioncodes.h"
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

} // namespace vlwin
