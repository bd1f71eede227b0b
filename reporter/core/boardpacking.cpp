#include "reporter/core/boardpacking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

namespace cutting {

namespace {

// The steps one packing's search may take: enough to prove the count for a
// group of 200 face-frame parts, and a fraction of a second at most.
constexpr std::uint64_t kMostSteps = 12'000'000;

// The most completions one bin may have: past it the search ends as when
// its steps run out (the completions are kept to be tried the fullest first).
constexpr std::size_t kMostChoices = 200'000;

// How often the search looks whether a stop was asked for.
constexpr std::uint64_t kStopLooked = 1024;

// Sums of sizes carry rounding: bounds are rounded down by this share of a
// bin, and the waste allowed is taken as this share of a bin more, so that
// the search never rules out a packing that fits.
constexpr double kRounding = 1e-9;

using Bins = std::vector<std::vector<std::size_t>>;

// Items of equal size, largest first: the search looks at each size once
// however many items share it.
struct Kinds {
    std::vector<double> size;                      // decreasing
    std::vector<std::vector<std::size_t>> items;  // each ascending
};

Kinds KindsOf(std::span<const double> sizes, const std::vector<std::size_t>& decreasing)
{
    Kinds kinds;
    for (std::size_t i : decreasing) {
        if (kinds.size.empty() || sizes[i] != kinds.size.back()) {
            kinds.size.push_back(sizes[i]);
            kinds.items.emplace_back();
        }
        kinds.items.back().push_back(i);
    }
    return kinds;
}

// The fewest bins the items left (`left` of each kind) can take, by
// Martello and Toth's bound: for each size t of an item of at most half a
// bin, every item over half a bin takes a bin of its own, and the items of
// t to half a bin fill what room those have for them (none where the room is
// under t) before they take bins of their own. At t = 0 it is the total
// size over the capacity.
std::size_t LowerBound(const std::vector<double>& size, const std::vector<int>& left, double capacity)
{
    const double half = capacity / 2;
    std::size_t big = 0;  // kinds [0, big) are over half a bin
    std::size_t bigItems = 0;
    while (big < size.size() && size[big] > half) {
        bigItems += static_cast<std::size_t>(left[big]);
        ++big;
    }
    const auto binsFor = [&](double smallSum, double room) {
        const double over = (smallSum - room) / capacity - kRounding;
        return over > 0 ? static_cast<std::size_t>(std::ceil(over)) : std::size_t{0};
    };
    // The bins the big items of a kind in [j, big) leave room in: those with
    // at least t of room. As t falls, j moves to larger items.
    std::size_t j = big;
    double room = 0;
    double smallSum = 0;
    std::size_t best = bigItems;
    for (std::size_t s = big; s < size.size(); ++s) {
        if (left[s] == 0)
            continue;
        const double t = size[s];
        smallSum += left[s] * t;
        while (j > 0 && size[j - 1] + t <= capacity) {
            --j;
            room += left[j] * (capacity - size[j]);
        }
        best = std::max(best, bigItems + binsFor(smallSum, room));
    }
    // t = 0: every big item's room counts.
    while (j > 0) {
        --j;
        room += left[j] * (capacity - size[j]);
    }
    return std::max(best, bigItems + binsFor(smallSum, room));
}

// The most of each kind one bin can hold, worth the most by `value`: a
// knapsack, by branch and bound over the kinds by worth per size, within a
// number of steps.
class Knapsack {
public:
    Knapsack(const std::vector<double>& size, const std::vector<int>& most, double capacity, std::uint64_t& steps)
        : size_(size), most_(most), capacity_(capacity), steps_(steps)
    {
    }

    struct Found {
        double worth = 0;          // of `take`
        std::vector<int> take;     // by kind
        double atMost = 0;         // no pattern is worth more
    };

