#include "reporter/core/sheetlayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

#include "reporter/core/layoutkinds.h"

namespace cutting {

using namespace detail;

namespace {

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

    // Takes node n off the free list (where it is), to be divided or filled.
    void Claim(int n)
    {
        const auto it = std::find(free.begin(), free.end(), n);
        if (it != free.end())
            free.erase(it);
    }

    // Makes node n (taken) a part of the kind, the whole of it.
    void MakePart(int n, int kind, bool turned)
    {
        Node& part = nodes[static_cast<std::size_t>(n)];
        part.what = Node::What::Part;
        part.kind = kind;
        part.turned = turned;
        area += part.r.across * part.r.along;
        ++used[static_cast<std::size_t>(kind)];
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
    const bool turned = (stock.mayTurn || p.mayTurn) && p.length <= usable.across + kEps && p.width <= usable.along + kEps;
    return straight || turned;
}

// Which fills a sheet chooses from: part by part into the free pieces, in
// strips as a panel saw cuts, or both.
enum class Fills { Pieces, Strips, Both };

class SheetPacker {
public:
    SheetPacker(const std::vector<Kind>& kinds, const SheetStock& stock) : kinds_(kinds), stock_(stock)
    {
        kerf_ = UsableKerf(stock.kerf);
        usable_ = UsableArea(stock);
        for (Order order : kOrders)
            orders_.push_back(Sorted(order));
    }

    Layout Run(std::vector<std::size_t> unplaced, Fills fills) const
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
        std::vector<std::vector<int>> orders = orders_;
        while (remaining > 0) {
            // Kinds all laid out drop out of the orders.
            for (std::vector<int>& order : orders)
                std::erase_if(order, [&](int k) { return left[static_cast<std::size_t>(k)] == 0; });
            const SheetFill fill = BestFill(left, fills, orders);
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
    bool MayTurn(const Kind& kind) const { return stock_.mayTurn || kind.mayTurn; }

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
        FillFree(fill, order, left, rule);
        return fill;
    }

