#pragma once
// How vlwin325's computations read a box and store a result: formulas run in
// double precision, a value is rounded to a 32-bit float ("single") where it
// is stored, and later formulas read the stored value. Box texts are read as
// their leading decimal number at the moment of use.

#include <limits>
#include <string_view>

#include "common/core/textrules.h"

namespace vlwin {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "stored values are IEEE singles rounded from doubles");

// A stored work value: the double result rounded to the nearest single
// (out-of-range results become infinite).
inline float Single(double value) { return static_cast<float>(value); }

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
