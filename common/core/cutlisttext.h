#pragma once
// A parts list saved as a text file, in the two forms the programs write:
// vlwin325's one-cabinet form and the master form of Tallycut and vevora.
// Both centre the job name on 80 columns, separate lines with LF and end the
// file with CR LF after the last line's LF.

#include <string>
#include <string_view>
#include <vector>

namespace orbeny {

// The centring of a job name of `length` characters on 80 columns:
// (80 - length) / 2 rounded down, negative for names over 80 characters.
// The text files put that many blanks before the name; a printout starts the
// name at that column (at least column 1).
int TitleCentring(std::size_t length);

// Cabinet form: the centred job name, "    CABID: " with the ID text, 35
// blanks, "DATE: " with the date, two empty lines, the column heading, an
// empty line and the list lines.
std::string CabinetCutListTextFile(std::string_view jobName, std::string_view cabinetIdText,
                                   std::string_view dateText, const std::vector<std::string>& lines);

// Master form: the centred job name, "    Date: " with the date, two empty
// lines, the column heading, an empty line and the list lines.
std::string MasterCutListTextFile(std::string_view jobName, std::string_view dateText,
                                  const std::vector<std::string>& lines);

// The file name a save dialog proposes for a cabinet ID: "/", "\" and control
// characters replaced by "_", surrounding blanks kept (the caller trims where
// it wants to).
std::string ProposedTextFileName(std::string_view cabinetId);

}  // namespace orbeny
