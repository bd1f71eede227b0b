#include "reporter/cutsheets/cutsheetsoptions.h"

#include <algorithm>
#include <cctype>

#include "common/core/fractiontext.h"
#include "reporter/core/stocksettings.h"

namespace cutsheets {

namespace {

using tallycut::CuttingSettings;

// A size as the boxes read it (TypedNumber, from the terminal's UTF-8 as from
// a box's text), but never text without a digit: a box reads "abc" as 0, an
// option takes it for a mistake.
std::optional<double> ReadSize(const std::string& text)
{
    if (std::none_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return orbeny::TypedNumber(orbeny::TypedNumberBytes(text));
}

// Reads one size into the settings; the usage error, if any.
std::optional<UsageError> SetSize(CuttingSettings& settings, double CuttingSettings::*member,
                                  const std::string& option, const std::string& text)
{
    const std::optional<double> value = ReadSize(text);
    if (!value)
        return UsageError{option + ": \"" + text + "\" cannot be read as a size"};
    const std::string fault = tallycut::StockSizeFault(tallycut::StockSizeOf(member), *value);
    if (!fault.empty())
        return UsageError{option + " " + text + ": " + fault};
    settings.*member = *value;
    return std::nullopt;
}

// "48x96", "48 x 96", "48 1/2 X 96".
std::optional<UsageError> SetSheet(CuttingSettings& settings, const std::string& text)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos || text.find_first_of("xX", x + 1) != std::string::npos)
        return UsageError{"--sheet: \"" + text + "\" is not a width and a length, such as 48x96"};
    if (auto error = SetSize(settings, &CuttingSettings::sheetWidth, "--sheet", text.substr(0, x)))
        return error;
    return SetSize(settings, &CuttingSettings::sheetLength, "--sheet", text.substr(x + 1));
}

}  // namespace

std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& arguments)
{
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            options.paths.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = argument;
        std::optional<std::string> attached;
        if (const std::size_t equals = argument.find('='); equals != std::string::npos && argument.starts_with("--")) {
            name = argument.substr(0, equals);
            attached = argument.substr(equals + 1);
        }
        const auto flag = [&]() -> std::optional<UsageError> {
            if (attached)
                return UsageError{name + " takes no value"};
            return std::nullopt;
        };
        const auto value = [&](std::string& out) -> std::optional<UsageError> {
            if (attached) {
                out = *attached;
                return std::nullopt;
            }
            if (i + 1 >= arguments.size())
                return UsageError{name + " needs a value"};
            out = arguments[++i];
            return std::nullopt;
        };
        std::optional<UsageError> error;
        std::string text;
        if (name == "--help" || name == "-h") {
            error = flag();
            options.help = true;
        } else if (name == "--version") {
            error = flag();
            options.version = true;
        } else if (name == "--rotate") {
            error = flag();
            options.settings.partsMayTurn = true;
        } else if (name == "--sheet") {
            if (!(error = value(text)))
                error = SetSheet(options.settings, text);
        } else if (name == "--kerf") {
            if (!(error = value(text)))
                error = SetSize(options.settings, &CuttingSettings::kerf, name, text);
        } else if (name == "--trim") {
            if (!(error = value(text)))
                error = SetSize(options.settings, &CuttingSettings::trim, name, text);
        } else if (name == "--board") {
            if (!(error = value(text)))
                error = SetSize(options.settings, &CuttingSettings::boardLength, name, text);
        } else if (name == "--csv" || name == "--pdf") {
            if (!(error = value(text))) {
                if (text.empty())
                    error = UsageError{name + " needs a file name"};
                (name == "--csv" ? options.csv : options.pdf) = text;
            }
        } else {
            error = UsageError{"unknown option " + name};
        }
        if (error)
            return *error;
    }
    if (options.help || options.version)
        return options;
    if (options.paths.empty())
        return UsageError{"no saved cabinet file or folder given"};
    if (options.csv && options.pdf && *options.csv == *options.pdf)
        return UsageError{"--csv and --pdf name the same file"};
    return options;
}

std::string HelpText()
{
    return R"(Usage: cutsheets [OPTION]... PATH...
Lay out the parts of a job's saved cabinets on the sheets and boards a shop
buys, as Tallycut's CUTTING DIAGRAMS does, and write the layout as CSV, as a
PDF of cutting diagrams, or both.

PATH is a saved cabinet file (.cbd) or a folder. A folder stands for every
.cbd file in it, matched without regard to case (not those in its
subfolders), in the order Tallycut lists them. A file given twice counts
twice.

Sheets take the cabinet-box parts (ends, partitions, floors, kicks, braces,
nailers, top supports, backs, tops and bottoms) and the drawer sides, ends
and bottoms; sheets are grouped by thickness. Boards take the face-frame
parts (stiles, rails, aprons); they are grouped by thickness and width. Each
part is cut from its own cabinet's material; drawer bottoms are 1/4 thick.
Every cut goes right through the piece it cuts, as a panel saw or a table
saw makes it.

Options (sizes in inches, written as the programs' boxes read them: 48,
34.5, 34 1/2, 35-1/2, 3/4, 1/8; a value with blanks is quoted; a value may
also follow its option after "=", as in --kerf=3/32):
  --sheet WxL   the sheets' width and length (default 48x96, also written
                "48 x 96"); the length runs along the grain
  --kerf K      the width of a saw cut (default 1/8)
  --trim T      what is taken off every edge of a sheet (default 0)
  --board L     the boards' length (default 96)
  --rotate      sheet parts may turn; without it each keeps its length
                along the sheet's length (the grain)
  --csv FILE    write the layout as CSV to FILE ("-": standard output)
  --pdf FILE    write the cutting diagrams to FILE as a PDF: a summary page,
                then one sheet a page, then the boards, on the system's
                paper (as paperconf shows it) turned landscape
  --help        show this help and exit
  --version     show the version and exit
  --            what follows is a PATH, even when it begins with "-"
Without --csv and --pdf the summary is written to standard output: for each
material the sheets or boards it takes, its parts and its yield (the parts'
area over the stock's), and the parts that fit no stock.

The CSV (RFC 4180, lines ending in CR LF) begins with the line
  stock,thickness,number,part,cabinet,width,length,x,y,across,along
followed by a row for every part, material by material (sheets by
thickness, then boards by thickness and width), sheet by sheet:
  stock      "sheet" or "board"
  thickness  the material's thickness
  number     the sheet or board within its material, from 1; empty for a
             part that fits no stock
  part       the part's name, as the master cut lists name it
  cabinet    its cabinet's ID
  width, length  its first and second size, as the master cut lists give
             them (on a sheet its width across and its length along the
             grain)
  x, y       its corner nearest the stock's corner: x across the stock's
             width, y along its length
  across, along  its extent across and along the stock
x, y, across and along are empty for a part that fits no stock; on a board
x is 0 and across is the part's width. Sizes are decimal inches to a
millionth.

Exit status:
  0  every part was laid out
  1  error: a file that cannot be read (said why), one that is not a saved
     cabinet, no saved cabinet found, or an output that cannot be written;
     the reason goes to standard error. A file that cannot be read or is no
     saved cabinet lays out nothing: no CSV and no PDF is written.
  2  usage error
  3  some part fits no stock: each such part is named, with its size and
     cabinet, on standard error and listed in the CSV with an empty number
)";
}

}  // namespace cutsheets
