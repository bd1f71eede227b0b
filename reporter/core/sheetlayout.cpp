#include "reporter/core/sheetlayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>

namespace cutting {

namespace {

// Sizes typed as decimals (a kerf of 0.1) are not exact in binary: a part
// that fits to within this is taken to fit.
constexpr double kEps = 1e-9;

bool Positive(double v) { return std::isfinite(v) && v > kEps; }

// ---- Pieces of one size -----------------------------------------------------

// Pieces of equal sizes are laid out as one kind with a count: the search
// looks at each size once however many parts share it.
struct Kind {
    double width = 0;
    double length = 0;
    std::vector<std::size_t> pieces;  // input order
};

struct Kinds {
    std::vector<Kind> kinds;
    std::vector<std::size_t> unplaced;
};

// Equal sizes become one kind, in the order of their first piece; pieces
// that `fits` refuses (and sizes not above 0) are unplaced.
template <class Fits>
Kinds GroupBySize(std::span<const Piece> pieces, Fits fits)
{
    Kinds out;
    std::map<std::pair<double, double>, std::size_t> index;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (!Positive(p.width) || !Positive(p.length) || !fits(p)) {
            out.unplaced.push_back(i);
            continue;
        }
        const auto [it, added] = index.try_emplace({p.width, p.length}, out.kinds.size());
        if (added)
            out.kinds.push_back(Kind{p.width, p.length, {}});
        out.kinds[it->second].pieces.push_back(i);
    }
    return out;
}

// ---- A sheet as a tree of cuts ----------------------------------------------

// Each node is a piece of the sheet: still free, a part, or divided by one cut
// into the piece on the origin side (near) and the one beyond the kerf (far).
struct Node {
    enum class What { Free, Part, Cut } what = What::Free;
    Rect r;
    bool rip = false;
    int nearChild = -1;
    int farChild = -1;  // -1: nothing left beyond the kerf
    int kind = -1;
    bool turned = false;
};

struct SheetFill {
    std::vector<Node> nodes;
    std::vector<int> free;  // free nodes, in the order they were made
    double area = 0;
    int cuts = 0;
    std::vector<int> used;  // per kind

    // Divides node n `size` from its origin, across (a rip) or along; the
    // near piece is returned, the far one (if any is left) becomes free.
    int Divide(int n, bool rip, double size, double kerf)
    {
        const Rect r = nodes[static_cast<std::size_t>(n)].r;
        Rect nearRect = r, farRect = r;
        if (rip) {
            nearRect.across = size;
            farRect.x = r.x + size + kerf;
            farRect.across = r.x + r.across - farRect.x;
        } else {
            nearRect.along = size;
            farRect.y = r.y + size + kerf;
            farRect.along = r.y + r.along - farRect.y;
        }
        const int nearIndex = static_cast<int>(nodes.size());
        nodes.push_back(Node{Node::What::Free, nearRect});
        int farIndex = -1;
        if (Positive(farRect.across) && Positive(farRect.along)) {
            farIndex = static_cast<int>(nodes.size());
            nodes.push_back(Node{Node::What::Free, farRect});
            free.push_back(farIndex);
        }
        Node& parent = nodes[static_cast<std::size_t>(n)];
        parent.what = Node::What::Cut;
        parent.rip = rip;
        parent.nearChild = nearIndex;
        parent.farChild = farIndex;
        ++cuts;
        return nearIndex;
    }

