// The cutting diagrams as pictures: what a sheet or a board draws (its
// heading, the stock to scale, the parts and their labels, the shaded
// offcuts, the numbered parts and the cuts listed below), the labels by the
// room a part has, on paper and on the screen, the summary of a job and its
// printed pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "reporter/core/cuttingdiagrams.h"
#include "reporter/tests/jobfolder.h"

namespace {

using orbeny::Picture;
using orbeny::PictureOp;
using tallycut::CuttingPart;
using tallycut::MaterialGroup;
using tallycut::StockKind;

constexpr const char* kDash = "\xe2\x80\x94";

cutting::Placed At(std::size_t piece, double x, double y, double across, double along)
{
    return cutting::Placed{piece, cutting::Rect{x, y, across, along}, false};
}

// Two 48 x 96 sheets of 3/4", laid out by hand: an end and a kick side by
// side, a filler with room for its number alone, and what is left over.
MaterialGroup TwoSheets()
{
    MaterialGroup group;
    group.stock = StockKind::Sheet;
    group.thickness = 0.75;
    group.sheet = cutting::SheetStock{48, 96, 0.125, 0, false};
    group.parts = {{"Ends", "B1", 24, 30}, {"Kicks", "B1", 4, 30}, {"Fillers", "B1", 1.5, 1}, {"Ends", "B2", 24, 30}};
    cutting::Plan first;
    first.parts = {At(0, 0, 0, 24, 30), At(1, 24.125, 0, 4, 30), At(2, 28.25, 0, 1.5, 1)};
    first.offcuts = {{0, 30.125, 48, 65.875}, {29.875, 0, 18.125, 30}};
    cutting::Plan second;
    second.parts = {At(3, 0, 0, 24, 30)};
    second.offcuts = {{24.125, 0, 23.875, 96}};
    group.layout.plans = {first, second};
    return group;
}

// 1 1/2" boards of 3/4", 96 long, one stile on each.
MaterialGroup Boards(std::size_t count)
{
    MaterialGroup group;
    group.stock = StockKind::Board;
    group.thickness = 0.75;
    group.board = cutting::BoardStock{1.5, 96, 0.125};
    for (std::size_t i = 0; i < count; ++i) {
        group.parts.push_back({"Stiles", "W" + std::to_string(i + 1), 1.5, 48});
        cutting::Plan plan;
        plan.parts = {At(i, 0, 0, 1.5, 48)};
        plan.offcuts = {{0, 48.125, 1.5, 47.875}};
        group.layout.plans.push_back(plan);
    }
    return group;
}

std::vector<const PictureOp*> OpsOf(const Picture& picture, PictureOp::Kind kind)
{
    std::vector<const PictureOp*> ops;
    for (const PictureOp& op : picture.ops)
        if (op.kind == kind)
            ops.push_back(&op);
    return ops;
}

const PictureOp* TextOp(const Picture& picture, const std::string& text)
{
    for (const PictureOp* op : OpsOf(picture, PictureOp::Kind::Text))
        if (op->text == text)
            return op;
    return nullptr;
}

// The stock's outline: the rectangle shaded and drawn 1 point wide.
const PictureOp* Stock(const Picture& picture)
{
    for (const PictureOp* op : OpsOf(picture, PictureOp::Kind::Rect))
        if (op->fill == PictureOp::Fill::Shade && op->pen == 1.0)
            return op;
    return nullptr;
}

bool Inside(const PictureOp& inner, const PictureOp& outer)
{
    constexpr double e = 1e-9;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
           inner.y + inner.height <= outer.y + outer.height + e;
}

// Whether the text, at its size, fits its own box.
bool FitsItsBox(const PictureOp& text)
{
    const double along = orbeny::TextWidth(text.text, text.size);
    const double high = orbeny::LineHeight(text.size);
    return along <= (text.turned ? text.height : text.width) + 1e-9 &&
           high <= (text.turned ? text.width : text.height) + 1e-9;
}

// ---- labels -----------------------------------------------------------------

struct LabelCase {
    const char* what;
    CuttingPart part;
    bool turned;
    double width, height;  // the part as drawn, in points
    std::size_t number;
    tallycut::Medium medium;
    std::optional<tallycut::PartLabel> label;
};

constexpr auto kPaper = tallycut::Medium::Paper;
constexpr auto kScreen = tallycut::Medium::Screen;

// Worked from the rules: a label's size is the largest, up to 10 (on the
// screen 14), at which its longest line (0.6001 of the size a character)
// fits the part's length less 1.5 points at each end (a tenth of the part's
// smaller side where that is less) and its lines (1.1329 of the size each)
// fit across it the same way; turned when that makes it larger. The name,
// the size and the cabinet are shown from 6.5 points; else the part's number
// with its name from 5.5, with its size from 5, alone from 4; on the screen
// nothing under 9.
const LabelCase kLabelCases[] = {
    {"room for all three lines at the largest size",
     {"Ends", "B1", 24, 30}, false, 200, 150, 1, kPaper, tallycut::PartLabel{{"Ends", "24 x 30", "B1"}, 10, false}},
    {"a part without a cabinet",
     {"Ends", "", 24, 30}, false, 200, 150, 1, kPaper, tallycut::PartLabel{{"Ends", "24 x 30"}, 10, false}},
    // Three lines need 3.3987 x 6.5 = 22.1 points across: one line it is.
    {"a strip: one line with the cabinet",
     {"Kicks", "B1", 4, 30}, false, 200, 20, 1, kPaper, tallycut::PartLabel{{"Kicks  4 x 30  B1"}, 10, false}},
    {"a standing strip: the line turned",
     {"Kicks", "B1", 4, 30}, false, 20, 200, 1, kPaper, tallycut::PartLabel{{"Kicks  4 x 30  B1"}, 10, true}},
    {"a part that lies turned says so",
     {"Drawer Bottoms", "B1", 12, 20}, true, 200, 150, 1, kPaper,
     tallycut::PartLabel{{"Drawer Bottoms", "12 x 20 TURNED", "B1"}, 10, false}},
    // With the cabinet 17 characters need 57 / 17 / 0.6001 = 5.59 < 6.5;
    // numbered, two lines fit at 13 / 2.2658 = 5.74 and one line of 16
    // characters at 57 / 16 / 0.6001 = 5.94: the larger.
    {"no room for the cabinet: numbered, the larger of one line and two",
     {"Ends", "B1", 24, 30}, false, 60, 16, 1, kPaper,
     tallycut::PartLabel{{"#1 Ends  24 x 30"}, 57 / (16 * 0.6001), false, true}},
    // "#3 Short Partitions" needs 42 / 19 / 0.6001 = 3.68 < 5.5; shortened to
    // 8 letters and a point, 12 characters fit at 42 / 12 / 0.6001 = 5.83.
    {"the name shortened",
     {"Short Partitions", "B42", 7, 22.25}, false, 45, 24, 3, kPaper,
     tallycut::PartLabel{{"#3 Short Pa.", "7 x 22 1/4"}, 42 / (12 * 0.6001), false, true}},
    // 8 points high: 0.8 kept at each side, one line of (8 - 1.6) / 1.1329 =
    // 5.65; "#2  4 1/2 x 21" fits 50.4 points at 50.4 / 14 / 0.6001 = 6.
    {"the number and the size",
     {"Sides", "B36", 4.5, 21}, false, 52, 8, 2, kPaper,
     tallycut::PartLabel{{"#2  4 1/2 x 21"}, 6.4 / 1.1329, false, true}},
    // 38.4 / 14 / 0.6001 = 4.57 < 5: the number alone.
    {"the number alone",
     {"Sides", "B36", 4.5, 21}, false, 40, 8, 2, kPaper, tallycut::PartLabel{{"#2"}, 6.4 / 1.1329, false, true}},
    // 0.3 kept: (3 - 0.6) / 1.1329 = 2.12 < 4.
    {"too small for any label", {"Fillers", "B1", 0.5, 1}, false, 6, 3, 1, kPaper, std::nullopt},
    {"on the screen up to 14",
     {"Ends", "B1", 24, 30}, false, 200, 150, 1, kScreen, tallycut::PartLabel{{"Ends", "24 x 30", "B1"}, 14, false}},
    // On paper "#1 Ends  24 x 30" at 5.94; on the screen "#1  24 x 30" would
    // be 57 / 11 / 0.6001 = 8.63 < 9: the number alone, 13 / 1.1329 = 11.47.
    {"on the screen nothing under 9",
     {"Ends", "B1", 24, 30}, false, 60, 16, 1, kScreen, tallycut::PartLabel{{"#1"}, 13 / 1.1329, false, true}},
};

class LabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelTest, TakesTheLargestLabelThatFits)
{
    const LabelCase& c = GetParam();
    const std::optional<tallycut::PartLabel> label =
        tallycut::LabelOf(c.part, c.turned, c.width, c.height, c.number, c.medium);
    ASSERT_EQ(label.has_value(), c.label.has_value());
    if (!label)
        return;
    EXPECT_EQ(label->lines, c.label->lines);
    EXPECT_NEAR(label->size, c.label->size, 1e-9);
    EXPECT_EQ(label->turned, c.label->turned);
    EXPECT_EQ(label->numbered, c.label->numbered);
}

