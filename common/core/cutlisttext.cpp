/*
 * Assembles a saved parts list as one string: the centred title, the heading lines of the chosen
 * form, then the list lines and the file end, which WithLines adds for both forms. The text is
 * only returned; writing it is left to the caller.
 */
#include "common/core/cutlisttext.h"

#include "common/core/printitems.h"
#include "common/core/textrules.h"

#include <algorithm>
#include <cmath>

namespace orbeny {

int TitleCentring(std::size_t length)
{
    // The subtraction is done in double because length is unsigned and would wrap above 80. floor
    // rounds downwards where an integer division would cut towards 0: 81 characters give -0.5 and
    // so -1.
    return static_cast<int>(std::floor((double(kListColumns) - static_cast<double>(length)) / 2));
}

namespace {

// The trimmed job name after its centring blanks; a name of 79 or more
// characters starts at the left margin.
std::string CentredTitleLine(std::string_view jobName)
{
    const std::string t = Trimmed(jobName);
    // A negative centring must be raised to 0, since as a blank count it would turn into a huge
    // unsigned number.
    return std::string(std::max(TitleCentring(t.size()), 0), ' ') + t + '\n';
}

std::string WithLines(std::string text, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    text += "\r\n";
    return text;
}

}  // namespace

std::string CabinetCutListTextFile(std::string_view jobName, std::string_view cabinetIdText,
                                   std::string_view dateText, const std::vector<std::string>& lines)
{
    std::string text = CentredTitleLine(jobName);
    text += "    CABID: ";
    text += cabinetIdText;
    text += std::string(35, ' ');
    text += "DATE: ";
    text += dateText;
    text += "\n\n\n";
    text += std::string(6, ' ') + "Quanity" + std::string(12, ' ') + "Dimension" + std::string(19, ' ') + "Item";
    text += "\n\n";
    return WithLines(std::move(text), lines);
}

std::string MasterCutListTextFile(std::string_view jobName, std::string_view dateText,
                                  const std::vector<std::string>& lines)
{
    std::string text = CentredTitleLine(jobName);
    text += "    Date: ";
    text += dateText;
    text += "\n\n\n";
    text += std::string(5, ' ') + "Quanity" + std::string(21, ' ') + "Dimension" + std::string(19, ' ') + "Item";
    text += "\n\n";
    return WithLines(std::move(text), lines);
}

std::string ProposedTextFileName(std::string_view cabinetId)
{
    std::string name(cabinetId);
    for (char& c : name) {
        // Bytes above 127 can be negative as a plain char and would then pass for control
        // characters below 32.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 32 || u == 127)
            c = '_';
    }
    return name;
}

}  // namespace orbeny