    Found Best(const std::vector<double>& value)
    {
        order_.clear();
        for (std::size_t k = 0; k < size_.size(); ++k)
            if (value[k] > 0 && most_[k] > 0)
                order_.push_back(k);
        std::stable_sort(order_.begin(), order_.end(),
                         [&](std::size_t a, std::size_t b) { return value[a] * size_[b] > value[b] * size_[a]; });
        steps_ += size_.size();
        value_ = &value;
        current_.assign(size_.size(), 0);
        best_ = 0;
        bestTake_.assign(size_.size(), 0);
        left_ = kMostSteps;
        const double atMost = Most(0, capacity_, 0);
        const bool whole = Branch(0, capacity_, 0);
        return Found{best_, bestTake_, whole ? best_ : atMost};
    }

private:
    // The steps one knapsack may take.
    static constexpr std::uint64_t kMostSteps = 200'000;

private:
    // What the kinds from `at` on could add to `worth` at most, taken in part.
    double Most(std::size_t at, double room, double worth)
    {
        for (std::size_t j = at; j < order_.size() && room > 0; ++j) {
            ++steps_;
            const std::size_t k = order_[j];
            const double n = std::min<double>(most_[k], room / size_[k]);
            worth += n * (*value_)[k];
            room -= n * size_[k];
        }
        return worth;
    }

    bool Branch(std::size_t at, double room, double worth)
    {
        ++steps_;
        if (left_-- == 0)
            return false;
        if (worth > best_) {
            best_ = worth;
            bestTake_ = current_;
        }
        if (at == order_.size() || Most(at, room, worth) <= best_ + kRounding)
            return true;
        const std::size_t k = order_[at];
        int n = static_cast<int>(std::min<double>(most_[k], std::floor(room / size_[k]) + 1));
        while (n > 0 && n * size_[k] > room)
            --n;
        for (; n >= 0; --n) {
            current_[k] = n;
            if (!Branch(at + 1, room - n * size_[k], worth + n * (*value_)[k]))
                return false;
        }
        current_[k] = 0;
        return true;
    }

    const std::vector<double>& size_;
    const std::vector<int>& most_;
    double capacity_;
    std::uint64_t& steps_;
    std::uint64_t left_ = 0;
    const std::vector<double>* value_ = nullptr;
    std::vector<std::size_t> order_;
    std::vector<int> current_;
    double best_ = 0;
    std::vector<int> bestTake_;
};

// The fewest bins when a bin may be used in part (a share of the bins cut
// one way): Gilmore and Gomory's linear program, solved by the simplex
// method, the patterns (what one bin holds) it brings in found by the
// knapsack. Any prices of the kinds under which no bin holds more than 1
// bound the bins from below by the demands' worth; the bound is taken from
// the last prices, scaled so, whether the program was solved or the steps
// ran out.
class PatternProgram {
public:
    PatternProgram(const std::vector<double>& size, const std::vector<int>& demand, double capacity,
                   std::uint64_t& steps, std::uint64_t mostSteps, const std::stop_token& stop)
        : size_(size), demand_(demand), capacity_(capacity), steps_(steps), mostSteps_(mostSteps), stop_(stop),
          knapsack_(size, demand, capacity, steps)
    {
    }