    // Puts a part of `across` x `along` in the free node at free[slot], in
    // its origin corner; `crosscutFirst` leaves the piece beyond it along the
    // length whole across the node's width, otherwise the piece beside it
    // whole along the node's length.
    void Place(std::size_t slot, double across, double along, bool crosscutFirst, int kind, bool turned,
               double kerf)
    {
        int n = free[slot];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(slot));
        const Rect r = nodes[static_cast<std::size_t>(n)].r;
        const bool ripNeeded = r.across - across > kEps;
        const bool crosscutNeeded = r.along - along > kEps;
        if (crosscutFirst) {
            if (crosscutNeeded)
                n = Divide(n, false, along, kerf);
            if (ripNeeded)
                n = Divide(n, true, across, kerf);
        } else {
            if (ripNeeded)
                n = Divide(n, true, across, kerf);
            if (crosscutNeeded)
                n = Divide(n, false, along, kerf);
        }
        Node& part = nodes[static_cast<std::size_t>(n)];
        part.what = Node::What::Part;
        part.r.across = across;
        part.r.along = along;
        part.kind = kind;
        part.turned = turned;
        area += across * along;
        ++used[static_cast<std::size_t>(kind)];
    }
};

// ---- How a sheet is filled ----------------------------------------------------

enum class Order { Area, Length, Width, Perimeter, LongerSide, ShorterSide };
constexpr std::array kOrders{Order::Area, Order::Length, Order::Width, Order::Perimeter, Order::LongerSide,
                             Order::ShorterSide};

// Which free piece of the sheet a part goes into.
enum class Fit { BestArea, BestShortSide, BestLongSide };
constexpr std::array kFits{Fit::BestArea, Fit::BestShortSide, Fit::BestLongSide};

// Which way the rest of a free piece is divided once a part is in it.
enum class Split { ShorterLeftover, LongerLeftover, MinimizeArea, MaximizeArea, ShorterAxis, LongerAxis };
constexpr std::array kSplits{Split::ShorterLeftover, Split::LongerLeftover, Split::MinimizeArea,
                             Split::MaximizeArea,    Split::ShorterAxis,    Split::LongerAxis};

struct Rule {
    Fit fit;
    Split split;
};

bool CrosscutFirst(Split split, const Rect& r, double across, double along)
{
    const double acrossLeft = r.across - across, alongLeft = r.along - along;
    switch (split) {
    case Split::ShorterLeftover: return acrossLeft <= alongLeft;
    case Split::LongerLeftover: return acrossLeft > alongLeft;
    case Split::MinimizeArea: return across * alongLeft > acrossLeft * along;
    case Split::MaximizeArea: return across * alongLeft <= acrossLeft * along;
    case Split::ShorterAxis: return r.across <= r.along;
    case Split::LongerAxis: return r.across > r.along;
    }
    return true;
}

std::array<double, 2> Score(Fit fit, const Rect& r, double across, double along)
{
    const double a = r.across - across, b = r.along - along;
    switch (fit) {
    case Fit::BestArea: return {r.across * r.along - across * along, std::min(a, b)};
    case Fit::BestShortSide: return {std::min(a, b), std::max(a, b)};
    case Fit::BestLongSide: return {std::max(a, b), std::min(a, b)};
    }
    return {0, 0};
}

// The sheet less its trim on every edge.
Rect UsableArea(const SheetStock& stock)
{
    return Rect{stock.trim, stock.trim, stock.width - 2 * stock.trim, stock.length - 2 * stock.trim};
}

bool FitsSheet(const Piece& p, const SheetStock& stock)
{
    const Rect usable = UsableArea(stock);
    if (!std::isfinite(stock.trim) || stock.trim < 0 || !Positive(usable.across) || !Positive(usable.along))
        return false;
    const bool straight = p.width <= usable.across + kEps && p.length <= usable.along + kEps;
    const bool turned = stock.mayTurn && p.length <= usable.across + kEps && p.width <= usable.along + kEps;
    return straight || turned;
}

class SheetPacker {
public:
    SheetPacker(const std::vector<Kind>& kinds, const SheetStock& stock) : kinds_(kinds), stock_(stock)
    {
        kerf_ = std::isfinite(stock.kerf) ? std::max(stock.kerf, 0.0) : 0.0;
        usable_ = UsableArea(stock);
        for (Order order : kOrders)
            orders_.push_back(Sorted(order));
    }