INSTANTIATE_TEST_SUITE_P(Parts, LabelTest, ::testing::ValuesIn(kLabelCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// ---- one sheet or board -------------------------------------------------

TEST(StockPicture, DrawsTheSheetToScaleWithItsPartsAndOffcuts)
{
    const MaterialGroup group = TwoSheets();
    const Picture picture = tallycut::StockPicture(group, 0, 600, 1000);
    EXPECT_EQ(picture.width, 600);

    const PictureOp* heading = TextOp(picture, std::string("SHEET 1 OF 2 ") + kDash + " 3/4\" SHEET 48 x 96");
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->bold);
    EXPECT_EQ(heading->y, 0);

    // The sheet's length across, its width down, filling the picture's width.
    const PictureOp* stock = Stock(picture);
    ASSERT_TRUE(stock);
    EXPECT_NEAR(stock->width / stock->height, 2, 1e-12);
    EXPECT_NEAR(stock->x + stock->width + 0.5, 600, 1e-9);
    const double scale = stock->width / 96;
    ASSERT_TRUE(TextOp(picture, "96"));
    EXPECT_FALSE(TextOp(picture, "96")->turned);
    ASSERT_TRUE(TextOp(picture, "48"));
    EXPECT_TRUE(TextOp(picture, "48")->turned);

    // Each part white where it lies, each offcut shaded, x down and y across.
    const auto drawnAt = [&](const cutting::Rect& r, PictureOp::Fill fill) {
        for (const PictureOp* op : OpsOf(picture, PictureOp::Kind::Rect))
            if (op->fill == fill && std::abs(op->x - (stock->x + r.y * scale)) < 1e-9 &&
                std::abs(op->y - (stock->y + r.x * scale)) < 1e-9 && std::abs(op->width - r.along * scale) < 1e-9 &&
                std::abs(op->height - r.across * scale) < 1e-9)
                return op;
        return static_cast<const PictureOp*>(nullptr);
    };
    const cutting::Plan& plan = group.layout.plans[0];
    std::vector<const PictureOp*> parts;
    for (const cutting::Placed& placed : plan.parts) {
        parts.push_back(drawnAt(placed.at, PictureOp::Fill::White));
        ASSERT_TRUE(parts.back()) << placed.piece;
    }
    for (const cutting::Rect& offcut : plan.offcuts)
        EXPECT_TRUE(drawnAt(offcut, PictureOp::Fill::Shade));

    // The labels inside their parts; the filler, too small for a label,
    // marked with its number (6.14 x 9.2 points, 0.61 kept at each side:
    // turned, (6.14 - 1.23) / 1.1329 = 4.33 points) and listed under the sheet.
    for (const char* line : {"Ends", "24 x 30", "B1"}) {
        ASSERT_TRUE(TextOp(picture, line)) << line;
        EXPECT_TRUE(Inside(*TextOp(picture, line), *parts[0])) << line;
    }
    ASSERT_TRUE(TextOp(picture, "Kicks  4 x 30  B1"));
    EXPECT_TRUE(Inside(*TextOp(picture, "Kicks  4 x 30  B1"), *parts[1]));
    const PictureOp* listed = TextOp(picture, "#1  Fillers 1 1/2 x 1 (B1)");
    ASSERT_TRUE(listed);
    EXPECT_GE(listed->y, stock->y + stock->height);
    ASSERT_TRUE(TextOp(picture, "NUMBERED PARTS"));
    EXPECT_LT(TextOp(picture, "NUMBERED PARTS")->y, listed->y);
    const PictureOp* number = TextOp(picture, "#1");
    ASSERT_TRUE(number);
    EXPECT_TRUE(number->turned);
    EXPECT_NEAR(number->size, 0.8 * scale / 1.1329, 1e-9);
    EXPECT_TRUE(Inside(*number, *parts[2]));
    EXPECT_GE(picture.height, listed->y + listed->height);
    for (const PictureOp* text : OpsOf(picture, PictureOp::Kind::Text))
        EXPECT_TRUE(FitsItsBox(*text)) << text->text;
}

TEST(StockPicture, KeepsWithinTheHeightItIsGiven)
{
    // A wide, low room: the sheet as high as it can be, the list under it included.
    const Picture picture = tallycut::StockPicture(TwoSheets(), 0, 2000, 300);
    const PictureOp* stock = Stock(picture);
    ASSERT_TRUE(stock);
    EXPECT_LT(stock->x + stock->width, 2000);
    EXPECT_NEAR(picture.height, 300 - 0.5, 1);
    EXPECT_LE(picture.height, 300);
}

TEST(StockPicture, DrawsABoardAlongThePicture)
{
    const MaterialGroup group = Boards(3);
    const Picture picture = tallycut::StockPicture(group, 2, 700, 400);
    ASSERT_TRUE(TextOp(picture, std::string("BOARD 3 OF 3 ") + kDash + " 3/4\" BOARD 1 1/2 x 96"));
    const PictureOp* stock = Stock(picture);
    ASSERT_TRUE(stock);
    EXPECT_NEAR(stock->width / stock->height, 96 / 1.5, 1e-9);
    // No sizes over a board: its heading says them.
    EXPECT_FALSE(TextOp(picture, "96"));
    const PictureOp* label = TextOp(picture, "Stiles  1 1/2 x 48  W3");
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->turned);
    EXPECT_LE(label->x + label->width, stock->x + stock->width / 2 + 1e-9);
}