    std::size_t Solve()
    {
        const std::size_t m = size_.size();
        // A bin of each kind alone: a first basis that meets every demand.
        steps_ += m * m / kFlopsAStep;
        inverse_.assign(m, std::vector<double>(m, 0));
        basic_.clear();
        x_.assign(m, 0);
        for (std::size_t k = 0; k < m; ++k) {
            std::vector<int> alone(m, 0);
            alone[k] = std::min(demand_[k], static_cast<int>(std::floor(capacity_ / size_[k])));
            while (alone[k] > 1 && alone[k] * size_[k] > capacity_)
                --alone[k];
            alone[k] = std::max(alone[k], 1);
            basic_.push_back(static_cast<int>(patterns_.size()));
            patterns_.push_back(alone);
            inverse_[k][k] = 1.0 / alone[k];
            x_[k] = demand_[k] / static_cast<double>(alone[k]);
        }
        std::vector<double> price(m);
        while (steps_ < mostSteps_ && !stop_.stop_requested()) {
            ++steps_;
            for (std::size_t j = 0; j < m; ++j) {
                price[j] = 0;
                for (std::size_t i = 0; i < m; ++i)
                    if (basic_[i] >= 0)
                        price[j] += inverse_[i][j];
            }
            steps_ += m * m / kFlopsAStep;
            std::vector<double> column(m, 0);
            int entering = -1;
            for (std::size_t k = 0; k < m && entering < 0; ++k)
                if (price[k] < -kPivot) {
                    column[k] = -1;  // a demand met more than asked for
                    entering = -static_cast<int>(k) - 1;
                }
            if (entering < 0) {
                Knapsack::Found found = knapsack_.Best(price);
                if (found.worth <= 1 + kPivot)
                    break;
                for (std::size_t k = 0; k < m; ++k)
                    column[k] = found.take[k];
                entering = static_cast<int>(patterns_.size());
                patterns_.push_back(std::move(found.take));
            }
            if (!Pivot(column, entering))
                break;
        }
        return Bound(price);
    }

    // The patterns of the program's solution, each with how many bins it takes (a share).
    std::vector<std::pair<std::vector<int>, double>> Solution() const
    {
        std::vector<std::pair<std::vector<int>, double>> out;
        for (std::size_t i = 0; i < basic_.size(); ++i)
            if (basic_[i] >= 0 && x_[i] > kPivot)
                out.emplace_back(patterns_[static_cast<std::size_t>(basic_[i])], x_[i]);
        return out;
    }

private:
    bool Pivot(const std::vector<double>& column, int entering)
    {
        const std::size_t m = size_.size();
        std::vector<double> u(m, 0);
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t j = 0; j < m; ++j)
                u[i] += inverse_[i][j] * column[j];
        steps_ += m * m / kFlopsAStep;
        std::size_t leaving = m;
        for (std::size_t i = 0; i < m; ++i)
            if (u[i] > kPivot && (leaving == m || x_[i] / u[i] < x_[leaving] / u[leaving]))
                leaving = i;
        if (leaving == m)
            return false;
        const double theta = x_[leaving] / u[leaving];
        for (std::size_t i = 0; i < m; ++i)
            x_[i] = i == leaving ? theta : x_[i] - theta * u[i];
        const std::vector<double> row = inverse_[leaving];
        for (std::size_t i = 0; i < m; ++i) {
            const double f = i == leaving ? 1.0 / u[leaving] : -u[i] / u[leaving];
            for (std::size_t j = 0; j < m; ++j)
                inverse_[i][j] = (i == leaving ? 0 : inverse_[i][j]) + f * row[j];
        }
        steps_ += m * m / kFlopsAStep;
        basic_[leaving] = entering;
        return true;
    }

    // The demands' worth at the prices (none below 0), over the most a bin holds at them.
    std::size_t Bound(std::vector<double> price)
    {
        double worth = 0;
        for (std::size_t k = 0; k < price.size(); ++k) {
            price[k] = std::max(price[k], 0.0);
            worth += demand_[k] * price[k];
        }
        const double most = std::max(knapsack_.Best(price).atMost, 1.0);
        const double bound = worth / most - kRounding * static_cast<double>(price.size());
        return bound > 0 ? static_cast<std::size_t>(std::ceil(bound)) : 0;
    }

