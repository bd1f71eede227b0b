#pragma once
// What every input screen's Save Cabinet shares: the file name the save
// dialog proposes for a cabinet ID, and the job name a save takes from the
// base standards file when the cabinet takes the current job name.

#include <string>

#include "common/core/cabinetrecord.h"

namespace vlwin {

// The cabinet ID without surrounding blanks, "/", "\" and control
// characters replaced by "_".
std::string ProposedCabinetFileName(const std::string& cabinetId);

// All 20 characters of the template's JobName member, trailing blanks included.
std::string TemplateJobName(const orbeny::CabinetFileRecord& templateRecord);

} // namespace vlwin
