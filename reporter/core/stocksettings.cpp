/*
 * Turns lines of "name=value" into stock sizes and a window view and back again, and judges each
 * size against its own range and against the trim. The settings and the view share one file: each
 * reader walks all its lines and passes over the names it does not know. The readers report no
 * errors, since a value they cannot use ends as a default. Saving writes both parts at once, so a
 * caller that wants the view kept must hand it over with the settings.
 */
#include "reporter/core/stocksettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/core/programfolder.h"
#include "common/core/textrules.h"
#include "reporter/core/cuttingdiagrams.h"

namespace tallycut {

namespace {

constexpr std::string_view kFileName = "CUTSHEET.DAT";
// These names are matched on reading and written on saving, so a name changed here makes the lines
// of files already saved go unread, and their values fall back to the defaults.
constexpr std::string_view kWindowWidthKey = "window width";
constexpr std::string_view kWindowHeightKey = "window height";
constexpr std::string_view kMaximisedKey = "window maximised";
constexpr std::string_view kZoomKey = "zoom";
// More than any settings file holds; the rest of a larger one is passed over.
constexpr std::size_t kMostRead = 64 * 1024;

bool SameName(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal, given only the start of b, would otherwise
    // read past its end.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for a negative char, which a byte above 127 is where char is
               // signed; hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<double> Decimal(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must take up the whole text, so "1.5x" is refused. from_chars also accepts "inf"
    // and "nan", which no size or zoom can use, so they are turned away here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Calls `setting` with the name and the value of each line of the text
// that holds a "=", both trimmed.
template <class Setting>
void ForEachSetting(std::string_view text, Setting setting)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline gives npos: the line is then all that is left, and the
        // emptied text ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The first "=" divides the line, so a value may hold further ones.
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos)
            setting(orbeny::Trimmed(line.substr(0, equals)), orbeny::Trimmed(line.substr(equals + 1)));
    }
}

std::optional<bool> YesOrNo(std::string_view value)
{
    if (SameName(value, "yes"))
        return true;
    if (SameName(value, "no"))
        return false;
    return std::nullopt;
}

