/*
 * Keeps one table of the screen's boxes and does the arithmetic of the drawer stack. The Enter
 * order is walked from the table, and the box checks search in that order, so a refusal names the
 * first failing box the user would come to. ReadStackedDrawerSizes turns the texts into doubles,
 * from which ComputeDrawerStack works out heights and widths together with the standards.
 * ComputeDrawerBoxes must run after it on the same WorkValues, because it reads the widths stored
 * there.
 */
#include "main/stackeddrawer/core/sdrules.h"

#include <algorithm>

#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/singles.h"

namespace vlwin {

namespace {

using Texts = StackedDrawerBoxTexts;

// Screen order, with the Enter successors for the standards ("S") and for
// custom data ("C"). The three boxes on which the two differ keep the focus
// with any other data source (`chain`).
struct EnterRow {
    StackedDrawerBox box;
    const char* standards;
    const char* custom;
    bool chain;
};

// The row order also serves as the screen order for StackedDrawerBoxes and for the boxes the Enter
// walk skips. A successor without a row of its own, here PRDCLIST, ends the walk.
constexpr std::array<EnterRow, 14> kRows{{
    {{"CABID", &Texts::CABID}, "CABLGTH", "CABLGTH", false},
    {{"CABLGTH", &Texts::CABLGTH}, "NUMOPENS", "CABHGT", true},
    {{"CABHGT", &Texts::CABHGT}, "CABDPTH", "CABDPTH", false},
    {{"CABDPTH", &Texts::CABDPTH}, "DOHGT", "DOHGT", false},
    {{"DOHGT", &Texts::DOHGT}, "NUMOPENS", "NUMOPENS", false},
    {{"NUMOPENS", &Texts::NUMOPENS}, "BDH", "BDH", true},
    {{"BDH", &Texts::BDH}, "PRDCLIST", "SWIDTH", true},
    {{"SWIDTH", &Texts::SWIDTH}, "APRONHGT", "APRONHGT", false},
    {{"APRONHGT", &Texts::APRONHGT}, "CSWIDTH", "CSWIDTH", false},
    {{"CSWIDTH", &Texts::CSWIDTH}, "BRHGT", "BRHGT", false},
    {{"BRHGT", &Texts::BRHGT}, "KICKHGT", "KICKHGT", false},
    {{"KICKHGT", &Texts::KICKHGT}, "BMATTHCK", "BMATTHCK", false},
    {{"BMATTHCK", &Texts::BMATTHCK}, "DOOROVLY", "DOOROVLY", false},
    {{"DOOROVLY", &Texts::DOOROVLY}, "PRDCLIST", "PRDCLIST", false},
}};

const EnterRow* RowOf(std::string_view box)
{
    const auto it = std::find_if(kRows.begin(), kRows.end(),
                                 [box](const EnterRow& r) { return box == r.box.name; });
    return it == kRows.end() ? nullptr : &*it;
}

} // namespace

const std::array<StackedDrawerBox, 14>& StackedDrawerBoxes()
{
    static const std::array<StackedDrawerBox, 14> boxes = [] {
        std::array<StackedDrawerBox, 14> b{};
        std::transform(kRows.begin(), kRows.end(), b.begin(), [](const EnterRow& r) { return r.box; });
        return b;
    }();
    return boxes;
}

const char* StackedDrawerEnterSuccessor(std::string_view box, orbeny::DataSource dataSource)
{
    const EnterRow* row = RowOf(box);
    if (!row) return nullptr;
    if (dataSource == orbeny::DataSource::Standards) return row->standards;
    if (dataSource == orbeny::DataSource::Custom) return row->custom;
    // Rows without chain name the same successor in both columns, so the standards column serves
    // any other data source too.
    return row->chain ? nullptr : row->standards;
}

std::vector<std::string> StackedDrawerEnterOrder(orbeny::DataSource dataSource)
{
    std::vector<std::string> order;
    // With the standards the walk gives CABLGTH, NUMOPENS and BDH and ends at PRDCLIST; the loop
    // below then adds CABHGT, CABDPTH, DOHGT and so on. The search in order keeps a cycle of
    // successors from looping forever.
    for (const char* next = StackedDrawerEnterSuccessor("CABID", dataSource);
         next && RowOf(next) && std::find(order.begin(), order.end(), next) == order.end();
         next = StackedDrawerEnterSuccessor(next, dataSource))
        order.push_back(next);
    for (const EnterRow& row : kRows)
        if (row.box.text != &Texts::CABID
            && std::find(order.begin(), order.end(), row.box.name) == order.end())
            order.push_back(row.box.name);
    return order;
}

std::string FirstBoxWhere(const StackedDrawerBoxTexts& boxes, orbeny::DataSource dataSource,
                          std::initializer_list<std::string_view> names,
                          bool (*test)(std::string_view text))
{
    // These names come from kRows, so RowOf finds each of them. CABID is never tested, even if
    // asked for, because the Enter order leaves it out.
    for (const std::string& name : StackedDrawerEnterOrder(dataSource))
        if (std::find(names.begin(), names.end(), name) != names.end()
            && test(boxes.*RowOf(name)->box.text))
            return name;
    return {};
}

std::optional<Refusal> CheckBoxesHoldNumbers(const StackedDrawerBoxTexts& boxes,
                                                  orbeny::DataSource dataSource,
                                                  std::initializer_list<std::string_view> read)
{
    const std::string empty = FirstBoxWhere(boxes, dataSource, read, HoldsNoValue);
    // No row has an empty name, so an empty result can only mean that no box failed.
    if (empty.empty()) return std::nullopt;
    return DataError(kEmptyBoxText, empty);
}

StackedDrawerSizes ReadStackedDrawerSizes(const StackedDrawerBoxTexts& b)
{
    StackedDrawerSizes z;
    z.L = BoxValue(b.CABLGTH);
    z.H = BoxValue(b.CABHGT);
    z.D = BoxValue(b.CABDPTH);
    z.N = BoxValue(b.NUMOPENS);
    z.Bd = BoxValue(b.BDH);
    z.Sw = BoxValue(b.SWIDTH);
    z.Cw = BoxValue(b.CSWIDTH);
    z.Brh = BoxValue(b.BRHGT);
    z.K = BoxValue(b.KICKHGT);
    z.Bm = BoxValue(b.BMATTHCK);
    z.Dos = BoxValue(b.DOOROVLY);
    return z;
}

DrawerCase DrawerCaseOf(double top, double bottom)
{
    // A top of 5 with a bottom of 0 gives TopOnly; a height of -1 fails every test and falls
    // through to NoCase.
    if (bottom == 0 && top > 0) return DrawerCase::TopOnly;
    if (bottom > 0 && top == 0) return DrawerCase::BottomOnly;
    if (bottom > 0 && top > 0) return DrawerCase::TopAndBottom;
    if (bottom == 0 && top == 0) return DrawerCase::Neither;
    return DrawerCase::NoCase;
}

void ComputeDrawerStack(const StackedDrawerSizes& z, const ConstructionStandards& s, WorkValues& w)
{
    const double Dh = s.DrawerOpeningHeight;
    const double Dhc = s.DrawerHeightClearance;
    const double N = z.N;

    w.BoxHeight = Single(BoxHeightOf(z.H, z.K, s));
    w.DrawerStackHeight = Single(double(w.BoxHeight) - double(s.ApronHeight));
    w.InsideFrameWidth = Single(BetweenStilesOf(z.L, z.Sw));
    w.DoorOpeningWidth = w.InsideFrameWidth;

    // The switch sets only what its case gives, but the front heights after it read these fields
    // in every case. Without a bottom drawer, BottomDrawerFrontHeight therefore starts from an
    // opening of just the clearance.
    w.RemainingDrawerBoxHeight = 0;
    w.RemainingDrawerOpeningHeight = 0;
    w.BottomDrawerBoxHeight = 0;
    const double S = w.DrawerStackHeight;
    const auto remaining = [&](double boxHeight) {
        w.RemainingDrawerBoxHeight = Single(boxHeight);
        w.RemainingDrawerOpeningHeight = Single(double(w.RemainingDrawerBoxHeight) + Dhc);
    };
    switch (DrawerCaseOf(Dh, z.Bd)) {
    case DrawerCase::TopOnly:
        // The bottom rail, the top opening and N rails (one under the top drawer, N - 1 between
        // the others) come off before N openings share the rest. With S 29.5, Brh 2, Cw 1.5, N 3,
        // Dh 5 and Dhc 1, the opening is (29.5 - 11.5) / 3 = 6 and the box 5. N divides here, so
        // callers must refuse a count of 0 first.
        remaining((S - (z.Brh + (z.Cw * N + Dh))) / N - Dhc);
        break;
    case DrawerCase::BottomOnly:
        // With the bottom drawer the only remaining drawer, no drawer shares a height.
        if (N - 1 > 0) remaining((S - (z.Bd + (z.Cw * (N - 1) + z.Brh))) / (N - 1) - Dhc);
        w.BottomDrawerBoxHeight = Single(z.Bd - Dhc);
        break;
    case DrawerCase::TopAndBottom:
        // N counts the bottom drawer, so N - 1 drawers share what is left, though there are still
        // N rails. The numbers above with Bd 8 give (29.5 - 19.5) / 2 = 5 for the opening and 4
        // for the box.
        if (N - 1 > 0) remaining((S - (z.Bd + (z.Cw * N + (z.Brh + Dh)))) / (N - 1) - Dhc);
        w.BottomDrawerBoxHeight = Single(z.Bd - Dhc);
        break;
    case DrawerCase::Neither:
        remaining((S - (z.Brh + z.Cw * (N - 1))) / N - Dhc);
        break;
    case DrawerCase::NoCase:
        break;
    }

    w.DrawerFrontHeight = Single(DrawerFrontHeightOf(Dh, s));
    w.RemainingDrawerFrontHeight =
        Single(DrawerFrontHeightOf(double(w.RemainingDrawerBoxHeight) + Dhc, s));
    // Adds back the clearance taken off Bd, since fronts are sized from the opening and not from
    // the box.
    const double bottomOpening = double(w.BottomDrawerBoxHeight) + Dhc;
    // Without a bottom rail the bottom front does not overlay downwards.
    w.BottomDrawerFrontHeight = Single(z.Brh == 0 ? bottomOpening + double(s.DrawerFrontOverlayTop)
                                                  : DrawerFrontHeightOf(bottomOpening, s));
    w.DoorWidth = Single(DoorWidthOf(w.DoorOpeningWidth, z.Dos));
}

void ComputeDrawerBoxes(const ConstructionStandards& s, WorkValues& w)
{
    w.DrawerSideLength = s.DrawerBoxDepth;
    w.DrawerEndLength = Single(DrawerEndLengthOf(w.DoorOpeningWidth, s));
    // The bottom's sizes derive from the end and side lengths, so those two must be stored first.
    w.DrawerBottomWidth = Single(DrawerBottomWidthOf(w.DrawerEndLength));
    w.DrawerBottomLength = Single(DrawerBottomLengthOf(w.DrawerSideLength, s));
    w.TopDrawerSideHeight = Single(TopDrawerSideHeightOf(s.DrawerOpeningHeight, s));
    w.DrawerFrontWidth = w.DoorWidth;
}

} // namespace vlwin
