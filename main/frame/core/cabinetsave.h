#pragma once
// What every input screen's Save Cabinet shares: the cabinet ID check, the
// file name the save dialog proposes, the job name a save takes over with the
// base standards file as its template, and the selection members every save
// writes. Plain C++; the window picks the file, asks the job-name question
// and writes the bytes.

#include <optional>
#include <string>

#include "common/core/cabinetrecord.h"
#include "common/core/onechar.h"
#include "main/frame/core/refusal.h"

namespace vlwin {

// "YOU MUST ENTER A CABINET ID TO SAVE." ("DATA ERROR", focus CABID) when the
// ID is empty or blanks only.
std::optional<CheckFailure> CheckCabinetIdToSave(const std::string& cabinetId);

// The file name the save dialog proposes: the cabinet ID without surrounding
// blanks, "/", "\" and control characters replaced by "_".
std::string ProposedCabinetFileName(const std::string& cabinetId);

// The job name a save with the current job name takes from the template:
// all 20 characters of the member, trailing blanks included.
std::string TemplateJobName(const orbeny::CabinetFileRecord& templateRecord);

// Members 2 to 6: the job name (padded or cut to 20), the cabinet ID (to 50),
// the orientation, the type code as the two-character member holds it ("CBE"
// is stored "CB") and the data source.
void WriteSelectionMembers(orbeny::CabinetFileRecord& record, const std::string& jobName,
                           const std::string& cabinetId, const orbeny::OneCharText& orientation,
                           const std::string& cabinetType, const orbeny::OneCharText& dataSource);

} // namespace vlwin
