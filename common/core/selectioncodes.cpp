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

template <class Code>
std::string LetterText(Code code)
{
    return std::string(1, static_cast<char>(code));
}

// Every type with its selection code.
constexpr std::array<std::pair<CabinetType, std::string_view>, 8> kTypeCodes = {{
    {CabinetType::Standard, kTypeStandard},
    {CabinetType::StandardCorner, kTypeStandardCorner},
    {CabinetType::StandardSlideIn, kTypeStandardSlideIn},
    {CabinetType::Corner, kTypeCorner},
    {CabinetType::BlindEnd, kTypeBlindEnd},
    {CabinetType::OutsideCorner, kTypeOutsideCorner},
    {CabinetType::CornerBlindEnd, kTypeCornerBlindEnd},
    {CabinetType::StackedDrawer, kTypeStackedDrawer},
}};

} // namespace

Orientation ParseOrientation(std::string_view text) { return LetterCode<Orientation>(text); }
DataSource ParseDataSource(std::string_view text) { return LetterCode<DataSource>(text); }
Side ParseSide(std::string_view text) { return LetterCode<Side>(text); }

CabinetType ParseCabinetType(std::string_view text)
{
    const std::string code = SelectionTypeFromStored(text);
    for (const auto& [type, selectionCode] : kTypeCodes)
        if (code == selectionCode) return type;
    return CabinetType::None;
}

std::string CodeText(Orientation code) { return LetterText(code); }
std::string CodeText(DataSource code) { return LetterText(code); }
std::string CodeText(Side code) { return LetterText(code); }

std::string StoredTypeCode(CabinetType type)
{
    for (const auto& [known, selectionCode] : kTypeCodes)
        if (known == type) return StoredTypeCode(selectionCode);
    return {};
}

} // namespace orbeny
