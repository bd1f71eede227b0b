#pragma once
// How the programs keep a value they work out: formulas run in double
// precision, and a value is rounded to a 32-bit float (a "single") where it is
// stored, as the records and the old programs' variables hold it; later
// formulas read the stored value.

#include <limits>

namespace orbeny {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "stored values are IEEE singles rounded from doubles");

// The double result rounded to the nearest single (out-of-range results
// become infinite).
inline float Single(double value) { return static_cast<float>(value); }

}  // namespace orbeny
