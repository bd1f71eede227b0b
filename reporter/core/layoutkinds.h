#pragma once
// What the sheets' and the boards' layouts share: the tolerance on sizes,
// the kerf as it is used, and pieces of one size taken together.

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "reporter/core/sheetlayout.h"

namespace cutting::detail {

// Sizes typed as decimals (a kerf of 0.1) are not exact in binary: a part
// that fits to within this is taken to fit.
constexpr double kEps = 1e-9;

inline bool Positive(double v) { return std::isfinite(v) && v > kEps; }

// Pieces of equal sizes are laid out as one kind with a count: the search
// looks at each size once however many parts share it.
struct Kind : Piece {
    std::vector<std::size_t> pieces;  // input order
};

struct Kinds {
    std::vector<Kind> kinds;
    std::vector<std::size_t> unplaced;
};

// Equal sizes that may turn alike become one kind, in the order of their first piece; pieces
// that `fits` refuses (and sizes not above 0) are unplaced.
template <class Fits>
Kinds GroupBySize(std::span<const Piece> pieces, Fits fits)
{
    Kinds out;
    std::map<std::tuple<double, double, bool>, std::size_t> index;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (!Positive(p.width) || !Positive(p.length) || !fits(p)) {
            out.unplaced.push_back(i);
            continue;
        }
        const auto [it, added] = index.try_emplace({p.width, p.length, p.mayTurn}, out.kinds.size());
        if (added)
            out.kinds.push_back(Kind{p, {}});
        out.kinds[it->second].pieces.push_back(i);
    }
    return out;
}

// A kerf that is no number, or below 0, cuts nothing.
inline double UsableKerf(double kerf) { return std::isfinite(kerf) ? std::max(kerf, 0.0) : 0.0; }

}  // namespace cutting::detail
