#pragma once
// Checks that a layout can be sawn as it says: every piece placed once or
// unplaced, each part of its piece's size (turned only where allowed) inside
// the stock less its trim, and the cuts, replayed in order, each going right
// through one piece of stock without touching a part, until every piece left
// holds at most one part. Parts a kerf apart follow from the last two.
// Without the test framework, so that the benchmarks check their layouts as
// the tests do.

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "reporter/core/sheetlayout.h"

namespace layoutcheck {

inline constexpr double kEps = 1e-7;

// What a sound layout has wrong: nothing.
inline const std::vector<std::string> kNoProblems;

// The stock as the check needs it: its usable area and kerf, and how near
// two places must be to be taken as one (more for places read back from
// decimals).
struct Stock {
    cutting::Rect usable;
    double kerf = 0;
    bool mayTurn = false;
    double eps = kEps;
};

inline Stock SheetOf(const cutting::SheetStock& s)
{
    return {{s.trim, s.trim, s.width - 2 * s.trim, s.length - 2 * s.trim}, s.kerf, s.mayTurn};
}

inline Stock BoardOf(const cutting::BoardStock& b) { return {{0, 0, b.width, b.length}, b.kerf, false}; }

inline bool Inside(const cutting::Rect& in, const cutting::Rect& r, double eps = kEps)
{
    return r.x >= in.x - eps && r.y >= in.y - eps && r.x + r.across <= in.x + in.across + eps &&
           r.y + r.along <= in.y + in.along + eps;
}

inline bool Overlap(double a0, double a1, double b0, double b1, double eps = kEps)
{
    return a0 < b1 - eps && b0 < a1 - eps;
}

// What is wrong with one plan, each problem naming the plan.
inline void CheckPlan(const cutting::Plan& plan, std::size_t number, std::span<const cutting::Piece> pieces,
                      const Stock& stock, std::vector<std::string>& problems)
{
    const std::string where = "plan " + std::to_string(number) + ": ";
    const auto fail = [&](const std::string& what) { problems.push_back(where + what); };
    const auto same = [](double a, double b) { return std::abs(a - b) <= 1e-12 * std::max(1.0, std::abs(a)); };
    for (const cutting::Placed& p : plan.parts) {
        const cutting::Piece& piece = pieces[p.piece];
        const std::string part = "piece " + std::to_string(p.piece);
        if (p.turned && !stock.mayTurn && !piece.mayTurn)
            fail(part + " turned");
        if (!same(p.at.across, p.turned ? piece.length : piece.width) ||
            !same(p.at.along, p.turned ? piece.width : piece.length))
            fail(part + " not of its size");
        if (!Inside(stock.usable, p.at, stock.eps))
            fail(part + " outside the trimmed stock");
    }
    std::vector<cutting::Rect> regions{stock.usable};
    for (const cutting::Cut& c : plan.cuts) {
        const auto spans = [&](const cutting::Rect& r) {
            const double lo = c.rip ? r.x : r.y, hi = c.rip ? r.x + r.across : r.y + r.along;
            const double from = c.rip ? r.y : r.x, to = c.rip ? r.y + r.along : r.x + r.across;
            return c.position > lo + stock.eps && c.position < hi - stock.eps &&
                   std::abs(c.from - from) < stock.eps && std::abs(c.to - to) < stock.eps;
        };
        const auto it = std::find_if(regions.begin(), regions.end(), spans);
        if (it == regions.end()) {
            fail("a cut at " + std::to_string(c.position) + " goes through no whole piece");
            return;
        }
        const cutting::Rect r = *it;
        regions.erase(it);
        cutting::Rect nearPiece = r, farPiece = r;
        if (c.rip) {
            nearPiece.across = c.position - r.x;
            farPiece.x = c.position + stock.kerf;
            farPiece.across = r.x + r.across - farPiece.x;
        } else {
            nearPiece.along = c.position - r.y;
            farPiece.y = c.position + stock.kerf;
            farPiece.along = r.y + r.along - farPiece.y;
        }
        for (const cutting::Placed& p : plan.parts) {
            if (!Inside(r, p.at, stock.eps))
                continue;
            const double a0 = c.rip ? p.at.x : p.at.y, a1 = a0 + (c.rip ? p.at.across : p.at.along);
            if (Overlap(a0, a1, c.position, c.position + stock.kerf, stock.eps))
                fail("the cut at " + std::to_string(c.position) + " runs through piece " + std::to_string(p.piece));
        }
        regions.push_back(nearPiece);
        if (farPiece.across > stock.eps && farPiece.along > stock.eps)
            regions.push_back(farPiece);
    }
    for (const cutting::Rect& r : regions) {
        const auto in = std::count_if(plan.parts.begin(), plan.parts.end(),
                                      [&](const cutting::Placed& p) { return Inside(r, p.at, stock.eps); });
        if (in > 1)
            fail("the cuts leave " + std::to_string(in) + " parts in one piece");
    }
    for (const cutting::Placed& p : plan.parts) {
        const bool inOne = std::any_of(regions.begin(), regions.end(),
                                       [&](const cutting::Rect& r) { return Inside(r, p.at, stock.eps); });
        if (!inOne)
            fail("piece " + std::to_string(p.piece) + " is not cut free");
    }
}

// Every piece exactly once, and every plan as CheckPlan wants it: what is
// wrong, or kNoProblems.
inline std::vector<std::string> Problems(const cutting::Layout& layout, std::span<const cutting::Piece> pieces,
                                         const Stock& stock)
{
    std::vector<std::string> problems;
    std::vector<int> seen(pieces.size(), 0);
    for (const cutting::Plan& plan : layout.plans) {
        if (plan.parts.empty())
            problems.push_back("an empty plan");
        for (const cutting::Placed& p : plan.parts) {
            if (p.piece >= pieces.size()) {
                problems.push_back("no piece " + std::to_string(p.piece));
                return problems;
            }
            ++seen[p.piece];
        }
    }
    for (std::size_t i : layout.unplaced) {
        if (i >= pieces.size()) {
            problems.push_back("no piece " + std::to_string(i) + " to leave unplaced");
            return problems;
        }
        ++seen[i];
    }
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (seen[i] != 1)
            problems.push_back("piece " + std::to_string(i) + " laid out " + std::to_string(seen[i]) + " times");
    if (!std::is_sorted(layout.unplaced.begin(), layout.unplaced.end()))
        problems.push_back("the unplaced pieces out of order");
    for (std::size_t n = 0; n < layout.plans.size(); ++n)
        CheckPlan(layout.plans[n], n + 1, pieces, stock, problems);
    return problems;
}

}  // namespace layoutcheck
