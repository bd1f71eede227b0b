#include "reporter/core/sheetsearch.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "reporter/core/lowerbound.h"
#include "reporter/core/ruinrecreate.h"
#include "reporter/core/stripfill.h"

namespace cutting::detail {

double LeastArea(const Sheets& sheets)
{
    double least = sheets.empty() ? 0 : sheets.front().Area();
    for (const CutTree& s : sheets)
        least = std::min(least, s.Area());
    return least;
}

void FullestFirst(Sheets& sheets)
{
    std::stable_sort(sheets.begin(), sheets.end(),
                     [](const CutTree& a, const CutTree& b) { return a.Area() > b.Area(); });
}

namespace {

int Cuts(const Sheets& sheets)
{
    int cuts = 0;
    for (const CutTree& s : sheets)
        cuts += s.Cuts();
    return cuts;
}

// Fewer sheets, then an emptier last sheet, then fewer cuts.
bool Better(const Sheets& a, const Sheets& b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    const double lastA = LeastArea(a), lastB = LeastArea(b);
    if (std::abs(lastA - lastB) > kEps)
        return lastA < lastB;
    return Cuts(a) < Cuts(b);
}

// ---- Sheet by sheet ---------------------------------------------------------

// Which fills a sheet chooses from: part by part into the free pieces, in
// strips as a panel saw cuts, or both.
enum class Fills { Pieces, Strips, Both };

// The kinds in each order, those all laid out left out.
std::vector<std::vector<int>> Orders(const Group& group, std::span<const int> left)
{
    std::vector<std::vector<int>> orders;
    for (Order order : kOrders) {
        std::vector<int> sorted = Sorted(group.kinds, order);
        std::erase_if(sorted, [&](int k) { return left[static_cast<std::size_t>(k)] == 0; });
        // Of orders alike (a group of one size has but one), the first.
        if (std::find(orders.begin(), orders.end(), sorted) == orders.end())
            orders.push_back(std::move(sorted));
    }
    return orders;
}

// One sheet filled from what is `left` of each kind by each fill of the
// family: the one that puts the most area on it, then makes the fewest cuts
// (the first of equals, so that the choice never depends on chance).
SheetFill BestFill(const Group& group, std::span<const int> left, Fills fills, Effort& effort)
{
    const std::vector<std::vector<int>> orders = Orders(group, left);
    // Each fill is tried on a sheet of its own, the better kept; the two
    // sheets are used again and again.
    SheetFill best(group), trial(group);
    bool have = false;
    const auto consider = [&](std::int64_t work) {
        effort.Spend(work);
        if (!have || trial.tree.Area() > best.tree.Area() + kEps ||
            (std::abs(trial.tree.Area() - best.tree.Area()) <= kEps && trial.tree.Cuts() < best.tree.Cuts())) {
            std::swap(best, trial);
            have = true;
        }
        trial.Reset();
    };
    if (fills != Fills::Strips)
        for (const std::vector<int>& order : orders)
            for (Fit fit : kFits)
                for (Split split : kSplits) {
                    if (have && effort.Stopped())
                        return best;
                    consider(FillFree(trial, group, order, left, Rule{fit, split}));
                }
    if (fills != Fills::Pieces)
        for (bool ripsFirst : {true, false})
            for (Fit fit : kFits) {
                if (have && effort.Stopped())
                    return best;
                consider(FillInStrips(trial, group, left, ripsFirst, Rule{fit, Split::ShorterLeftover}, orders[0]));
            }
    return best;
}

// Sheet after sheet, each filled as full as the family of fills gets it.
// A sheet whose parts are all still left is laid out as the one before it:
// that was the fullest the fills found with at least as many to choose from.
// (Many of one size make many sheets alike.)
Sheets SheetBySheet(const Group& group, std::vector<int> left, Fills fills, Effort& effort)
{
    Sheets sheets;
    std::vector<int> used;
    const auto take = [&] {
        for (std::size_t k = 0; k < left.size(); ++k)
            left[k] -= used[k];
    };
    while (std::any_of(left.begin(), left.end(), [](int n) { return n > 0; }) && !effort.Stopped()) {
        if (!sheets.empty() && std::equal(used.begin(), used.end(), left.begin(), std::less_equal<>())) {
            sheets.push_back(sheets.back());
            take();
            continue;
        }
        SheetFill fill = BestFill(group, left, fills, effort);
        if (fill.tree.Parts() == 0)
            break;  // every kind fits an empty sheet: only a stop comes here
        used = fill.used;
        take();
        sheets.push_back(std::move(fill.tree));
    }
    return sheets;
}

std::vector<int> Counts(const Group& group)
{
    std::vector<int> counts;
    for (const Kind& k : group.kinds)
        counts.push_back(static_cast<int>(k.pieces.size()));
    return counts;
}

// Filling each sheet as full as it will go is not always the fewest sheets
// in all: of the layouts each family of fills makes, the best.
Sheets BestOfFamilies(const Group& group, Effort& effort)
{
    Sheets best;
    bool have = false;
    for (Fills fills : {Fills::Pieces, Fills::Both, Fills::Strips}) {
        if (have && effort.Stopped())
            break;
        Sheets sheets = SheetBySheet(group, Counts(group), fills, effort);
        if (!have || Better(sheets, best)) {
            best = std::move(sheets);
            have = true;
        }
    }
    return best;
}

// ---- Fewest cuts ----------------------------------------------------------------

// How many of each kind the sheet holds.
std::vector<int> Held(const Group& group, const CutTree& sheet)
{
    std::vector<int> parts, count(group.kinds.size(), 0);
    sheet.PartsUnder(0, parts);
    for (int n : parts)
        ++count[static_cast<std::size_t>(sheet.At(n).kind)];
    return count;
}

// Each sheet's parts laid out again on their own, by every fill: the one
// that holds them all with the fewest cuts, where it makes fewer. Sheets
// that hold the same parts as the one before them are laid out as it is.
void FewerCuts(const Group& group, Sheets& sheets, Effort& effort)
{
    std::vector<int> before;
    for (std::size_t i = 0; i < sheets.size() && !effort.Stopped(); ++i) {
        std::vector<int> held = Held(group, sheets[i]);
        if (i > 0 && held == before) {
            sheets[i] = sheets[i - 1];
            continue;
        }
        const SheetFill fill = BestFill(group, held, Fills::Both, effort);
        if (fill.tree.Parts() == sheets[i].Parts() && fill.tree.Cuts() < sheets[i].Cuts())
            sheets[i] = fill.tree;
        before = std::move(held);
    }
}

}  // namespace

Sheets SearchSheets(const Group& group, Effort& effort)
{
    Sheets sheets = BestOfFamilies(group, effort);
    const std::size_t bound = SheetsAtLeast(group.kinds, group.space);
    if (sheets.size() > bound && !effort.Exhausted())
        sheets = FewerSheets(group, std::move(sheets), bound, effort);
    FullestFirst(sheets);
    FewerCuts(group, sheets, effort);
    return sheets;
}

}  // namespace cutting::detail
