#include "main/overhead/core/overheadelevation.h"

#include <cmath>
#include <optional>

#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/singles.h"

namespace vlwin {

namespace {

// The frame as drawn: its corners, the rails' inner edges and the scaled
// widths (drawing units).
struct DrawnFrame {
    double X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
    double Yt = 0; // lower edge of the top rail
    double Yb = 0; // upper edge of the bottom rail
    double s = 0;  // stile
    double c = 0;  // center stile (and the blind end's end strip)
    double g = 0;  // corner stile
    double d = 0;  // corner cabinet depth
    double e = 0;  // how far the blind corner stile reaches short of the corner depth
    double o = 0;  // door opening
    double N = 0;  // number of openings
};

class Lines {
public:
    explicit Lines(std::vector<DrawOp>& ops) : m_ops(ops) {}

    void line(double x1, double y1, double x2, double y2)
    {
        m_ops.push_back(DrawOp::MakeLine(x1, y1, x2, y2));
    }
    void outline(const DrawnFrame& f)
    {
        line(f.X0, f.Y0, f.X1, f.Y0);
        line(f.X0, f.Y0, f.X0, f.Y1);
        line(f.X1, f.Y0, f.X1, f.Y1);
        line(f.X0, f.Y1, f.X1, f.Y1);
    }
    // The rails' inner edges from x1 to x2.
    void rails(const DrawnFrame& f, double x1, double x2)
    {
        line(x1, f.Yt, x2, f.Yt);
        line(x1, f.Yb, x2, f.Yb);
    }
    // A stile's inner edge at x, the full height of the frame.
    void stile(const DrawnFrame& f, double x) { line(x, f.Y0, x, f.Y1); }
    // An edge at x between the rails.
    void between(const DrawnFrame& f, double x) { line(x, f.Yt, x, f.Yb); }
    void centerStiles(const DrawnFrame& f, double firstOpening)
    {
        AddCenterStiles(m_ops, firstOpening, f.o, f.c, f.N, f.Yt, f.Yb);
    }

private:
    std::vector<DrawOp>& m_ops;
};

// "S", "SS", "SC" and any code without a drawing of its own: a stile on
// either side.
void DrawStandard(Lines& l, const DrawnFrame& f)
{
    l.outline(f);
    l.stile(f, f.X0 + f.s);
    l.stile(f, f.X1 - f.s);
    l.centerStiles(f, f.X0 + f.s);
    l.rails(f, f.X0 + f.s, f.X1 - f.s);
}

// "C": a corner stile between the rails on the placement's side; the rails run
// to the frame's edge there.
void DrawCorner(Lines& l, const DrawnFrame& f, bool right)
{
    l.outline(f);
    if (right) {
        l.stile(f, f.X0 + f.s);
        l.between(f, f.X1 - f.g);
        l.centerStiles(f, f.X0 + f.s);
        l.rails(f, f.X0 + f.s, f.X1);
    } else {
        l.between(f, f.X0 + f.g);
        l.stile(f, f.X1 - f.s);
        l.centerStiles(f, f.X0 + f.g);
        l.rails(f, f.X0, f.X1 - f.s);
    }
}

// "BE": on the blind side an end strip as wide as a center stile at the edge
// and the blind corner stile, from e short of the corner depth to the corner
// stile width beyond it; an ordinary stile on the other side.
void DrawBlindEnd(Lines& l, const DrawnFrame& f, bool right)
{
    l.outline(f);
    if (right) {
        l.stile(f, f.X0 + f.s);
        l.between(f, f.X1 - f.d - f.g);
        l.between(f, f.X1 - f.d + f.e);
        l.between(f, f.X1 - f.c);
        l.rails(f, f.X0 + f.s, f.X1);
        l.centerStiles(f, f.X0 + f.s);
    } else {
        l.between(f, f.X0 + f.c);
        l.between(f, f.X0 + f.d - f.e);
        l.between(f, f.X0 + f.d + f.g);
        l.stile(f, f.X1 - f.s);
        l.rails(f, f.X0, f.X1 - f.s);
        l.centerStiles(f, f.X0 + f.d + f.g);
    }
}

// ---- the check ------------------------------------------------------------------

std::optional<Refusal> CheckOverheadElevation(const OverheadInput& in)
{
    const orbeny::CabinetType type = in.CabinetType;
    const OverheadBoxTexts& b = in.boxes;
    if (auto refusal = CheckCountNotZero(b.NUMOPENS, kNoOpeningsText, "")) return refusal;
    if ((type == orbeny::CabinetType::Corner || type == orbeny::CabinetType::BlindEnd) && !in.LEFTCHECK &&
        !in.RIGHTCHECK)
        return Refusal{kPlacementErrorTitle, kNoPlacementText};
    if (auto refusal = CheckOverheadBoxes(in, OverheadRoutine::Elevation)) return refusal;

    // Values that no single could hold, and counts of openings past the
    // drawing's 16-bit counters, are refused rather than drawn.
    for (const std::string& box : OverheadEnterOrder(in.DataSource, type)) {
        if (box == "CABDPTH" || box == "BMATTHCK" || box == "DOOROVLY") continue;
        if (!std::isfinite(BoxSingle(OverheadBoxText(b, box))))
            return DataError(kTooLargeToDrawText, box);
    }
    if (BoxValue(b.NUMOPENS) > kMostDrawnOpenings) return DataError(kTooLargeToDrawText, "NUMOPENS");
    return std::nullopt;
}

// ---- the computation ------------------------------------------------------------

// The drawing's program-wide values (scale, frame, placement) and the frame
// its lines outline.
struct OverheadLayout {
    ElevationVariables v;
    float doorOpeningWidth = 0; // inches; the drawing keeps no work value
    DrawnFrame f;
};

// Worked out on a copy of the elevation variables.
OverheadLayout LayOutOverheadElevation(const OverheadInput& in, const ConstructionStandards& standards,
                                       const ElevationVariables& vars, const ElevationTarget& target)
{
    const orbeny::CabinetType type = in.CabinetType;
    const bool blindEnd = type == orbeny::CabinetType::BlindEnd;
    const OverheadBoxTexts& b = in.boxes;
    const double L = BoxValue(b.CABLGTH);
    const double H = BoxValue(b.CABHGT);
    const double N = BoxValue(b.NUMOPENS);
    const double Ws = BoxValue(b.SWIDTH);
    const double Wc = BoxValue(b.CSWIDTH);
    const double Dt = blindEnd ? BoxValue(b.CCDPTH) : 0; // the corner depth as typed
    const double Wk = standards.OverheadCornerStileWidth;
    const double Dk = standards.OverheadCornerDepth;     // where the blind end lies

    OverheadLayout l;
    ElevationVariables& v = l.v;
    v = vars;
    if (in.LEFTCHECK) v.ElevationPlacement = orbeny::Side::Left;
    if (in.RIGHTCHECK) v.ElevationPlacement = orbeny::Side::Right;

    // The whole length, also for a blind end whose frame is drawn shorter.
    l.doorOpeningWidth = Single(OverheadDoorOpeningWidth(type, OverheadFrameSizes{L, N, Ws, Wc, Wk, Dt},
                                                         BlindEndSum::CornerStileAndDepthFirst));

    v.ElevationScale = FaceFrameElevationScale(target, H, L);
    const double k = v.ElevationScale;
    v.FrameDrawWidth = Single(L * k);
    v.FrameDrawHeight = Single(H * k);
    CentreFrame(v, target);
    if (blindEnd)
        v.FrameRight = Single(double(v.FrameLeft) + (L - kBlindEndAllowance) * k);

    DrawnFrame& f = l.f;
    f.X0 = v.FrameLeft;
    f.X1 = v.FrameRight;
    f.Y0 = v.FrameTop;
    f.Y1 = v.FrameBottom;
    f.s = Single(Ws * k);
    f.c = Single(Wc * k);
    f.g = Single(Wk * k);
    f.d = Single(Dk * k);
    f.o = Single(double(l.doorOpeningWidth) * k);
    f.e = kBlindCornerStileReach * k;
    f.N = N;
    f.Yt = f.Y0 + double(Single(BoxValue(b.TRHGT) * k));
    f.Yb = f.Y1 - double(Single(BoxValue(b.BRHGT) * k));
    return l;
}

// ---- the drawing ----------------------------------------------------------------

void DrawOverheadFrame(std::vector<DrawOp>& ops, orbeny::CabinetType type, const OverheadLayout& l)
{
    Lines lines(ops);
    const bool right = l.v.ElevationPlacement == orbeny::Side::Right;
    if (type == orbeny::CabinetType::BlindEnd)
        DrawBlindEnd(lines, l.f, right);
    else if (type == orbeny::CabinetType::Corner)
        DrawCorner(lines, l.f, right);
    else
        DrawStandard(lines, l.f);
}

} // namespace

OverheadElevationResult DrawOverheadElevation(const OverheadInput& in,
                                              ConstructionStandards& standards,
                                              ElevationVariables& vars,
                                              const ElevationTarget& target)
{
    ResetOverheadCornerDepth(in.CabinetType, standards);
    if (auto refusal = CheckOverheadElevation(in)) return *refusal;
    const OverheadLayout layout = LayOutOverheadElevation(in, standards, vars, target);
    if (!std::isfinite(layout.doorOpeningWidth) || !ElevationVariablesFinite(layout.v))
        return DataError(kTooLargeToDrawText, "");

    OverheadElevation result;
    PrintCursor cursor(result.ops);
    BeginElevation(result, cursor, target, in.JobName, in.boxes.CABID, in.DateText);
    DrawOverheadFrame(result.ops, in.CabinetType, layout);
    if (!AllCoordinatesFinite(result.ops))
        return DataError(kTooLargeToDrawText, "");

    vars = layout.v;
    return result;
}

} // namespace vlwin
