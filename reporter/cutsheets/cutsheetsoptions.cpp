/*
 * Turns the command line into Options or into the first usage error met. One pass over the
 * arguments puts paths, flags and output files straight into the options, while the stock sizes
 * are gathered in GivenSizes, because the limit on the trim depends on the sheet, which may come
 * later. After the pass the sizes are judged together, and then the rules that span several
 * options are checked: a path must be given, and at most one output may go to standard output. A
 * request for help or the version returns before these later checks.
 */
#include "reporter/cutsheets/cutsheetsoptions.h"

#include <array>

#include "common/core/fractiontext.h"
#include "reporter/core/stocksettings.h"

namespace cutsheets {

namespace {

using tallycut::CuttingSettings;

// A size as the stock boxes read it: one size and nothing else (TypedNumber,
// from the terminal's UTF-8 as from a box's text).
std::optional<double> ReadSize(const std::string& text)
{
    return orbeny::TypedNumber(orbeny::TypedNumberBytes(text), orbeny::SizeReading::OneSize);
}

// The sizes the options give, and the option and text each came from,
// judged once all are read.
class GivenSizes {
public:
    // Reads one size; the usage error, if any.
    std::optional<UsageError> Read(double CuttingSettings::*member, const std::string& option, const std::string& text,
                                   const std::string& given)
    {
        // Only whether the text is a size is settled here; its range waits for Take. A repeated
        // option therefore replaces the earlier value unjudged: "--kerf 9 --kerf 1/8" is accepted
        // with 1/8.
        const std::optional<double> value = ReadSize(text);
        if (!value)
            return UsageError{option + ": \"" + text + "\" cannot be read as a size"};
        sizes_.*member = *value;
        // What the user typed is kept for the message. For --sheet, `text` is one half and `given`
        // the whole, so a refused width is still reported as "--sheet 10x96".
        source_[Index(member)] = option + " " + given;
        return std::nullopt;
    }

    // "48x96", "48 x 96", "48 1/2 X 96".
    std::optional<UsageError> ReadSheet(const std::string& text)
    {
        // Exactly one x, small or capital, may stand in the text: "48" and "48x96x2" are both
        // refused before either half is read.
        const std::size_t x = text.find_first_of("xX");
        if (x == std::string::npos || text.find_first_of("xX", x + 1) != std::string::npos)
            return UsageError{"--sheet: \"" + text + "\" is not a width and a length, such as 48x96"};
        if (auto error = Read(&CuttingSettings::sheetWidth, "--sheet", text.substr(0, x), text))
            return error;
        return Read(&CuttingSettings::sheetLength, "--sheet", text.substr(x + 1), text);
    }

    // Takes the sizes into the settings; the first size refused, as a usage error.
    std::optional<UsageError> Take(CuttingSettings& settings) const
    {
        std::optional<UsageError> error;
        // The callback runs for each size refused, but one usage error is enough, so the first is
        // kept. First means in the order TakeStockSizes judges them, with the trim last, not in
        // the order typed: "--trim 40 --kerf 2" on the default sheet complains of the kerf.
        tallycut::TakeStockSizes(sizes_, settings, [&](const tallycut::StockSize& size, const std::string& fault) {
            if (!error)
                error = UsageError{source_[Index(size.member)] + ": " + fault};
        });
        return error;
    }

private:
    static std::size_t Index(double CuttingSettings::*member)
    {
        // StockSizeOf returns a reference into kStockSizes, so the distance from the table's start
        // is the row number: 2 for the kerf, the third row. A reference to a copy of the row would
        // make this subtraction meaningless.
        return static_cast<std::size_t>(&tallycut::StockSizeOf(member) - tallycut::kStockSizes.data());
    }

