#pragma once
// What the command line of cutsheets asks for (see CutSheetsHelp), read
// without touching a file.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "reporter/core/cuttingjob.h"

namespace cutsheets {

struct Options {
    tallycut::CuttingSettings settings;  // the defaults, but for what the options set
    std::optional<std::string> csv;      // "-": standard output
    std::optional<std::string> pdf;
    std::vector<std::string> paths;      // bytes, as given
    bool help = false;
    bool version = false;
};

// A usage error: what is wrong, as the message after "cutsheets: ".
struct UsageError {
    std::string text;
};

// The arguments after the program's name. Options may come before, between
// and after the paths, their values as the next argument or after "="
// ("--kerf=1/8"); "--" ends the options. --help and --version need nothing
// else.
std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& arguments);

// The text of --help.
std::string HelpText();

}  // namespace cutsheets
