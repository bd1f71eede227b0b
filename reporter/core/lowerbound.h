#pragma once
// How few sheets a group's parts can possibly take: the search stops once it
// reaches this.

#include <cstddef>
#include <span>

#include "reporter/core/cuttree.h"

namespace cutting::detail {

// The sheets that parts of `kinds` (each of its count, each lying a way it
// may) take at the least, by dual feasible functions (Fekete and Schepers):
// sizes mapped so that what fits a sheet still sums to at most one, the
// area bound the plainest of them. Each part and the sheet are taken a kerf
// larger, so that parts a kerf apart are parts that do not overlap.
std::size_t SheetsAtLeast(std::span<const Kind> kinds, const SheetSpace& space);

}  // namespace cutting::detail
