#include "reporter/core/ruinrecreate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace cutting::detail {

namespace {

// A small generator of its own, so that the same seed gives the same search
// with any standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // 0 to n - 1.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }
    // At least 0 and less than 1.
    double Fraction() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

// Late acceptance: a step is kept if what it leaves off weighs no more than
// before it, or than this many steps ago.
constexpr std::size_t kHistory = 50;
// What a step costs beside the free pieces it looks at, in the same work.
constexpr std::int64_t kStepWork = 100;
// How much more a kind weighs in what is left off for each step that leaves
// a part of it off: the parts hardest to place come to count the most.
constexpr double kWeightGain = 0.002;

// The goal is one sheet fewer than the best found: parts that the sheets
// kept to do not hold are left off. Each step takes some parts off (ruin)
// and puts back every part left off where it fits best (recreate); it is
// kept if the area left off, each part weighted, is no more than late
// acceptance allows. Once none is left off, the goal is a sheet fewer again.
class Search {
public:
    Search(const Group& group, Effort& effort) : group_(group), effort_(effort), random_(0x5EED)
    {
        for (const Kind& k : group.kinds)
            area_.push_back(k.width * k.length);
        weight_.assign(area_.size(), 1.0);
    }

    Sheets Run(Sheets start, std::size_t bound)
    {
        best_ = std::move(start);
        FullestFirst(best_);
        lastArea_ = best_.back().Area();
        Restart();
        for (std::size_t step = 0; best_.size() > bound && !effort_.Exhausted(); ++step) {
            effort_.Spend(kStepWork);
            savedUnplaced_ = unplaced_;
            const double unplacedArea = unplacedArea_;
            const double cost = Cost();
            Ruin();
            Recreate();
            if (unplaced_.empty()) {
                touched_.clear();
                Found(sheets_);
                continue;
            }
            for (int kind : unplaced_)
                weight_[static_cast<std::size_t>(kind)] += kWeightGain;
            double& late = history_[step % kHistory];
            const double now = Cost();
            if (now <= cost + kEps || now <= late + kEps) {
                late = now;
            } else {
                for (std::size_t i : touched_)
                    std::swap(sheets_[i], saved_[i]);
                std::swap(unplaced_, savedUnplaced_);
                unplacedArea_ = unplacedArea;
                late = cost;
            }
            touched_.clear();
            // What is left off, on a sheet of its own, may make a last sheet
            // emptier than the best's (or fill a sheet left empty).
            if (std::min(unplacedArea_, LeastArea(sheets_)) < lastArea_ - kEps) {
                std::optional<CutTree> last = OneSheet(unplaced_);
                if (last) {
                    Sheets found = sheets_;
                    found.push_back(std::move(*last));
                    Found(std::move(found));
                }
            }
        }
        return std::move(best_);
    }

private:
    // What is left off, each part weighted.
    double Cost() const
    {
        double cost = 0;
        for (int kind : unplaced_)
            cost += area_[static_cast<std::size_t>(kind)] * weight_[static_cast<std::size_t>(kind)];
        return cost;
    }

    // The search goes on from the best less its emptiest sheet.
    void Restart()
    {
        sheets_ = best_;
        saved_ = best_;
        unplaced_.clear();
        unplacedArea_ = 0;
        const auto emptiest = std::min_element(sheets_.begin(), sheets_.end(),
                                               [](const CutTree& a, const CutTree& b) { return a.Area() < b.Area(); });
        Empty(static_cast<std::size_t>(emptiest - sheets_.begin()));
        sheets_.erase(emptiest);
        saved_.pop_back();
        touched_.clear();
        history_.assign(kHistory, Cost());
    }

    // A layout of every part: the best if it takes fewer sheets, or as many
    // with an emptier last sheet. With fewer, the goal is a sheet fewer still.
    void Found(Sheets sheets)
    {
        std::erase_if(sheets, [](const CutTree& s) { return s.Parts() == 0; });
        FullestFirst(sheets);
        const bool fewer = sheets.size() < best_.size();
        if (!fewer && sheets.back().Area() >= lastArea_ - kEps)
            return;
        best_ = std::move(sheets);
        lastArea_ = best_.back().Area();
        if (fewer)
            Restart();
    }

    // Sheet i, to be changed: kept as it was before the step's first change.
    CutTree& Touch(std::size_t i)
    {
        if (std::find(touched_.begin(), touched_.end(), i) == touched_.end()) {
            touched_.push_back(i);
            saved_[i] = sheets_[i];
            effort_.Spend(sheets_[i].Parts());
        }
        return sheets_[i];
    }

    void TakeOff(std::size_t sheet, int node)
    {
        CutTree& tree = Touch(sheet);
        const int kind = tree.At(node).kind;
        tree.Remove(node);
        unplaced_.push_back(kind);
        unplacedArea_ += area_[static_cast<std::size_t>(kind)];
    }

    void TakeOffUnder(std::size_t sheet, int node)
    {
        parts_.clear();
        sheets_[sheet].PartsUnder(node, parts_);
        for (int n : parts_)
            TakeOff(sheet, n);
    }

    void Empty(std::size_t sheet) { TakeOffUnder(sheet, 0); }

    // A random sheet, the more likely the more room it has: room made there
    // is the more likely to take a part left off.
    std::size_t RoomySheet()
    {
        const double sheetArea = group_.space.usable.across * group_.space.usable.along;
        double total = 0;
        for (const CutTree& s : sheets_)
            total += sheetArea - s.Area();
        double at = total * random_.Fraction();
        for (std::size_t i = 0; i < sheets_.size(); ++i) {
            at -= sheetArea - sheets_[i].Area();
            if (at < 0)
                return i;
        }
        return sheets_.size() - 1;
    }

