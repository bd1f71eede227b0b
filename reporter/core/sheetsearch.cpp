#include "reporter/core/sheetsearch.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

SheetFill BestFill(const Group& group, std::span<const int> left, Fills fills, Effort& effort)
{
    const std::vector<std::vector<int>> orders = Orders(group, left);
    SheetFill best(group);
    bool have = false;
    const auto consider = [&](SheetFill&& fill) {
        if (!have || fill.tree.Area() > best.tree.Area() + kEps ||
            (std::abs(fill.tree.Area() - best.tree.Area()) <= kEps && fill.tree.Cuts() < best.tree.Cuts())) {
            best = std::move(fill);
            have = true;
        }
    };
    if (fills != Fills::Strips)
        for (const std::vector<int>& order : orders)
            for (Fit fit : kFits)
                for (Split split : kSplits) {
                    if (have && effort.Stopped())
                        return best;
                    SheetFill fill(group);
                    effort.Spend(FillFree(fill, group, order, left, Rule{fit, split}));
                    consider(std::move(fill));
                }
    if (fills != Fills::Pieces)
        for (bool ripsFirst : {true, false})
            for (Fit fit : kFits) {
                if (have && effort.Stopped())
                    return best;
                std::int64_t work = 0;
                consider(FillInStrips(group, left, ripsFirst, Rule{fit, Split::ShorterLeftover}, orders[0], work));
                effort.Spend(work);
            }
    return best;
}

namespace {

// Sheet after sheet, each filled as full as the family of fills gets it.
Sheets SheetBySheet(const Group& group, std::vector<int> left, Fills fills, Effort& effort)
{
    Sheets sheets;
    while (std::any_of(left.begin(), left.end(), [](int n) { return n > 0; }) && !effort.Stopped()) {
        SheetFill fill = BestFill(group, left, fills, effort);
        if (fill.tree.Parts() == 0)
            break;  // every kind fits an empty sheet: only a stop comes here
        for (std::size_t k = 0; k < left.size(); ++k)
            left[k] -= fill.used[k];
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

// A sheet's parts laid out again on their own, by every fill: the one that
// holds them all with the fewest cuts, if it makes fewer.
void FewerCuts(const Group& group, CutTree& sheet, Effort& effort)
{
    std::vector<int> parts, count(group.kinds.size(), 0);
    sheet.PartsUnder(0, parts);
    for (int n : parts)
        ++count[static_cast<std::size_t>(sheet.At(n).kind)];
    const SheetFill fill = BestFill(group, count, Fills::Both, effort);
    if (fill.tree.Parts() == sheet.Parts() && fill.tree.Cuts() < sheet.Cuts())
        sheet = fill.tree;
}

}  // namespace

Sheets SearchSheets(const Group& group, Effort& effort)
{
    Sheets sheets = BestOfFamilies(group, effort);
    const std::size_t bound = SheetsAtLeast(group.kinds, group.space);
    if (sheets.size() > bound && !effort.Exhausted())
        sheets = FewerSheets(group, std::move(sheets), bound, effort);
    FullestFirst(sheets);
    for (CutTree& sheet : sheets) {
        if (effort.Stopped())
            break;
        FewerCuts(group, sheet, effort);
    }
    return sheets;
}

}  // namespace cutting::detail
