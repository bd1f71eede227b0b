#include "main/base/core/elevationbase.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/core/textrules.h"
#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/singles.h"

namespace vlwin {

namespace {

using Type = orbeny::CabinetType;

// The outside corner's two faces are centred on these points of the picture box.
constexpr double kScreenLeftFaceX = 150;
constexpr double kScreenRightFaceX = 450;

// ---- the check ------------------------------------------------------------------

std::optional<Refusal> CheckBaseElevation(const ElevationInput& in)
{
    const Type type = in.CabinetType;
    const bool outsideCorner = type == Type::OutsideCorner;
    const bool blindEnd = orbeny::IsBlindEnd(type);
    const BaseBoxTexts& boxes = in.boxes;

    if (!outsideCorner) {
        if (auto refusal = CheckCountNotZero(boxes.NUMOPENS, kNoOpeningsText, "NUMOPENS")) return refusal;
    }
    if ((type == Type::Corner || blindEnd) && !in.LEFTCHECK && !in.RIGHTCHECK)
        return Refusal{.title = kPlacementErrorTitle, .text = kNoPlacementText, .focusBox = "LEFTCHECK"};
    if (outsideCorner && boxes.CABLGTH.empty())
        return DataError(kNoDrawerPositionText, "CABLGTH");

    // Values that no single could hold, and counts of openings past the
    // drawing's 16-bit counters, are refused rather than drawn.
    struct Box {
        const std::string* text;
        const char* name;
        bool read;
    };
    const Box read[] = {
        {&boxes.CABLGTH, "CABLGTH", !outsideCorner},
        {&boxes.CABHGT, "CABHGT", true},
        {&boxes.CABDPTH, "CABDPTH", outsideCorner},
        {&boxes.NUMOPENS, "NUMOPENS", true},
        {&boxes.SWIDTH, "SWIDTH", true},
        {&boxes.CSWIDTH, "CSWIDTH", true},
        {&boxes.BRHGT, "BRHGT", true},
        {&boxes.KICKHGT, "KICKHGT", true},
        {&boxes.CCDPTH, "CCDPTH", blindEnd},
    };
    for (const Box& box : read) {
        if (box.read && !std::isfinite(Single(BoxValue(*box.text))))
            return DataError(kTooLargeToDrawText, box.name);
    }
    if (!outsideCorner && BoxValue(boxes.NUMOPENS) > kMostDrawnOpenings)
        return DataError(kTooLargeToDrawText, "NUMOPENS");
    return std::nullopt;
}

// ---- the computation ------------------------------------------------------------

// The box values the drawing reads.
struct Sizes {
    double L = 0;   // CABLGTH
    double H = 0;   // CABHGT
    double N = 0;   // NUMOPENS ("OC": the right side depth)
    double SW = 0;  // SWIDTH
    double CSW = 0; // CSWIDTH ("OC": the rail height)
    double KH = 0;  // KICKHGT
    double BRH = 0; // BRHGT
    double CCD = 0; // CCDPTH, "BE" and "CBE" only
    double LSD = 0; // CABDPTH, "OC" only
};

Sizes ReadSizes(const ElevationInput& in)
{
    const Type type = in.CabinetType;
    const bool outsideCorner = type == Type::OutsideCorner;
    const BaseBoxTexts& boxes = in.boxes;
    Sizes z;
    z.L = outsideCorner ? 0 : BoxValue(boxes.CABLGTH);
    z.H = BoxValue(boxes.CABHGT);
    z.N = BoxValue(boxes.NUMOPENS);
    z.SW = BoxValue(boxes.SWIDTH);
    z.CSW = BoxValue(boxes.CSWIDTH);
    z.KH = BoxValue(boxes.KICKHGT);
    z.BRH = BoxValue(boxes.BRHGT);
    z.CCD = orbeny::IsBlindEnd(type) ? BoxValue(boxes.CCDPTH) : 0;
    z.LSD = outsideCorner ? BoxValue(boxes.CABDPTH) : 0;
    return z;
}

// Where the drawing's lines go, in drawing units: the program-wide elevation
// variables as this drawing sets them, and what only its lines use. Sizes
// rounded to singles are kept as singles and read as doubles, as the
// program-wide ones are.
struct BaseLayout {
    Type type = Type::None;
    ElevationVariables v;
    float doorOpeningWidth = 0; // inches, kept as the run's DoorOpeningWidth
    double openings = 0;        // NUMOPENS
    bool drawerRails = false;   // a drawer opening: a rail under it in every opening
    float kickReturn = 0;       // how far the kick runs past the corner side
    double blindReach = 0;      // how far the blind corner stile reaches short of the corner depth
    // "OC": the left face from (x0, y0) to (x1, y1), the right one from (X0, Y0) to (X1, Y1).
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};

// The width of one door opening in inches; "OC" has none of its own and
// keeps the run's.
float DoorOpeningWidthOf(const ElevationInput& in, const Sizes& z, float runs)
{
    const double cornerStile = in.CornerStileWidth;
    switch (in.CabinetType) {
    case Type::OutsideCorner:
        return runs;
    case Type::Corner:
        return Single((z.L - z.SW - cornerStile - z.CSW * (z.N - 1)) / z.N);
    case Type::BlindEnd:
        return Single(((z.L - kBlindEndAllowance) - z.SW - z.CCD - cornerStile - z.CSW * (z.N - 1)) / z.N);
    case Type::CornerBlindEnd:
        return Single(((z.L - kBlindEndAllowance) - z.CCD - 2 * cornerStile - z.CSW * (z.N - 1)) / z.N);
    default:
        return Single((BetweenStilesOf(z.L, z.SW) - z.CSW * (z.N - 1)) / z.N);
    }
}

// The frame's parts at the drawing's scale, the frame `length` wide,
// centred on the target.
void ScaleFrame(BaseLayout& l, const ElevationInput& in, const Sizes& z, double length,
                const ElevationTarget& target)
{
    ElevationVariables& v = l.v;
    const double s = v.ElevationScale;
    v.CenterStileDrawWidth = Single(z.CSW * s);
    v.FrameDrawWidth = Single(length * s);
    v.FrameDrawHeight = Single(z.H * s);
    v.KickDrawHeight = Single(z.KH * s);
    v.ApronDrawHeight = Single(s * in.ApronHeight);
    v.DrawerOpeningDrawHeight = Single(s * in.DrawerOpeningHeight);
    v.DoorOpeningDrawWidth = Single(s * l.doorOpeningWidth);
    v.BottomRailDrawHeight = Single(z.BRH * s);
    CentreFrame(v, target);
}

// Types "S", "SS", "SC" and any type without a drawing of its own.
void LayOutStandard(BaseLayout& l, const ElevationInput& in, const Sizes& z, const ElevationTarget& target)
{
    ElevationVariables& v = l.v;
    v.StileDrawWidth = Single(z.SW * v.ElevationScale);
    ScaleFrame(l, in, z, z.L, target);
    if (z.N >= 2)
        v.CenterStileIndex = CenterStileCount(z.N);
    if (l.drawerRails) {
        const double last = RoundHalfEven(z.N - 1);
        v.DrawerOpeningIndex = last >= 0 ? static_cast<std::int16_t>(last + 1) : 0;
    }
}

// Type "C".
void LayOutCorner(BaseLayout& l, const ElevationInput& in, const Sizes& z, const ElevationTarget& target)
{
    ElevationVariables& v = l.v;
    const double s = v.ElevationScale;
    v.CornerStileDrawWidth = Single(s * in.CornerStileWidth);
    l.kickReturn = Single(s * in.KickDepth);
    v.StileDrawWidth = Single(z.SW * s);
    ScaleFrame(l, in, z, z.L, target);
}

// Type "BE": the frame is half an inch shorter than the cabinet.
void LayOutBlindEnd(BaseLayout& l, const ElevationInput& in, const Sizes& z, const ElevationTarget& target)
{
    ElevationVariables& v = l.v;
    const double s = v.ElevationScale;
    v.CornerDepthDrawWidth = Single(z.CCD * s);
    l.blindReach = kBlindCornerStileReach * s;
    v.CornerStileDrawWidth = Single(s * in.CornerStileWidth);
    v.StileDrawWidth = Single(z.SW * s);
    ScaleFrame(l, in, z, z.L - kBlindEndAllowance, target);
}

// Type "CBE": the frame is half an inch shorter than the cabinet.
void LayOutCornerBlindEnd(BaseLayout& l, const ElevationInput& in, const Sizes& z,
                          const ElevationTarget& target)
{
    ElevationVariables& v = l.v;
    const double s = v.ElevationScale;
    v.CornerDepthDrawWidth = Single(z.CCD * s);
    l.blindReach = kBlindCornerStileReach * s;
    v.CornerStileDrawWidth = Single(s * in.CornerStileWidth);
    l.kickReturn = Single(s * in.KickDepth);
    ScaleFrame(l, in, z, z.L - kBlindEndAllowance, target);
}

// Type "OC": the two faces side by side, with a scale of their own.
void LayOutOutsideCorner(BaseLayout& l, const ElevationInput& in, const Sizes& z, const ElevationTarget& target)
{
    ElevationVariables& v = l.v;
    const double RSD = z.N;
    if (target.isPrinter()) {
        v.ElevationScale = PrinterElevationScale(target.ScaleWidth);
        if (z.H > 72 || std::max(z.LSD, RSD) > 60)
            v.ElevationScale = ReducedPrinterElevationScale(v.ElevationScale);
    } else {
        // The right side depth does not count here: both faces still fit the box.
        v.ElevationScale = (z.H > 60 || z.LSD > 40) ? 3 : 6;
    }
    const double s = v.ElevationScale;

    v.CenterStileDrawWidth = Single(z.CSW * s); // the rail height
    v.LeftSideDrawDepth = Single(z.LSD * s);
    v.RightSideDrawDepth = Single(RSD * s);
    l.kickReturn = Single(s * in.KickDepth);
    v.FrameDrawHeight = Single(z.H * s);
    v.StileDrawWidth = Single(z.SW * s);
    v.KickDrawHeight = Single(z.KH * s);
    v.ApronDrawHeight = Single(s * in.ApronHeight);
    v.DrawerOpeningDrawHeight = Single(s * in.DrawerOpeningHeight);
    v.BottomRailDrawHeight = Single(z.BRH * s);

    const double LSd = v.LeftSideDrawDepth, RSd = v.RightSideDrawDepth, Hd = v.FrameDrawHeight;
    const bool printer = target.isPrinter();
    l.x0 = Single((printer ? target.ScaleWidth / 4 : kScreenLeftFaceX) - RSd / 2);
    l.y0 = Single((printer ? target.ScaleHeight / 2 : kScreenCentreY) - Hd / 2);
    l.X0 = Single((printer ? (target.ScaleWidth / 4) * 3 : kScreenRightFaceX) - LSd / 2);
    l.Y0 = Single((printer ? target.ScaleHeight / 2 : kScreenCentreY) - Hd / 2);
    l.x1 = Single(l.x0 + RSd);
    l.y1 = Single(l.y0 + Hd);
    l.X1 = Single(l.X0 + LSd);
    l.Y1 = Single(l.Y0 + Hd);
}

// The drawing's layout, worked out on a copy of the elevation variables.
BaseLayout LayOutBaseElevation(const ElevationInput& in, const ElevationVariables& vars, float doorOpeningWidth,
                               const ElevationTarget& target)
{
    const Sizes z = ReadSizes(in);
    BaseLayout l;
    l.type = in.CabinetType;
    l.v = vars;
    if (in.LEFTCHECK)
        l.v.ElevationPlacement = orbeny::Side::Left;
    if (in.RIGHTCHECK)
        l.v.ElevationPlacement = orbeny::Side::Right;
    l.doorOpeningWidth = DoorOpeningWidthOf(in, z, doorOpeningWidth);
    l.openings = z.N;
    l.drawerRails = in.DrawerOpeningHeight != 0;

    if (l.type == Type::OutsideCorner) {
        LayOutOutsideCorner(l, in, z, target);
        return l;
    }
    l.v.ElevationScale = FaceFrameElevationScale(target, z.H, z.L);
    switch (l.type) {
    case Type::BlindEnd: LayOutBlindEnd(l, in, z, target); break;
    case Type::Corner: LayOutCorner(l, in, z, target); break;
    case Type::CornerBlindEnd: LayOutCornerBlindEnd(l, in, z, target); break;
    default: LayOutStandard(l, in, z, target); break;
    }
    return l;
}

// A layout that cannot be drawn: a door opening or a drawn size that no
// single holds (the openings are to blame for the first).
std::optional<Refusal> CheckBaseLayout(const BaseLayout& l)
{
    if (!std::isfinite(l.doorOpeningWidth))
        return DataError(kTooLargeToDrawText, "NUMOPENS");
    if (!ElevationVariablesFinite(l.v))
        return DataError(kTooLargeToDrawText, "");
    return std::nullopt;
}

// ---- the drawing ----------------------------------------------------------------

class Lines {
public:
    explicit Lines(std::vector<DrawOp>& ops) : m_ops(ops) {}