    Layout Run(std::vector<std::size_t> unplaced) const
    {
        Layout layout;
        layout.unplaced = std::move(unplaced);
        std::vector<int> left(kinds_.size());
        std::size_t remaining = 0;
        for (std::size_t k = 0; k < kinds_.size(); ++k) {
            left[k] = static_cast<int>(kinds_[k].pieces.size());
            remaining += kinds_[k].pieces.size();
        }
        std::vector<std::size_t> next(kinds_.size(), 0);
        while (remaining > 0) {
            const SheetFill fill = BestFill(left);
            std::size_t placed = 0;
            for (std::size_t k = 0; k < kinds_.size(); ++k) {
                left[k] -= fill.used[k];
                placed += static_cast<std::size_t>(fill.used[k]);
            }
            if (placed == 0)
                break;  // cannot happen: every kind fits an empty sheet
            remaining -= placed;
            layout.plans.push_back(ToPlan(fill, next));
        }
        return layout;
    }

private:
    std::vector<int> Sorted(Order order) const
    {
        std::vector<int> idx(kinds_.size());
        std::iota(idx.begin(), idx.end(), 0);
        const auto key = [&](int i) -> std::array<double, 2> {
            const Kind& k = kinds_[static_cast<std::size_t>(i)];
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

    SheetFill Empty() const
    {
        SheetFill fill;
        fill.nodes.push_back(Node{Node::What::Free, usable_});
        fill.free.push_back(0);
        fill.used.assign(kinds_.size(), 0);
        return fill;
    }

    // One sheet filled in `order`: each kind in turn, as many as fit, each
    // into the free piece the rule likes best.
    SheetFill FillInOrder(const std::vector<int>& order, const std::vector<int>& left, Rule rule) const
    {
        SheetFill fill = Empty();
        for (int k : order) {
            const Kind& kind = kinds_[static_cast<std::size_t>(k)];
            for (int n = left[static_cast<std::size_t>(k)]; n > 0; --n) {
                std::size_t bestSlot = SIZE_MAX;
                bool bestTurned = false;
                std::array<double, 2> best{};
                for (std::size_t s = 0; s < fill.free.size(); ++s) {
                    const Rect& r = fill.nodes[static_cast<std::size_t>(fill.free[s])].r;
                    for (bool turned : {false, true}) {
                        if (turned && !stock_.mayTurn)
                            break;
                        const double across = turned ? kind.length : kind.width;
                        const double along = turned ? kind.width : kind.length;
                        if (across > r.across + kEps || along > r.along + kEps)
                            continue;
                        const auto score = Score(rule.fit, r, across, along);
                        if (bestSlot == SIZE_MAX || score < best) {
                            best = score;
                            bestSlot = s;
                            bestTurned = turned;
                        }
                    }
                }
                if (bestSlot == SIZE_MAX)
                    break;  // the free pieces only shrink: no more of this kind fits
                const Rect r = fill.nodes[static_cast<std::size_t>(fill.free[bestSlot])].r;
                const double across = bestTurned ? kind.length : kind.width;
                const double along = bestTurned ? kind.width : kind.length;
                fill.Place(bestSlot, across, along, CrosscutFirst(rule.split, r, across, along), k, bestTurned,
                           kerf_);
            }
        }
        return fill;
    }

    // The fill that puts the most area on the sheet, then makes the fewest
    // cuts; the first of equals, so the choice never depends on chance.
    SheetFill BestFill(const std::vector<int>& left) const
    {
        SheetFill best;
        bool have = false;
        for (const std::vector<int>& order : orders_)
            for (Fit fit : kFits)
                for (Split split : kSplits) {
                    SheetFill fill = FillInOrder(order, left, Rule{fit, split});
                    if (!have || fill.area > best.area + kEps ||
                        (std::abs(fill.area - best.area) <= kEps && fill.cuts < best.cuts)) {
                        best = std::move(fill);
                        have = true;
                    }
                }
        return best;
    }

    Plan ToPlan(const SheetFill& fill, std::vector<std::size_t>& next) const
    {
        Plan plan;
        Emit(fill, 0, next, plan);
        return plan;
    }

    // Saw order: a piece is cut before the pieces it is cut into.
    void Emit(const SheetFill& fill, int n, std::vector<std::size_t>& next, Plan& plan) const
    {
        const Node& node = fill.nodes[static_cast<std::size_t>(n)];
        switch (node.what) {
        case Node::What::Free:
            plan.offcuts.push_back(node.r);
            break;
        case Node::What::Part: {
            const Kind& kind = kinds_[static_cast<std::size_t>(node.kind)];
            const std::size_t piece = kind.pieces[next[static_cast<std::size_t>(node.kind)]++];
            plan.parts.push_back(Placed{piece, node.r, node.turned});
            break;
        }
        case Node::What::Cut: {
            const Rect& nearRect = fill.nodes[static_cast<std::size_t>(node.nearChild)].r;
            if (node.rip)
                plan.cuts.push_back(Cut{true, nearRect.x + nearRect.across, node.r.y, node.r.y + node.r.along});
            else
                plan.cuts.push_back(Cut{false, nearRect.y + nearRect.along, node.r.x, node.r.x + node.r.across});
            Emit(fill, node.nearChild, next, plan);
            if (node.farChild >= 0)
                Emit(fill, node.farChild, next, plan);
            break;
        }
        }
    }

    const std::vector<Kind>& kinds_;
    SheetStock stock_;
    double kerf_ = 0;
    Rect usable_;
    std::vector<std::vector<int>> orders_;
};

}  // namespace

Layout LayOutSheets(std::span<const Piece> pieces, const SheetStock& stock)
{
    Kinds kinds = GroupBySize(pieces, [&](const Piece& p) { return FitsSheet(p, stock); });
    return SheetPacker(kinds.kinds, stock).Run(std::move(kinds.unplaced));
}

Layout LayOutBoards(std::span<const Piece> pieces, const BoardStock& stock)
{
    Layout layout;
    const double kerf = std::isfinite(stock.kerf) ? std::max(stock.kerf, 0.0) : 0.0;
    const bool usable = Positive(stock.width) && Positive(stock.length);
    Kinds kinds = GroupBySize(pieces, [&](const Piece& p) {
        return usable && p.width <= stock.width + kEps && p.length <= stock.length + kEps;
    });
    layout.unplaced = std::move(kinds.unplaced);

    // First fit decreasing: the longest parts first, each on the first board
    // with room for it.
    std::vector<std::size_t> order;
    for (const Kind& k : kinds.kinds)
        order.insert(order.end(), k.pieces.begin(), k.pieces.end());
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pieces[a].length > pieces[b].length; });
    std::vector<std::vector<std::size_t>> boards;
    std::vector<double> used;  // length taken, with a kerf after every part but the last
    for (std::size_t i : order) {
        const double l = pieces[i].length;
        std::size_t b = 0;
        while (b < boards.size() && used[b] + kerf + l > stock.length + kEps)
            ++b;
        if (b == boards.size()) {
            boards.emplace_back();
            used.push_back(-kerf);
        }
        boards[b].push_back(i);
        used[b] += kerf + l;
    }
    for (const std::vector<std::size_t>& board : boards) {
        Plan plan;
        double y = 0;
        for (std::size_t i : board) {
            plan.parts.push_back(Placed{i, Rect{0, y, pieces[i].width, pieces[i].length}, false});
            y += pieces[i].length;
            if (stock.length - y > kEps)
                plan.cuts.push_back(Cut{false, y, 0, stock.width});
            y += kerf;
        }
        if (Positive(stock.length - y))
            plan.offcuts.push_back(Rect{0, y, stock.width, stock.length - y});
        layout.plans.push_back(std::move(plan));
    }
    return layout;
}

}  // namespace cutting
