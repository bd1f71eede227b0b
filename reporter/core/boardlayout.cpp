// Boards: parts cut to length from stock of their width.

#include <algorithm>
#include <cmath>

#include "reporter/core/layoutkinds.h"
#include "reporter/core/sheetlayout.h"

namespace cutting {

using namespace detail;

namespace {

// Each part takes its length and a kerf of a board as long as the stock and
// a kerf (the last part's kerf may run off the end).
using Boards = std::vector<std::vector<std::size_t>>;

// Parts longest first, each onto the first board with room (first fit) or
// the one it leaves shortest (best fit).
Boards FitDecreasing(const std::vector<std::size_t>& order, const std::vector<double>& need, double capacity,
                     bool bestFit)
{
    Boards boards;
    std::vector<double> room;
    for (std::size_t i : order) {
        std::size_t chosen = boards.size();
        for (std::size_t b = 0; b < boards.size(); ++b) {
            if (need[i] > room[b] + kEps)
                continue;
            if (!bestFit) {
                chosen = b;
                break;
            }
            if (chosen == boards.size() || room[b] < room[chosen])
                chosen = b;
        }
        if (chosen == boards.size()) {
            boards.emplace_back();
            room.push_back(capacity);
        }
        boards[chosen].push_back(i);
        room[chosen] -= need[i];
    }
    return boards;
}

// A search for fewer boards than `best` holds, for a group small enough to
// search: each part in turn onto every board with room, boards of equal room
// tried once, within a bounded number of steps.
class BoardSearch {
public:
    BoardSearch(const std::vector<std::size_t>& order, const std::vector<double>& need, double capacity)
        : order_(order), need_(need), capacity_(capacity)
    {
    }

    bool Fits(std::size_t boards, Boards& out)
    {
        target_ = boards;
        steps_ = 0;
        room_.clear();
        content_.clear();
        if (!Place(0))
            return false;
        out = content_;
        return true;
    }

private:
    bool Place(std::size_t k)
    {
        if (k == order_.size())
            return true;
        if (++steps_ > kMostSteps)
            return false;
        const std::size_t i = order_[k];
        for (std::size_t b = 0; b < room_.size(); ++b) {
            if (need_[i] > room_[b] + kEps)
                continue;
            bool tried = false;
            for (std::size_t e = 0; e < b && !tried; ++e)
                tried = std::abs(room_[e] - room_[b]) <= kEps;
            if (tried)
                continue;
            room_[b] -= need_[i];
            content_[b].push_back(i);
            if (Place(k + 1))
                return true;
            room_[b] += need_[i];
            content_[b].pop_back();
        }
        if (room_.size() < target_) {
            room_.push_back(capacity_ - need_[i]);
            content_.push_back({i});
            if (Place(k + 1))
                return true;
            room_.pop_back();
            content_.pop_back();
        }
        return false;
    }

    static constexpr std::size_t kMostSteps = 200000;
    const std::vector<std::size_t>& order_;
    const std::vector<double>& need_;
    double capacity_;
    std::size_t target_ = 0;
    std::size_t steps_ = 0;
    std::vector<double> room_;
    Boards content_;
};

// The longest offcut the boards leave: of two packings of as many boards,
// the one that keeps the most usable length.
double LongestLeft(const Boards& boards, const std::vector<double>& need, double capacity)
{
    double longest = 0;
    for (const std::vector<std::size_t>& board : boards) {
        double used = 0;
        for (std::size_t i : board)
            used += need[i];
        longest = std::max(longest, capacity - used);
    }
    return longest;
}

// Groups up to this many parts are searched for fewer boards.
constexpr std::size_t kSearchedBoardParts = 40;

}  // namespace

Layout LayOutBoards(std::span<const Piece> pieces, const BoardStock& stock, std::stop_token stop)
{
    Layout layout;
    const double kerf = UsableKerf(stock.kerf);
    const bool usable = Positive(stock.width) && Positive(stock.length);
    Kinds kinds = GroupBySize(pieces, [&](const Piece& p) {
        return usable && p.width <= stock.width + kEps && p.length <= stock.length + kEps;
    });
    layout.unplaced = std::move(kinds.unplaced);

    std::vector<std::size_t> order;
    for (const Kind& k : kinds.kinds)
        order.insert(order.end(), k.pieces.begin(), k.pieces.end());
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pieces[a].length > pieces[b].length; });
    std::vector<double> need(pieces.size(), 0);
    double total = 0;
    for (std::size_t i : order) {
        need[i] = pieces[i].length + kerf;
        total += need[i];
    }
    const double capacity = stock.length + kerf;

    // First fit decreasing, bettered by best fit where it uses fewer boards
    // or leaves a longer offcut, and for a small group by a search down to
    // the boards the total length needs.
    Boards boards = FitDecreasing(order, need, capacity, false);
    const Boards bestFit = FitDecreasing(order, need, capacity, true);
    if (bestFit.size() < boards.size() ||
        (bestFit.size() == boards.size() &&
         LongestLeft(bestFit, need, capacity) > LongestLeft(boards, need, capacity) + kEps))
        boards = bestFit;
    if (order.size() <= kSearchedBoardParts && !stop.stop_requested()) {
        const auto bound = static_cast<std::size_t>(std::ceil(total / capacity - kEps));
        BoardSearch search(order, need, capacity);
        for (std::size_t target = bound; target < boards.size(); ++target) {
            Boards fewer;
            if (search.Fits(target, fewer)) {
                boards = std::move(fewer);
                break;
            }
        }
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
