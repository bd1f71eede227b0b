#pragma once
// Filling a sheet part by part: each part into the free piece a rule likes
// best, the rest of the piece divided as the rule says.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "reporter/core/cuttree.h"

namespace cutting::detail {

// The parts of one group and the stock they go on.
struct Group {
    std::span<const Kind> kinds;
    SheetSpace space;
};

// A sheet being filled, and how many of each kind it holds.
struct SheetFill {
    CutTree tree;
    std::vector<int> used;

    explicit SheetFill(const Group& group) : tree(group.space.usable), used(group.kinds.size(), 0) {}

    void Reset()
    {
        tree.Reset();
        std::fill(used.begin(), used.end(), 0);
    }

    void Place(int n, const Lie& lie, int kind, bool crosscutFirst, double kerf)
    {
        tree.Place(n, lie, kind, crosscutFirst, kerf);
        ++used[static_cast<std::size_t>(kind)];
    }
};

// The orders parts are filled in: the largest first by each measure.
enum class Order { Area, Length, Width, Perimeter, LongerSide, ShorterSide };
inline constexpr std::array kOrders{Order::Area,      Order::Length,     Order::Width,
                                    Order::Perimeter, Order::LongerSide, Order::ShorterSide};

// A part's size by the order's measure, then by another for equals.
std::array<double, 2> SizeBy(Order order, const Piece& piece);

// The kinds, the largest first by the order's measure (of equals, the first).
std::vector<int> Sorted(std::span<const Kind> kinds, Order order);

// Which free piece a part goes into.
enum class Fit { BestArea, BestShortSide, BestLongSide };
inline constexpr std::array kFits{Fit::BestArea, Fit::BestShortSide, Fit::BestLongSide};

// Which way the rest of a free piece is divided once a part is in it.
enum class Split { ShorterLeftover, LongerLeftover, MinimizeArea, MaximizeArea, ShorterAxis, LongerAxis };
inline constexpr std::array kSplits{Split::ShorterLeftover, Split::LongerLeftover, Split::MinimizeArea,
                                    Split::MaximizeArea,    Split::ShorterAxis,    Split::LongerAxis};

struct Rule {
    Fit fit;
    Split split;
};

// How well a part lying `lie` fits the free piece r: the lower the better.
inline std::array<double, 2> Score(Fit fit, const Rect& r, const Lie& lie)
{
    const double a = r.across - lie.across, b = r.along - lie.along;
    switch (fit) {
    case Fit::BestArea: return {r.across * r.along - lie.across * lie.along, std::min(a, b)};
    case Fit::BestShortSide: return {std::min(a, b), std::max(a, b)};
    case Fit::BestLongSide: return {std::max(a, b), std::min(a, b)};
    }
    return {0, 0};
}

// Whether the part's piece is crosscut before it is ripped.
bool CrosscutFirst(Split split, const Rect& r, const Lie& lie);

// A free piece for a part, and how it lies there.
struct Spot {
    int piece = -1;  // none yet
    Lie lie;
    std::array<double, 2> score{};
};

// Makes `best` the free piece of the tree that the fit likes best for a part
// of the piece's size (either way it may lie), if it likes it better than
// `best`; says whether it did. Adds the free pieces looked at to `looked`.
bool FindSpot(const CutTree& tree, const Piece& piece, const SheetSpace& space, Fit fit, Spot& best,
              std::int64_t& looked);

// Fills the free pieces of a sheet with what is `left` of each kind (less
// what the sheet already holds), kind by kind in `order`, as many of each
// as fit, each into the free piece the rule likes best. Returns the work
// done: the free pieces looked at.
std::int64_t FillFree(SheetFill& fill, const Group& group, std::span<const int> order, std::span<const int> left,
                      Rule rule);

}  // namespace cutting::detail