    // Starts at the defaults, and Take passes on every size, so those that no option gives go into
    // the settings as defaults.
    CuttingSettings sizes_;
    // One entry for each row of kStockSizes, in the same order; it stays empty for a size not
    // given.
    std::array<std::string, tallycut::kStockSizes.size()> source_;
};

}  // namespace

std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& arguments)
{
    Options options;
    GivenSizes sizes;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" counts as a path, and after "--" everything does. The values of options do
        // not come through here, since reading one moves the index past it.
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
        // Only long options are split, at their first "=": "--csv=a=b.csv" names the file
        // "a=b.csv", while "-h=x" stays whole and ends as an unknown option.
        if (const std::size_t equals = argument.find('='); equals != std::string::npos && argument.starts_with("--")) {
            name = argument.substr(0, equals);
            attached = argument.substr(equals + 1);
        }
        // For options that stand alone: "--rotate=yes" is an error rather than having its value
        // silently dropped.
        const auto flag = [&]() -> std::optional<UsageError> {
            if (attached)
                return UsageError{name + " takes no value"};
            return std::nullopt;
        };
        // Takes the text after "=" if there is one, even an empty one, or else the next argument,
        // whatever it looks like: "--csv -" gives "-", and "--kerf --trim" tries to read "--trim"
        // as a size. It moves the loop's own index, so an option must call it no more than once,
        // or it would swallow a further argument.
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
        const auto size = [&](double CuttingSettings::*member) -> std::optional<UsageError> {
            std::string text;
            if (auto error = value(text))
                return error;
            return sizes.Read(member, name, text, text);
        };
        const auto output = [&](std::optional<std::string>& file) -> std::optional<UsageError> {
            std::string text;
            if (auto error = value(text))
                return error;
            // An empty name comes from "--csv=" or from a quoted empty argument. It is caught
            // here, before the output counts as asked for.
            if (text.empty())
                return UsageError{name + " needs a file name"};
            file = text;
            return std::nullopt;
        };
        std::optional<UsageError> error;
        if (name == "--help" || name == "-h") {
            error = flag();
            options.help = true;
        } else if (name == "--version") {
            error = flag();
            options.version = true;
        } else if (name == "--rotate") {
            error = flag();
            // Set directly, as it depends on no other option; taking the sizes later writes only
            // the members listed in kStockSizes and leaves this one alone.
            options.settings.partsMayTurn = true;
        } else if (name == "--sheet") {
            std::string text;
            // The assignment within the test is meant: the sheet is read only when a value was
            // found, and otherwise the error about the missing value is the one kept.
            if (!(error = value(text)))
                error = sizes.ReadSheet(text);
        } else if (name == "--kerf") {
            error = size(&CuttingSettings::kerf);
        } else if (name == "--trim") {
            error = size(&CuttingSettings::trim);
        } else if (name == "--board") {
            error = size(&CuttingSettings::boardLength);
        } else if (name == "--drawer-bottoms") {
            error = size(&CuttingSettings::drawerBottomThickness);
        } else if (name == "--csv") {
            error = output(options.csv);
        } else if (name == "--pdf") {
            error = output(options.pdf);
        } else if (name == "--cuts") {
            error = output(options.cuts);
        } else {
            error = UsageError{"unknown option " + name};
        }
        // The first error ends the pass, so "--help --bogus" is a usage error even though help was
        // asked for.
        if (error)
            return *error;
    }
    // Leaves before the sizes are taken, so "--help" needs no path and "--help --kerf 9" is no
    // error; the settings returned then lack the sizes that were given.
    if (options.help || options.version)
        return options;
    // Must follow the loop: "--trim 11 --sheet 40x96" has to be refused against the sheet given
    // after it, whose limit is 40 / 4 = 10, although 11 would pass on the default 48 by 96.
    if (auto error = sizes.Take(options.settings))
        return *error;
    if (options.paths.empty())
        return UsageError{"no saved cabinet file or folder given"};
    // Texts from two outputs would run together in one stream. The options are gathered in the
    // order of Outputs, so when all three name "-", the message tells of --csv and --pdf.
    std::vector<std::string> toStandardOutput;
    for (const Output& output : Outputs(options))
        if (output.file == "-")
            toStandardOutput.push_back(output.option);
    if (toStandardOutput.size() > 1)
        return UsageError{toStandardOutput[0] + " and " + toStandardOutput[1] + " both write to standard output"};
    return options;
}

// The order is fixed, whatever order the options were typed in, and an output not asked for has no
// entry. The option's name goes along so that a message can say which output it means.
std::vector<Output> Outputs(const Options& options)
{
    std::vector<Output> outputs;
    if (options.csv)
        outputs.push_back({OutputKind::Csv, "--csv", *options.csv});
    if (options.pdf)
        outputs.push_back({OutputKind::Pdf, "--pdf", *options.pdf});
    if (options.cuts)
        outputs.push_back({OutputKind::Cuts, "--cuts", *options.cuts});
    return outputs;
}

