/*
 * Converts selection codes between a record's text and the enums. One-letter codes are cast
 * straight from and to their character, while types go through one table searched in both
 * directions, so a type code missing from it becomes None and its text is lost.
 */
#include "common/core/selectioncodes.h"

#include <array>
#include <utility>

#include "common/core/cabinetrecord.h"
#include "common/core/textrules.h"

namespace orbeny {

namespace {

template <class Code>
Code LetterCode(std::string_view text)
{
    return static_cast<Code>(text.empty() ? ' ' : text.front());
}

// Always gives one character: a zero code becomes a string holding one zero byte, not an empty
// string.
template <class Code>
std::string LetterText(Code code)
{
    return std::string(1, static_cast<char>(code));
}

// Every type with its selection code.
constexpr std::array<std::pair<CabinetType, std::string_view>, 8> kSelectionCodes = {{
    {CabinetType::Standard, "S"},
    {CabinetType::StandardCorner, "SC"},
    {CabinetType::StandardSlideIn, "SS"},
    {CabinetType::Corner, "C"},
    {CabinetType::BlindEnd, "BE"},
    {CabinetType::OutsideCorner, "OC"},
    {CabinetType::CornerBlindEnd, "CBE"},
    {CabinetType::StackedDrawer, "SD"},
}};

// A selection code as the type member holds it: cut to the member's width.
constexpr std::string_view Stored(std::string_view selectionCode)
{
    // substr stops at the end of shorter codes, so "S" stays whole while "CBE" becomes "CB".
    return selectionCode.substr(0, decltype(CabinetFileRecord::CabinetType)::kSize);
}

} // namespace

Orientation ParseOrientation(std::string_view text) { return LetterCode<Orientation>(text); }
DataSource ParseDataSource(std::string_view text) { return LetterCode<DataSource>(text); }
Side ParseSide(std::string_view text) { return LetterCode<Side>(text); }

CabinetType ParseCabinetType(std::string_view text)
{
    const std::string code = Trimmed(text);
    // The first match wins, so the cut codes must stay distinct from each other and from the full
    // ones. Case counts: "sc" gives None.
    for (const auto& [type, selectionCode] : kSelectionCodes)
        if (code == selectionCode || code == Stored(selectionCode)) return type;
    return CabinetType::None;
}

std::string CodeText(Orientation code) { return LetterText(code); }
std::string CodeText(DataSource code) { return LetterText(code); }
std::string CodeText(Side code) { return LetterText(code); }

std::string StoredTypeCode(CabinetType type)
{
    for (const auto& [known, selectionCode] : kSelectionCodes)
        if (known == type) return std::string(Stored(selectionCode));
    return {};
}

} // namespace orbeny
