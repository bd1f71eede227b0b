#include "reporter/core/stripfill.h"

#include <algorithm>
#include <vector>

namespace cutting::detail {

namespace {

// How many strip widths a sheet's strip is chosen from (the widest parts'
// widths), and how many kinds a slot looks at to set beside its part.
constexpr std::size_t kStripWidths = 16;
constexpr std::size_t kBesideLooked = 48;

// A way a kind may lie, by its extent along the strips' first cuts (a) and
// along the strips (b).
struct Oriented {
    int kind;
    Lie lie;
    double a, b;
};

std::vector<Oriented> Orientations(const Group& group, std::span<const int> avail, bool ripsFirst)
{
    std::vector<Oriented> out;
    for (std::size_t k = 0; k < group.kinds.size(); ++k) {
        if (avail[k] <= 0)
            continue;
        for (int way = 0; way < Ways(group.space, group.kinds[k]); ++way) {
            const Lie lie = Lying(group.kinds[k], way == 1);
            out.push_back({static_cast<int>(k), lie, ripsFirst ? lie.across : lie.along,
                           ripsFirst ? lie.along : lie.across});
        }
    }
    // Widest first, then longest: a strip starts with the part that sets its width.
    std::stable_sort(out.begin(), out.end(),
                     [](const Oriented& x, const Oriented& y) { return x.a != y.a ? x.a > y.a : x.b > y.b; });
    return out;
}

struct Slot {
    std::vector<const Oriented*> parts;
    double b = 0;
};

// A strip `t` wide and `length` long: slots of parts side by side, the
// widest that fit first. Gives the parts per slot and returns the area used.
double PlanStrip(double t, double length, double kerf, const std::vector<Oriented>& kinds, std::vector<int> avail,
                 std::vector<Slot>& slots)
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
                       across + (slot.parts.empty() ? 0 : kerf) + q.a <= t + kEps) {
                    across += (slot.parts.empty() ? 0 : kerf) + q.a;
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
                if (++looked > kBesideLooked || across + kerf + kinds.back().a > t + kEps)
                    break;
                add(q);
            }
            if (slot.parts.empty())
                break;
            along += o.b + kerf;
            slots.push_back(std::move(slot));
        }
    }
    return area;
}

}  // namespace

std::int64_t FillInStrips(SheetFill& fill, const Group& group, std::span<const int> left, bool ripsFirst, Rule rule,
                          std::span<const int> order)
{
    std::int64_t work = 0;
    const double kerf = group.space.kerf;
    const auto extentA = [&](int n) {
        const Rect& r = fill.tree.At(n).r;
        return ripsFirst ? r.across : r.along;
    };
    const auto extentB = [&](int n) {
        const Rect& r = fill.tree.At(n).r;
        return ripsFirst ? r.along : r.across;
    };
    std::vector<int> avail(group.kinds.size());
    int rest = 0;  // the free piece beyond the strips cut so far
    while (rest >= 0) {
        for (std::size_t k = 0; k < group.kinds.size(); ++k)
            avail[k] = left[k] - fill.used[k];
        const std::vector<Oriented> kinds = Orientations(group, avail, ripsFirst);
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
            work += static_cast<std::int64_t>(kinds.size());
            const double area = PlanStrip(o.a, extentB(rest), kerf, kinds, avail, slots);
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
        int strip = rest;
        rest = -1;
        if (extentA(strip) - bestT > kEps) {
            const int sheet = strip;
            strip = fill.tree.Divide(sheet, ripsFirst, bestT, kerf);
            rest = fill.tree.At(sheet).farChild;
        }
        int region = strip;
        for (const Slot& slot : bestSlots) {
            int slotNode = region;
            region = -1;
            if (extentB(slotNode) - slot.b > kEps) {
                const int parent = slotNode;
                slotNode = fill.tree.Divide(parent, !ripsFirst, slot.b, kerf);
                region = fill.tree.At(parent).farChild;
            }
            int beside = slotNode;
            for (const Oriented* q : slot.parts) {
                int piece = beside;
                beside = -1;
                if (extentA(piece) - q->a > kEps) {
                    const int parent = piece;
                    piece = fill.tree.Divide(parent, ripsFirst, q->a, kerf);
                    beside = fill.tree.At(parent).farChild;
                }
                fill.Place(piece, q->lie, q->kind, true, kerf);
            }
            if (region < 0)
                break;
        }
    }
    return work + FillFree(fill, group, order, left, rule);
}

}  // namespace cutting::detail
