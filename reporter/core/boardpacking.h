#pragma once
// One-dimensional packing: items into the fewest bins of one capacity, as
// parts are cut from boards. Knows nothing of boards or kerfs: a bin holds
// items whose sizes sum to at most the capacity.
//
// The fewest bins are bounded from below by Martello and Toth's bound (the
// total size, and the items over half a bin) and by the linear program of
// Gilmore and Gomory (bins cut to patterns, a pattern's share of a bin
// allowed). Packings are sought, until one meets the bound, by first-fit and
// best-fit decreasing; by the program's patterns taken whole; by a tabu
// search that empties a bin into the others; and by bin completion, which
// also raises the bound where it finds no packing on so many bins. All of it
// is limited by the steps it takes, not by the clock, so the same items
// always give the same packing; past the limit, or when a stop is asked for,
// it gives the best it found, never more bins than first-fit decreasing.

#include <cstddef>
#include <span>
#include <stop_token>
#include <vector>

namespace cutting {

struct BinPacking {
    // Item indices, each bin's in ascending order, the bins in the order of
    // their first item but for the one with the most room left, which is last.
    std::vector<std::vector<std::size_t>> bins;
    // No packing takes fewer bins.
    std::size_t fewestPossible = 0;

    bool Proven() const { return bins.size() == fewestPossible; }
};

// `sizes` each above 0 and at most `capacity`. Given items in decreasing
// size, each bin lists them in that order.
BinPacking PackBins(std::span<const double> sizes, double capacity, std::stop_token stop = {});

}  // namespace cutting