std::string DecimalText(double value)
{
    char text[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // with a point in any locale, so saving and loading do not make a size drift.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

// The member must have a row in kStockSizes, because what the search finds is dereferenced
// untested. The reference is to the row in the table itself, so its address tells which row it is.
const StockSize& StockSizeOf(double CuttingSettings::*member)
{
    return *std::find_if(kStockSizes.begin(), kStockSizes.end(),
                         [member](const StockSize& size) { return size.member == member; });
}

std::string StockSizeFault(const StockSize& size, double value, const CuttingSettings& settings)
{
    // The value is tried in a copy, so that a new sheet width or length already counts in the
    // narrower side worked out below.
    CuttingSettings taken = settings;
    taken.*size.member = value;
    const double narrower = std::min(taken.sheetWidth, taken.sheetLength);
    const std::string name = size.name;
    if (!size.most) {
        // Written as a negated range so that a NaN, which fails every comparison, is refused too.
        // On a 48 by 96 sheet the limit is 48 / 4 = 12: a trim of 11.9 passes and 12 does not.
        if (!(value >= size.least && value < narrower / 4))
            return "THE " + name + " MUST BE AT LEAST " + StockInches(size.least) + " AND LESS THAN " +
                   StockInches(narrower / 4) + ", A QUARTER OF THE SHEET'S NARROWER SIDE.";
        return {};
    }
    if (!(value >= size.least && value <= *size.most))
        return "THE " + name + " MUST BE FROM " + StockInches(size.least) + " TO " + StockInches(*size.most) +
               (*size.most > 1 ? " INCHES." : " INCH.");
    // A size within its own range may still leave the trim too much: with a trim of 6, a width of
    // 24 gives 24 / 4 = 6, which is not more than the trim.
    if (!(taken.trim < narrower / 4))
        return "WITH A TRIM OF " + StockInches(taken.trim) + " THE " + name + " MUST BE MORE THAN " +
               StockInches(4 * taken.trim) + ".";
    return {};
}

void TakeStockSizes(const CuttingSettings& given, CuttingSettings& settings, const StockSizeRefused& refused)
{
    const auto take = [&](const StockSize& size) {
        const double value = given.*size.member;
        if (const std::string fault = StockSizeFault(size, value, settings); !fault.empty()) {
            if (refused)
                refused(size, fault);
        } else {
            // Stored at once, so the sizes judged after it see it. Given a width of 20 and a trim
            // of 6, the width goes in first and the trim then fails against 20 / 4 = 5.
            settings.*size.member = value;
        }
    };
    const StockSize& trim = StockSizeOf(&CuttingSettings::trim);
    for (const StockSize& size : kStockSizes)
        if (&size != &trim)
            take(size);
    take(trim);
}

CuttingSettings ReadStockSettings(std::string_view text)
{
    CuttingSettings read;
    ForEachSetting(text, [&read](const std::string& key, const std::string& value) {
        if (SameName(key, kPartsMayTurnKey)) {
            // Any other word leaves the answer as it stood, while an unreadable size below goes
            // back to its default, even after an earlier good line of the same name.
            if (const std::optional<bool> yes = YesOrNo(value))
                read.partsMayTurn = *yes;
            return;
        }
        for (const StockSize& size : kStockSizes)
            if (SameName(key, size.key))
                read.*size.member = Decimal(value).value_or(CuttingSettings{}.*size.member);
    });
    // What breaks its rule keeps the default.
    CuttingSettings settings;
    settings.partsMayTurn = read.partsMayTurn;
    TakeStockSizes(read, settings);
    return settings;
}

std::string StockSettingsText(const CuttingSettings& settings)
{
    std::string text;
    for (const StockSize& size : kStockSizes)
        text += std::string(size.key) + "=" + DecimalText(settings.*size.member) + "\n";
    text += std::string(kPartsMayTurnKey) + "=" + (settings.partsMayTurn ? "yes" : "no") + "\n";
    return text;
}

std::filesystem::path StockSettingsFile()
{
    return orbeny::ProgramFolder::FindFile(orbeny::ProgramFolder::Vlwin(), kFileName);
}

CuttingSettings LoadStockSettings()
{
    std::string text;
    if (!orbeny::ReadFileStart(StockSettingsFile(), kMostRead, text).ok)
        return {};
    return ReadStockSettings(text);
}

DiagramView ReadDiagramView(std::string_view text)
{
    DiagramView view;
    ForEachSetting(text, [&view](const std::string& key, const std::string& value) {
        const std::optional<double> read = Decimal(value);
        const auto side = [&](int& into) {
            // The range is tested before the cast, as converting a double that int cannot hold is
            // undefined. A fraction such as 900.5 counts as unreadable and gives 0.
            into = read && *read >= 1 && *read <= kLargestWindowSide && *read == std::floor(*read) ? int(*read) : 0;
        };
        if (SameName(key, kWindowWidthKey))
            side(view.width);
        else if (SameName(key, kWindowHeightKey))
            side(view.height);
        else if (SameName(key, kMaximisedKey))
            view.maximised = YesOrNo(value).value_or(false);
        else if (SameName(key, kZoomKey))
            view.zoom = read && *read >= kSmallestZoom && *read <= kLargestZoom ? *read : 1;
    });
    // A size is both sides or none.
    if (view.width == 0 || view.height == 0)
        view.width = view.height = 0;
    return view;
}

std::string DiagramViewText(const DiagramView& view)
{
    // Lines left out read back as the defaults, so an untouched view survives saving without
    // taking any room in the file.
    if (view == DiagramView{})
        return {};
    return std::string(kWindowWidthKey) + "=" + std::to_string(view.width) + "\n" + std::string(kWindowHeightKey) +
           "=" + std::to_string(view.height) + "\n" + std::string(kMaximisedKey) + "=" +
           (view.maximised ? "yes" : "no") + "\n" + std::string(kZoomKey) + "=" + DecimalText(view.zoom) + "\n";
}

DiagramView LoadDiagramView()
{
    std::string text;
    if (!orbeny::ReadFileStart(StockSettingsFile(), kMostRead, text).ok)
        return {};
    return ReadDiagramView(text);
}

orbeny::FileResult SaveStockSettings(const CuttingSettings& settings, const DiagramView& view)
{
    return orbeny::WriteFileWhole(StockSettingsFile(), StockSettingsText(settings) + DiagramViewText(view));
}

}  // namespace tallycut
