// MasterPartTable: parts of exactly equal sizes counted together, in the
// order their sizes first appeared.

#include "common/core/masterparttable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace orbeny;

namespace {

using Table = MasterPartTable<2>;
using Entries = std::vector<Table::Entry>;

TEST(MasterPartTable, EqualSizesShareTheFirstEntry)
{
    Table t;
    t.MergeBySize(2, {1.5f, 30});
    t.MergeBySize(1, {1.5f, 29});  // size 2 differs
    t.MergeBySize(1, {2, 30});     // size 1 differs
    t.MergeBySize(3, {1.5f, 29});  // an earlier entry, not the last
    t.MergeBySize(0, {4, 4});      // quantity 0 makes an entry
    t.MergeBySize(2, {4, 4});
    EXPECT_EQ(t.Entries(), (Entries{{2, {1.5f, 30}}, {4, {1.5f, 29}}, {1, {2, 30}}, {2, {4, 4}}}));
}

TEST(MasterPartTable, EqualityIsExact)
{
    Table t;
    t.MergeBySize(1, {1, 33});
    t.MergeBySize(1, {1, std::nextafter(33.0f, 34.0f)});
    t.MergeBySize(1, {0.0f, 5});
    t.MergeBySize(1, {-0.0f, 5});  // 0 and -0 are equal numbers
    EXPECT_EQ(t.Entries().size(), 3u);
    EXPECT_EQ(t.Entries()[2].quantity, 2);

    // A NaN equals nothing, not even itself: every such part is an entry.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    t.MergeBySize(1, {nan, 5});
    t.MergeBySize(1, {nan, 5});
    EXPECT_EQ(t.Entries().size(), 5u);
}

TEST(MasterPartTable, EmptySeedEntryAndPartsThatOnlyJoin)
{
    Table t;
    t.AppendEmpty();
    t.AddToEqual(2, {3, 20});  // no equal entry: left out
    t.AddToEqual(2, {0, 0});   // joins the empty entry
    t.MergeBySize(1, {3, 20});
    EXPECT_EQ(t.Entries(), (Entries{{2, {0, 0}}, {1, {3, 20}}}));
}

TEST(MasterPartTable, HasNoSizeLimitAndKeepsOrder)
{
    MasterPartTable<3> t;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 1000; ++i)
            t.MergeBySize(1, {1, 2, 10 + 0.25f * static_cast<float>(i)});
    ASSERT_EQ(t.Entries().size(), 1000u);
    EXPECT_EQ(t.Entries()[0].quantity, 2);
    EXPECT_EQ(t.Entries()[999].sizes[2], 259.75f);
    EXPECT_EQ(t.Entries()[999].quantity, 2);
}

}  // namespace
