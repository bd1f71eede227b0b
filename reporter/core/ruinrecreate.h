#pragma once
// The search for fewer sheets: ruin and recreate, with a goal of one sheet
// fewer than the best layout found.

#include <cstddef>
#include <vector>

#include "reporter/core/sheetsearch.h"

namespace cutting::detail {

// Searches for a layout of `start`'s parts on fewer sheets, down to `bound`
// sheets, within the effort allowed: the fewest sheets found, and of those
// the emptiest last sheet found. `start` is a layout of every part.
std::vector<CutTree> FewerSheets(const Group& group, std::vector<CutTree> start, std::size_t bound, Effort& effort);

}  // namespace cutting::detail
