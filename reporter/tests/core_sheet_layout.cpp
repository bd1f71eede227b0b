// Layouts of parts on sheets and boards: small cases worked by hand, and
// random jobs whose every layout is checked to be one a saw can make.

#include "reporter/core/sheetlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

#include "reporter/tests/layoutcheck.h"

using namespace cutting;

namespace {

struct Expected {
    std::size_t piece;
    Rect at;
    bool turned = false;
};

struct SheetCase {
    std::string name;
    SheetStock stock;
    std::vector<Piece> pieces;
    std::size_t sheets;
    std::vector<std::size_t> unplaced;
    // Where the parts lie, when only one place is right; empty: not checked.
    std::vector<Expected> at = {};
    int cuts = -1;  // -1: not checked
};

// A failing case is named by its name.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

const SheetStock kPlain{48, 96, 0.125, 0, false};

std::vector<SheetCase> AllSheetCases()
{
    SheetStock trimmed = kPlain;
    trimmed.trim = 0.5;
    SheetStock turning = kPlain;
    turning.mayTurn = true;
    SheetStock noKerf = kPlain;
    noKerf.kerf = 0;
    return {
        // One part in the corner: a rip and a crosscut free it.
        {"OnePart", kPlain, {{20, 30}}, 1, {}, {{0, {0, 0, 20, 30}}}, 2},
        {"WholeSheetNeedsNoCut", kPlain, {{48, 96}}, 1, {}, {{0, {0, 0, 48, 96}}}, 0},
        // 23 15/16 + 1/8 + 23 15/16 = 48: one rip between them.
        {"TwoAcrossWithTheKerf", kPlain, {{23.9375, 96}, {23.9375, 96}}, 1, {},
         {{0, {0, 0, 23.9375, 96}}, {1, {24.0625, 0, 23.9375, 96}}}, 1},
        {"TwoAlongWithTheKerf", kPlain, {{48, 47.9375}, {48, 47.9375}}, 1, {},
         {{0, {0, 0, 48, 47.9375}}, {1, {0, 48.0625, 48, 47.9375}}}, 1},
        // 24 + 1/8 + 24 is more than the sheet: a sheet each.
        {"KerfMakesTwoSheets", kPlain, {{24, 96}, {24, 96}}, 2, {}},
        {"NoKerfTheyShareOne", noKerf, {{24, 96}, {24, 96}}, 1, {}, {{0, {0, 0, 24, 96}}, {1, {24, 0, 24, 96}}}, 1},
        // The trim comes off every edge; a part may touch the trimmed edge.
        {"TrimmedSheetExactly", trimmed, {{47, 95}}, 1, {}, {{0, {0.5, 0.5, 47, 95}}}, 0},
        {"TrimLeavesNoRoom", trimmed, {{47.0625, 95}, {47, 95.0625}}, 0, {0, 1}},
        // Four ends: two across (46 5/8) and two along (69 1/8).
        {"FourEndsOnOneSheet", kPlain, {{23.25, 34.5}, {23.25, 34.5}, {23.25, 34.5}, {23.25, 34.5}}, 1, {}},
        // Grain: 60 long across a 48 wide sheet only when parts may turn.
        {"GrainKept", kPlain, {{60, 30}}, 0, {0}},
        {"TurnedWhenAllowed", turning, {{60, 30}}, 1, {}, {{0, {0, 0, 30, 60}, true}}, 2},
        // A part whose grain does not matter turns on stock that keeps the others' grain.
        {"ThisPartMayTurn", kPlain, {{60, 30, true}, {60, 30}}, 1, {1}, {{0, {0, 0, 30, 60}, true}}, 2},
        {"TooBigEitherWay", turning, {{49, 97}, {10, 10}}, 1, {0}},
        // 6,256 square inches need two sheets, and two hold them: 40 x 52 and
        // 8 x 76 side by side are the sheet's width, with 8 x 36 under the
        // first; the other four are 12 + 8 + 12 + 16 = 48 wide. Filling one
        // sheet as full as it goes, then the next, takes three.
        {"FewerSheetsThanFillingEachInTurn",
         noKerf,
         {{12, 52}, {8, 76}, {40, 52}, {8, 60}, {12, 64}, {8, 36}, {16, 88}},
         2,
         {}},
        {"NoSizeIsUnplaced", kPlain, {{0, 10}, {10, -1}, {10, 10}}, 1, {0, 1}},
    };
}

class SheetCases : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetCases, LaidOutAsWorkedByHand)
{
    const SheetCase& c = GetParam();
    const Layout layout = LayOutSheets(c.pieces, c.stock);
    EXPECT_EQ(layoutcheck::Problems(layout, c.pieces, layoutcheck::SheetOf(c.stock)), layoutcheck::kNoProblems);
    EXPECT_EQ(layout.plans.size(), c.sheets);
    EXPECT_EQ(layout.unplaced, c.unplaced);
    if (!c.at.empty()) {
        ASSERT_EQ(layout.plans.size(), 1u);
        const Plan& plan = layout.plans[0];
        ASSERT_EQ(plan.parts.size(), c.at.size());
        for (const Expected& e : c.at) {
            const auto it = std::find_if(plan.parts.begin(), plan.parts.end(),
                                         [&](const Placed& p) { return p.piece == e.piece; });
            ASSERT_NE(it, plan.parts.end());
            EXPECT_EQ(it->at, e.at) << "piece " << e.piece;
            EXPECT_EQ(it->turned, e.turned) << "piece " << e.piece;
        }
    }
    if (c.cuts >= 0) {
        ASSERT_EQ(layout.plans.size(), 1u);
        EXPECT_EQ(layout.plans[0].cuts.size(), static_cast<std::size_t>(c.cuts));
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetCases, ::testing::ValuesIn(AllSheetCases()),
                         [](const auto& info) { return info.param.name; });

struct BoardCase {
    std::string name;
    BoardStock stock;
    std::vector<Piece> pieces;
    std::size_t boards;
    std::vector<std::size_t> unplaced;
};

void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

class BoardCases : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BoardCases, LaidOutAsWorkedByHand)
{
    const BoardCase& c = GetParam();
    const Layout layout = LayOutBoards(c.pieces, c.stock);
    EXPECT_EQ(layoutcheck::Problems(layout, c.pieces, layoutcheck::BoardOf(c.stock)), layoutcheck::kNoProblems);
    EXPECT_EQ(layout.plans.size(), c.boards);
    EXPECT_EQ(layout.unplaced, c.unplaced);
    for (const Plan& plan : layout.plans)
        for (const Placed& p : plan.parts)
            EXPECT_EQ(p.at.x, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardCases,
    ::testing::ValuesIn(std::vector<BoardCase>{
        // 48 + 1/8 + 47 7/8 = 96 exactly; 48 + 1/8 + 48 is too long.
        {"ExactWithTheKerf", {1.5, 96, 0.125}, {{1.5, 48}, {1.5, 47.875}}, 1, {}},
        {"KerfMakesTwo", {1.5, 96, 0.125}, {{1.5, 48}, {1.5, 48}}, 2, {}},
        {"WholeBoard", {1.5, 96, 0.125}, {{1.5, 96}}, 1, {}},
        {"TooLongOrTooWide", {1.5, 96, 0.125}, {{1.5, 96.0625}, {2, 10}, {1.5, 10}}, 1, {0, 1}},
        // Three of 31 7/8 and kerfs fill one board; the fourth starts another.
        {"ThreeToABoard", {2, 96, 0.125}, {{2, 31.875}, {2, 31.875}, {2, 31.875}, {2, 31.875}}, 2, {}},
        // First fit decreasing takes three boards (48 + 38 1/4, 3 x 28 7/8,
        // 19 1/8); 48 + 28 7/8 + 19 1/8 and 38 1/4 + 2 x 28 7/8 fill two.
        {"FewerThanFirstFit", {2, 96, 0},
         {{2, 48}, {2, 38.25}, {2, 28.875}, {2, 28.875}, {2, 28.875}, {2, 19.125}}, 2, {}},
    }),
    [](const auto& info) { return info.param.name; });

// ---- Random jobs ---------------------------------------------------------------

// Parts of the sizes cabinet parts have: a few common sizes and many of their own.
std::vector<Piece> RandomPieces(std::mt19937& random, std::size_t count, double largest)
{
    std::uniform_int_distribution<int> sixteenths(16, static_cast<int>(largest * 16));
    std::uniform_int_distribution<int> shared(0, 3);
    const std::vector<Piece> common{{23.25, 34.5}, {4, 30}, {3, 21.25}, {11.25, 30}};
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < count; ++i) {
        if (shared(random) == 0)
            pieces.push_back(common[static_cast<std::size_t>(shared(random))]);
        else
            pieces.push_back({sixteenths(random) / 16.0, sixteenths(random) / 16.0});
    }
    return pieces;
}

