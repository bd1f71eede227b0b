#pragma once
// How vlwin325's computations read a box: as its leading decimal number at
// the moment of use, stored as a single (common/core/single.h) where a record
// member or program-wide value keeps it.

#include <string_view>

#include "common/core/single.h"
#include "common/core/textrules.h"

namespace vlwin {

using orbeny::Single;

// A box's number: the leading decimal number of its text (none gives 0).
inline double BoxValue(std::string_view text) { return orbeny::TextValue(text); }

// A box's number as a record member or program-wide value stores it.
inline float BoxSingle(std::string_view text) { return Single(BoxValue(text)); }

// A box that holds no digit has never been given a value.
inline bool HoldsNoValue(std::string_view text)
{
    return text.find_first_of("0123456789") == std::string_view::npos;
}

} // namespace vlwin