    // A random part of the sheet; -1 if it is empty.
    int AnyPart(std::size_t sheet)
    {
        const CutTree& tree = sheets_[sheet];
        if (tree.Parts() == 0)
            return -1;
        for (;;) {
            const int n = static_cast<int>(random_.Below(static_cast<std::size_t>(tree.Nodes())));
            if (tree.At(n).what == Node::What::Part)
                return n;
        }
    }

    // Takes parts off: those in one to three pieces of sheets with room (a
    // part's piece, or the piece a few cuts made it from), one to six here
    // and there on sheets with room, or the whole of any sheet.
    void Ruin()
    {
        const std::size_t how = random_.Below(100);
        if (how < 60) {
            for (std::size_t pieces = 1 + random_.Below(3); pieces > 0; --pieces) {
                const std::size_t sheet = RoomySheet();
                int node = AnyPart(sheet);
                if (node < 0)
                    continue;
                for (std::size_t up = random_.Below(4); up > 0 && sheets_[sheet].At(node).parent >= 0; --up)
                    node = sheets_[sheet].At(node).parent;
                TakeOffUnder(sheet, node);
            }
        } else if (how < 95) {
            for (std::size_t parts = 1 + random_.Below(6); parts > 0; --parts) {
                const std::size_t sheet = RoomySheet();
                const int node = AnyPart(sheet);
                if (node >= 0)
                    TakeOff(sheet, node);
            }
        } else {
            Empty(random_.Below(sheets_.size()));
        }
    }

    // The kinds, the largest first by the order's measure.
    void Sort(std::vector<int>& kinds, Order order) const
    {
        std::sort(kinds.begin(), kinds.end(), [&](int a, int b) {
            const auto ka = SizeBy(order, group_.kinds[static_cast<std::size_t>(a)]);
            const auto kb = SizeBy(order, group_.kinds[static_cast<std::size_t>(b)]);
            return ka != kb ? ka > kb : a < b;
        });
    }

    // Puts back every part left off where a rule chosen at random likes it
    // best, in an order chosen at random, now and then one before its turn.
    void Recreate()
    {
        const Order order = kOrders[random_.Below(kOrders.size())];
        const Rule rule{kFits[random_.Below(kFits.size())], kSplits[random_.Below(kSplits.size())]};
        order_.swap(unplaced_);
        Sort(order_, order);
        for (std::size_t i = 1; i < order_.size(); ++i)
            if (random_.Chance(10))
                std::swap(order_[i - 1], order_[i]);
        unplaced_.clear();
        unplacedArea_ = 0;
        for (int kind : order_)
            if (!Insert(sheets_, kind, rule, true)) {
                unplaced_.push_back(kind);
                unplacedArea_ += area_[static_cast<std::size_t>(kind)];
            }
    }

    // Puts a part of the kind into the free piece of `sheets` the rule likes
    // best (the first of equals); false if it fits none. A sheet of the
    // search is touched before it changes.
    bool Insert(Sheets& sheets, int kind, Rule rule, bool touch)
    {
        const Kind& of = group_.kinds[static_cast<std::size_t>(kind)];
        std::size_t bestSheet = 0;
        Spot best;
        std::int64_t looked = static_cast<std::int64_t>(sheets.size());
        for (std::size_t s = 0; s < sheets.size(); ++s)
            if (FindSpot(sheets[s], of, group_.space, rule.fit, best, looked))
                bestSheet = s;
        effort_.Spend(looked);
        if (best.piece < 0)
            return false;
        CutTree& sheet = touch ? Touch(bestSheet) : sheets[bestSheet];
        const bool crosscutFirst = CrosscutFirst(rule.split, sheet.At(best.piece).r, best.lie);
        sheet.Place(best.piece, best.lie, kind, crosscutFirst, group_.space.kerf);
        return true;
    }

    // The parts on a sheet of their own, if they fit one.
    std::optional<CutTree> OneSheet(const std::vector<int>& kinds)
    {
        std::vector<int> order = kinds;
        Sort(order, Order::Area);
        for (Split split : {Split::MaximizeArea, Split::ShorterLeftover}) {
            Sheets one{CutTree(group_.space.usable)};
            if (std::all_of(order.begin(), order.end(), [&](int kind) {
                    return Insert(one, kind, Rule{Fit::BestShortSide, split}, false);
                }))
                return std::move(one.front());
        }
        return std::nullopt;
    }

    const Group& group_;
    Effort& effort_;
    Random random_;
    std::vector<double> area_;    // each kind's
    std::vector<double> weight_;  // each kind's
    Sheets best_;
    double lastArea_ = 0;  // the best's last sheet's
    // The sheets kept to, and those touched by this step as they were before.
    Sheets sheets_;
    Sheets saved_;
    std::vector<std::size_t> touched_;
    // The parts left off (by kind), and as they were before this step.
    std::vector<int> unplaced_;
    std::vector<int> savedUnplaced_;
    double unplacedArea_ = 0;
    std::vector<double> history_;
    std::vector<int> order_;
    std::vector<int> parts_;
};

}  // namespace

Sheets FewerSheets(const Group& group, Sheets start, std::size_t bound, Effort& effort)
{
    return Search(group, effort).Run(std::move(start), bound);
}

}  // namespace cutting::detail