// The boards first fit decreasing uses for the pieces that fit.
std::size_t FirstFitDecreasing(std::vector<Piece> pieces, const BoardStock& board)
{
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.length > b.length; });
    std::vector<double> room;
    for (const Piece& p : pieces) {
        if (p.length > board.length)
            continue;
        const auto it = std::find_if(room.begin(), room.end(), [&](double r) { return p.length + board.kerf <= r; });
        if (it == room.end())
            room.push_back(board.length + board.kerf - (p.length + board.kerf));
        else
            *it -= p.length + board.kerf;
    }
    return room.size();
}

TEST(RandomJobs, EveryLayoutCanBeSawn)
{
    std::mt19937 random(20260417);
    for (int job = 0; job < 40; ++job) {
        SheetStock stock = kPlain;
        stock.kerf = (job % 3) * 0.0625 + 0.0625;
        stock.trim = (job % 4 == 1) ? 0.25 : 0;
        stock.mayTurn = job % 2 == 1;
        std::vector<Piece> pieces = RandomPieces(random, 20 + static_cast<std::size_t>(job) * 5, 50);
        // Where the stock keeps the grain, some parts may turn even so.
        for (std::size_t i = 0; !stock.mayTurn && i < pieces.size(); i += 3)
            pieces[i].mayTurn = true;
        SCOPED_TRACE("job " + std::to_string(job));
        const Layout layout = LayOutSheets(pieces, stock);
        EXPECT_EQ(layoutcheck::Problems(layout, pieces, layoutcheck::SheetOf(stock)), layoutcheck::kNoProblems);

        const BoardStock board{3, 96, stock.kerf};
        std::vector<Piece> strips;
        for (std::size_t i = 0; i < pieces.size() / (job % 4 == 0 ? 4 : 1); ++i)
            strips.push_back({3, pieces[i].length * 2});
        const Layout boards = LayOutBoards(strips, board);
        EXPECT_EQ(layoutcheck::Problems(boards, strips, layoutcheck::BoardOf(board)), layoutcheck::kNoProblems);
        EXPECT_LE(boards.plans.size(), FirstFitDecreasing(strips, board));
    }
}

