#pragma once
// Filling a sheet in strips, as a panel saw cuts it.

#include <span>

#include "reporter/core/piecefill.h"

namespace cutting::detail {

// The first cuts divide the sheet into strips right across it (rips, or
// crosscuts when `ripsFirst` is false), each as wide as its widest part; the
// second divide a strip into slots along it, each as long as its part; the
// third set parts side by side in a slot, and a fourth trims each to its
// length. Each strip is chosen to waste the least of itself; then the free
// pieces left are filled part by part by `rule` in `order`. Takes from what
// is `left` of each kind; returns the work done.
std::int64_t FillInStrips(SheetFill& fill, const Group& group, std::span<const int> left, bool ripsFirst, Rule rule,
                          std::span<const int> order);

}  // namespace cutting::detail