// A 48 x 96 sheet trimmed 1/2 all round, worked by hand: a crosscut 30 from
// the trimmed edge, a rip of that piece 23 1/2 from its edge, then a
// crosscut of the rest 30 on; ends of 23 1/2 and 23 3/8 side by side, and a
// floor under them.
MaterialGroup CutSheet()
{
    MaterialGroup group;
    group.stock = StockKind::Sheet;
    group.thickness = 0.75;
    group.sheet = cutting::SheetStock{48, 96, 0.125, 0.5, false};
    group.parts = {{"Ends", "B1", 23.5, 30}, {"Ends", "B2", 23.375, 30}, {"Floors", "B1", 47, 30}};
    cutting::Plan plan;
    plan.cuts = {{false, 30.5, 0.5, 47.5}, {true, 24, 0.5, 30.5}, {false, 60.625, 0.5, 47.5}};
    plan.parts = {At(0, 0.5, 0.5, 23.5, 30), At(1, 24.125, 0.5, 23.375, 30), At(2, 0.5, 30.625, 47, 30)};
    plan.offcuts = {{0.5, 60.75, 47, 34.75}};
    group.layout.plans = {plan};
    return group;
}

TEST(StockPicture, NumbersEachCutInSawOrderAtItsStartAndListsIt)
{
    const MaterialGroup group = CutSheet();
    const Picture picture = tallycut::StockPicture(group, 0, 700, 1000);
    const PictureOp* stock = Stock(picture);
    ASSERT_TRUE(stock);
    const double scale = stock->width / 96;
    const PictureOp* heading = TextOp(picture, "CUTS IN SAW ORDER");
    ASSERT_TRUE(heading);
    EXPECT_GE(heading->y, stock->y + stock->height);
    // Each measured from the edge of the piece it divides, as drawn: a rip
    // from the piece's top, a crosscut from its left.
    const char* const listed[] = {
        "1  CROSSCUT 30 FROM LEFT OF 47 x 95",
        "2  RIP 23 1/2 FROM TOP OF 47 x 30",
        "3  CROSSCUT 30 FROM LEFT OF 47 x 64 7/8",
    };
    // In order down each column, the columns from the left.
    const PictureOp* before = nullptr;
    for (const char* entry : listed) {
        const PictureOp* text = TextOp(picture, entry);
        ASSERT_TRUE(text) << entry;
        EXPECT_GT(text->y, heading->y) << entry;
        if (before) {
            EXPECT_TRUE(text->x > before->x || (text->x == before->x && text->y > before->y)) << entry;
        }
        before = text;
    }
    // The numbers at each cut's start on the middle of its kerf: a crosscut's
    // across the picture's top edge of its piece, a rip's down its left edge.
    const PictureOp* first = TextOp(picture, "1\xe2\x86\x93");
    const PictureOp* second = TextOp(picture, "2\xe2\x86\x92");
    const PictureOp* third = TextOp(picture, "3\xe2\x86\x93");
    ASSERT_TRUE(first && second && third);
    EXPECT_NEAR(first->x + first->width / 2, stock->x + 30.5625 * scale, 1e-9);
    EXPECT_NEAR(first->y, stock->y + 0.5 * scale, 1e-9);
    EXPECT_NEAR(second->x, stock->x + 0.5 * scale, 1e-9);
    EXPECT_NEAR(second->y + second->height / 2, stock->y + 24.0625 * scale, 1e-9);
    EXPECT_NEAR(third->x + third->width / 2, stock->x + 60.6875 * scale, 1e-9);
    EXPECT_NEAR(third->y, stock->y + 0.5 * scale, 1e-9);
    for (const PictureOp* tag : {first, second, third})
        EXPECT_TRUE(Inside(*tag, *stock)) << tag->text;
    // Boards are cut to length alone: no numbers.
    EXPECT_FALSE(TextOp(tallycut::StockPicture(Boards(1), 0, 700, 400), "CUTS IN SAW ORDER"));
}

