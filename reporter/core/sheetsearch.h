#pragma once
// The search for a group's fewest sheets: sheet by sheet as full as the fills
// get each, then ruin and recreate for fewer, until the sheets reach their
// lower bound or the work allowed is done.

#include <cstdint>
#include <stop_token>
#include <vector>

#include "reporter/core/piecefill.h"

namespace cutting::detail {

// How much a search may do: counted work, not time, so that the same parts
// always get the same layout; and a stop asked for from another thread.
class Effort {
public:
    Effort(std::stop_token stop, std::int64_t limit) : stop_(std::move(stop)), limit_(limit) {}

    void Spend(std::int64_t work) { spent_ += work; }
    bool Stopped() const { return stop_.stop_requested(); }
    bool Exhausted() const { return spent_ >= limit_ || Stopped(); }

private:
    std::stop_token stop_;
    std::int64_t limit_;
    std::int64_t spent_ = 0;
};

using Sheets = std::vector<CutTree>;

// The fullest first, so that the last is the emptiest.
void FullestFirst(Sheets& sheets);
double LeastArea(const Sheets& sheets);

// The sheets of a group whose every part fits an empty sheet: the fewest
// found, the emptiest last, each cut as few times as its fills found. Only
// a stop leaves parts off.
Sheets SearchSheets(const Group& group, Effort& effort);

}  // namespace cutting::detail
