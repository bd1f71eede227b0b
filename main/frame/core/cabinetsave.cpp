#include "main/frame/core/cabinetsave.h"

#include "common/core/cutlisttext.h"
#include "common/core/textrules.h"

namespace vlwin {

std::string ProposedCabinetFileName(const std::string& cabinetId)
{
    return orbeny::ProposedTextFileName(orbeny::Trimmed(cabinetId));
}

std::string TemplateJobName(const orbeny::CabinetFileRecord& templateRecord)
{
    return templateRecord.JobName.Raw();
}

} // namespace vlwin
