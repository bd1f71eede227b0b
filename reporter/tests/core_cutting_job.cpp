// A job's parts by material, laid out, and the layout as CSV.
//
// The one-cabinet job is B1 of core_job_lists: a standard base cabinet 36
// long with 2 openings over the shop's standards (box, floor, face 3/4, back
// 1/4, drawer material 1/2; vlwin325 saves the nailer thickness as 0, so the
// nailer is of the box material). Its parts, from the list rules:
//   box 3/4:   2 ends 23 1/4 x 33; 4 short partitions 7 x 22 1/4 (two a
//              drawer); a kick 4 3/4 x 36; a bottom brace 4 3/4 x 34 1/2; a
//              nailer 3 1/2 x 34 1/2; 2 top supports 3 x 22 1/4;
//   floor 3/4: a floor 23 x 34 1/2;
//   back 1/4:  a back 28 1/4 x 35 1/2;
//   drawers:   2 drawers 4 1/2 high: 4 sides 4 1/2 x 21 and 4 ends
//              4 1/2 x 13 3/4 of 1/2, 2 bottoms 14 3/16 x 20 7/16 of 1/4;
//   face 3/4:  2 stiles 1 1/2 x 29, a center stile 1 1/2 x 26 (29 less the
//              apron and the bottom rail), an apron 1 1/2 x 33, 2 rails
//              1 1/2 x 15 3/4, a bottom rail 1 1/2 x 33.
// No partitions (two openings have none), no blind-end or corner stiles.

#include "reporter/core/cuttingjob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <stop_token>
#include <tuple>
#include <utility>
#include <vector>

#include "common/core/cp1252.h"
#include "reporter/tests/jobfolder.h"
#include "reporter/tests/layoutcheck.h"

using namespace tallycut;

