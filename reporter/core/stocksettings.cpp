#include "reporter/core/stocksettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/core/formatinches.h"
#include "common/core/programfolder.h"
#include "common/core/textrules.h"

namespace tallycut {

namespace {

constexpr std::string_view kFileName = "CUTSHEET.DAT";
// More than any settings file holds; the rest of a larger one is passed over.
constexpr std::size_t kMostRead = 64 * 1024;

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<double> Decimal(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string DecimalText(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

const StockSize& StockSizeOf(double CuttingSettings::*member)
{
    return *std::find_if(kStockSizes.begin(), kStockSizes.end(),
                         [member](const StockSize& size) { return size.member == member; });
}

std::string StockSizeFault(const StockSize& size, double value)
{
    const std::string name = size.name;
    if (size.mayBeZero && !(value >= 0))
        return "THE " + name + " CANNOT BE LESS THAN 0.";
    if (!size.mayBeZero && !(value > 0))
        return "THE " + name + " MUST BE MORE THAN 0.";
    if (!orbeny::Listable(value))
        return "THE " + name + " IS TOO LARGE.";
    return {};
}

CuttingSettings ReadStockSettings(std::string_view text)
{
    CuttingSettings settings;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string key = orbeny::Trimmed(line.substr(0, equals));
        const std::string value = orbeny::Trimmed(line.substr(equals + 1));
        if (SameName(key, kPartsMayTurnKey)) {
            if (SameName(value, "yes"))
                settings.partsMayTurn = true;
            else if (SameName(value, "no"))
                settings.partsMayTurn = false;
            continue;
        }
        for (const StockSize& size : kStockSizes) {
            if (!SameName(key, size.key))
                continue;
            const std::optional<double> read = Decimal(value);
            settings.*size.member =
                read && StockSizeFault(size, *read).empty() ? *read : CuttingSettings{}.*size.member;
        }
    }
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

orbeny::FileResult SaveStockSettings(const CuttingSettings& settings)
{
    return orbeny::WriteFileWhole(StockSettingsFile(), StockSettingsText(settings));
}

}  // namespace tallycut
