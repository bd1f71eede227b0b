// Boards: parts cut to length from stock of their width.

#include <algorithm>

#include "reporter/core/boardpacking.h"
#include "reporter/core/layoutkinds.h"
#include "reporter/core/sheetlayout.h"

namespace cutting {

using namespace detail;

Layout LayOutBoards(std::span<const Piece> pieces, const BoardStock& stock, std::stop_token stop)
{
    Layout layout;
    const double kerf = UsableKerf(stock.kerf);
    const bool usable = Positive(stock.width) && Positive(stock.length);
    Kinds kinds = GroupBySize(pieces, [&](const Piece& p) {
        return usable && p.width <= stock.width + kEps && p.length <= stock.length + kEps;
    });
    layout.unplaced = std::move(kinds.unplaced);

    // Each part takes its length and a kerf of a board as long as the stock
    // and a kerf (the last part's kerf may run off the end); parts longest
    // first, so that each board lists them so.
    std::vector<std::size_t> order;
    for (const Kind& k : kinds.kinds)
        order.insert(order.end(), k.pieces.begin(), k.pieces.end());
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pieces[a].length > pieces[b].length; });
    std::vector<double> need;
    for (std::size_t i : order)
        need.push_back(pieces[i].length + kerf);
    std::vector<std::vector<std::size_t>> boards = PackBins(need, stock.length + kerf + kEps, stop).bins;
    for (std::vector<std::size_t>& board : boards)
        for (std::size_t& i : board)
            i = order[i];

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
