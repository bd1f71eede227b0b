#include "main/stackeddrawer/core/sdelevation.h"

#include <cmath>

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

} // namespace

StackedDrawerElevationResult DrawStackedDrawerElevation(const StackedDrawerElevationInput& in,
                                                        ElevationVariables& vars, WorkValues& work,
                                                        const ElevationTarget& target)
{
    const StackedDrawerBoxTexts& b = in.boxes;
    if (auto refusal = CheckCountNotZero(b.NUMOPENS, kNoOpeningsText, "")) return *refusal;
    if (auto refusal = CheckBoxesHoldNumbers(b, in.DataSource,
                                             {"CABLGTH", "CABHGT", "SWIDTH", "CSWIDTH", "BRHGT",
                                              "KICKHGT", "DOOROVLY"}))
        return *refusal;
    // Values that no single can hold, and more drawers than the drawing's
    // 16-bit counter, come only from damaged files: refused, not drawn.
    const std::string unheld = FirstBoxWhere(
        b, in.DataSource,
        {"CABLGTH", "CABHGT", "NUMOPENS", "BDH", "SWIDTH", "CSWIDTH", "BRHGT", "KICKHGT", "DOOROVLY"},
        [](std::string_view text) { return !std::isfinite(BoxSingle(text)); });
    if (!unheld.empty()) return DataError(kTooLargeToDrawText, unheld);
    const StackedDrawerSizes z = ReadStackedDrawerSizes(b);
    if (z.N > kMostDrawnOpenings) return DataError(kTooLargeToDrawText, "NUMOPENS");

    // Work on copies: a drawing that cannot be made leaves everything as it was.
    WorkValues w = work;
    ComputeDrawerStack(z, in, w);
    ElevationVariables v = vars;

    StackedDrawerElevation result;
    std::vector<DrawOp>& ops = result.ops;
    if (target.isPrinter()) {
        PrintCursor cursor(ops);
        PrintElevationHeader(cursor, in.JobName, b.CABID, in.DateText);
    } else {
        ops.push_back(DrawOp::MakeClear());
    }
    result.jobNameCaption = in.JobName;
    result.cabinetIdCaption = b.CABID;
    result.dateCaption = in.DateText;

    v.ElevationScale = FaceFrameElevationScale(target, z.H, z.L);
    const double s = v.ElevationScale;
    v.FrameDrawWidth = Single(z.L * s);
    v.FrameDrawHeight = Single(z.H * s);
    const double stile = Single(z.Sw * s);
    const double rail = Single(z.Cw * s);
    const double apron = Single(s * in.ApronHeight);
    const double kick = Single(z.K * s);
    const double topDrawer = Single(s * in.DrawerOpeningHeight);
    const double bottomRail = Single(z.Brh * s);
    const double opening = Single(s * w.RemainingDrawerOpeningHeight);
    const double bottomDrawer = z.Bd * s;
    CentreFrame(v, target);
    AddFaceFrameOutline(ops, v, stile, kick, apron, bottomRail);

    const double T = v.FrameTop, B = v.FrameBottom;
    Rails rails(ops, double(v.FrameLeft) + stile, double(v.FrameRight) - stile, rail);
    const double belowApron = T + apron;
    const double belowTopDrawer = belowApron + topDrawer + rail;
    const auto bottomPair = [&] {
        rails.line(B - (bottomRail + kick + bottomDrawer + rail));
        rails.line(B - (bottomRail + kick + bottomDrawer));
    };
    switch (DrawerCaseOf(in.DrawerOpeningHeight, z.Bd)) {
    case DrawerCase::Neither:
        rails.below(belowApron, z.N - 1, opening);
        break;
    case DrawerCase::BottomOnly:
        rails.below(belowApron, z.N - 2, opening);
        bottomPair();
        break;
    case DrawerCase::TopOnly:
        rails.below(belowTopDrawer, z.N - 1, opening);
        rails.pair(belowApron + topDrawer);
        break;
    case DrawerCase::TopAndBottom:
        rails.below(belowTopDrawer, z.N - 2, opening);
        rails.pair(belowApron + topDrawer);
        bottomPair();
        break;
    case DrawerCase::NoCase:
        break;
    }

    if (!ElevationVariablesFinite(v) || !AllCoordinatesFinite(ops))
        return DataError(kTooLargeToDrawText, "");
    vars = v;
    work = w;
    return result;
}

} // namespace vlwin