TEST(StockPicture, MarksAPartThatLiesTurned)
{
    MaterialGroup group = TwoSheets();
    group.layout.plans[1].parts[0].turned = true;
    const Picture picture = tallycut::StockPicture(group, 1, 600, 1000);
    EXPECT_TRUE(TextOp(picture, "24 x 30 TURNED"));
    EXPECT_FALSE(TextOp(tallycut::StockPicture(group, 0, 600, 1000), "24 x 30 TURNED"));
}

// Every layout of a kitchen, at the sizes the window and the paper give it:
// no text leaves its part, and a part without a text in it is listed. On
// the screen no text is under 9 pixels, and every part of 3 inches or more
// each way has its label.
class KitchenPictures : public JobFolder {};

TEST_F(KitchenPictures, NoTextLeavesItsPartAndEveryPartIsNamed)
{
    using namespace savedcabinets;
    const std::vector<std::string> listed = {
        Add("B1.cbd", BaseCabinet("S", 36, 2)),          Add("B2.cbd", BaseCabinet("SC", 42, 2)),
        Add("B3.cbd", BaseCabinet("BE", 45, 2, 24)),     Add("S1.cbd", StackedDrawerCabinet(18, 3, 6, 10)),
        Add("W1.cbd", OverheadCabinet("S", 30, 2, 30)), Add("W2.cbd", OverheadCabinet("C", 24, 1, 30))};
    auto laidOut = tallycut::LayOutCuttingJob(listed, {});
    ASSERT_TRUE(std::holds_alternative<tallycut::CuttingJob>(laidOut));
    const tallycut::CuttingJob& job = std::get<tallycut::CuttingJob>(laidOut);
    const std::pair<double, tallycut::Medium> rooms[] = {
        {250, kPaper}, {600, kPaper}, {756, kPaper}, {1100, kScreen}, {1600, kScreen}};
    for (const auto& [width, medium] : rooms) {
        for (const MaterialGroup& group : job.groups) {
            for (std::size_t plan = 0; plan < group.layout.plans.size(); ++plan) {
                const Picture picture = tallycut::StockPicture(group, plan, width, width * 0.75, medium);
                const PictureOp* stock = Stock(picture);
                ASSERT_TRUE(stock);
                const double scale = stock->width / tallycut::StockLength(group);
                // The parts: white, outlined 0.6 points wide; a cut's number
                // is drawn over them in a box of its own, white and outlined
                // thinner, and is no part's label.
                std::vector<const PictureOp*> parts, tags;
                for (const PictureOp* op : OpsOf(picture, PictureOp::Kind::Rect))
                    if (op->fill == PictureOp::Fill::White)
                        (op->pen == 0.6 ? parts : tags).push_back(op);
                const auto isTag = [&](const PictureOp* text) {
                    return std::any_of(tags.begin(), tags.end(), [&](const PictureOp* tag) {
                        return tag->x == text->x && tag->y == text->y && tag->width == text->width;
                    });
                };
                ASSERT_EQ(parts.size(), group.layout.plans[plan].parts.size());
                std::size_t unnamed = 0;
                for (const PictureOp* part : parts) {
                    bool named = false;
                    for (const PictureOp* text : OpsOf(picture, PictureOp::Kind::Text)) {
                        const double cx = text->x + text->width / 2, cy = text->y + text->height / 2;
                        if (isTag(text) || cx < part->x || cx > part->x + part->width || cy < part->y ||
                            cy > part->y + part->height)
                            continue;
                        named = true;
                        EXPECT_TRUE(Inside(*text, *part)) << text->text;
                    }
                    unnamed += named ? 0 : 1;
                    if (medium == kScreen && part->width >= 3 * scale - 1e-9 && part->height >= 3 * scale - 1e-9) {
                        EXPECT_TRUE(named) << part->width / scale << " x " << part->height / scale;
                    }
                }
                std::size_t list = 0;
                for (const PictureOp* text : OpsOf(picture, PictureOp::Kind::Text)) {
                    EXPECT_TRUE(FitsItsBox(*text)) << text->text;
                    EXPECT_LE(text->x + text->width, width + 1e-9) << text->text;
                    if (medium == kScreen) {
                        EXPECT_GE(text->size, 9) << text->text;
                    }
                    if (text->y >= stock->y + stock->height)
                        ++list;
                }
                EXPECT_LE(unnamed, list);
            }
        }
    }
}