    // Fills the free pieces of a sheet with what is left of each kind.
    void FillFree(SheetFill& fill, const std::vector<int>& order, const std::vector<int>& left, Rule rule) const
    {
        for (int k : order) {
            if (fill.free.empty())
                return;
            const Kind& kind = kinds_[static_cast<std::size_t>(k)];
            for (int n = left[static_cast<std::size_t>(k)] - fill.used[static_cast<std::size_t>(k)]; n > 0; --n) {
                std::size_t bestSlot = SIZE_MAX;
                bool bestTurned = false;
                std::array<double, 2> best{};
                for (std::size_t s = 0; s < fill.free.size(); ++s) {
                    const Rect& r = fill.nodes[static_cast<std::size_t>(fill.free[s])].r;
                    for (bool turned : {false, true}) {
                        if (turned && !MayTurn(kind))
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
    }

    // ---- Strips, as a panel saw cuts a sheet ----
    //
    // The first cuts divide the sheet into strips right across it (rips, or
    // crosscuts when `ripsFirst` is false); each strip as wide as its widest
    // part. The second divide a strip into slots along it, each as long as
    // its part; the third set parts side by side in a slot, and a fourth
    // trims each to its length. Each strip is chosen to waste the least of
    // itself; then the free pieces left are filled as above.

    // How many strip widths a sheet's strip is chosen from (the widest parts'
    // widths), and how many kinds a slot looks at to set beside its part.
    static constexpr std::size_t kStripWidths = 16;
    static constexpr std::size_t kBesideLooked = 48;

    // A kind's extent along the strips' first cuts (a) and along the strips (b).
    struct Oriented {
        int kind;
        bool turned;
        double a, b;
    };

    std::vector<Oriented> Orientations(const std::vector<int>& left, const SheetFill& fill, bool ripsFirst) const
    {
        std::vector<Oriented> out;
        for (std::size_t k = 0; k < kinds_.size(); ++k) {
            if (left[k] - fill.used[k] <= 0)
                continue;
            for (bool turned : {false, true}) {
                if (turned && !MayTurn(kinds_[k]))
                    break;
                const double across = turned ? kinds_[k].length : kinds_[k].width;
                const double along = turned ? kinds_[k].width : kinds_[k].length;
                out.push_back({static_cast<int>(k), turned, ripsFirst ? across : along, ripsFirst ? along : across});
            }
        }
        // Widest first, then longest: a strip starts with the part that sets its width.
        std::stable_sort(out.begin(), out.end(), [](const Oriented& x, const Oriented& y) {
            return x.a != y.a ? x.a > y.a : x.b > y.b;
        });
        return out;
    }

    // A strip `t` wide and `length` long: slots of parts side by side, the
    // widest that fit first. Returns the parts per slot and the area used.
    struct Slot {
        std::vector<const Oriented*> parts;
        double b = 0;
    };

    double PlanStrip(double t, double length, const std::vector<Oriented>& kinds, std::vector<int> avail,
                     std::vector<Slot>& slots) const
    {
        double area = 0, along = 0;
        for (const Oriented& o : kinds) {
            if (o.a > t + kEps)
                continue;
            while (avail[static_cast<std::size_t>(o.kind)] > 0 && along + o.b <= length + kEps) {
                Slot slot;
                slot.b = o.b;
                double across = 0;
                const auto add = [&](const Oriented& q) {
                    while (avail[static_cast<std::size_t>(q.kind)] > 0 &&
                           across + (slot.parts.empty() ? 0 : kerf_) + q.a <= t + kEps) {
                        across += (slot.parts.empty() ? 0 : kerf_) + q.a;
                        --avail[static_cast<std::size_t>(q.kind)];
                        slot.parts.push_back(&q);
                        area += q.a * q.b;
                    }
                };
                // This kind, then shorter ones beside it: of those, only the
                // first few that are left, so a slot's search stays short.
                add(o);
                std::size_t looked = 0;
                for (const Oriented& q : kinds) {
                    if (&q == &o || q.b > o.b + kEps || avail[static_cast<std::size_t>(q.kind)] == 0)
                        continue;
                    if (++looked > kBesideLooked || across + kerf_ + kinds.back().a > t + kEps)
                        break;
                    add(q);
                }
                if (slot.parts.empty())
                    break;
                along += o.b + kerf_;
                slots.push_back(std::move(slot));
            }
        }
        return area;
    }

    SheetFill FillInStrips(const std::vector<int>& left, bool ripsFirst, Rule rule, const std::vector<int>& order) const
    {
        SheetFill fill = Empty();
        int rest = 0;  // the free piece beyond the strips cut so far
        const auto extentA = [&](int n) {
            const Rect& r = fill.nodes[static_cast<std::size_t>(n)].r;
            return ripsFirst ? r.across : r.along;
        };
        const auto extentB = [&](int n) {
            const Rect& r = fill.nodes[static_cast<std::size_t>(n)].r;
            return ripsFirst ? r.along : r.across;
        };
        while (rest >= 0) {
            const std::vector<Oriented> kinds = Orientations(left, fill, ripsFirst);
            std::vector<int> avail(kinds_.size());
            for (std::size_t k = 0; k < kinds_.size(); ++k)
                avail[k] = left[k] - fill.used[k];
            // The strip that wastes the least of itself.
            double bestRatio = -1, bestT = 0;
            std::vector<Slot> bestSlots;
            double lastT = -1;
            std::size_t widths = 0;
            for (const Oriented& o : kinds) {
                if (o.a > extentA(rest) + kEps || o.a == lastT)
                    continue;
                if (++widths > kStripWidths)
                    break;
                lastT = o.a;
                std::vector<Slot> slots;
                const double area = PlanStrip(o.a, extentB(rest), kinds, avail, slots);
                const double ratio = area / (o.a * extentB(rest));
                if (ratio > bestRatio + kEps) {
                    bestRatio = ratio;
                    bestT = o.a;
                    bestSlots = std::move(slots);
                }
            }
            if (bestSlots.empty())
                break;
            // Cut the strip off and its slots out of it; what each cut leaves
            // beyond it stays free.
            fill.Claim(rest);
            int strip = rest;
            rest = -1;
            if (extentA(strip) - bestT > kEps) {
                const int sheet = strip;
                strip = fill.Divide(sheet, ripsFirst, bestT, kerf_);
                rest = fill.nodes[static_cast<std::size_t>(sheet)].farChild;
            }
            int region = strip;
            for (const Slot& slot : bestSlots) {
                fill.Claim(region);
                int slotNode = region;
                region = -1;
                if (extentB(slotNode) - slot.b > kEps) {
                    const int parent = slotNode;
                    slotNode = fill.Divide(parent, !ripsFirst, slot.b, kerf_);
                    region = fill.nodes[static_cast<std::size_t>(parent)].farChild;
                }
                int beside = slotNode;
                for (const Oriented* q : slot.parts) {
                    fill.Claim(beside);
                    int piece = beside;
                    beside = -1;
                    if (extentA(piece) - q->a > kEps) {
                        const int parent = piece;
                        piece = fill.Divide(parent, ripsFirst, q->a, kerf_);
                        beside = fill.nodes[static_cast<std::size_t>(parent)].farChild;
                    }
                    if (extentB(piece) - q->b > kEps)
                        piece = fill.Divide(piece, !ripsFirst, q->b, kerf_);
                    fill.MakePart(piece, q->kind, q->turned);
                }
                if (region < 0)
                    break;
            }
        }
        FillFree(fill, order, left, rule);
        return fill;
    }

    // The fill that puts the most area on the sheet, then makes the fewest
    // cuts; the first of equals, so the choice never depends on chance.
    SheetFill BestFill(const std::vector<int>& left, Fills fills, const std::vector<std::vector<int>>& orders) const
    {
        SheetFill best;
        bool have = false;
        const auto consider = [&](SheetFill&& fill) {
            if (!have || fill.area > best.area + kEps ||
                (std::abs(fill.area - best.area) <= kEps && fill.cuts < best.cuts)) {
                best = std::move(fill);
                have = true;
            }
        };
        if (fills != Fills::Strips)
            for (const std::vector<int>& order : orders)
                for (Fit fit : kFits)
                    for (Split split : kSplits)
                        consider(FillInOrder(order, left, Rule{fit, split}));
        if (fills != Fills::Pieces)
            for (bool ripsFirst : {true, false})
                for (Fit fit : kFits)
                    consider(FillInStrips(left, ripsFirst, Rule{fit, Split::ShorterLeftover}, orders[0]));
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

// A job's parts are laid out a chunk at a time, so that a sheet's search
// looks at no more than this many parts, and of so many sizes, however large
// the job: a kitchen is laid out whole, a large job in time that grows with
// its parts.
constexpr std::size_t kChunk = 600;
constexpr std::size_t kChunkSizes = 150;
constexpr std::size_t kCarried = 3;

double PartsArea(const Plan& plan)
{
    double area = 0;
    for (const Placed& p : plan.parts)
        area += p.at.across * p.at.along;
    return area;
}

std::size_t Cuts(const Layout& layout)
{
    std::size_t cuts = 0;
    for (const Plan& plan : layout.plans)
        cuts += plan.cuts.size();
    return cuts;
}

bool Better(const Layout& a, const Layout& b)
{
    if (a.plans.size() != b.plans.size())
        return a.plans.size() < b.plans.size();
    if (a.plans.empty())
        return false;
    const double lastA = PartsArea(a.plans.back()), lastB = PartsArea(b.plans.back());
    if (std::abs(lastA - lastB) > kEps)
        return lastA < lastB;
    return Cuts(a) < Cuts(b);
}

// The layout of each family of fills, the best kept.
Layout BestOfFamilies(std::span<const Piece> pieces, const SheetStock& stock, const std::stop_token& stop)
{
    Kinds kinds = GroupBySize(pieces, [&](const Piece& p) { return FitsSheet(p, stock); });
    const SheetPacker packer(kinds.kinds, stock);
    // Filling each sheet as full as it will go is not always the fewest
    // sheets in all: of the layouts each family of fills makes, the one with
    // the fewest sheets, then the emptiest last sheet, then the fewest cuts.
    Layout best;
    bool have = false;
    for (Fills fills : {Fills::Pieces, Fills::Both, Fills::Strips}) {
        if (have && stop.stop_requested())
            break;
        Layout layout = packer.Run(kinds.unplaced, fills);
        if (!have || Better(layout, best)) {
            best = std::move(layout);
            have = true;
        }
    }
    return best;
}

// How many of the last, least full sheets are laid out again on their own.
constexpr std::size_t kRepacked = 4;

Layout LayOutWhole(std::span<const Piece> pieces, const SheetStock& stock, const std::stop_token& stop)
{
    Layout layout = BestOfFamilies(pieces, stock, stop);
    // The last sheets' parts alone may go on fewer sheets than the fills
    // that left them there made of them.
    for (std::size_t k = 2; k <= kRepacked && k <= layout.plans.size() && !stop.stop_requested(); ++k) {
        std::vector<std::size_t> ids;
        std::vector<Piece> parts;
        for (std::size_t n = layout.plans.size() - k; n < layout.plans.size(); ++n)
            for (const Placed& p : layout.plans[n].parts) {
                ids.push_back(p.piece);
                parts.push_back(pieces[p.piece]);
            }
        Layout again = BestOfFamilies(parts, stock, stop);
        if (again.plans.size() >= k)
            continue;
        layout.plans.resize(layout.plans.size() - k);
        for (Plan& plan : again.plans) {
            for (Placed& p : plan.parts)
                p.piece = ids[p.piece];
            layout.plans.push_back(std::move(plan));
        }
        k = 1;  // the sheets are fewer: try again from the last two
    }
    return layout;
}

}  // namespace

Layout LayOutSheets(std::span<const Piece> pieces, const SheetStock& stock, std::stop_token stop)
{
    std::set<std::pair<double, double>> sizes;
    for (const Piece& p : pieces)
        sizes.emplace(p.width, p.length);
    const std::size_t chunks =
        std::max((pieces.size() + kChunk - 1) / kChunk, (sizes.size() + kChunkSizes - 1) / kChunkSizes);
    if (chunks <= 1)
        return LayOutWhole(pieces, stock, stop);
    // Each chunk takes every so many of the parts by size, so that each holds
    // the whole job's mix of large and small; the last sheets of a chunk, the
    // least full, are laid out again with the next chunk.
    std::vector<std::size_t> bySize(pieces.size());
    std::iota(bySize.begin(), bySize.end(), std::size_t{0});
    std::stable_sort(bySize.begin(), bySize.end(), [&](std::size_t a, std::size_t b) {
        return pieces[a].width * pieces[a].length > pieces[b].width * pieces[b].length;
    });
    std::vector<std::vector<std::size_t>> dealt(chunks);
    for (std::size_t r = 0; r < bySize.size(); ++r)
        dealt[r % chunks].push_back(bySize[r]);
    Layout layout;
    std::vector<std::size_t> carried;
    for (std::size_t c = 0; c < chunks && !stop.stop_requested(); ++c) {
        std::vector<std::size_t> chunk = std::move(carried);
        carried.clear();
        chunk.insert(chunk.end(), dealt[c].begin(), dealt[c].end());
        std::sort(chunk.begin(), chunk.end());
        std::vector<Piece> chunkPieces;
        chunkPieces.reserve(chunk.size());
        for (std::size_t i : chunk)
            chunkPieces.push_back(pieces[i]);
        Layout part = LayOutWhole(chunkPieces, stock, stop);
        for (std::size_t i : part.unplaced)
            layout.unplaced.push_back(chunk[i]);
        const bool more = c + 1 < chunks;
        for (std::size_t k = 0; more && k < kCarried && !part.plans.empty(); ++k) {
            for (const Placed& p : part.plans.back().parts)
                carried.push_back(chunk[p.piece]);
            part.plans.pop_back();
        }
        std::sort(carried.begin(), carried.end());
        for (Plan& plan : part.plans) {
            for (Placed& p : plan.parts)
                p.piece = chunk[p.piece];
            layout.plans.push_back(std::move(plan));
        }
    }
    std::sort(layout.unplaced.begin(), layout.unplaced.end());
    return layout;
}

}  // namespace cutting