    // A step of the program is this many sums and products (as many as a
    // step of the searches takes the time of).
    static constexpr std::size_t kFlopsAStep = 8;
    // Pivots on entries above this only; prices this far past a bound are not past it.
    static constexpr double kPivot = 1e-9;
    const std::vector<double>& size_;
    const std::vector<int>& demand_;
    double capacity_;
    std::uint64_t& steps_;
    std::uint64_t mostSteps_;
    const std::stop_token& stop_;
    Knapsack knapsack_;
    std::vector<std::vector<int>> patterns_;
    std::vector<int> basic_;  // by row: a pattern, or -1 - k for kind k's surplus
    std::vector<std::vector<double>> inverse_;
    std::vector<double> x_;
};

// Items largest first, each into the first bin with room (first fit) or the
// one it leaves least room in (best fit).
Bins FitDecreasing(std::span<const double> sizes, const std::vector<std::size_t>& decreasing, double capacity,
                   bool bestFit)
{
    Bins bins;
    std::vector<double> used;
    for (std::size_t i : decreasing) {
        std::size_t chosen = bins.size();
        for (std::size_t b = 0; b < bins.size(); ++b) {
            if (used[b] + sizes[i] > capacity)
                continue;
            if (!bestFit) {
                chosen = b;
                break;
            }
            if (chosen == bins.size() || used[b] > used[chosen])
                chosen = b;
        }
        if (chosen == bins.size()) {
            bins.emplace_back();
            used.push_back(0);
        }
        bins[chosen].push_back(i);
        used[chosen] += sizes[i];
    }
    return bins;
}

// The program's solution made whole, a step at a time: each pattern as
// many times as the solution uses it whole, or where it uses none whole, the
// pattern it uses most once; then the program again for the items left.
// Past the steps, the items left go first-fit or best-fit decreasing.
Bins Rounded(const Kinds& kinds, std::span<const double> sizes, double capacity, std::uint64_t& steps,
             std::uint64_t mostSteps, const std::stop_token& stop)
{
    std::vector<int> left;
    for (const std::vector<std::size_t>& items : kinds.items)
        left.push_back(static_cast<int>(items.size()));
    std::vector<std::size_t> next(kinds.size.size(), 0);
    Bins bins;
    const auto use = [&](const std::vector<int>& pattern) {
        std::vector<std::size_t> bin;
        for (std::size_t k = 0; k < pattern.size(); ++k)
            for (int c = 0; c < pattern[k] && left[k] > 0; ++c, --left[k])
                bin.push_back(kinds.items[k][next[k]++]);
        if (!bin.empty())
            bins.push_back(std::move(bin));
    };
    while (std::any_of(left.begin(), left.end(), [](int n) { return n > 0; }) && steps < mostSteps &&
           !stop.stop_requested()) {
        PatternProgram program(kinds.size, left, capacity, steps, mostSteps, stop);
        program.Solve();
        const auto solution = program.Solution();
        if (solution.empty())
            break;
        bool whole = false;
        for (const auto& [pattern, share] : solution)
            for (auto n = static_cast<long>(std::floor(share + kRounding)); n > 0; --n) {
                use(pattern);
                whole = true;
            }
        if (!whole)
            use(std::max_element(solution.begin(), solution.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; })
                    ->first);
    }
    std::vector<std::size_t> rest;
    for (std::size_t k = 0; k < kinds.size.size(); ++k)
        rest.insert(rest.end(), kinds.items[k].begin() + static_cast<std::ptrdiff_t>(next[k]), kinds.items[k].end());
    Bins firstFit = FitDecreasing(sizes, rest, capacity, false);
    Bins bestFit = FitDecreasing(sizes, rest, capacity, true);
    Bins& restBins = bestFit.size() < firstFit.size() ? bestFit : firstFit;
    bins.insert(bins.end(), restBins.begin(), restBins.end());
    return bins;
}

// Bin completion: a search for a packing on a given number of bins. Each
// bin is the largest item left and a completion of it (a set of other items
// left), tried the fullest first; a bin's room left unused is waste, and the
// waste of all the bins cannot be more than the bins' capacity less the
// items' total size.
class Completion {
public:
    enum class Outcome { Found, None, Stopped };

    Completion(const Kinds& kinds, double capacity, std::uint64_t& steps, const std::stop_token& stop)
        : size_(kinds.size), capacity_(capacity), steps_(steps), stop_(stop)
    {
        for (const std::vector<std::size_t>& items : kinds.items)
            left_.push_back(static_cast<int>(items.size()));
        taken_.assign(size_.size(), 0);
        for (std::size_t k = 0; k < size_.size(); ++k)
            total_ += left_[k] * size_[k];
    }