namespace {

class CuttingJobTest : public JobFolder {
protected:
    CuttingJob LaidOut(const std::vector<std::string>& listed, const CuttingSettings& settings = {})
    {
        auto result = LayOutCuttingJob(listed, settings);
        if (auto* refusal = std::get_if<orbeny::Refusal>(&result))
            ADD_FAILURE() << refusal->text;
        return std::get_if<CuttingJob>(&result) ? std::get<CuttingJob>(result) : CuttingJob{};
    }
};

using PartRow = std::tuple<std::string, std::string, float, float>;

std::vector<PartRow> Sorted(const std::vector<CuttingPart>& parts)
{
    std::vector<PartRow> rows;
    for (const CuttingPart& p : parts)
        rows.emplace_back(p.name, p.cabinet, p.width, p.length);
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<PartRow> Sorted(std::vector<PartRow> rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST_F(CuttingJobTest, OneCabinetsPartsByMaterial)
{
    const CuttingJob job = LaidOut({Add("B36.cbd", savedcabinets::BaseCabinet("S", 36, 2))});
    const std::string b = "B36";
    struct Group {
        StockKind stock;
        double thickness;
        double boardWidth;
        std::vector<PartRow> parts;
        std::size_t stockUsed;
    };
    const std::vector<Group> expected{
        // The drawer parts named apart from the box's.
        {StockKind::Sheet, 0.25, 0,
         {{"Backs", b, 28.25f, 35.5f}, {"Drawer Bottoms", b, 14.1875f, 20.4375f},
          {"Drawer Bottoms", b, 14.1875f, 20.4375f}},
         1},
        {StockKind::Sheet, 0.5, 0,
         {{"Drawer Sides", b, 4.5f, 21}, {"Drawer Sides", b, 4.5f, 21}, {"Drawer Sides", b, 4.5f, 21},
          {"Drawer Sides", b, 4.5f, 21}, {"Drawer Ends", b, 4.5f, 13.75f}, {"Drawer Ends", b, 4.5f, 13.75f},
          {"Drawer Ends", b, 4.5f, 13.75f}, {"Drawer Ends", b, 4.5f, 13.75f}},
         1},
        // All of them on one sheet: two columns, the ends over the supports
        // and two short partitions beside the floor over the rest.
        {StockKind::Sheet, 0.75, 0,
         {{"Ends", b, 23.25f, 33}, {"Ends", b, 23.25f, 33}, {"Short Partitions", b, 7, 22.25f},
          {"Short Partitions", b, 7, 22.25f}, {"Short Partitions", b, 7, 22.25f}, {"Short Partitions", b, 7, 22.25f},
          {"Floors", b, 23, 34.5f}, {"Kicks", b, 4.75f, 36}, {"Bottom Braces", b, 4.75f, 34.5f},
          {"Nailers", b, 3.5f, 34.5f}, {"Top Supports", b, 3, 22.25f}, {"Top Supports", b, 3, 22.25f}},
         1},
        // 33 + 33 + 29 and two kerfs on one board, 29 + 26 + 15 3/4 + 15 3/4 on the next.
        {StockKind::Board, 0.75, 1.5,
         {{"Stiles", b, 1.5f, 29}, {"Stiles", b, 1.5f, 29}, {"Center Stiles", b, 1.5f, 26}, {"Aprons", b, 1.5f, 33},
          {"Rails", b, 1.5f, 15.75f}, {"Rails", b, 1.5f, 15.75f}, {"Bottom Rails", b, 1.5f, 33}},
         2},
    };
    ASSERT_EQ(job.groups.size(), expected.size());
    for (std::size_t g = 0; g < expected.size(); ++g) {
        const MaterialGroup& group = job.groups[g];
        SCOPED_TRACE("group " + std::to_string(g));
        EXPECT_EQ(group.stock, expected[g].stock);
        EXPECT_EQ(group.thickness, expected[g].thickness);
        EXPECT_EQ(group.board.width, expected[g].boardWidth);
        EXPECT_EQ(Sorted(group.parts), Sorted(expected[g].parts));
        EXPECT_EQ(group.layout.plans.size(), expected[g].stockUsed);
        EXPECT_TRUE(group.layout.unplaced.empty());
    }
}

TEST_F(CuttingJobTest, StockAndGrainAsSet)
{
    CuttingSettings settings;
    settings.sheetWidth = 30;
    settings.sheetLength = 40;
    settings.kerf = 0.25;
    settings.trim = 0.5;
    settings.boardLength = 30;
    settings.drawerBottomThickness = 0.5;
    const CuttingJob job = LaidOut({Add("B36.cbd", savedcabinets::BaseCabinet("S", 36, 2))}, settings);
    // The bottoms join the drawer material; the back alone is 1/4.
    ASSERT_EQ(job.groups.size(), 4u);
    EXPECT_EQ(job.groups[1].thickness, 0.5);
    EXPECT_EQ(job.groups[1].parts.size(), 10u);
    for (const MaterialGroup& group : job.groups) {
        SCOPED_TRACE(group.thickness);
        std::vector<cutting::Piece> pieces;
        for (const CuttingPart& p : group.parts)
            pieces.push_back(PieceOf(p));
        if (group.stock == StockKind::Sheet) {
            EXPECT_EQ(group.sheet.width, 30);
            EXPECT_EQ(group.sheet.trim, 0.5);
            EXPECT_EQ(layoutcheck::Problems(group.layout, pieces, layoutcheck::SheetOf(group.sheet)),
                      layoutcheck::kNoProblems);
        } else {
            EXPECT_EQ(group.board.length, 30);
            EXPECT_EQ(layoutcheck::Problems(group.layout, pieces, layoutcheck::BoardOf(group.board)),
                      layoutcheck::kNoProblems);
        }
    }
    // Every sheet part fits within 29 x 39 but the back, 28 1/4 high and
    // 35 1/2 wide, its height along the grain; of the face frame, the apron
    // and the bottom rail (33) are longer than the 30 inch board.
    const auto unplacedNames = [&](std::size_t g) {
        std::vector<std::string> names;
        for (std::size_t i : job.groups[g].layout.unplaced)
            names.push_back(job.groups[g].parts[i].name);
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(unplacedNames(0), std::vector<std::string>{"Backs"});
    EXPECT_EQ(unplacedNames(2), (std::vector<std::string>{}));
    EXPECT_EQ(unplacedNames(3), (std::vector<std::string>{"Aprons", "Bottom Rails"}));
}

// Which size of a part runs along the sheet's grain, kind by kind: up the
// cabinet for what stands in it, the long way for the rest, either way for a
// drawer bottom. Sizes from the list rules (see the top of this file; B48
// has a partition, B12 a floor deeper than it is wide, W36 a back wider
// than it is high).
TEST_F(CuttingJobTest, EachKindOfPartKeepsItsGrain)
{
    using savedcabinets::BaseCabinet;
    const CuttingJob job = LaidOut({Add("B36.cbd", BaseCabinet("S", 36, 2)), Add("B48.cbd", BaseCabinet("S", 48, 4)),
                                    Add("B12.cbd", BaseCabinet("S", 12, 1)),
                                    Add("W36.cbd", savedcabinets::OverheadCabinet("S", 36, 2, 30))});
    struct Kind {
        std::string cabinet, name;
        float width, length;
        double along;  // 0: it may turn
    };
    const Kind kinds[] = {
        {"B36", "Ends", 23.25f, 33, 33},
        {"B48", "Partitions", 23, 27.5f, 27.5},
        {"B36", "Short Partitions", 7, 22.25f, 7},
        {"B36", "Backs", 28.25f, 35.5f, 28.25},
        {"W36", "Ends", 11.25f, 30, 30},
        {"W36", "Backs", 30, 35.5f, 30},
        {"B36", "Floors", 23, 34.5f, 34.5},
        {"B12", "Floors", 23, 10.5f, 23},
        {"W36", "Tops & Bottoms", 11, 34.5f, 34.5},
        {"B36", "Kicks", 4.75f, 36, 36},
        {"B36", "Bottom Braces", 4.75f, 34.5f, 34.5},
        {"B36", "Nailers", 3.5f, 34.5f, 34.5},
        {"W36", "Nailers", 2.5f, 34.5f, 34.5},
        {"B36", "Top Supports", 3, 22.25f, 22.25},
        {"B36", "Drawer Sides", 4.5f, 21, 21},
        {"B36", "Drawer Ends", 4.5f, 13.75f, 13.75},
        {"B36", "Drawer Bottoms", 14.1875f, 20.4375f, 0},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.cabinet + " " + kind.name);
        const CuttingPart* found = nullptr;
        for (const MaterialGroup& group : job.groups)
            for (const CuttingPart& part : group.parts)
                if (group.stock == StockKind::Sheet && part.cabinet == kind.cabinet && part.name == kind.name &&
                    part.width == kind.width && part.length == kind.length)
                    found = &part;
        ASSERT_NE(found, nullptr);
        const cutting::Piece piece = PieceOf(*found);
        EXPECT_EQ(piece.mayTurn, kind.along == 0);
        EXPECT_EQ(piece.length, kind.along == 0 ? std::max(kind.width, kind.length) : kind.along);
        EXPECT_EQ(piece.width, piece.length == kind.width ? kind.length : kind.width);
    }
}

// On a sheet 24 wide and 15 long the drawer bottoms (14 3/16 x 20 7/16) fit
// only turned, which they may; the drawer sides (4 1/2 x 21), which would fit
// so too, keep their grain and fit none; the drawer ends (4 1/2 x 13 3/4) fit
// as they are.
TEST_F(CuttingJobTest, OnlyAPartWhoseGrainDoesNotMatterTurns)
{
    CuttingSettings settings;
    settings.sheetWidth = 24;
    settings.sheetLength = 15;
    const CuttingJob job = LaidOut({Add("B36.cbd", savedcabinets::BaseCabinet("S", 36, 2))}, settings);
    ASSERT_GE(job.groups.size(), 2u);
    std::vector<std::string> placed, turned;
    for (const MaterialGroup* group : {&job.groups[0], &job.groups[1]})
        for (const cutting::Plan& plan : group->layout.plans)
            for (const cutting::Placed& p : plan.parts) {
                placed.push_back(group->parts[p.piece].name);
                if (p.turned)
                    turned.push_back(group->parts[p.piece].name);
            }
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<std::string>{"Drawer Bottoms", "Drawer Bottoms", "Drawer Ends", "Drawer Ends",
                                                "Drawer Ends", "Drawer Ends"}));
    EXPECT_EQ(turned, (std::vector<std::string>{"Drawer Bottoms", "Drawer Bottoms"}));
    std::vector<std::string> unplaced;
    for (std::size_t piece : job.groups[1].layout.unplaced)
        unplaced.push_back(job.groups[1].parts[piece].name);
    EXPECT_EQ(unplaced, std::vector<std::string>(4, "Drawer Sides"));
}

// Thicknesses that print alike are one material: 3/4 and the next 32-bit
// float above it.
TEST_F(CuttingJobTest, ThicknessesThatPrintAlikeAreOneGroup)
{
    orbeny::CabinetFileRecord thicker = savedcabinets::BaseCabinet("S", 24, 1);
    thicker.BoxMaterialThickness = std::nextafter(0.75f, 1.0f);
    const CuttingJob job = LaidOut({Add("B36.cbd", savedcabinets::BaseCabinet("S", 36, 2)), Add("B24.cbd", thicker)});
    std::vector<std::string> sheets;
    for (const MaterialGroup& group : job.groups)
        if (group.stock == StockKind::Sheet)
            sheets.push_back(DecimalInches(group.thickness));
    EXPECT_EQ(sheets, (std::vector<std::string>{"0.25", "0.5", "0.75"}));
    std::set<std::string> cabinets;
    for (const CuttingPart& part : job.groups[2].parts)
        cabinets.insert(part.cabinet);
    EXPECT_EQ(cabinets, (std::set<std::string>{"B24", "B36"}));
}

TEST_F(CuttingJobTest, RefusesAsProduceCutlistAndLaysOutNothing)
{
    const std::string good = Add("B36.cbd", savedcabinets::BaseCabinet("S", 36, 2));
    const std::string missing = Listed("GONE.cbd");
    const auto refusal = [](const std::variant<CuttingJob, orbeny::Refusal>& r) {
        return std::get_if<orbeny::Refusal>(&r) ? std::get<orbeny::Refusal>(r).text : std::string("laid out");
    };
    EXPECT_EQ(refusal(LayOutCuttingJob({}, {})), "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.");
    EXPECT_EQ(refusal(LayOutCuttingJob({good, missing}, {})).substr(0, 9 + missing.size()),
              "THE FILE " + missing);
    std::filesystem::copy_file(folder_ / "B36.cbd", folder_ / "NOTES.txt");
    EXPECT_EQ(refusal(LayOutCuttingJob({good, Listed("NOTES.txt")}, {})),
              "THE FILE " + Listed("NOTES.txt") + " IS NOT A SAVED CABINET.\nITS NAME DOES NOT END IN .CBD.");
    // A count no shop cuts: ten thousand and one openings.
    orbeny::CabinetFileRecord huge = savedcabinets::BaseCabinet("S", 36, 2);
    huge.OpeningCount = 10001;
    EXPECT_EQ(refusal(LayOutCuttingJob({good, Add("HUGE.cbd", huge)}, {})),
              "THE FILE " + Listed("HUGE.cbd") + " IS NOT A SAVED CABINET.\nIT HAS MORE THAN 10000 OF ONE PART.");
}

// ---- CSV ------------------------------------------------------------------------

TEST(CuttingCsv, RowsAsWrittenByHand)
{
    CuttingJob job;
    MaterialGroup sheets;
    sheets.stock = StockKind::Sheet;
    sheets.thickness = 0.75;
    sheets.parts = {{"Ends", "K\"1\", sink", 23.25f, 33}, {"Floors", "K2", 23.3f, 34.515625f},
                    {"Backs", "K2", 50, 20}};
    sheets.layout.plans = {cutting::Plan{{{1, {0, 0, 23.3f, 34.515625f}, false}}, {}, {}},
                           cutting::Plan{{{0, {24.0625, 0.5, 33, 23.25}, true}}, {}, {}}};
    sheets.layout.unplaced = {2};
    MaterialGroup boards;
    boards.stock = StockKind::Board;
    boards.thickness = 0.75;
    boards.parts = {{"Stiles", "K,3", 1.5f, 29}};
    boards.layout.plans = {cutting::Plan{{{0, {0, 0, 1.5, 29}, false}}, {}, {}}};
    job.groups = {sheets, boards};

    EXPECT_EQ(CuttingCsv(job),
              "stock,thickness,number,part,cabinet,width,length,x,y,across,along\r\n"
              "sheet,0.75,1,Floors,K2,23.299999,34.515625,0,0,23.299999,34.515625\r\n"
              "sheet,0.75,2,Ends,\"K\"\"1\"\", sink\",23.25,33,24.0625,0.5,33,23.25\r\n"
              "sheet,0.75,,Backs,K2,50,20,,,,\r\n"
              "board,0.75,1,Stiles,\"K,3\",1.5,29,0,0,1.5,29\r\n");
}

TEST(CuttingCsv, AnEmptyJobIsTheHeaderAlone)
{
    EXPECT_EQ(CuttingCsv(CuttingJob{}), "stock,thickness,number,part,cabinet,width,length,x,y,across,along\r\n");
}

// A text a spreadsheet would run as a formula is written after an
// apostrophe; a number never is, nor a text with such a sign further in.
TEST(CuttingCsv, TextThatASpreadsheetWouldRunIsWrittenAsText)
{
    MaterialGroup boards;
    boards.stock = StockKind::Board;
    boards.thickness = 0.75;
    boards.parts = {{"Stiles", "=HYPERLINK(\"x\")", 1.5f, 29}, {"Stiles", "+1", 1.5f, 29}, {"Stiles", "-2", 1.5f, 29},
                    {"Stiles", "@SUM(A1)", 1.5f, 29}, {"Stiles", "\tT", 1.5f, 29}, {"Stiles", "\rR", 1.5f, 29},
                    {"Stiles", "B-1=2", 1.5f, 29}};
    boards.layout.unplaced = {0, 1, 2, 3, 4, 5, 6};
    CuttingJob job;
    job.groups = {boards};
    EXPECT_EQ(CuttingCsv(job), "stock,thickness,number,part,cabinet,width,length,x,y,across,along\r\n"
                               "board,0.75,,Stiles,\"'=HYPERLINK(\"\"x\"\")\",1.5,29,,,,\r\n"
                               "board,0.75,,Stiles,'+1,1.5,29,,,,\r\n"
                               "board,0.75,,Stiles,'-2,1.5,29,,,,\r\n"
                               "board,0.75,,Stiles,'@SUM(A1),1.5,29,,,,\r\n"
                               "board,0.75,,Stiles,'\tT,1.5,29,,,,\r\n"
                               "board,0.75,,Stiles,\"'\rR\",1.5,29,,,,\r\n"
                               "board,0.75,,Stiles,B-1=2,1.5,29,,,,\r\n");
}

// A cabinet ID is shown with its control characters as escapes: in the
// diagrams, the summary, the messages and the CSV alike.
TEST_F(CuttingJobTest, ControlCharactersOfACabinetIdAreShownAsEscapes)
{
    orbeny::CabinetFileRecord r = savedcabinets::BaseCabinet("S", 36, 2);
    r.CabinetId = std::string("K\x1b[2J\x07\x08") + "1";
    const CuttingJob job = LaidOut({Add("K.cbd", r)});
    ASSERT_FALSE(job.groups.empty());
    EXPECT_EQ(job.groups[0].parts[0].cabinet, "K\\x1B[2J\\x07\\x081");
}

TEST_F(CuttingJobTest, CabinetIdAsTheListsShowIt)
{
    orbeny::CabinetFileRecord r = savedcabinets::BaseCabinet("S", 36, 2);
    r.CabinetId = orbeny::Utf8ToCp1252("  Küche, \"A\"");
    const CuttingJob job = LaidOut({Add("K.cbd", r)});
    ASSERT_FALSE(job.groups.empty());
    EXPECT_EQ(job.groups[0].parts[0].cabinet, "Küche, \"A\"");
    EXPECT_NE(CuttingCsv(job).find(",\"Küche, \"\"A\"\"\","), std::string::npos);
}

TEST_F(CuttingJobTest, AWatchedLayoutShowsEachGroupAndStops)
{
    const std::vector<std::string> listed{Add("B36.cbd", savedcabinets::BaseCabinet("S", 36, 2))};
    std::vector<std::pair<StockKind, double>> seen;
    JobWatch watch;
    watch.groupLaidOut = [&](const MaterialGroup& g) { seen.emplace_back(g.stock, g.thickness); };
    const auto result = LayOutCuttingJob(listed, CuttingSettings{}, watch);
    ASSERT_TRUE(result.has_value());
    const CuttingJob& job = std::get<CuttingJob>(*result);
    std::vector<std::pair<StockKind, double>> groups;
    for (const MaterialGroup& g : job.groups)
        groups.emplace_back(g.stock, g.thickness);
    EXPECT_EQ(seen, groups);

    std::stop_source stop;
    stop.request_stop();
    seen.clear();
    watch.stop = stop.get_token();
    EXPECT_FALSE(LayOutCuttingJob(listed, CuttingSettings{}, watch).has_value());
    EXPECT_TRUE(seen.empty());
}

// ---- Cuts ----------------------------------------------------------------------

// Two sheets and a board worked by hand. Sheet 1 (48 x 96, kerf 1/8): a part
// 48 x 40 at the foot, freed by a crosscut at 40 right across; above it a
// part 20 x 50, freed by a rip at 20 from 40 1/8 up to 96, then a crosscut
// at 90 1/8 across the 20 it left. Sheet 2: one part, no cut. The board: a
// crosscut at 29.
TEST(CuttingCutsCsv, CutsAsWorkedByHand)
{
    MaterialGroup sheets;
    sheets.stock = StockKind::Sheet;
    sheets.thickness = 0.75;
    sheets.parts = {{"Floors", "K1", 40, 48}, {"Ends", "K1", 20, 50}, {"Backs", "K2", 30, 30}};
    sheets.layout.plans = {cutting::Plan{{{0, {0, 0, 48, 40}, false}, {1, {0, 40.125, 20, 50}, false}},
                                         {{false, 40, 0, 48}, {true, 20, 40.125, 96}, {false, 90.125, 0, 20}},
                                         {}},
                           cutting::Plan{{{2, {0, 0, 30, 30}, false}}, {}, {}}};
    MaterialGroup boards;
    boards.stock = StockKind::Board;
    boards.thickness = 0.75;
    boards.parts = {{"Stiles", "K1", 1.5f, 29}};
    boards.layout.plans = {cutting::Plan{{{0, {0, 0, 1.5, 29}, false}}, {{false, 29, 0, 1.5}}, {}}};
    const cutting::Piece sheetPieces[] = {{48, 40}, {20, 50}};
    std::vector<std::string> problems;
    layoutcheck::CheckPlan(sheets.layout.plans[0], 1, sheetPieces, layoutcheck::SheetOf({48, 96, 0.125, 0}), problems);
    EXPECT_EQ(problems, layoutcheck::kNoProblems);
    CuttingJob job;
    job.groups = {sheets, boards};
    EXPECT_EQ(CuttingCutsCsv(job), "stock,thickness,number,cut,kind,position,from,to\r\n"
                                   "sheet,0.75,1,1,crosscut,40,0,48\r\n"
                                   "sheet,0.75,1,2,rip,20,40.125,96\r\n"
                                   "sheet,0.75,1,3,crosscut,90.125,0,20\r\n"
                                   "board,0.75,1,1,crosscut,29,0,1.5\r\n");
    EXPECT_EQ(CuttingCutsCsv(CuttingJob{}), "stock,thickness,number,cut,kind,position,from,to\r\n");
}

// The CSV's fields, split at the commas (the cuts and the places hold no text
// that is quoted).
std::vector<std::vector<std::string>> CsvRows(const std::string& csv)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t at = csv.find("\r\n") + 2;  // past the header
    while (at < csv.size()) {
        const std::size_t end = csv.find("\r\n", at);
        std::vector<std::string> fields;
        for (std::size_t from = at;;) {
            const std::size_t comma = csv.find(',', from);
            if (comma == std::string::npos || comma > end) {
                fields.push_back(csv.substr(from, end - from));
                break;
            }
            fields.push_back(csv.substr(from, comma - from));
            from = comma + 1;
        }
        rows.push_back(fields);
        at = end + 2;
    }
    return rows;
}