// ---- texts ------------------------------------------------------------------

TEST(StockInches, WritesFractionsOfSixtyFourthsElseDecimals)
{
    const std::pair<double, const char*> cases[] = {
        {48, "48"}, {0.75, "3/4"}, {1.5, "1 1/2"}, {0.125, "1/8"}, {0.015625, "1/64"},
        {0, "0"},   {0.1, ".1"},   {48.3, "48.3"}, {96.0625, "96 1/16"},
    };
    for (const auto& [inches, text] : cases)
        EXPECT_EQ(tallycut::StockInches(inches), text) << inches;
}

// A job of two sheets with a part too large for them and a board, each half
// used: 2 x 2304 of 2 x 4608 square inches, 72 of 144.
tallycut::CuttingJob HalfUsedJob()
{
    MaterialGroup sheets;
    sheets.stock = StockKind::Sheet;
    sheets.thickness = 0.75;
    sheets.sheet = cutting::SheetStock{48, 96, 0.125, 0.5, true};
    sheets.parts = {{"Floors", "B1", 48, 48}, {"Backs", "B1", 24, 96}, {"Ends", "B9", 50, 100}};
    cutting::Plan first, second;
    first.parts = {At(0, 0, 0, 48, 48)};
    second.parts = {At(1, 0, 0, 24, 96)};
    sheets.layout.plans = {first, second};
    sheets.layout.unplaced = {2};
    MaterialGroup boards;
    boards.stock = StockKind::Board;
    boards.thickness = 0.75;
    boards.board = cutting::BoardStock{1.5, 96, 0.125};
    boards.parts = {{"Stiles", "B1", 1.5, 48}};
    cutting::Plan board;
    board.parts = {At(0, 0, 0, 1.5, 48)};
    boards.layout.plans = {board};
    return tallycut::CuttingJob{{sheets, boards}};
}

