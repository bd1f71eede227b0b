/*
 * Fills a sheet greedily: kinds are taken in a sorted order, and each piece goes to the free piece
 * and the way of lying that score lowest. FillFree drives this, asking FindSpot for the place and
 * CrosscutFirst for the direction of the first cut before it changes the tree. No placement is
 * taken back.
 */
#include "reporter/core/piecefill.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace cutting::detail {

// The second value breaks ties in the first.
std::array<double, 2> SizeBy(Order order, const Piece& p)
{
    switch (order) {
    case Order::Area: return {p.width * p.length, p.length};
    case Order::Length: return {p.length, p.width};
    case Order::Width: return {p.width, p.length};
    case Order::Perimeter: return {p.width + p.length, p.length};
    case Order::LongerSide: return {std::max(p.width, p.length), std::min(p.width, p.length)};
    case Order::ShorterSide: return {std::min(p.width, p.length), std::max(p.width, p.length)};
    }
    return {0, 0};
}

std::vector<int> Sorted(std::span<const Kind> kinds, Order order)
{
    std::vector<int> idx(kinds.size());
    std::iota(idx.begin(), idx.end(), 0);
    // Largest first. The sort is stable, so kinds of equal size keep their given order and the
    // result is repeatable.
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        return SizeBy(order, kinds[static_cast<std::size_t>(a)]) > SizeBy(order, kinds[static_cast<std::size_t>(b)]);
    });
    return idx;
}

bool CrosscutFirst(Split split, const Rect& r, const Lie& lie)
{
    // A lie of 6 by 15 in a rectangle of 10 by 20 leaves 4 across and 5 along. ShorterLeftover
    // gives true; MinimizeArea compares 30 with 60 and gives false.
    const double acrossLeft = r.across - lie.across, alongLeft = r.along - lie.along;
    switch (split) {
    case Split::ShorterLeftover: return acrossLeft <= alongLeft;
    case Split::LongerLeftover: return acrossLeft > alongLeft;
    case Split::MinimizeArea: return lie.across * alongLeft > acrossLeft * lie.along;
    case Split::MaximizeArea: return lie.across * alongLeft <= acrossLeft * lie.along;
    case Split::ShorterAxis: return r.across <= r.along;
    case Split::LongerAxis: return r.across > r.along;
    }
    return true;
}

bool FindSpot(const CutTree& tree, const Piece& piece, const SheetSpace& space, Fit fit, Spot& best,
              std::int64_t& looked)
{
    bool found = false;
    for (int way = 0; way < Ways(space, piece); ++way) {
        const Lie lie = Lying(piece, way == 1);
        if (!tree.MayHold(lie))
            continue;
        // Counts every free piece about to be examined, fitting or not, as a measure of work.
        looked += static_cast<std::int64_t>(tree.Free().size());
        for (const FreePiece& free : tree.Free()) {
            if (!Fits(lie, free.r))
                continue;
            const auto score = Score(fit, free.r, lie);
            // A negative piece means no spot yet. On equal scores the earlier find stays.
            if (best.piece < 0 || score < best.score) {
                best = Spot{free.node, lie, score};
                found = true;
            }
        }
    }
    return found;
}

std::int64_t FillFree(SheetFill& fill, const Group& group, std::span<const int> order, std::span<const int> left,
                      Rule rule)
{
    std::int64_t looked = 0;
    for (int k : order) {
        const auto kind = static_cast<std::size_t>(k);
        // Worked out once, before placing: 5 left and 2 used allow 3 tries.
        for (int n = left[kind] - fill.used[kind]; n > 0; --n) {
            Spot spot;
            if (!FindSpot(fill.tree, group.kinds[kind], group.space, rule.fit, spot, looked))
                break;  // the free pieces only shrink: no more of this kind fits
            // Read before Place, which cuts up this free piece.
            const bool crosscutFirst = CrosscutFirst(rule.split, fill.tree.At(spot.piece).r, spot.lie);
            fill.Place(spot.piece, spot.lie, k, crosscutFirst, group.space.kerf);
        }
    }
    return looked;
}

}  // namespace cutting::detail
