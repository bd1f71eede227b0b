#pragma once
// The parts that the three input screens' cut-list printouts share, built on
// the suite's print items (common/core/printitems.h): the computation builds
// a printout, the window only sends it on.

#include <string>
#include <vector>

#include "common/core/printitems.h"

namespace vlwin {

// One line of the entered data: at column 5 the label, then the value.
void AddDataLine(orbeny::PrintItems& p, const std::string& label, const std::string& value);
void AddDataNumber(orbeny::PrintItems& p, const std::string& label, double value);

// The cabinet ID's line of the entered data, as AddDataLine, kept inside the
// list's columns (kListColumns), which every paper holds: an ID that would
// pass the last one continues under its start on the next lines, broken at a
// blank where the part that fits has one (the blanks there are not printed),
// else at the last column.
void AddIdLine(orbeny::PrintItems& p, const std::string& label, const std::string& id);

// The top of a cabinet's cut-list printout: the job name centred on 80
// columns, an empty line, "Cabinet: " with the ID at column 4 and "Date: "
// with the date at column 62, two empty lines, the column heading, and the
// lines of the list, each from column 1.
void AddCutListPrintHeading(orbeny::PrintItems& p, const std::string& jobName, const std::string& cabinetId,
                            const std::string& dateText, const std::vector<std::string>& lines);

// The printout of a base or an overhead cabinet's cut list up to its entered
// dimensions: portrait in "COURIER NEW" 12 (whatever printed before, an
// elevation turns the page), the cut-list heading and lines, two empty lines,
// "USER ENTERED CABINET DATA" at column 11, an empty line, the "Cabinet ID"
// (AddIdLine) and "Cabinet Type" lines, an empty line.
void AddCabinetPrintoutHead(orbeny::PrintItems& p, const std::string& jobName, const std::string& cabinetId,
                            const std::string& dateText, const std::vector<std::string>& lines,
                            const std::string& typeName);

// The face-frame dimensions as the base and overhead screens' boxes hold them
// (CABLGTH, CABHGT, CABDPTH, NUMOPENS, SWIDTH, CSWIDTH), one entered-data line
// each.
template <class Boxes>
void AddFrameDataLines(orbeny::PrintItems& p, const Boxes& b)
{
    AddDataLine(p, "Cabinet Length--------------: ", b.CABLGTH);
    AddDataLine(p, "Cabinet Height--------------: ", b.CABHGT);
    AddDataLine(p, "Cabinet Depth---------------: ", b.CABDPTH);
    AddDataLine(p, "Number of Openings----------: ", b.NUMOPENS);
    AddDataLine(p, "Stile Width-----------------: ", b.SWIDTH);
    AddDataLine(p, "Center Stile Width----------: ", b.CSWIDTH);
}

} // namespace vlwin
