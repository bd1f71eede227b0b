#include "main/frame/core/cabinetsave.h"

#include "common/core/cutlisttext.h"
#include "common/core/textrules.h"

namespace vlwin {

std::optional<CheckFailure> CheckCabinetIdToSave(const std::string& cabinetId)
{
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

void WriteSelectionMembers(orbeny::CabinetFileRecord& r, const std::string& jobName,
                           const std::string& cabinetId, const orbeny::OneCharText& orientation,
                           const std::string& cabinetType, const orbeny::OneCharText& dataSource)
{
    r.JobName = jobName;                                   // 2
    r.CabinetId = cabinetId;                               // 3
    r.CabinetOrientation = orientation.str();              // 4
    r.CabinetType = orbeny::StoredTypeCode(cabinetType);   // 5
    r.DataSource = dataSource.str();                       // 6
}

} // namespace vlwin
