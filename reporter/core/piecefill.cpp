#include "reporter/core/piecefill.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace cutting::detail {

std::vector<int> Sorted(std::span<const Kind> kinds, Order order)
{
    std::vector<int> idx(kinds.size());
    std::iota(idx.begin(), idx.end(), 0);
    const auto key = [&](int i) -> std::array<double, 2> {
        const Kind& k = kinds[static_cast<std::size_t>(i)];
        switch (order) {
        case Order::Area: return {k.width * k.length, k.length};
        case Order::Length: return {k.length, k.width};
        case Order::Width: return {k.width, k.length};
        case Order::Perimeter: return {k.width + k.length, k.length};
        case Order::LongerSide: return {std::max(k.width, k.length), std::min(k.width, k.length)};
        case Order::ShorterSide: return {std::min(k.width, k.length), std::max(k.width, k.length)};
        }
        return {0, 0};
    };
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return key(a) > key(b); });
    return idx;
}

bool CrosscutFirst(Split split, const Rect& r, const Lie& lie)
{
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

std::int64_t FillFree(SheetFill& fill, const Group& group, std::span<const int> order, std::span<const int> left,
                      Rule rule)
{
    std::int64_t looked = 0;
    for (int k : order) {
        if (fill.tree.Free().empty())
            break;
        const auto kind = static_cast<std::size_t>(k);
        const Kind& of = group.kinds[kind];
        for (int n = left[kind] - fill.used[kind]; n > 0; --n) {
            int bestPiece = -1;
            Lie bestLie;
            std::array<double, 2> best{};
            looked += static_cast<std::int64_t>(fill.tree.Free().size());
            for (const FreePiece& free : fill.tree.Free()) {
                const int piece = free.node;
                const Rect& r = free.r;
                for (int way = 0; way < Ways(group.space, of); ++way) {
                    const Lie lie = Lying(of, way == 1);
                    if (!Fits(lie, r))
                        continue;
                    const auto score = Score(rule.fit, r, lie);
                    if (bestPiece < 0 || score < best) {
                        best = score;
                        bestPiece = piece;
                        bestLie = lie;
                    }
                }
            }
            if (bestPiece < 0)
                break;  // the free pieces only shrink: no more of this kind fits
            const Rect& r = fill.tree.At(bestPiece).r;
            fill.Place(bestPiece, bestLie, k, CrosscutFirst(rule.split, r, bestLie), group.space.kerf);
        }
    }
    return looked;
}

}  // namespace cutting::detail