TEST(CuttingSummary, NamesEachMaterialsStockAndYieldAndThePartsThatFitNone)
{
    tallycut::CuttingSettings settings;
    settings.trim = 0.5;
    settings.partsMayTurn = true;
    const std::vector<std::string> expected = {
        "3/4\" SHEET 48 x 96      2 SHEETS      2 PARTS   YIELD  50%   1 FITS NO STOCK",
        "3/4\" BOARD 1 1/2 x 96   1 BOARD       1 PART    YIELD  50%",
        "",
        "PARTS THAT FIT NO STOCK:",
        "  Ends 50 x 100 (B9) FITS NO 3/4\" SHEET 48 x 96",
        "",
        "KERF 1/8, TRIM 1/2, DRAWER BOTTOMS 1/4\", SHEET PARTS MAY TURN",
    };
    EXPECT_EQ(tallycut::CuttingSummary(HalfUsedJob(), settings), expected);
}

TEST(NoStockLine, CountsAndNamesThePartsThatFitNoStockAndWhy)
{
    tallycut::CuttingJob job = HalfUsedJob();
    EXPECT_EQ(tallycut::NoStockLine(job), "1 PART FITS NO STOCK: Ends 50 x 100 (B9) FITS NO 3/4\" SHEET 48 x 96");
    // A part of an impossible cabinet has no size to cut: it is no part too
    // large for the stock.
    job.groups[1].parts.push_back({"Stiles", "B2", 1.5, 0});
    job.groups[1].layout.unplaced = {1};
    EXPECT_EQ(tallycut::UnplacedPart(job.groups[1], 1), "Stiles 1 1/2 x 0 (B2) HAS NO SIZE TO CUT");
    EXPECT_EQ(tallycut::NoStockLine(job), "2 PARTS FIT NO STOCK: Ends 50 x 100 (B9) FITS NO 3/4\" SHEET 48 x 96; "
                                          "Stiles 1 1/2 x 0 (B2) HAS NO SIZE TO CUT");
    EXPECT_EQ(tallycut::CuttingSummary(job, {})[1],
              "3/4\" BOARD 1 1/2 x 96   1 BOARD       1 PART    YIELD  50%   1 FITS NO STOCK");
    EXPECT_EQ(tallycut::NoStockLine(tallycut::CuttingJob{{Boards(2)}}), "");
}