    // A packing on `bins` bins, each a list of (kind, count); when found, in `packed`.
    Outcome Run(std::size_t bins, std::vector<std::vector<std::pair<std::size_t, int>>>& packed)
    {
        packed.clear();
        packed_ = &packed;
        const double waste = static_cast<double>(bins) * capacity_ - total_ + kRounding * capacity_;
        return Node(bins, waste);
    }

private:
    struct Choice {
        std::vector<std::pair<std::size_t, int>> take;  // (kind, count), the largest item's kind among them
        double sum = 0;
    };

    // Counts `n` steps; false once they run out or a stop is asked for.
    bool Tick(std::uint64_t n = 1)
    {
        if (steps_ >= nextLook_) {
            nextLook_ = steps_ + kStopLooked;
            if (stop_.stop_requested())
                return false;
        }
        steps_ += n;
        return steps_ <= kMostSteps;
    }

    Outcome Node(std::size_t binsLeft, double wasteLeft)
    {
        std::size_t first = 0;
        while (first < size_.size() && left_[first] == 0)
            ++first;
        if (first == size_.size())
            return Outcome::Found;
        if (binsLeft == 0)
            return Outcome::None;
        if (!Tick(size_.size() - first))
            return Outcome::Stopped;
        if (LowerBound(size_, left_, capacity_) > binsLeft)
            return Outcome::None;

        --left_[first];
        suffix_.assign(size_.size() + 1, 0);
        for (std::size_t k = size_.size(); k-- > first;)
            suffix_[k] = suffix_[k + 1] + left_[k] * size_[k];
        std::vector<Choice> choices;
        chosen_.clear();
        const double room = capacity_ - size_[first];
        choices_ = &choices;
        const bool whole = Enumerate(first, room, 0, room + 1, wasteLeft);
        ++left_[first];
        if (!whole)
            return Outcome::Stopped;
        std::stable_sort(choices.begin(), choices.end(),
                         [](const Choice& a, const Choice& b) { return a.sum > b.sum; });

        for (Choice& choice : choices) {
            --left_[first];
            for (const auto& [k, n] : choice.take)
                left_[k] -= n;
            choice.take.emplace_back(first, 1);
            packed_->push_back(choice.take);
            const Outcome outcome = Node(binsLeft - 1, wasteLeft - (room - choice.sum));
            if (outcome == Outcome::Found)
                return outcome;
            packed_->pop_back();
            choice.take.pop_back();
            ++left_[first];
            for (const auto& [k, n] : choice.take)
                left_[k] += n;
            if (outcome == Outcome::Stopped)
                return outcome;
        }
        return Outcome::None;
    }

    // The completions of a bin with `roomLeft` to fill from kinds j on
    // (`sum` taken so far), each with no more waste than `wasteLeft`, none
    // left out fitting (`smallestLeftOut`: the smallest kind with items left
    // out so far), and not beaten by a swap. False when the steps ran out.
    bool Enumerate(std::size_t j, double roomLeft, double sum, double smallestLeftOut, double wasteLeft)
    {
        if (!Tick())
            return false;
        // Kinds larger than the room: none fit now or in the room at the end.
        j = static_cast<std::size_t>(
            std::partition_point(size_.begin() + static_cast<std::ptrdiff_t>(j), size_.end(),
                                 [&](double s) { return s > roomLeft; }) -
            size_.begin());
        while (j < size_.size() && left_[j] == 0)
            ++j;
        if (j == size_.size()) {
            if (roomLeft <= wasteLeft && smallestLeftOut > roomLeft && !Beaten(roomLeft))
                choices_->push_back(Choice{chosen_, sum});
            return choices_->size() < kMostChoices;
        }
        // Even all the rest would leave too much room, or room for one left out.
        const double most = std::min(roomLeft, suffix_[j]);
        if (most < roomLeft - wasteLeft || roomLeft - most >= smallestLeftOut)
            return true;
        auto most_n = static_cast<int>(std::min<double>(left_[j], std::floor(roomLeft / size_[j]) + 1));
        while (most_n > 0 && most_n * size_[j] > roomLeft)
            --most_n;
        for (int n = most_n; n >= 0; --n) {
            if (n > 0)
                chosen_.emplace_back(j, n);
            taken_[j] = n;
            const bool ok = Enumerate(j + 1, roomLeft - n * size_[j], sum + n * size_[j],
                                      n < left_[j] ? size_[j] : smallestLeftOut, wasteLeft);
            taken_[j] = 0;
            if (n > 0)
                chosen_.pop_back();
            if (!ok)
                return false;
        }
        return true;
    }

