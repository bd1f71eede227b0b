/*
 * Turns the boxes of a stacked-drawer cabinet into the sizes and lines of its cut list.
 * ProduceStackedDrawerCutList checks the boxes, computes on a copy of the WorkValues, tests the
 * numbers to be written, and only then formats them as SizeTexts and replaces the caller's values.
 * Rows receives the sizes as finished text and decides which pieces appear and in what number,
 * from the drawer count, the top drawer opening, the bottom drawer and a few thicknesses.
 */
#include "main/stackeddrawer/core/sdcutlist.h"

#include <algorithm>

#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/cutlistlines.h"
#include "main/frame/core/singles.h"
#include "main/frame/core/sizetext.h"

namespace vlwin {

namespace {

// The top supports' width as the list writes it.
constexpr const char* kTopSupportWidthText = "3";

// The inch texts of the list's sizes.
struct SizeTexts {
    // Rows prints these as they are, so a member left unfilled would give a line with an empty
    // size. A new member also needs its number in the Listable test.
    std::string BackWidth, BackHeight, RailHeight, BoxHeight, KickBoardHeight, Length,
        InsideFrameWidth, DoorOpeningWidth, ApronHeight, StileWidth, RunnerSupportLength,
        EndDepth, EndHeight, DrawerFrontWidth, DrawerFrontHeight, RemainingDrawerFrontHeight,
        BottomDrawerFrontHeight, DrawerSideLength, DrawerEndLength, DrawerBottomWidth,
        DrawerBottomLength, TopDrawerSideHeight, RemainingDrawerBoxHeight, BottomDrawerBoxHeight,
        InsideBoxWidth, NailerHeight, BottomRailHeight;
};


// N counts the drawers below the top one, the bottom drawer included. With N = 3, a top drawer and
// a bottom drawer, the fronts are 1 + 2 + 1 = 4, matching the N + 1 = 4 drawer bottoms; without a
// top drawer both come to 3.
std::vector<std::string> Rows(const StackedDrawerCutListInput& in, const StackedDrawerSizes& z,
                              const SizeTexts& t)
{
    const double N = z.N;
    const double Dh = in.DrawerOpeningHeight;
    // Two flags each, not a flag and its opposite: a negative height makes both false, and the
    // rows that depend on them are left out.
    const bool top = Dh > 0, noTop = Dh == 0;
    const bool bottom = z.Bd > 0, noBottom = z.Bd == 0;
    // The stile is compared as the single it is stored as.
    const bool braced = Single(z.Sw) > in.BoxMaterialThickness;
    CutListLines list;

    // Used with and without a top drawer, whose own box is listed separately. A bottom drawer
    // takes one of the N: N = 3 gives 4 sides at the remaining height and 2 at the bottom height,
    // otherwise 6 alike.
    const auto drawerBoxes = [&] {
        if (bottom) {
            list.Row(CountedQuantity(2 * (N - 1)), t.RemainingDrawerBoxHeight, t.DrawerSideLength,
                     "Drawer Sides");
            list.Row(CountedQuantity(2 * (N - 1)), t.RemainingDrawerBoxHeight, t.DrawerEndLength,
                     "Drawer Ends");
            list.Row(FixedQuantity(2), t.BottomDrawerBoxHeight, t.DrawerSideLength, "Drawer Sides");
            list.Row(FixedQuantity(2), t.BottomDrawerBoxHeight, t.DrawerEndLength, "Drawer Ends");
        } else if (noBottom) {
            list.Row(CountedQuantity(2 * N), t.RemainingDrawerBoxHeight, t.DrawerSideLength,
                     "Drawer Sides");
            list.Row(CountedQuantity(2 * N), t.RemainingDrawerBoxHeight, t.DrawerEndLength,
                     "Drawer Ends");
        }
    };
    const auto drawerFronts = [&] {
        if (bottom) {
            list.Row(CountedQuantity(N - 1), t.RemainingDrawerFrontHeight, t.DrawerFrontWidth,
                     "Drawer Front(s)");
            list.Row(FixedQuantity(1), t.BottomDrawerFrontHeight, t.DrawerFrontWidth, "Drawer Front");
        } else if (noBottom) {
            list.Row(CountedQuantity(N), t.RemainingDrawerFrontHeight, t.DrawerFrontWidth,
                     "Drawer Front(s)");
        }
    };

    list.Row(FixedQuantity(2), t.EndDepth, t.EndHeight, "Ends");
    // A top drawer adds a pair of supports, but its rows depend on the stile being wider than the
    // box material; without a top drawer that is not asked. N = 3 gives 8 or 6.
    if (top && braced)
        list.Row(CountedQuantity(2 * (N + 1)), t.NailerHeight, t.RunnerSupportLength, "Runner Supports");
    if (noTop)
        list.Row(CountedQuantity(2 * N), t.NailerHeight, t.RunnerSupportLength, "Runner Supports");
    list.Row(FixedQuantity(1), t.KickBoardHeight, t.Length, "Kick");
    list.Row(FixedQuantity(1), t.KickBoardHeight, t.InsideBoxWidth, "Bottom Brace");
    if (top) list.Row(FixedQuantity(1), t.NailerHeight, t.InsideBoxWidth, "Nailer");
    if ((top || noTop) && braced)
        list.Row(CountedQuantity(N), t.NailerHeight, t.InsideBoxWidth, "Back Braces");
    if (in.BackThickness > 0) list.Row(FixedQuantity(1), t.BackHeight, t.BackWidth, "Back");
    list.Empty();

    list.Row(FixedQuantity(2), t.StileWidth, t.BoxHeight, "Stile");
    list.Row(FixedQuantity(1), t.ApronHeight, t.InsideFrameWidth, "Apron");
    if (z.Brh > 0) list.Row(FixedQuantity(1), t.BottomRailHeight, t.DoorOpeningWidth, "Bottom Rail");
    list.Row(CountedQuantity(N), t.RailHeight, t.DoorOpeningWidth, "Rail(s)");

    if (top) {
        list.Empty();
        list.Row(FixedQuantity(2), t.TopDrawerSideHeight, t.DrawerSideLength, "Drawer Sides");
        list.Row(FixedQuantity(2), t.TopDrawerSideHeight, t.DrawerEndLength, "Drawer Ends");
        drawerBoxes();
        list.Row(CountedQuantity(N + 1), t.DrawerBottomWidth, t.DrawerBottomLength, "Drawer Bottom(s)");
    }
    if (noTop) {
        list.Empty();
        drawerBoxes();
        list.Row(CountedQuantity(N), t.DrawerBottomWidth, t.DrawerBottomLength, "Drawer Bottom(s)");
    }
    list.Empty();

    if (top) {
        list.Row(FixedQuantity(1), t.DrawerFrontHeight, t.DrawerFrontWidth, "Drawer Front");
        drawerFronts();
        list.Empty();
    }
    if (noTop) {
        drawerFronts();
        list.Empty();
    }
    list.Row(FixedQuantity(2), kTopSupportWidthText, t.RunnerSupportLength, "Top Supports");
    return list.lines;
}

// The box to blame for a size without an inch text: the first (in Enter order)
// whose number no one could have typed; none when the cause is a standard.
std::string OversizedBox(const StackedDrawerCutListInput& in)
{
    // Covers more boxes than the check for numbers does: DOHGT, NUMOPENS, BDH and APRONHGT can be
    // blamed here too.
    return FirstBoxWhere(in.boxes, in.DataSource,
                         {"CABLGTH", "CABHGT", "CABDPTH", "DOHGT", "NUMOPENS", "BDH", "SWIDTH",
                          "APRONHGT", "CSWIDTH", "BRHGT", "KICKHGT", "BMATTHCK", "DOOROVLY"},
                         [](std::string_view text) { return Untypeable(BoxValue(text)); });
}

} // namespace

StackedDrawerCutListResult ProduceStackedDrawerCutList(const StackedDrawerCutListInput& in,
                                                       WorkValues& work)
{
    // Comes before the check of the other boxes, so when both would refuse, the user sees the
    // message about the count.
    if (auto refusal = CheckCountNotZero(in.boxes.NUMOPENS, kNoRemainingDrawersText, ""))
        return CutListRefusal{*refusal};
    if (auto refusal = CheckBoxesHoldNumbers(in.boxes, in.DataSource,
                                             {"CABLGTH", "CABHGT", "CABDPTH", "SWIDTH", "CSWIDTH",
                                              "BRHGT", "KICKHGT", "BMATTHCK", "DOOROVLY"}))
        return CutListRefusal{*refusal};

    // Computed on a copy: a refused list leaves the run's values as they were.
    const StackedDrawerSizes z = ReadStackedDrawerSizes(in.boxes);
    WorkValues w = work;
    ComputeDrawerStack(z, in, w);
    // Is handed w but not z, so the stack's results reach it only through w; keep it after
    // ComputeDrawerStack.
    ComputeDrawerBoxes(in, w);
    w.EndHeight = Single(EndHeightOf(z.H, in));
    w.EndDepth = Single(z.D - double(in.FaceMaterialThickness));
    // Subtracts from the depth already rounded to a single. With z.D = 24, face material 0.75 and
    // back 0.25, the depth is 23.25 and then 23.
    if (BackBetweenEnds(in)) w.EndDepth = Single(double(w.EndDepth) - double(in.BackThickness));
    // With z.Brh = 1.5, box material 0.75 and z.K = 4 this gives 4.75. The brackets fix the order
    // of the sum; regrouping could change the last bit.
    w.KickBoardHeight = Single((z.Brh - double(in.BoxMaterialThickness)) + z.K);
    // Needs the kick board height from the line above, as rounded, but calls EndHeightOf again
    // instead of using the rounded w.EndHeight.
    w.BackHeight = Single(EndHeightOf(z.H, in) - double(w.KickBoardHeight));
    w.RunnerSupportLength = Single(RunnerSupportLengthOf(z.D, z.Bm, in));
    w.InsideBoxWidth = Single(InsideBoxWidthOf(z.L, in));
    const float backWidth = Single(BackWidthOf(w.InsideBoxWidth, in));

    const double N = z.N;
    // Each computed size or count that gets formatted below belongs in this array, because nothing
    // is refused after the test. Sizes are tested even when their row will be left out.
    // RemainingDrawerOpeningHeight appears in no row but is here because its text is kept in the
    // work values.
    const double values[] = {
        backWidth, w.BackHeight, z.Cw, w.BoxHeight, w.KickBoardHeight, z.L, w.InsideFrameWidth,
        w.DoorOpeningWidth, in.ApronHeight, z.Sw, w.RunnerSupportLength, w.EndDepth,
        w.EndHeight, w.DrawerFrontWidth, w.DrawerFrontHeight, w.RemainingDrawerFrontHeight,
        w.BottomDrawerFrontHeight, w.DrawerSideLength, w.DrawerEndLength, w.DrawerBottomWidth,
        w.DrawerBottomLength, w.TopDrawerSideHeight, w.RemainingDrawerBoxHeight,
        w.BottomDrawerBoxHeight, w.InsideBoxWidth, in.NailerHeight, z.Brh,
        w.RemainingDrawerOpeningHeight,
        // the counts the list writes
        N, N - 1, N + 1, 2 * N, 2 * (N - 1), 2 * (N + 1)};
    if (!std::all_of(std::begin(values), std::end(values), Listable))
        return CutListRefusal{DataError(kTooLargeToListText, OversizedBox(in))};

    SizeTexts t;
    t.BackWidth = SizeText(backWidth);
    t.BackHeight = SizeText(w.BackHeight);
    t.RailHeight = SizeText(z.Cw);
    t.BoxHeight = SizeText(w.BoxHeight);
    t.KickBoardHeight = SizeText(w.KickBoardHeight);
    t.Length = SizeText(z.L);
    t.InsideFrameWidth = SizeText(w.InsideFrameWidth);
    t.DoorOpeningWidth = SizeText(w.DoorOpeningWidth);
    t.ApronHeight = SizeText(in.ApronHeight);
    t.StileWidth = SizeText(z.Sw);
    t.RunnerSupportLength = SizeText(w.RunnerSupportLength);
    t.EndDepth = SizeText(w.EndDepth);
    t.EndHeight = SizeText(w.EndHeight);
    t.DrawerFrontWidth = SizeText(w.DrawerFrontWidth);
    t.DrawerFrontHeight = SizeText(w.DrawerFrontHeight);
    t.RemainingDrawerFrontHeight = SizeText(w.RemainingDrawerFrontHeight);
    t.BottomDrawerFrontHeight = SizeText(w.BottomDrawerFrontHeight);
    t.DrawerSideLength = SizeText(w.DrawerSideLength);
    t.DrawerEndLength = SizeText(w.DrawerEndLength);
    t.DrawerBottomWidth = SizeText(w.DrawerBottomWidth);
    t.DrawerBottomLength = SizeText(w.DrawerBottomLength);
    t.TopDrawerSideHeight = SizeText(w.TopDrawerSideHeight);
    t.RemainingDrawerBoxHeight = SizeText(w.RemainingDrawerBoxHeight);
    t.BottomDrawerBoxHeight = SizeText(w.BottomDrawerBoxHeight);
    t.InsideBoxWidth = SizeText(w.InsideBoxWidth);
    t.NailerHeight = SizeText(in.NailerHeight);
    t.BottomRailHeight = SizeText(z.Brh);
    // Goes into the work values, not into SizeTexts, so it has to be set before w is copied back.
    w.RemainingDrawerOpeningText = SizeText(w.RemainingDrawerOpeningHeight);

    // From here on the list is certain to be returned, so the run's values may change.
    work = w;
    StackedDrawerCutList list;
    list.lines = Rows(in, z, t);
    list.jobName = in.JobName;
    list.cabinetId = in.boxes.CABID;
    return list;
}

} // namespace vlwin
