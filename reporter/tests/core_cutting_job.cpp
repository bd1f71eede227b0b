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
        {StockKind::Sheet, 0.25, 0,
         {{"Backs", b, 28.25f, 35.5f}, {"Bottoms", b, 14.1875f, 20.4375f}, {"Bottoms", b, 14.1875f, 20.4375f}},
         1},
        {StockKind::Sheet, 0.5, 0,
         {{"Sides", b, 4.5f, 21}, {"Sides", b, 4.5f, 21}, {"Sides", b, 4.5f, 21}, {"Sides", b, 4.5f, 21},
          {"Ends", b, 4.5f, 13.75f}, {"Ends", b, 4.5f, 13.75f}, {"Ends", b, 4.5f, 13.75f}, {"Ends", b, 4.5f, 13.75f}},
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
            pieces.push_back({p.width, p.length});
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
    // Every sheet part fits within 29 x 39; of the face frame, the apron and
    // the bottom rail (33) are longer than the 30 inch board.
    const auto unplacedNames = [&](std::size_t g) {
        std::vector<std::string> names;
        for (std::size_t i : job.groups[g].layout.unplaced)
            names.push_back(job.groups[g].parts[i].name);
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(unplacedNames(0), std::vector<std::string>{});
    EXPECT_EQ(unplacedNames(2), (std::vector<std::string>{}));
    EXPECT_EQ(unplacedNames(3), (std::vector<std::string>{"Aprons", "Bottom Rails"}));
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

}  // namespace