    // Whether an item left out could take the place of one item of the
    // completion that is smaller, or of two whose sizes together are at most
    // its own, in the room left: that bin would be as good or better.
    bool Beaten(double roomLeft) const
    {
        const auto leftOut = [&](std::size_t k) { return left_[k] - taken_[k] > 0; };
        for (std::size_t a = 0; a < chosen_.size(); ++a) {
            const std::size_t z = chosen_[a].first;
            for (std::size_t y = z; y-- > 0 && size_[y] - size_[z] <= roomLeft;)
                if (leftOut(y))
                    return true;
            for (std::size_t b = a; b < chosen_.size(); ++b) {
                if (b == a && chosen_[a].second < 2)
                    continue;
                const double pair = size_[z] + size_[chosen_[b].first];
                // Kinds of at least the pair's size, smallest first.
                for (auto y = static_cast<std::size_t>(
                         std::partition_point(size_.begin(), size_.end(), [&](double s) { return s >= pair; }) -
                         size_.begin());
                     y-- > 0 && size_[y] - pair <= roomLeft;)
                    if (leftOut(y))
                        return true;
            }
        }
        return false;
    }

    const std::vector<double>& size_;
    double capacity_;
    std::uint64_t& steps_;
    std::uint64_t nextLook_ = 0;
    const std::stop_token& stop_;
    std::vector<int> left_;
    std::vector<int> taken_;  // by the completion being enumerated
    double total_ = 0;
    std::vector<double> suffix_;  // size of the items left of kinds k on
    std::vector<std::pair<std::size_t, int>> chosen_;
    std::vector<Choice>* choices_ = nullptr;
    std::vector<std::vector<std::pair<std::size_t, int>>>* packed_ = nullptr;
};

// The packing's bins as item indices: each kind's items in turn.
Bins ItemsOf(const std::vector<std::vector<std::pair<std::size_t, int>>>& packed, const Kinds& kinds)
{
    std::vector<std::size_t> next(kinds.size.size(), 0);
    Bins bins;
    for (const auto& bin : packed) {
        bins.emplace_back();
        for (const auto& [k, n] : bin)
            for (int i = 0; i < n; ++i)
                bins.back().push_back(kinds.items[k][next[k]++]);
    }
    return bins;
}


double Used(const std::vector<std::size_t>& bin, std::span<const double> sizes)
{
    double used = 0;
    for (std::size_t i : bin)
        used += sizes[i];
    return used;
}

// One bin fewer by a tabu search: the items of the least full bin make a
// pool, and the bins take the pool's items in place of some of their own
// (none, one or two for up to three), each time the swap that leaves the
// least in the pool (then the most items there: small ones fit more
// easily), though it be more than before; an item a bin took stays in a
// bin a while.
class PoolSearch {
public:
    PoolSearch(std::span<const double> sizes, double capacity, std::uint64_t& steps, std::uint64_t mostSteps,
               const std::stop_token& stop)
        : sizes_(sizes), capacity_(capacity), steps_(steps), mostSteps_(mostSteps), stop_(stop)
    {
    }

