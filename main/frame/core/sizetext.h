#pragma once
// A size as the input screens' cut lists show it: its inch text, and the
// bounds past which a size or a box's number comes only from a damaged file
// (a list refuses it rather than showing a blank or a meaningless text).

#include <cmath>
#include <string>

#include "common/core/formatinches.h"
#include "main/frame/core/singles.h"

namespace vlwin {

// More than the 9 characters a box takes when typed.
inline constexpr double kLargestTypeable = 1e9;

// A size (or count) that a list can show once stored as a single.
using orbeny::Listable;

// A box number no one could have typed into the box.
inline bool Untypeable(double boxValue) { return std::fabs(boxValue) >= kLargestTypeable; }

// The inch text of a size; a value without one (infinite, not a number, or
// huge) gives the empty text rather than being formatted.
inline std::string SizeText(double value)
{
    return Listable(value) ? orbeny::FormatInches(value, orbeny::InchPrecision::Single)
                           : std::string();
}

} // namespace vlwin
