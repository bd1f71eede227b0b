// Values kept as singles stay rounded to singles, however the compiler
// arranges the stores that keep them.
#include <gtest/gtest.h>

#include "common/core/single.h"

namespace {

// Two neighbouring doubles, each given a value rounded to a single: the shape
// of the programs' work values and part sizes. Kept out of line so the
// compiler sees the stores as they stand in the programs' code.
[[gnu::noinline]] void KeepBoth(double* kept, double first, double second)
{
    kept[0] = orbeny::Single(first);
    kept[1] = orbeny::Single(second);
}

}  // namespace

TEST(Single, NeighbouringStoresKeepTheirRounding)
{
    volatile double first = 0.1, second = 22.3;
    double kept[2];
    KeepBoth(kept, first, second);
    EXPECT_EQ(kept[0], 0.100000001490116119384765625);
    EXPECT_EQ(kept[1], 22.299999237060546875);
}