    // `bins` on one bin fewer, if it can; else unchanged.
    bool Fewer(Bins& bins)
    {
        if (bins.size() < 2)
            return false;
        load_.clear();
        for (const std::vector<std::size_t>& bin : bins)
            load_.push_back(Used(bin, sizes_));
        const auto least = static_cast<std::size_t>(std::min_element(load_.begin(), load_.end()) - load_.begin());
        bins_ = bins;
        pool_ = std::move(bins_[least]);
        bins_.erase(bins_.begin() + static_cast<std::ptrdiff_t>(least));
        load_.erase(load_.begin() + static_cast<std::ptrdiff_t>(least));
        stay_.assign(sizes_.size(), 0);
        for (std::uint64_t move = 1; !pool_.empty(); ++move)
            if (steps_ > mostSteps_ || stop_.stop_requested() || !Move(move))
                return false;
        bins = std::move(bins_);
        return true;
    }

private:
    struct Set {
        std::array<std::size_t, 3> at{};  // positions
        std::size_t n = 0;
        double sum = 0;
    };

    bool Move(std::uint64_t move)
    {
        // The pool's sets of one to three items, by their sums.
        std::vector<Set> ins;
        for (std::size_t a = 0; a < pool_.size(); ++a) {
            const double sa = sizes_[pool_[a]];
            ins.push_back({{a}, 1, sa});
            for (std::size_t b = a + 1; b < pool_.size(); ++b) {
                const double sb = sa + sizes_[pool_[b]];
                ins.push_back({{a, b}, 2, sb});
                for (std::size_t c = b + 1; c < pool_.size(); ++c)
                    ins.push_back({{a, b, c}, 3, sb + sizes_[pool_[c]]});
            }
        }
        std::stable_sort(ins.begin(), ins.end(), [](const Set& x, const Set& y) { return x.sum < y.sum; });
        steps_ += ins.size();

        struct Best {
            double gain = 0;
            int items = 0;  // the pool's items more after the swap
            std::size_t bin = 0;
            Set out, in;
            bool found = false;
        } best;
        const auto consider = [&](std::size_t b, const Set& out) {
            ++steps_;
            const double limit = capacity_ - load_[b] + out.sum;
            auto it = std::upper_bound(ins.begin(), ins.end(), limit,
                                       [](double v, const Set& x) { return v < x.sum; });
            if (it == ins.begin())
                return;
            const Set& in = *std::prev(it);
            const double gain = in.sum - out.sum;
            if (gain == 0 && in.n == out.n)
                return;  // nothing gained, nothing changed but which items
            const int items = static_cast<int>(out.n) - static_cast<int>(in.n);
            if (!best.found || gain > best.gain || (gain == best.gain && items > best.items))
                best = {gain, items, b, out, in, true};
        };
        for (std::size_t b = 0; b < bins_.size(); ++b) {
            const std::vector<std::size_t>& bin = bins_[b];
            consider(b, Set{});
            for (std::size_t x = 0; x < bin.size(); ++x) {
                if (stay_[bin[x]] > move)
                    continue;
                const double sx = sizes_[bin[x]];
                consider(b, Set{{x}, 1, sx});
                for (std::size_t y = x + 1; y < bin.size(); ++y)
                    if (stay_[bin[y]] <= move)
                        consider(b, Set{{x, y}, 2, sx + sizes_[bin[y]]});
            }
        }
        if (!best.found)
            return false;
        std::vector<std::size_t>& bin = bins_[best.bin];
        std::vector<std::size_t> toPool, toBin;
        for (std::size_t k = 0; k < best.out.n; ++k)
            toPool.push_back(bin[best.out.at[k]]);
        for (std::size_t k = 0; k < best.in.n; ++k)
            toBin.push_back(pool_[best.in.at[k]]);
        for (std::size_t k = best.out.n; k-- > 0;)
            bin.erase(bin.begin() + static_cast<std::ptrdiff_t>(best.out.at[k]));
        for (std::size_t k = best.in.n; k-- > 0;)
            pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(best.in.at[k]));
        const std::uint64_t tenure = kTenure + move % kTenure;
        for (std::size_t i : toBin)
            stay_[i] = move + tenure;
        bin.insert(bin.end(), toBin.begin(), toBin.end());
        pool_.insert(pool_.end(), toPool.begin(), toPool.end());
        load_[best.bin] += best.gain;
        return true;
    }

    static constexpr std::uint64_t kTenure = 5;
    std::span<const double> sizes_;
    double capacity_;
    std::uint64_t& steps_;
    std::uint64_t mostSteps_;
    const std::stop_token& stop_;
    Bins bins_;
    std::vector<double> load_;
    std::vector<std::size_t> pool_;
    std::vector<std::uint64_t> stay_;  // by item: the move from which it may leave its bin
};

