#include "reporter/core/lowerbound.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cutting::detail {

namespace {

// Sizes as fractions of the sheet's; what fits to within this is taken as equal.
constexpr double kTol = 1e-12;

// A dual feasible function: sizes in [0, 1] mapped so that sizes summing to
// at most 1 still do.
struct Dff {
    enum class Type { Same, Large, Stepped } type = Type::Same;
    double parameter = 0;

    double operator()(double x) const
    {
        switch (type) {
        case Type::Same: return x;
        case Type::Large:  // what leaves less than `parameter` beside it takes all; what is smaller, nothing
            return x > 1 - parameter + kTol ? 1 : x < parameter - kTol ? 0 : x;
        case Type::Stepped: {  // rounded down to steps of 1 / `parameter`, bar exact fractions
            const double k = parameter, y = (k + 1) * x;
            return std::abs(y - std::round(y)) < kTol * (k + 1) ? x : std::floor(y + kTol) / k;
        }
        }
        return x;
    }
};

// How many thresholds of the large-parts function are tried along each side.
constexpr std::size_t kMostThresholds = 40;
constexpr int kMostSteps = 6;

// The functions worth trying on a side whose parts' sizes are `sizes`.
std::vector<Dff> Functions(std::vector<double> sizes)
{
    std::vector<Dff> out{{}};
    std::vector<double> small;
    for (double s : sizes)
        if (s <= 0.5 + kTol)
            small.push_back(std::min(s, 0.5));
    small.push_back(0.5);
    std::sort(small.begin(), small.end());
    small.erase(std::unique(small.begin(), small.end()), small.end());
    const std::size_t step = (small.size() + kMostThresholds - 1) / kMostThresholds;
    for (std::size_t i = 0; i < small.size(); i += step)
        out.push_back({Dff::Type::Large, small[i]});
    for (int k = 1; k <= kMostSteps; ++k)
        out.push_back({Dff::Type::Stepped, static_cast<double>(k)});
    return out;
}

}  // namespace

std::size_t SheetsAtLeast(std::span<const Kind> kinds, const SheetSpace& space)
{
    const double width = space.usable.across + space.kerf, length = space.usable.along + space.kerf;
    // Each way each kind may lie, as fractions of the sheet.
    struct Way {
        std::size_t kind;
        double a, b;
    };
    std::vector<Way> ways;
    std::vector<double> as, bs;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        for (int turned = 0; turned < Ways(space, kinds[k]); ++turned) {
            const Lie lie = Lying(kinds[k], turned == 1);
            if (!Fits(lie, space.usable))
                continue;
            ways.push_back({k, (lie.across + space.kerf) / width, (lie.along + space.kerf) / length});
            as.push_back(ways.back().a);
            bs.push_back(ways.back().b);
        }
    }
    const std::vector<Dff> fs = Functions(as), gs = Functions(bs);
    std::vector<std::vector<double>> fa(fs.size()), gb(gs.size());
    for (std::size_t i = 0; i < fs.size(); ++i)
        for (const Way& w : ways)
            fa[i].push_back(fs[i](w.a));
    for (std::size_t j = 0; j < gs.size(); ++j)
        for (const Way& w : ways)
            gb[j].push_back(gs[j](w.b));

    double best = 0;
    std::vector<double> least(kinds.size());
    for (std::size_t i = 0; i < fs.size(); ++i) {
        for (std::size_t j = 0; j < gs.size(); ++j) {
            // Each part counts as the least of the ways it may lie.
            std::fill(least.begin(), least.end(), 2.0);
            for (std::size_t w = 0; w < ways.size(); ++w)
                least[ways[w].kind] = std::min(least[ways[w].kind], fa[i][w] * gb[j][w]);
            double sum = 0;
            for (std::size_t k = 0; k < kinds.size(); ++k)
                if (least[k] <= 1)
                    sum += least[k] * static_cast<double>(kinds[k].pieces.size());
            best = std::max(best, sum);
        }
    }
    // However small the parts, there are some to lay out.
    return std::max<std::size_t>(ways.empty() ? 0 : 1, static_cast<std::size_t>(std::ceil(best - 1e-9)));
}

}  // namespace cutting::detail
