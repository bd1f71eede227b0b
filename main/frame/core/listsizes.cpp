#include "main/frame/core/listsizes.h"

#include <cmath>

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

} // namespace vlwin