// Leaves the most room it can in one bin, which goes last: that bin's items
// move, largest first, to the other bins they leave least room in.
Bins Arranged(Bins bins, std::span<const double> sizes, double capacity)
{
    if (bins.empty())
        return bins;
    std::vector<double> used;
    for (const std::vector<std::size_t>& bin : bins)
        used.push_back(Used(bin, sizes));
    const auto roomiest = static_cast<std::size_t>(std::min_element(used.begin(), used.end()) - used.begin());
    std::vector<std::size_t> kept;
    for (std::size_t i : bins[roomiest]) {
        std::size_t to = roomiest;
        for (std::size_t b = 0; b < bins.size(); ++b)
            if (b != roomiest && used[b] + sizes[i] <= capacity && (to == roomiest || used[b] > used[to]))
                to = b;
        if (to == roomiest) {
            kept.push_back(i);
            continue;
        }
        bins[to].push_back(i);
        used[to] += sizes[i];
    }
    std::vector<std::size_t> last = std::move(kept);
    bins.erase(bins.begin() + static_cast<std::ptrdiff_t>(roomiest));
    for (std::vector<std::size_t>& bin : bins)
        std::sort(bin.begin(), bin.end());
    std::sort(bins.begin(), bins.end());
    if (!last.empty()) {
        std::sort(last.begin(), last.end());
        bins.push_back(std::move(last));
    }
    return bins;
}

}  // namespace

BinPacking PackBins(std::span<const double> sizes, double capacity, std::stop_token stop)
{
    std::vector<std::size_t> decreasing(sizes.size());
    std::iota(decreasing.begin(), decreasing.end(), std::size_t{0});
    std::stable_sort(decreasing.begin(), decreasing.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    const Kinds kinds = KindsOf(sizes, decreasing);
    std::vector<int> all;
    for (const std::vector<std::size_t>& items : kinds.items)
        all.push_back(static_cast<int>(items.size()));

    BinPacking out;
    out.fewestPossible = LowerBound(kinds.size, all, capacity);
    Bins best = FitDecreasing(sizes, decreasing, capacity, false);
    if (best.size() > out.fewestPossible) {
        Bins bestFit = FitDecreasing(sizes, decreasing, capacity, true);
        if (bestFit.size() < best.size())
            best = std::move(bestFit);
    }
    std::uint64_t steps = 0;
    if (best.size() > out.fewestPossible) {
        PatternProgram program(kinds.size, all, capacity, steps, kMostSteps / 4, stop);
        out.fewestPossible = std::max(out.fewestPossible, program.Solve());
        Bins rounded = Rounded(kinds, sizes, capacity, steps, kMostSteps / 2, stop);
        if (rounded.size() < best.size())
            best = std::move(rounded);
    }
    PoolSearch pool(sizes, capacity, steps, kMostSteps / 4 * 3, stop);
    while (best.size() > out.fewestPossible && pool.Fewer(best)) {
    }
    Completion search(kinds, capacity, steps, stop);
    std::vector<std::vector<std::pair<std::size_t, int>>> packed;
    while (out.fewestPossible < best.size()) {
        const Completion::Outcome outcome = search.Run(out.fewestPossible, packed);
        if (outcome == Completion::Outcome::Stopped)
            break;
        if (outcome == Completion::Outcome::Found) {
            best = ItemsOf(packed, kinds);
            break;
        }
        ++out.fewestPossible;
    }
    out.bins = Arranged(std::move(best), sizes, capacity);
    return out;
}

}  // namespace cutting
