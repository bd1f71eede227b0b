// Parts on the fewest boards: groups worked by hand, a kitchen's face frames,
// the kerf and the tolerance at their edges, and random groups checked
// against an exhaustive search or the bounds.

#include "reporter/core/boardpacking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

#include "reporter/core/cuttingjob.h"
#include "reporter/core/sheetlayout.h"
#include "reporter/tests/jobfolder.h"
#include "reporter/tests/layoutcheck.h"

using namespace cutting;

namespace {

// ---- Oracles ----------------------------------------------------------------

// Largest first, each onto the first bin with room, or the one it leaves least room in.
std::size_t FitDecreasing(std::vector<double> sizes, double capacity, bool bestFit)
{
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    std::vector<double> room;
    for (double s : sizes) {
        auto chosen = room.end();
        for (auto it = room.begin(); it != room.end(); ++it)
            if (s <= *it && (chosen == room.end() || (bestFit && *it < *chosen))) {
                chosen = it;
                if (!bestFit)
                    break;
            }
        if (chosen == room.end())
            room.push_back(capacity - s);
        else
            *chosen -= s;
    }
    return room.size();
}

// Every way the items go into bins, bins of equal room tried once.
std::size_t Fewest(std::vector<double> sizes, double capacity)
{
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    std::size_t best = sizes.size();
    std::vector<double> room;
    const auto place = [&](auto&& self, std::size_t k) -> void {
        if (room.size() >= best)
            return;
        if (k == sizes.size()) {
            best = room.size();
            return;
        }
        for (std::size_t b = 0; b < room.size(); ++b) {
            if (sizes[k] > room[b] || std::find(room.begin(), room.begin() + b, room[b]) != room.begin() + b)
                continue;
            room[b] -= sizes[k];
            self(self, k + 1);
            room[b] += sizes[k];
        }
        room.push_back(capacity - sizes[k]);
        self(self, k + 1);
        room.pop_back();
    };
    place(place, 0);
    return best;
}

// The total size over a bin's, rounded up.
std::size_t AreaBound(const std::vector<double>& sizes, double capacity)
{
    return static_cast<std::size_t>(std::ceil(std::accumulate(sizes.begin(), sizes.end(), 0.0) / capacity - 1e-9));
}

// Each item on exactly one bin, each bin within the capacity and listed in
// order, the last bin left with the most room.
void CheckPacking(const BinPacking& packing, const std::vector<double>& sizes, double capacity)
{
    std::vector<int> seen(sizes.size(), 0);
    double mostRoom = -1;
    for (std::size_t b = 0; b < packing.bins.size(); ++b) {
        const std::vector<std::size_t>& bin = packing.bins[b];
        ASSERT_FALSE(bin.empty()) << "bin " << b;
        EXPECT_TRUE(std::is_sorted(bin.begin(), bin.end())) << "bin " << b;
        double used = 0;
        for (std::size_t i : bin) {
            ASSERT_LT(i, sizes.size());
            ++seen[i];
            used += sizes[i];
        }
        EXPECT_LE(used, capacity) << "bin " << b;
        if (b + 1 < packing.bins.size())
            mostRoom = std::max(mostRoom, capacity - used);
        else
            EXPECT_GE(capacity - used, mostRoom) << "the last bin is not the one with the most room";
    }
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(seen[i], 1) << "item " << i;
    EXPECT_LE(packing.fewestPossible, packing.bins.size());
}

// Boards of 96 and a kerf of 1/8: each part takes its length and a kerf of
// 96 1/8 (and the tolerance LayOutBoards allows).
constexpr double kKerf = 0.125;
constexpr double kBoard = 96 + kKerf + 1e-9;

std::vector<double> Needs(const std::vector<double>& lengths)
{
    std::vector<double> needs;
    for (double l : lengths)
        needs.push_back(l + kKerf);
    return needs;
}

// ---- Groups worked by hand ------------------------------------------------------

// 36 stiles of 47 15/16 pair off, two and two kerfs to a board: 18 boards
// full. First fit decreasing then puts 47 7/8 and 38 1/8 on the 19th
// (48 + 38 1/4 of 96 1/8 with the kerfs: 9 7/8 left), three of 28 3/4 on the
// 20th (86 5/8: 9 1/2 left), and 19 on a 21st; best fit does the same, since
// each part has only one board with room. 47 7/8 + 28 3/4 + 19 and
// 38 1/8 + 2 x 28 3/4 each take 96 with their kerfs: 20 boards. The parts'
// lengths and kerfs total 1922 1/4, more than 19 boards' 1826 3/8.
TEST(FewestBoards, BeatsFirstFitAndBestFitDecreasingByOne)
{
    std::vector<Piece> pieces(36, Piece{1.5, 47.9375});
    for (double length : {47.875, 38.125, 28.75, 28.75, 28.75, 19.0})
        pieces.push_back({1.5, length});
    std::vector<double> lengths;
    for (const Piece& p : pieces)
        lengths.push_back(p.length);
    ASSERT_EQ(FitDecreasing(Needs(lengths), kBoard, false), 21u);
    ASSERT_EQ(FitDecreasing(Needs(lengths), kBoard, true), 21u);

    const BoardStock stock{1.5, 96, kKerf};
    const Layout layout = LayOutBoards(pieces, stock);
    EXPECT_EQ(layoutcheck::Problems(layout, pieces, layoutcheck::BoardOf(stock)), layoutcheck::kNoProblems);
    EXPECT_EQ(layout.plans.size(), 20u);
}

// A kitchen of eight cabinets: a base of 12 with one opening, two blind ends
// of 39, a base of 33 with two, and wall cabinets 30 high of 39, 39 and 48
// (two openings) and 21 (one). Its face frames, 1 1/2 wide, are 35 parts
// whose lengths and kerfs total more than 9 boards hold.
class KitchenFaceFrames : public JobFolder {};

TEST_F(KitchenFaceFrames, OnTenBoards)
{
    using namespace savedcabinets;
    const std::vector<std::string> listed{
        Add("B1.cbd", BaseCabinet("S", 12, 1)),          Add("B2.cbd", BaseCabinet("BE", 39, 1, 24)),
        Add("B3.cbd", BaseCabinet("BE", 39, 1, 24)),     Add("B4.cbd", BaseCabinet("S", 33, 2)),
        Add("W1.cbd", OverheadCabinet("S", 39, 2, 30)), Add("W2.cbd", OverheadCabinet("S", 39, 2, 30)),
        Add("W3.cbd", OverheadCabinet("S", 48, 2, 30)), Add("W4.cbd", OverheadCabinet("S", 21, 1, 30))};
    const auto result = tallycut::LayOutCuttingJob(listed, {});
    ASSERT_TRUE(std::holds_alternative<tallycut::CuttingJob>(result));
    const tallycut::CuttingJob& job = std::get<tallycut::CuttingJob>(result);
    const auto frames = std::find_if(job.groups.begin(), job.groups.end(), [](const tallycut::MaterialGroup& g) {
        return g.stock == tallycut::StockKind::Board && g.board.width == 1.5;
    });
    ASSERT_NE(frames, job.groups.end());
    ASSERT_EQ(frames->parts.size(), 35u);
    EXPECT_EQ(frames->board.length, 96);
    EXPECT_EQ(frames->board.kerf, kKerf);

    std::vector<Piece> pieces;
    std::vector<double> lengths;
    for (const tallycut::CuttingPart& p : frames->parts) {
        pieces.push_back({p.width, p.length});
        lengths.push_back(p.length);
    }
    ASSERT_EQ(AreaBound(Needs(lengths), 96 + kKerf), 10u);
    EXPECT_EQ(layoutcheck::Problems(frames->layout, pieces, layoutcheck::BoardOf(frames->board)), layoutcheck::kNoProblems);
    EXPECT_EQ(frames->layout.plans.size(), 10u);
    EXPECT_TRUE(frames->layout.unplaced.empty());
}

// ---- The kerf and the tolerance -----------------------------------------------

struct EdgeCase {
    std::string name;
    BoardStock stock;
    std::vector<Piece> pieces;
    std::size_t boards;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class BoardEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(BoardEdges, AsWorkedByHand)
{
    const EdgeCase& c = GetParam();
    const Layout layout = LayOutBoards(c.pieces, c.stock);
    EXPECT_EQ(layoutcheck::Problems(layout, c.pieces, layoutcheck::BoardOf(c.stock)), layoutcheck::kNoProblems);
    EXPECT_EQ(layout.plans.size(), c.boards);
    EXPECT_TRUE(layout.unplaced.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardEdges,
    ::testing::ValuesIn(std::vector<EdgeCase>{
        // 48 + .1 + 47.9 is 96 exactly, though not in binary.
        {"DecimalKerfExactly", {1.5, 96, 0.1}, {{1.5, 48}, {1.5, 47.9}}, 1},
        // Ten of 9 1/2 and ten kerfs of .1: 96, the last kerf off the end.
        {"TenPartsOfDecimalKerfs", {1.5, 96, 0.1}, std::vector<Piece>(10, Piece{1.5, 9.5}), 1},
        {"ElevenPartsOfDecimalKerfs", {1.5, 96, 0.1}, std::vector<Piece>(11, Piece{1.5, 9.5}), 2},
        // Over by less than the tolerance fits; by a millionth of an inch does not.
        {"WithinTheTolerance", {1.5, 96, kKerf}, {{1.5, 48}, {1.5, 47.875 + 1e-10}}, 1},
        {"OverByAMillionth", {1.5, 96, kKerf}, {{1.5, 48}, {1.5, 47.875 + 1e-6}}, 2},
        // 3 x 29 15/16 and two kerfs: 90 1/16; a fourth needs 120 1/8.
        {"SixteenthsAndKerfs", {1.5, 96, kKerf}, std::vector<Piece>(4, Piece{1.5, 29.9375}), 2},
        {"NoKerf", {1.5, 96, 0}, std::vector<Piece>(4, Piece{1.5, 24}), 1},
        // 153 of 1/2 and their kerfs take 95 5/8 of 96 1/8; 200 of them two boards.
        {"ManySmallParts", {1.5, 96, kKerf}, std::vector<Piece>(200, Piece{1.5, 0.5}), 2},
        {"ManySmallPartsFillOne", {1.5, 96, kKerf}, std::vector<Piece>(153, Piece{1.5, 0.5}), 1},
    }),
    [](const auto& info) { return info.param.name; });

// ---- PackBins ------------------------------------------------------------------

struct PackCase {
    std::string name;
    std::vector<double> sizes;
    double capacity;
    std::size_t bins;
};

void PrintTo(const PackCase& c, std::ostream* os) { *os << c.name; }

class PackCases : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackCases, FewestBinsProven)
{
    const PackCase& c = GetParam();
    const BinPacking packing = PackBins(c.sizes, c.capacity);
    CheckPacking(packing, c.sizes, c.capacity);
    EXPECT_EQ(packing.bins.size(), c.bins);
    EXPECT_TRUE(packing.Proven());
}

INSTANTIATE_TEST_SUITE_P(
    Bins, PackCases,
    ::testing::ValuesIn(std::vector<PackCase>{
        {"Nothing", {}, 100, 0},
        {"OneWhole", {100}, 100, 1},
        // Two to a bin: the total (170) would allow two bins, the sizes three.
        {"OverAThirdTwoToABin", {34, 34, 34, 34, 34}, 100, 3},
        // Over half a bin each: a bin each, whatever the total.
        {"OverHalfEach", {51, 51, 51, 10, 10, 10}, 100, 3},
    }),
    [](const auto& info) { return info.param.name; });

// Lengths of face-frame parts: stiles of a few heights, rails and aprons of
// any length in sixteenths.
std::vector<double> FaceFrameLengths(std::mt19937& random, std::size_t count, int shortest, int longest)
{
    const double stiles[] = {26, 29, 29.9375, 30, 36, 42};
    std::uniform_int_distribution<int> sixteenths(shortest * 16, longest * 16);
    std::vector<double> lengths;
    for (std::size_t i = 0; i < count; ++i)
        lengths.push_back(random() % 3 == 0 ? stiles[random() % 6] : sixteenths(random) / 16.0);
    return lengths;
}

TEST(RandomGroups, SmallOnesAsFewAsEveryWayTried)
{
    std::mt19937 random(45);
    for (int group = 0; group < 300; ++group) {
        const double kerf = group % 2 == 0 ? kKerf : 0.1;
        const double capacity = 96 + kerf + 1e-9;
        std::vector<double> sizes;
        for (double l : FaceFrameLengths(random, 3 + static_cast<std::size_t>(group % 9), 6, 60))
            sizes.push_back(l + kerf);
        SCOPED_TRACE("group " + std::to_string(group));
        const BinPacking packing = PackBins(sizes, capacity);
        CheckPacking(packing, sizes, capacity);
        EXPECT_EQ(packing.bins.size(), Fewest(sizes, capacity));
        EXPECT_TRUE(packing.Proven());
    }
}

TEST(RandomGroups, LargeOnesWithinTheBounds)
{
    std::mt19937 random(96);
    for (std::size_t count : {50, 100, 150, 200, 400}) {
        for (int group = 0; group < 4; ++group) {
            const std::vector<double> sizes = Needs(FaceFrameLengths(random, count, 9, 45));
            SCOPED_TRACE(std::to_string(count) + " parts, group " + std::to_string(group));
            const BinPacking packing = PackBins(sizes, kBoard);
            CheckPacking(packing, sizes, kBoard);
            EXPECT_LE(packing.bins.size(), FitDecreasing(sizes, kBoard, false));
            EXPECT_LE(packing.bins.size(), FitDecreasing(sizes, kBoard, true));
            EXPECT_GE(packing.fewestPossible, AreaBound(sizes, kBoard));
        }
    }
}

TEST(RandomGroups, SameGroupSamePacking)
{
    std::mt19937 random(7);
    const std::vector<double> sizes = Needs(FaceFrameLengths(random, 200, 9, 45));
    const BinPacking a = PackBins(sizes, kBoard);
    const BinPacking b = PackBins(sizes, kBoard);
    EXPECT_EQ(a.bins, b.bins);
    EXPECT_EQ(a.fewestPossible, b.fewestPossible);
}

TEST(Stopping, AStopAskedForGivesFirstFitDecreasing)
{
    // The group worked by hand above: 21 boards first fit, 20 at best.
    std::vector<double> lengths(36, 47.9375);
    lengths.insert(lengths.end(), {47.875, 38.125, 28.75, 28.75, 28.75, 19.0});
    const std::vector<double> sizes = Needs(lengths);
    std::stop_source stop;
    stop.request_stop();
    const BinPacking stopped = PackBins(sizes, kBoard, stop.get_token());
    CheckPacking(stopped, sizes, kBoard);
    EXPECT_EQ(stopped.bins.size(), 21u);
    EXPECT_FALSE(stopped.Proven());
    EXPECT_EQ(PackBins(sizes, kBoard).bins.size(), 20u);
}

}  // namespace
