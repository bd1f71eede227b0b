#include "main/frame/core/cutlistlines.h"

#include <cmath>

#include "common/core/cutlistrow.h"
#include "common/core/formatinches.h"
#include "main/frame/core/singles.h"

namespace vlwin {

namespace {

// Beyond this an inch text has no whole-inch part that a list can show; far
// beyond any cabinet.
constexpr double kLargestListable = 1e18;
// More than the 9 characters a box takes when typed.
constexpr double kLargestTypeable = 1e9;

} // namespace

bool Listable(double value)
{
    const float stored = Single(value);
    return std::isfinite(stored) && std::fabs(stored) < kLargestListable;
}

std::string ListedInches(double value)
{
    return Listable(value) ? orbeny::FormatInches(value, orbeny::InchPrecision::Single)
                           : std::string();
}

bool BeyondTyping(std::string_view boxText)
{
    return std::fabs(BoxValue(boxText)) >= kLargestTypeable;
}

void CutListLines::Row(const std::string& quantity, const std::string& first,
                       const std::string& second, const char* name)
{
    lines.push_back(
        orbeny::CutListRow(quantity, first, second, name, orbeny::CutListSeparator::Narrow));
}

void CutListLines::Empty() { lines.push_back(orbeny::EmptyLine()); }

std::string CountedQuantity(double count) { return orbeny::PaddedCount(Single(count)); }

} // namespace vlwin
