#include "main/stackeddrawer/core/sdelevation.h"

#include <cmath>
#include <optional>

#include "main/frame/core/singles.h"

namespace vlwin {

namespace {

// The rails between the drawers: pairs of lines across the frame between the
// stiles, a rail's height apart.
class Rails {
public:
    Rails(std::vector<DrawOp>& ops, double left, double right, double railHeight)
        : m_ops(ops), m_left(left), m_right(right), m_rail(railHeight)
    {
    }

    void line(double y) { m_ops.push_back(DrawOp::MakeLine(m_left, y, m_right, y)); }

    // The rail whose upper edge is at y.
    void pair(double y)
    {
        line(y);
        line(y + m_rail);
    }

    // From y, count rails each below one remaining drawer opening; a
    // fractional count draws one more, a count of 0 or less none.
    void below(double y, double count, double opening)
    {
        for (int i = 0; i <= count; ++i) {
            if (count <= 0 || i == count) break;
            y += opening;
            line(y);
            y += m_rail;
            line(y);
        }
    }

private:
    std::vector<DrawOp>& m_ops;
    double m_left, m_right, m_rail;
};

// ---- the check ------------------------------------------------------------------

std::optional<Refusal> CheckStackedDrawerElevation(const StackedDrawerElevationInput& in)
{
    const StackedDrawerBoxTexts& b = in.boxes;
    if (auto refusal = CheckCountNotZero(b.NUMOPENS, kNoOpeningsText, "")) return refusal;
    if (auto refusal = CheckBoxesHoldNumbers(b, in.DataSource,
                                             {"CABLGTH", "CABHGT", "SWIDTH", "CSWIDTH", "BRHGT",
                                              "KICKHGT", "DOOROVLY"}))
        return refusal;
    // Values that no single can hold, and more drawers than the drawing's
    // 16-bit counter, come only from damaged files: refused, not drawn.
    const std::string unheld = FirstBoxWhere(
        b, in.DataSource,
        {"CABLGTH", "CABHGT", "NUMOPENS", "BDH", "SWIDTH", "CSWIDTH", "BRHGT", "KICKHGT", "DOOROVLY"},
        [](std::string_view text) { return !std::isfinite(BoxSingle(text)); });
    if (!unheld.empty()) return DataError(kTooLargeToDrawText, unheld);
    if (ReadStackedDrawerSizes(b).N > kMostDrawnOpenings) return DataError(kTooLargeToDrawText, "NUMOPENS");
    return std::nullopt;
}

// ---- the computation ------------------------------------------------------------

// The drawing's program-wide values and the work values of its drawer stack,
// and the drawn sizes its lines use: singles, as the program-wide ones, and
// read as doubles.
struct StackedDrawerLayout {
    ElevationVariables v;
    WorkValues w;
    float stile = 0;
    float rail = 0;
    float apron = 0;
    float kick = 0;
    float topDrawer = 0;
    float bottomRail = 0;
    float opening = 0;       // a remaining drawer opening
    double bottomDrawer = 0; // not rounded
    double openings = 0;     // NUMOPENS: the remaining drawers and those of the case
    DrawerCase drawerCase = DrawerCase::NoCase;
};

// Worked out on copies of the elevation and work values.
StackedDrawerLayout LayOutStackedDrawerElevation(const StackedDrawerElevationInput& in,
                                                 const ElevationVariables& vars, const WorkValues& work,
                                                 const ElevationTarget& target)
{
    const StackedDrawerSizes z = ReadStackedDrawerSizes(in.boxes);
    StackedDrawerLayout l;
    l.w = work;
    ComputeDrawerStack(z, in, l.w);
    l.v = vars;
    ElevationVariables& v = l.v;

    v.ElevationScale = FaceFrameElevationScale(target, z.H, z.L);
    const double s = v.ElevationScale;
    v.FrameDrawWidth = Single(z.L * s);
    v.FrameDrawHeight = Single(z.H * s);
    l.stile = Single(z.Sw * s);
    l.rail = Single(z.Cw * s);
    l.apron = Single(s * in.ApronHeight);
    l.kick = Single(z.K * s);
    l.topDrawer = Single(s * in.DrawerOpeningHeight);
    l.bottomRail = Single(z.Brh * s);
    l.opening = Single(s * l.w.RemainingDrawerOpeningHeight);
    l.bottomDrawer = z.Bd * s;
    CentreFrame(v, target);
    l.openings = z.N;
    l.drawerCase = DrawerCaseOf(in.DrawerOpeningHeight, z.Bd);
    return l;
}

// ---- the drawing ----------------------------------------------------------------

void DrawStackedDrawerFrame(std::vector<DrawOp>& ops, const StackedDrawerLayout& l)
{
    const ElevationVariables& v = l.v;
    const double stile = l.stile, rail = l.rail, apron = l.apron, kick = l.kick;
    const double topDrawer = l.topDrawer, bottomRail = l.bottomRail, opening = l.opening;
    const double bottomDrawer = l.bottomDrawer;
    AddFaceFrameOutline(ops, v, stile, kick, apron, bottomRail);

    const double T = v.FrameTop, B = v.FrameBottom;
    Rails rails(ops, double(v.FrameLeft) + stile, double(v.FrameRight) - stile, rail);
    const double belowApron = T + apron;
    const double belowTopDrawer = belowApron + topDrawer + rail;
    const auto bottomPair = [&] {
        rails.line(B - (bottomRail + kick + bottomDrawer + rail));
        rails.line(B - (bottomRail + kick + bottomDrawer));
    };
    switch (l.drawerCase) {
    case DrawerCase::Neither:
        rails.below(belowApron, l.openings - 1, opening);
        break;
    case DrawerCase::BottomOnly:
        rails.below(belowApron, l.openings - 2, opening);
        bottomPair();
        break;
    case DrawerCase::TopOnly:
        rails.below(belowTopDrawer, l.openings - 1, opening);
        rails.pair(belowApron + topDrawer);
        break;
    case DrawerCase::TopAndBottom:
        rails.below(belowTopDrawer, l.openings - 2, opening);
        rails.pair(belowApron + topDrawer);
        bottomPair();
        break;
    case DrawerCase::NoCase:
        break;
    }
}

} // namespace

StackedDrawerElevationResult DrawStackedDrawerElevation(const StackedDrawerElevationInput& in,
                                                        ElevationVariables& vars, WorkValues& work,
                                                        const ElevationTarget& target)
{
    if (auto refusal = CheckStackedDrawerElevation(in)) return *refusal;
    const StackedDrawerLayout layout = LayOutStackedDrawerElevation(in, vars, work, target);
    if (!ElevationVariablesFinite(layout.v))
        return DataError(kTooLargeToDrawText, "");

    StackedDrawerElevation result;
    PrintCursor cursor(result.ops);
    BeginElevation(result, cursor, target, in.JobName, in.boxes.CABID, in.DateText);
    DrawStackedDrawerFrame(result.ops, layout);
    if (!AllCoordinatesFinite(result.ops))
        return DataError(kTooLargeToDrawText, "");

    vars = layout.v;
    work = layout.w;
    return result;
}

} // namespace vlwin