// Random jobs laid out: the cuts as the CSV gives them, replayed in its
// order from the trimmed sheet on the places the layout's CSV gives, each
// divide one piece right through, and leave no piece holding two parts.
TEST(CuttingCutsCsv, ReplayedFromTheCsvTheCutsFreeEveryPart)
{
    std::mt19937 random(47);
    std::uniform_real_distribution<double> side(1, 40);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("job " + std::to_string(round));
        CuttingJob job;
        for (const double thickness : {0.25, 0.75}) {
            MaterialGroup group;
            group.stock = StockKind::Sheet;
            group.thickness = thickness;
            group.sheet = {48, 96, 0.125, round % 3 * 0.25, round % 2 == 1};
            for (int i = 0; i < 30; ++i) {
                // Sizes to a 64th, as the lists give them.
                const auto size = [&] { return static_cast<float>(std::round(side(random) * 64) / 64); };
                group.parts.push_back({"P", "K", size(), size(), i % 4 == 0, i % 5 == 0});
            }
            std::vector<cutting::Piece> pieces;
            for (const CuttingPart& part : group.parts)
                pieces.push_back(PieceOf(part));
            group.layout = cutting::LayOutSheets(pieces, group.sheet);
            job.groups.push_back(group);
        }
        const auto parts = CsvRows(CuttingCsv(job));
        const auto cuts = CsvRows(CuttingCutsCsv(job));
        std::size_t cutsSeen = 0;
        for (const MaterialGroup& group : job.groups) {
            const std::string thickness = DecimalInches(group.thickness);
            for (std::size_t n = 1; n <= group.layout.plans.size(); ++n) {
                // The sheet as the CSV files give it back.
                cutting::Plan plan;
                std::vector<cutting::Piece> pieces;
                for (const auto& row : parts) {
                    if (row[1] != thickness || row[2] != std::to_string(n))
                        continue;
                    const cutting::Rect at{std::stod(row[7]), std::stod(row[8]), std::stod(row[9]), std::stod(row[10])};
                    plan.parts.push_back({pieces.size(), at, false});
                    pieces.push_back({at.across, at.along});
                }
                for (const auto& row : cuts) {
                    if (row[1] != thickness || row[2] != std::to_string(n))
                        continue;
                    EXPECT_EQ(row[3], std::to_string(plan.cuts.size() + 1));
                    EXPECT_TRUE(row[4] == "rip" || row[4] == "crosscut");
                    plan.cuts.push_back({row[4] == "rip", std::stod(row[5]), std::stod(row[6]), std::stod(row[7])});
                }
                EXPECT_EQ(plan.parts.size(), group.layout.plans[n - 1].parts.size());
                cutsSeen += plan.cuts.size();
                layoutcheck::Stock stock = layoutcheck::SheetOf(group.sheet);
                stock.eps = 1e-6;  // the CSV's millionths
                std::vector<std::string> problems;
                layoutcheck::CheckPlan(plan, n, pieces, stock, problems);
                EXPECT_EQ(problems, layoutcheck::kNoProblems);
            }
        }
        EXPECT_EQ(cutsSeen, cuts.size());
    }
}

}  // namespace