    void operator()(double x1, double y1, double x2, double y2)
    {
        m_ops.push_back(DrawOp::MakeLine(x1, y1, x2, y2));
    }
    std::vector<DrawOp>& ops() { return m_ops; }

private:
    std::vector<DrawOp>& m_ops;
};

void DrawStandard(Lines& line, const BaseLayout& l)
{
    const ElevationVariables& v = l.v;
    const double FL = v.FrameLeft, FR = v.FrameRight, FT = v.FrameTop, FB = v.FrameBottom;
    const double SWd = v.StileDrawWidth, CSWd = v.CenterStileDrawWidth;
    const double DOWd = v.DoorOpeningDrawWidth, Ad = v.ApronDrawHeight;
    const double DOHd = v.DrawerOpeningDrawHeight, Kd = v.KickDrawHeight;
    const double BRd = v.BottomRailDrawHeight;

    AddFaceFrameOutline(line.ops(), v, SWd, Kd, Ad, BRd);
    if (l.openings >= 2)
        AddCenterStiles(line.ops(), FL + SWd, DOWd, CSWd, l.openings, FT + Ad, FB - Kd - BRd);
    if (!l.drawerRails)
        return;
    for (int i = 0; i < v.DrawerOpeningIndex; ++i) {
        const double x1 = i * DOWd + (FL + SWd) + i * CSWd;
        const double x2 = (l.openings - 1 == i) ? FR - SWd : x1 + DOWd;
        const double y1 = FT + Ad + DOHd;
        const double y2 = y1 + CSWd;
        line(x1, y1, x2, y1);
        line(x1, y2, x2, y2);
    }
}

// The center stiles and drawer rails between x0 (left edge of the first
// opening) and lastEnd (right edge of the last), as the corner, blind-end and
// corner blind-end drawings lay them out; yA, yR the apron's lower and the
// bottom rail's upper edge.
void DrawOpenings(Lines& line, const BaseLayout& l, double x0, double lastEnd, double yA, double yR)
{
    const ElevationVariables& v = l.v;
    const double N = l.openings;
    const double DOWd = v.DoorOpeningDrawWidth, CSWd = v.CenterStileDrawWidth;

    AddCenterStiles(line.ops(), x0, DOWd, CSWd, N, yA, yR);

    if (!l.drawerRails)
        return;
    const double last = N - 1;
    for (int j = 0; j <= last; ++j) {
        const double x1 = x0 + j * DOWd + j * CSWd;
        const double x2 = (N - 1 == j) ? lastEnd : x1 + DOWd;
        const double y1 = static_cast<double>(v.FrameTop) + v.ApronDrawHeight + v.DrawerOpeningDrawHeight;
        const double y2 = y1 + CSWd;
        line(x1, y1, x2, y1);
        line(x1, y2, x2, y2);
    }
}

// Type "C": an ordinary stile and a corner stile, the kick running past the
// corner side.
void DrawCorner(Lines& line, const BaseLayout& l)
{
    const ElevationVariables& v = l.v;
    const double FL = v.FrameLeft, FR = v.FrameRight, FT = v.FrameTop, FB = v.FrameBottom;
    const double SWd = v.StileDrawWidth, CRd = v.CornerStileDrawWidth, KRd = l.kickReturn;
    const double Kd = v.KickDrawHeight, BRd = v.BottomRailDrawHeight;
    const double TA = FT + v.ApronDrawHeight;
    const double TK = FB - Kd;
    const double TB = FB - Kd - BRd;

    if (v.ElevationPlacement == orbeny::Side::Right) {
        line(FL, FT, FR, FT);
        line(FL, FT, FL, FB);
        line(FR, FT, FR, TK);
        line(FL, FB, FR + KRd, FB);
        line(FL + SWd, FT, FL + SWd, TK);
        line(FR - CRd, TA, FR - CRd, TB);
        line(FL + SWd, TA, FR, TA);
        line(FL, TK, FR + KRd, TK);
        line(FR + KRd, TK, FR + KRd, FB);
        line(FL + SWd, TB, FR, TB);
        DrawOpenings(line, l, FL + SWd, FR - CRd, TA, TB);
    } else {
        line(FL, FT, FR, FT);
        line(FL, FT, FL, TK);
        line(FR, FT, FR, FB);
        line(FL - KRd, FB, FR, FB);
        line(FL + CRd, TA, FL + CRd, TB);
        line(FR - SWd, FT, FR - SWd, TK);
        line(FL, TA, FR - SWd, TA);
        line(FL - KRd, TK, FR, TK);
        line(FL - KRd, TK, FL - KRd, FB);
        line(FL, TB, FR - SWd, TB);
        DrawOpenings(line, l, FL + CRd, FR - SWd, TA, TB);
    }
}

// Type "BE": an ordinary stile, and at the blind end a blind stile set in by
// the corner cabinet depth.
void DrawBlindEnd(Lines& line, const BaseLayout& l)
{
    const ElevationVariables& v = l.v;
    const double FL = v.FrameLeft, FR = v.FrameRight, FT = v.FrameTop, FB = v.FrameBottom;
    const double SWd = v.StileDrawWidth, CSWd = v.CenterStileDrawWidth;
    const double CRd = v.CornerStileDrawWidth, CCDd = v.CornerDepthDrawWidth, BAd = l.blindReach;
    const double Kd = v.KickDrawHeight, BRd = v.BottomRailDrawHeight;
    const double TA = FT + v.ApronDrawHeight;
    const double TK = FB - Kd;
    const double TB = FB - Kd - BRd;
    const double blindPartBottom = FB - (BRd + Kd);

    line(FL, FT, FR, FT);
    line(FL, FT, FL, FB);
    line(FR, FT, FR, FB);
    line(FL, FB, FR, FB);
    line(FL, TK, FR, TK);
    if (v.ElevationPlacement == orbeny::Side::Right) {
        line(FL + SWd, FT, FL + SWd, TK);
        line(FL + SWd, TA, FR, TA);
        line(FR - CSWd, TA, FR - CSWd, TB);
        line((FR - CCDd) + BAd, TA, (FR - CCDd) + BAd, TB);
        line((FR - CCDd) - CRd, TA, (FR - CCDd) - CRd, TB);
        line((FR - CCDd) + BAd, blindPartBottom, FR - CSWd, blindPartBottom);
        line(FL + SWd, TB, FR, TB);
        DrawOpenings(line, l, FL + SWd, (FR - CCDd) - CRd, TA, TB);
    } else {
        line(FR - SWd, FT, FR - SWd, TK);
        line(FL, TA, FR - SWd, TA);
        line(FL + CSWd, TA, FL + CSWd, TB);
        line(FL + (CCDd - BAd), TA, FL + (CCDd - BAd), TB);
        line((FL + CCDd) + CRd, TA, (FL + CCDd) + CRd, TB);
        line(FL + CSWd, blindPartBottom, FL + (CCDd - BAd), blindPartBottom);
        line(FL, TB, FR - SWd, TB);
        DrawOpenings(line, l, (FL + CCDd) + CRd, FR - SWd, TA, TB);
    }
}

// Type "CBE": a corner stile with the kick returning past it at one end, a
// blind stile and an outer stile as wide as a center stile at the other.
void DrawCornerBlindEnd(Lines& line, const BaseLayout& l)
{
    const ElevationVariables& v = l.v;
    const double FL = v.FrameLeft, FR = v.FrameRight, FT = v.FrameTop, FB = v.FrameBottom;
    const double CSWd = v.CenterStileDrawWidth, CCDd = v.CornerDepthDrawWidth;
    const double CTd = v.CornerStileDrawWidth, b = l.blindReach, kr = l.kickReturn;
    const double yA = FT + v.ApronDrawHeight;
    const double yK = FB - v.KickDrawHeight;
    const double yR = FB - v.KickDrawHeight - v.BottomRailDrawHeight;

    const bool right = v.ElevationPlacement == orbeny::Side::Right;
    const double xO = right ? FL + CSWd : FR - CSWd;
    const double xB1 = right ? FL + CCDd - b : FR - CCDd + b;
    const double xB2 = right ? FL + CCDd + CTd : FR - CCDd - CTd;
    const double xC = right ? FR - CTd : FL + CTd;
    const double xK = right ? FR + kr : FL - kr;

    line(FL, FT, FR, FT);
    if (right) {
        line(FL, FT, FL, FB);
        line(FR, FT, FR, yK);
        line(FL, FB, xK, FB);
    } else {
        line(FL, FT, FL, yK);
        line(FR, FT, FR, FB);
        line(xK, FB, FR, FB);
    }
    line(xC, yA, xC, yR);
    line(xO, yA, xO, yR);
    line(FL, yA, FR, yA);
    if (right) {
        line(xB1, yA, xB1, yR);
        line(xB2, yA, xB2, yR);
        line(xO, yR, xB1, yR);
        line(FL, yK, xK, yK);
    } else {
        line(xB2, yA, xB2, yR);
        line(xB1, yA, xB1, yR);
        line(xB1, yR, xO, yR);
        line(xK, yK, FR, yK);
    }
    line(xK, yK, xK, FB);
    line(FL, yR, FR, yR);

    DrawOpenings(line, l, right ? xB2 : xC, right ? xC : xB2, yA, yR);
}

// One face of an outside corner from (x0, y0) to (x1, y1), its kick returning
// `kickReturn` in from the corner: at the right end of the left face, at the
// left end of the right face.
void DrawOutsideCornerFace(Lines& line, const ElevationVariables& v, double x0, double y0, double x1,
                           double y1, double kickReturn, bool leftFace)
{
    const double SWd = v.StileDrawWidth, Kd = v.KickDrawHeight, Ad = v.ApronDrawHeight;
    const double DOHd = v.DrawerOpeningDrawHeight, RHd = v.CenterStileDrawWidth;
    const double BRd = v.BottomRailDrawHeight;
    const double tk = y1 - Kd, ta = y0 + Ad;
    line(x0, y0, x1, y0);
    line(x0 + SWd, y0, x0 + SWd, tk);
    line(x1 - SWd, y0, x1 - SWd, tk);
    line(x0 + SWd, ta, x1 - SWd, ta);
    line(x0, tk, x1, tk);
    if (leftFace) {
        line(x0, y0, x0, y1);
        line(x1, y0, x1, tk);
        line(x0, y1, x1 - kickReturn, y1);
        line(x1 - kickReturn, tk, x1 - kickReturn, y1);
    } else {
        line(x0, y0, x0, tk);
        line(x1, y0, x1, y1);
        line(x0 + kickReturn, y1, x1, y1);
        line(x0 + kickReturn, tk, x0 + kickReturn, y1);
    }
    line(x0 + SWd, ta + DOHd, x1 - SWd, ta + DOHd);
    line(x0 + SWd, ta + DOHd + RHd, x1 - SWd, ta + DOHd + RHd);
    line(x0 + SWd, tk - BRd, x1 - SWd, tk - BRd);
}

// Type "OC": the two faces side by side under their captions.
void DrawOutsideCorner(Lines& line, PrintCursor& cursor, const BaseLayout& l)
{
    cursor.endLine();
    cursor.tab(20);
    cursor.print("LEFT FACE");
    cursor.tab(70);
    cursor.print("RIGHT FACE");
    cursor.endLine();
    DrawOutsideCornerFace(line, l.v, l.x0, l.y0, l.x1, l.y1, l.kickReturn, true);
    DrawOutsideCornerFace(line, l.v, l.X0, l.Y0, l.X1, l.Y1, l.kickReturn, false);
}

void DrawBaseFrame(std::vector<DrawOp>& ops, PrintCursor& cursor, const BaseLayout& l)
{
    Lines line(ops);
    switch (l.type) {
    case Type::OutsideCorner: DrawOutsideCorner(line, cursor, l); break;
    case Type::BlindEnd: DrawBlindEnd(line, l); break;
    case Type::Corner: DrawCorner(line, l); break;
    case Type::CornerBlindEnd: DrawCornerBlindEnd(line, l); break;
    default: DrawStandard(line, l); break;
    }
}

} // namespace

BaseElevationResult DrawBaseElevation(const ElevationInput& in, ElevationVariables& vars,
                                      WorkValues& work, const ElevationTarget& target)
{
    if (auto refusal = CheckBaseElevation(in)) return *refusal;
    const BaseLayout layout = LayOutBaseElevation(in, vars, work.DoorOpeningWidth, target);
    if (auto refusal = CheckBaseLayout(layout)) return *refusal;

    BaseElevation result;
    PrintCursor cursor(result.ops);
    BeginElevation(result, cursor, target, in.JobName, in.boxes.CABID, in.DateText);
    result.jobNameCaption = orbeny::Trimmed(in.JobName);
    if (!orbeny::IsBlindEnd(in.CabinetType))
        result.cornerDepthText = "0";
    DrawBaseFrame(result.ops, cursor, layout);
    if (!AllCoordinatesFinite(result.ops))
        return DataError(kTooLargeToDrawText, "");

    vars = layout.v;
    work.DoorOpeningWidth = layout.doorOpeningWidth;
    return result;
}

} // namespace vlwin
