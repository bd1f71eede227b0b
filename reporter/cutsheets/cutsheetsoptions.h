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
    std::optional<std::string> pdf;      // "-": standard output
    std::optional<std::string> cuts;     // "-": standard output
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
// ("--kerf=1/8"); "--" ends the options; an option given twice counts as
// given last. The sizes are judged once all are read (StockSizeFault), so
// that a trim is judged on the sheet, wherever --sheet comes. Only one
// output may go to standard output. --help and --version need nothing else.
std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& arguments);

enum class OutputKind { Csv, Pdf, Cuts };

// An output asked for: what it holds, its option and its file ("-":
// standard output).
struct Output {
    OutputKind kind;
    std::string option;
    std::string file;
};

// The outputs the options ask for: the CSV, the PDF, the cuts.
std::vector<Output> Outputs(const Options& options);

// The text of --help.
std::string HelpText();

}  // namespace cutsheets
