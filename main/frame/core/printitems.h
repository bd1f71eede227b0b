#pragma once
// A printout as the items the printer prints one after the other (fonts,
// tabs to columns, texts, numbers, line and document ends), so that the
// computation builds it and the window only sends it on; and the parts that
// the three input screens' cut-list printouts share.

#include <string>
#include <vector>

namespace vlwin {

struct PrintItem {
    enum class Kind {
        Portrait, // the page orientation
        Font,     // text = font name, value = size in points
        Tab,      // column
        Text,     // text, unchanged
        Number,   // value in the printer's number form
        EndLine,
        EndDoc,
    };
    Kind kind = Kind::Text;
    std::string text;
    double value = 0;
    int column = 0;

    friend bool operator==(const PrintItem&, const PrintItem&) = default;
};

// Builds a list of print items.
class PrintItems {
public:
    PrintItems& portrait();
    PrintItems& font(const std::string& name, double size);
    PrintItems& tab(int column);
    PrintItems& text(const std::string& text);
    PrintItems& number(double value);
    PrintItems& endLine();
    PrintItems& endDoc();

    // One line of the entered data: at column 5 the label, then the value.
    PrintItems& labelled(const std::string& label, const std::string& value);
    PrintItems& labelledNumber(const std::string& label, double value);

    std::vector<PrintItem> take() { return std::move(items_); }

private:
    PrintItem& add(PrintItem::Kind kind);
    std::vector<PrintItem> items_;
};

// The top of a cabinet's cut-list printout: the job name centred on 80
// columns, an empty line, "Cabinet: " with the ID at column 4 and "Date: "
// with the date at column 62, two empty lines, the column heading, and the
// lines of the list, each from column 1.
void AddCutListPrintHeading(PrintItems& p, const std::string& jobName, const std::string& cabinetId,
                            const std::string& dateText, const std::vector<std::string>& lines);

// The printout of a base or an overhead cabinet's cut list up to its entered
// dimensions: portrait in "COURIER NEW" 12 (whatever printed before, an
// elevation turns the page), the cut-list heading and lines, two empty lines,
// "USER ENTERED CABINET DATA" at column 11, an empty line, the "Cabinet ID"
// and "Cabinet Type" lines, an empty line.
void AddCabinetPrintoutHead(PrintItems& p, const std::string& jobName, const std::string& cabinetId,
                            const std::string& dateText, const std::vector<std::string>& lines,
                            const std::string& typeName);

// The face-frame dimensions as the base and overhead screens' boxes hold them
// (CABLGTH, CABHGT, CABDPTH, NUMOPENS, SWIDTH, CSWIDTH), one entered-data line
// each.
template <class Boxes>
void AddFrameDataLines(PrintItems& p, const Boxes& b)
{
    p.labelled("Cabinet Length--------------: ", b.CABLGTH);
    p.labelled("Cabinet Height--------------: ", b.CABHGT);
    p.labelled("Cabinet Depth---------------: ", b.CABDPTH);
    p.labelled("Number of Openings----------: ", b.NUMOPENS);
    p.labelled("Stile Width-----------------: ", b.SWIDTH);
    p.labelled("Center Stile Width----------: ", b.CSWIDTH);
}

} // namespace vlwin