std::string HelpText()
{
    // The ranges and defaults below are written by hand, not taken from kStockSizes or
    // CuttingSettings, so a change there has to be made here too. In a raw string the quotes need
    // no escapes and "\x1B" shows as typed, but a closing parenthesis directly followed by a
    // double quote would end the text. The text starts right after the opening parenthesis so that
    // no blank line comes first.
    return R"(Usage: cutsheets [OPTION]... PATH...
Lay out the parts of a job's saved cabinets on the sheets and boards a shop
buys, as Tallycut's CUTTING DIAGRAMS does, and write the layout as CSV, as a
PDF of cutting diagrams, the saw's cuts as CSV, or any of them.

PATH is a saved cabinet file (.cbd) or a folder. A folder stands for every
.cbd entry in it, matched without regard to case (not those in its
subfolders), in the order Tallycut lists them; one that cannot be read (a
link to nothing, a pipe, a file without permission) is an error naming it.
A file given twice counts twice.

Sheets take the cabinet-box parts (ends, partitions, floors, kicks, braces,
nailers, top supports, backs, tops and bottoms) and the drawer sides, ends
and bottoms (named "Drawer Sides", "Drawer Ends" and "Drawer Bottoms");
sheets are grouped by thickness. Boards take the face-frame parts (stiles,
rails, aprons); they are grouped by thickness and width. Each part is cut
from its own cabinet's material. Every cut goes right through the piece it
cuts, as a panel saw or a table saw makes it.

The grain runs along a sheet's length. Unless --rotate is given, each part
keeps the grain of its kind: ends, partitions, short partitions and backs
run it up the cabinet; floors, tops and bottoms, kicks, bottom braces,
nailers, top supports and the drawer sides and ends run it their long way;
drawer bottoms may turn.

Options (sizes in inches, written as the programs' boxes read them: 48,
34.5, 34 1/2, 35-1/2, 3/4, 1/8; a value with blanks is quoted; a value may
also follow its option after "=", as in --kerf=3/32; a size out of its
range is a usage error):
  --sheet WxL   the sheets' width and length (default 48x96, also written
                "48 x 96"), each 12 to 144; the length runs along the grain
  --kerf K      the width of a saw cut, 0 to 1/2 (default 1/8)
  --trim T      what is taken off every edge of a sheet, at least 0 and
                less than a quarter of the sheet's narrower side (default 0)
  --board L     the boards' length, 12 to 240 (default 96)
  --drawer-bottoms T
                the drawer bottoms' thickness, 1/8 to 1 (default 1/4)
  --rotate      every sheet part may turn
  --csv FILE    write the layout as CSV to FILE ("-": standard output)
  --pdf FILE    write the cutting diagrams to FILE as a PDF ("-": standard
                output): a summary page, then one sheet a page, then the
                boards, on the system's paper (as paperconf shows it)
                turned landscape
  --cuts FILE   write the cuts as CSV to FILE ("-": standard output)
  --help        show this help and exit
  --version     show the version and exit
  --            what follows is a PATH, even when it begins with "-"
Without --csv, --pdf and --cuts the summary is written to standard output:
for each material the sheets or boards it takes, its parts and its yield
(the parts' area over the stock's), and the parts that fit no stock.

Outputs are written whole or not at all: each into a temporary file first,
all of them renamed only when every one is whole; on an error, or when
SIGINT, SIGTERM or SIGHUP comes while they are written, every file is left
as it was. At most one output goes to standard output. Two outputs naming
the same file (by any path or link), or an output in the place of a saved
cabinet, is a usage error.

The CSV files are RFC 4180, lines ending in CR LF. A text field that begins
with =, +, -, @, a tab or a carriage return is written after an apostrophe,
so that a spreadsheet does not take it for a formula; numbers are written
as they are. Sizes are decimal inches to a millionth. Control characters in
a cabinet ID or a file name are written as escapes ("\x1B") wherever they
are shown.

The layout (--csv) begins with the line
  stock,thickness,number,part,cabinet,width,length,x,y,across,along
followed by a row for every part, material by material (sheets by
thickness, then boards by thickness and width), sheet by sheet:
  stock      "sheet" or "board"
  thickness  the material's thickness
  number     the sheet or board within its material, from 1; empty for a
             part that fits no stock
  part       the part's name
  cabinet    its cabinet's ID
  width, length  its first and second size, as the master cut lists give
             them
  x, y       its corner nearest the stock's corner: x across the stock's
             width, y along its length
  across, along  its extent across and along the stock: how it lies
x, y, across and along are empty for a part that fits no stock; on a board
x is 0 and across is the part's width.

The cuts (--cuts) begin with the line
  stock,thickness,number,cut,kind,position,from,to
followed by a row for every cut, sheet by sheet as above, in the order the
saw makes them:
  stock, thickness, number  as in the layout
  cut        the cut's number on its sheet or board, from 1
  kind       "rip" (along the stock's length: at x = position, from
             y = from to y = to) or "crosscut" (at y = position, from
             x = from to x = to)
  position, from, to  where the cut runs; the kerf starts at the position
Made in that order from the sheet less its trim, each cut divides one piece
right through, and at the end no piece holds more than one part.

Exit status:
  0  every part was laid out
  1  error: a file that cannot be read (said why), one that is not a saved
     cabinet, no saved cabinet found, or an output that cannot be written;
     the reason goes to standard error. A file that cannot be read or is no
     saved cabinet lays out nothing: no output is written.
  2  usage error
  3  some part fits no stock: each such part is named, with its size and
     cabinet, on standard error and listed in the CSV with an empty number
)";
}

}  // namespace cutsheets