TEST(RandomJobs, ALargeJobCanBeSawnToo)
{
    // More parts than a kitchen: laid out a share at a time.
    std::mt19937 random(1000);
    const std::vector<Piece> pieces = RandomPieces(random, 2000, 40);
    SheetStock stock = kPlain;
    stock.trim = 0.25;
    EXPECT_EQ(layoutcheck::Problems(LayOutSheets(pieces, stock), pieces, layoutcheck::SheetOf(stock)),
              layoutcheck::kNoProblems);
}

TEST(LargeJobs, ManySmallPartsFillTheirSheets)
{
    // 22 parts of 2 x 2 and their kerfs go across 48 (46 5/8), 45 along 96
    // (95 1/2): 990 a sheet, so 9,600 parts take 10 sheets.
    const std::vector<Piece> pieces(9600, Piece{2, 2});
    const Layout layout = LayOutSheets(pieces, kPlain);
    EXPECT_EQ(layoutcheck::Problems(layout, pieces, layoutcheck::SheetOf(kPlain)), layoutcheck::kNoProblems);
    EXPECT_EQ(layout.plans.size(), 10u);
}

TEST(RandomJobs, AStopAskedForEndsTheLayout)
{
    std::mt19937 random(1000);
    const std::vector<Piece> pieces = RandomPieces(random, 2000, 40);
    std::stop_source stop;
    stop.request_stop();
    // Stopped before it starts, it gives up at once rather than lay out 2,000 parts.
    const Layout layout = LayOutSheets(pieces, kPlain, stop.get_token());
    std::size_t placed = 0;
    for (const Plan& plan : layout.plans)
        placed += plan.parts.size();
    EXPECT_LT(placed + layout.unplaced.size(), pieces.size());
}

TEST(RandomJobs, SameJobSameLayout)
{
    std::mt19937 random(7);
    const std::vector<Piece> pieces = RandomPieces(random, 150, 40);
    const Layout a = LayOutSheets(pieces, kPlain);
    const Layout b = LayOutSheets(pieces, kPlain);
    ASSERT_EQ(a.plans.size(), b.plans.size());
    for (std::size_t n = 0; n < a.plans.size(); ++n) {
        ASSERT_EQ(a.plans[n].parts.size(), b.plans[n].parts.size());
        for (std::size_t i = 0; i < a.plans[n].parts.size(); ++i) {
            EXPECT_EQ(a.plans[n].parts[i].piece, b.plans[n].parts[i].piece);
            EXPECT_EQ(a.plans[n].parts[i].at, b.plans[n].parts[i].at);
        }
        EXPECT_EQ(a.plans[n].cuts, b.plans[n].cuts);
    }
}

}  // namespace