// ---- pages ------------------------------------------------------------------

std::vector<std::string> TextsOf(const Picture& page)
{
    std::vector<std::string> texts;
    for (const PictureOp* op : OpsOf(page, PictureOp::Kind::Text))
        texts.push_back(op->text);
    return texts;
}

bool Holds(const Picture& page, const std::string& text)
{
    const std::vector<std::string> texts = TextsOf(page);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(CuttingDiagramPages, SummaryThenASheetAPageThenTheBoardsTogether)
{
    tallycut::CuttingJob job = HalfUsedJob();
    job.groups.push_back(Boards(2));
    const std::vector<Picture> pages =
        tallycut::CuttingDiagramPages(job, {}, 756, 576, {"SMITH KITCHEN", "12/17/26"});
    ASSERT_EQ(pages.size(), 4u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].width, 756);
        EXPECT_EQ(pages[i].height, 576);
        EXPECT_TRUE(Holds(pages[i], std::string("CUTTING DIAGRAMS  ") + kDash + "  SMITH KITCHEN")) << i;
        EXPECT_TRUE(Holds(pages[i], "12/17/26   PAGE " + std::to_string(i + 1) + " OF 4")) << i;
        for (const PictureOp& op : pages[i].ops)
            EXPECT_LE(op.y + op.height, 576 + 1e-9) << i << " " << op.text;
    }
    EXPECT_TRUE(Holds(pages[0], "SUMMARY"));
    EXPECT_TRUE(Holds(pages[0], "3/4\" SHEET 48 x 96      2 SHEETS      2 PARTS   YIELD  50%   1 FITS NO STOCK"));
    EXPECT_TRUE(Holds(pages[1], std::string("SHEET 1 OF 2 ") + kDash + " 3/4\" SHEET 48 x 96"));
    EXPECT_TRUE(Holds(pages[2], std::string("SHEET 2 OF 2 ") + kDash + " 3/4\" SHEET 48 x 96"));
    for (const char* board : {"BOARD 1 OF 1 ", "BOARD 1 OF 2 ", "BOARD 2 OF 2 "})
        EXPECT_TRUE(Holds(pages[3], std::string(board) + kDash + " 3/4\" BOARD 1 1/2 x 96")) << board;
}

