#include "main/frame/core/cutlistprintout.h"

#include "common/core/cutlisttext.h"

namespace vlwin {

void AddDataLine(orbeny::PrintItems& p, const std::string& label, const std::string& value)
{
    p.Tab(5).Text(label).Text(value).EndLine();
}

void AddDataNumber(orbeny::PrintItems& p, const std::string& label, double value)
{
    p.Tab(5).Text(label).Number(value).EndLine();
}

void AddCutListPrintHeading(orbeny::PrintItems& p, const std::string& jobName, const std::string& cabinetId,
                            const std::string& dateText, const std::vector<std::string>& lines)
{
    p.Tab(orbeny::TitleCentring(jobName.size())).Text(jobName).EndLine();
    p.EndLine();
    p.Tab(4).Text("Cabinet: ").Text(cabinetId).Tab(62).Text("Date: ").Text(dateText).EndLine();
    p.EndLine().EndLine();
    p.Tab(8).Text("Quanity").Tab(28).Text("Dimension").Tab(55).Text("Item").EndLine();
    for (const std::string& line : lines)
        p.Text(line).EndLine();
}

void AddCabinetPrintoutHead(orbeny::PrintItems& p, const std::string& jobName, const std::string& cabinetId,
                            const std::string& dateText, const std::vector<std::string>& lines,
                            const std::string& typeName)
{
    p.Portrait().Font("COURIER NEW", 12);
    AddCutListPrintHeading(p, jobName, cabinetId, dateText, lines);
    p.EndLine().EndLine();
    p.Tab(11).Text("USER ENTERED CABINET DATA").EndLine();
    p.EndLine();
    AddDataLine(p, "Cabinet ID------------------:  ", cabinetId);
    AddDataLine(p, "Cabinet Type----------------:  ", typeName);
    p.EndLine();
}

} // namespace vlwin