TEST(CuttingDiagramPages, BoardsGoOnToTheNextPageAndTheCommandLineNeedsNoCaption)
{
    const tallycut::CuttingJob job{{Boards(40)}};
    const std::vector<Picture> pages = tallycut::CuttingDiagramPages(job, {}, 756, 576, {});
    ASSERT_GT(pages.size(), 2u);
    std::size_t boards = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(Holds(pages[i], "CUTTING DIAGRAMS")) << i;
        EXPECT_TRUE(Holds(pages[i], "PAGE " + std::to_string(i + 1) + " OF " + std::to_string(pages.size()))) << i;
        for (const PictureOp& op : pages[i].ops)
            EXPECT_LE(op.y + op.height, 576 + 1e-9) << i << " " << op.text;
        for (const std::string& text : TextsOf(pages[i]))
            boards += text.starts_with("BOARD ") ? 1 : 0;
    }
    EXPECT_EQ(boards, 40u);
}

TEST(CuttingDiagramPages, TheSummaryPageBeginsWithThePartsThatFitNoStock)
{
    const std::vector<Picture> pages = tallycut::CuttingDiagramPages(HalfUsedJob(), {}, 756, 576, {});
    const std::vector<std::string> texts = TextsOf(pages[0]);
    const auto at = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) - texts.begin();
    };
    const std::string noStock = "1 PART FITS NO STOCK: Ends 50 x 100 (B9) FITS NO 3/4\" SHEET 48 x 96";
    ASSERT_LT(at(noStock), std::ssize(texts));
    EXPECT_LT(at(noStock), at("3/4\" SHEET 48 x 96      2 SHEETS      2 PARTS   YIELD  50%   1 FITS NO STOCK"));
    EXPECT_TRUE(OpsOf(pages[0], PictureOp::Kind::Text)[std::size_t(at(noStock))]->bold);
}

// Paper lower than a line of the summary under the page's caption (as on a
// label printer's roll): the pages come to an end, each holding a line of
// the summary or a picture.
TEST(CuttingDiagramPages, PaperTooLowForALineStillComesToAnEnd)
{
    const tallycut::CuttingJob job = HalfUsedJob();
    const std::size_t lines = tallycut::CuttingSummary(job, {}).size() + 2;  // the parts that fit no stock, a gap
    for (const double height : {40.0, 20.0, 0.0}) {
        const std::vector<Picture> pages = tallycut::CuttingDiagramPages(job, {}, 756, height, {});
        EXPECT_EQ(pages.size(), lines + 3) << height;  // a line a page, two sheets, a board
    }
}

}  // namespace
