#include "main/base/core/elevationbase.h"

#include <algorithm>
#include <cmath>

#include "common/core/textrules.h"
#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/singles.h"

namespace vlwin {

namespace {

// The outside corner's two faces are centred on these points of the picture box.
constexpr double kScreenLeftFaceX = 150;
constexpr double kScreenRightFaceX = 450;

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

class Drawing {
public:
    Drawing(const ElevationInput& input, ElevationVariables& vars, const ElevationTarget& where,
            const Sizes& sizes, std::vector<DrawOp>& ops)
        : in(input), v(vars), target(where), z(sizes), m_ops(ops)
    {
    }

    void line(double x1, double y1, double x2, double y2)
    {
        m_ops.push_back(DrawOp::MakeLine(x1, y1, x2, y2));
    }

    std::int16_t centerStiles(double left, double openingWidth, double stileWidth,
                              double openings, double top, double bottom)
    {
        return AddCenterStiles(m_ops, left, openingWidth, stileWidth, openings, top, bottom);
    }

    double scale() const { return v.ElevationScale; }
    std::vector<DrawOp>& ops() { return m_ops; }

    // The frame's parts at the drawing's scale, the frame `length` wide,
    // centred on the target.
    void scaleFrame(double length, float doorOpeningWidth)
    {
        const double s = scale();
        v.CenterStileDrawWidth = Single(z.CSW * s);
        v.FrameDrawWidth = Single(length * s);
        v.FrameDrawHeight = Single(z.H * s);
        v.KickDrawHeight = Single(z.KH * s);
        v.ApronDrawHeight = Single(s * in.ApronHeight);
        v.DrawerOpeningDrawHeight = Single(s * in.DrawerOpeningHeight);
        v.DoorOpeningDrawWidth = Single(s * doorOpeningWidth);
        v.BottomRailDrawHeight = Single(z.BRH * s);
        CentreFrame(v, target);
    }

    const ElevationInput& in;
    ElevationVariables& v;
    const ElevationTarget& target;
    const Sizes& z;

private:
    std::vector<DrawOp>& m_ops;
};

// Types "S", "SS", "SC" and any type without a drawing of its own.
void DrawStandard(Drawing& d, float& doorOpeningWidth)
{
    ElevationVariables& v = d.v;
    const Sizes& z = d.z;
    const double s = d.scale();

    doorOpeningWidth = Single((BetweenStilesOf(z.L, z.SW) - z.CSW * (z.N - 1)) / z.N);
    v.StileDrawWidth = Single(z.SW * s);
    d.scaleFrame(z.L, doorOpeningWidth);

    const double FL = v.FrameLeft, FR = v.FrameRight, FT = v.FrameTop, FB = v.FrameBottom;
    const double SWd = v.StileDrawWidth, CSWd = v.CenterStileDrawWidth;
    const double DOWd = v.DoorOpeningDrawWidth, Ad = v.ApronDrawHeight;
    const double DOHd = v.DrawerOpeningDrawHeight, Kd = v.KickDrawHeight;
    const double BRd = v.BottomRailDrawHeight;

    AddFaceFrameOutline(d.ops(), v, SWd, Kd, Ad, BRd);

    if (z.N >= 2)
        v.CenterStileIndex = d.centerStiles(FL + SWd, DOWd, CSWd, z.N, FT + Ad, FB - Kd - BRd);

    if (d.in.DrawerOpeningHeight == 0)
        return;
    const double last = RoundHalfEven(z.N - 1);
    int i = 0;
    for (; i <= last; ++i) {
        const double x1 = i * DOWd + (FL + SWd) + i * CSWd;
        const double x2 = (z.N - 1 == i) ? FR - SWd : x1 + DOWd;
        const double y1 = FT + Ad + DOHd;
        const double y2 = y1 + CSWd;
        d.line(x1, y1, x2, y1);
        d.line(x1, y2, x2, y2);
    }
    v.DrawerOpeningIndex = static_cast<std::int16_t>(i);
}

// The center stiles and drawer rails between x0 (left edge of the first
// opening) and lastEnd (right edge of the last), as the corner, blind-end and
// corner blind-end drawings lay them out; yA, yR the apron's lower and the
// bottom rail's upper edge.
void DrawOpenings(Drawing& d, double x0, double lastEnd, double yA, double yR)
{
    const ElevationVariables& v = d.v;
    const double N = d.z.N;
    const double DOWd = v.DoorOpeningDrawWidth, CSWd = v.CenterStileDrawWidth;

    d.centerStiles(x0, DOWd, CSWd, N, yA, yR);

    if (d.in.DrawerOpeningHeight == 0)
        return;
    const double last = N - 1;
    for (int j = 0; j <= last; ++j) {
        const double x1 = x0 + j * DOWd + j * CSWd;
        const double x2 = (N - 1 == j) ? lastEnd : x1 + DOWd;
        const double y1 = static_cast<double>(v.FrameTop) + v.ApronDrawHeight
                          + v.DrawerOpeningDrawHeight;
        const double y2 = y1 + CSWd;
        d.line(x1, y1, x2, y1);
        d.line(x1, y2, x2, y2);
    }
}

// Type "C": an ordinary stile and a corner stile, the kick running past the
// corner side.
void DrawCorner(Drawing& d, float doorOpeningWidth)
{
    ElevationVariables& v = d.v;
    const Sizes& z = d.z;
    const double s = d.scale();

    v.CornerStileDrawWidth = Single(s * d.in.CornerStileWidth);
    const double KRd = Single(s * d.in.KickDepth);
    v.StileDrawWidth = Single(z.SW * s);
    d.scaleFrame(z.L, doorOpeningWidth);

    const double FL = v.FrameLeft, FR = v.FrameRight, FT = v.FrameTop, FB = v.FrameBottom;
    const double SWd = v.StileDrawWidth, CRd = v.CornerStileDrawWidth;
    const double Kd = v.KickDrawHeight, BRd = v.BottomRailDrawHeight;
    const double TA = FT + v.ApronDrawHeight;
    const double TK = FB - Kd;
    const double TB = FB - Kd - BRd;

    if (v.ElevationPlacement == orbeny::Side::Right) {
        d.line(FL, FT, FR, FT);
        d.line(FL, FT, FL, FB);
        d.line(FR, FT, FR, TK);
        d.line(FL, FB, FR + KRd, FB);
        d.line(FL + SWd, FT, FL + SWd, TK);
        d.line(FR - CRd, TA, FR - CRd, TB);
        d.line(FL + SWd, TA, FR, TA);
        d.line(FL, TK, FR + KRd, TK);
        d.line(FR + KRd, TK, FR + KRd, FB);
        d.line(FL + SWd, TB, FR, TB);
        DrawOpenings(d, FL + SWd, FR - CRd, TA, TB);
    } else {
        d.line(FL, FT, FR, FT);
        d.line(FL, FT, FL, TK);
        d.line(FR, FT, FR, FB);
        d.line(FL - KRd, FB, FR, FB);
        d.line(FL + CRd, TA, FL + CRd, TB);
        d.line(FR - SWd, FT, FR - SWd, TK);
        d.line(FL, TA, FR - SWd, TA);
        d.line(FL - KRd, TK, FR, TK);
        d.line(FL - KRd, TK, FL - KRd, FB);
        d.line(FL, TB, FR - SWd, TB);
        DrawOpenings(d, FL + CRd, FR - SWd, TA, TB);
    }
}

// Type "BE": an ordinary stile, and at the blind end a blind stile set in by
// the corner cabinet depth; the frame is half an inch shorter than the cabinet.
void DrawBlindEnd(Drawing& d, float doorOpeningWidth)
{
    ElevationVariables& v = d.v;
    const Sizes& z = d.z;
    const double s = d.scale();

    v.CornerDepthDrawWidth = Single(z.CCD * s);
    const double BAd = kBlindCornerStileReach * s;
    v.CornerStileDrawWidth = Single(s * d.in.CornerStileWidth);
    v.StileDrawWidth = Single(z.SW * s);
    d.scaleFrame(z.L - kBlindEndAllowance, doorOpeningWidth);

    const double FL = v.FrameLeft, FR = v.FrameRight, FT = v.FrameTop, FB = v.FrameBottom;
    const double SWd = v.StileDrawWidth, CSWd = v.CenterStileDrawWidth;
    const double CRd = v.CornerStileDrawWidth, CCDd = v.CornerDepthDrawWidth;
    const double Kd = v.KickDrawHeight, BRd = v.BottomRailDrawHeight;
    const double TA = FT + v.ApronDrawHeight;
    const double TK = FB - Kd;
    const double TB = FB - Kd - BRd;
    const double blindPartBottom = FB - (BRd + Kd);

    d.line(FL, FT, FR, FT);
    d.line(FL, FT, FL, FB);
    d.line(FR, FT, FR, FB);
    d.line(FL, FB, FR, FB);
    d.line(FL, TK, FR, TK);
    if (v.ElevationPlacement == orbeny::Side::Right) {
        d.line(FL + SWd, FT, FL + SWd, TK);
        d.line(FL + SWd, TA, FR, TA);
        d.line(FR - CSWd, TA, FR - CSWd, TB);
        d.line((FR - CCDd) + BAd, TA, (FR - CCDd) + BAd, TB);
        d.line((FR - CCDd) - CRd, TA, (FR - CCDd) - CRd, TB);
        d.line((FR - CCDd) + BAd, blindPartBottom, FR - CSWd, blindPartBottom);
        d.line(FL + SWd, TB, FR, TB);
        DrawOpenings(d, FL + SWd, (FR - CCDd) - CRd, TA, TB);
    } else {
        d.line(FR - SWd, FT, FR - SWd, TK);
        d.line(FL, TA, FR - SWd, TA);
        d.line(FL + CSWd, TA, FL + CSWd, TB);
        d.line(FL + (CCDd - BAd), TA, FL + (CCDd - BAd), TB);
        d.line((FL + CCDd) + CRd, TA, (FL + CCDd) + CRd, TB);
        d.line(FL + CSWd, blindPartBottom, FL + (CCDd - BAd), blindPartBottom);
        d.line(FL, TB, FR - SWd, TB);
        DrawOpenings(d, (FL + CCDd) + CRd, FR - SWd, TA, TB);
    }
}

// Type "CBE": a corner stile with the kick returning past it at one end, a
// blind stile and an outer stile as wide as a center stile at the other.
void DrawCornerBlindEnd(Drawing& d, float doorOpeningWidth)
{
    ElevationVariables& v = d.v;
    const Sizes& z = d.z;
    const double s = d.scale();

    v.CornerDepthDrawWidth = Single(z.CCD * s);
    const double b = kBlindCornerStileReach * s;
    v.CornerStileDrawWidth = Single(s * d.in.CornerStileWidth);
    const double kr = Single(s * d.in.KickDepth);
    d.scaleFrame(z.L - kBlindEndAllowance, doorOpeningWidth);

    const double FL = v.FrameLeft, FR = v.FrameRight, FT = v.FrameTop, FB = v.FrameBottom;
    const double CSWd = v.CenterStileDrawWidth, CCDd = v.CornerDepthDrawWidth;
    const double CTd = v.CornerStileDrawWidth;
    const double yA = FT + v.ApronDrawHeight;
    const double yK = FB - v.KickDrawHeight;
    const double yR = FB - v.KickDrawHeight - v.BottomRailDrawHeight;

    const bool right = v.ElevationPlacement == orbeny::Side::Right;
    const double xO = right ? FL + CSWd : FR - CSWd;
    const double xB1 = right ? FL + CCDd - b : FR - CCDd + b;
    const double xB2 = right ? FL + CCDd + CTd : FR - CCDd - CTd;
    const double xC = right ? FR - CTd : FL + CTd;
    const double xK = right ? FR + kr : FL - kr;
    const double firstStart = right ? xB2 : xC;
    const double lastEnd = right ? xC : xB2;

    d.line(FL, FT, FR, FT);
    if (right) {
        d.line(FL, FT, FL, FB);
        d.line(FR, FT, FR, yK);
        d.line(FL, FB, xK, FB);
    } else {
        d.line(FL, FT, FL, yK);
        d.line(FR, FT, FR, FB);
        d.line(xK, FB, FR, FB);
    }
    d.line(xC, yA, xC, yR);
    d.line(xO, yA, xO, yR);
    d.line(FL, yA, FR, yA);
    if (right) {
        d.line(xB1, yA, xB1, yR);
        d.line(xB2, yA, xB2, yR);
        d.line(xO, yR, xB1, yR);
        d.line(FL, yK, xK, yK);
    } else {
        d.line(xB2, yA, xB2, yR);
        d.line(xB1, yA, xB1, yR);
        d.line(xB1, yR, xO, yR);
        d.line(xK, yK, FR, yK);
    }
    d.line(xK, yK, xK, FB);
    d.line(FL, yR, FR, yR);

    DrawOpenings(d, firstStart, lastEnd, yA, yR);
}

// Type "OC": the two faces side by side under their captions, with a scale of
// their own.
void DrawOutsideCorner(Drawing& d, PrintCursor& cursor)
{
    ElevationVariables& v = d.v;
    const Sizes& z = d.z;
    const double RSD = z.N;
    const double RH = z.CSW;

    if (d.target.isPrinter()) {
        v.ElevationScale = PrinterElevationScale(d.target.ScaleWidth);
        if (z.H > 72 || std::max(z.LSD, RSD) > 60)
            v.ElevationScale = ReducedPrinterElevationScale(v.ElevationScale);
    } else {
        v.ElevationScale = 6;
        // The right side depth does not count here: both faces still fit the box.
        if (z.H > 60 || z.LSD > 40)
            v.ElevationScale = 3;
    }
    const double s = d.scale();

    v.CenterStileDrawWidth = Single(RH * s);
    v.LeftSideDrawDepth = Single(z.LSD * s);
    v.RightSideDrawDepth = Single(RSD * s);
    const double KRd = Single(s * d.in.KickDepth);
    v.FrameDrawHeight = Single(z.H * s);
    v.StileDrawWidth = Single(z.SW * s);
    v.KickDrawHeight = Single(z.KH * s);
    v.ApronDrawHeight = Single(s * d.in.ApronHeight);
    v.DrawerOpeningDrawHeight = Single(s * d.in.DrawerOpeningHeight);
    v.BottomRailDrawHeight = Single(z.BRH * s);

    const double RHd = v.CenterStileDrawWidth, LSd = v.LeftSideDrawDepth;
    const double RSd = v.RightSideDrawDepth, Hd = v.FrameDrawHeight;
    const double SWd = v.StileDrawWidth, Kd = v.KickDrawHeight, Ad = v.ApronDrawHeight;
    const double DOHd = v.DrawerOpeningDrawHeight, BRd = v.BottomRailDrawHeight;

    double x0, y0, X0, Y0;
    if (d.target.isPrinter()) {
        x0 = Single(d.target.ScaleWidth / 4 - RSd / 2);
        y0 = Single(d.target.ScaleHeight / 2 - Hd / 2);
        X0 = Single((d.target.ScaleWidth / 4) * 3 - LSd / 2);
        Y0 = Single(d.target.ScaleHeight / 2 - Hd / 2);
    } else {
        x0 = Single(kScreenLeftFaceX - RSd / 2);
        y0 = Single(kScreenCentreY - Hd / 2);
        X0 = Single(kScreenRightFaceX - LSd / 2);
        Y0 = Single(kScreenCentreY - Hd / 2);
    }
    const double x1 = Single(x0 + RSd), y1 = Single(y0 + Hd);
    const double X1 = Single(X0 + LSd), Y1 = Single(Y0 + Hd);

    cursor.endLine();
    cursor.tab(20);
    cursor.print("LEFT FACE");
    cursor.tab(70);
    cursor.print("RIGHT FACE");
    cursor.endLine();

    {
        const double tk = y1 - Kd, ta = y0 + Ad;
        d.line(x0, y0, x1, y0);
        d.line(x0 + SWd, y0, x0 + SWd, tk);
        d.line(x1 - SWd, y0, x1 - SWd, tk);
        d.line(x0 + SWd, ta, x1 - SWd, ta);
        d.line(x0, tk, x1, tk);
        d.line(x0, y0, x0, y1);
        d.line(x1, y0, x1, tk);
        d.line(x0, y1, x1 - KRd, y1);
        d.line(x1 - KRd, tk, x1 - KRd, y1);
        d.line(x0 + SWd, ta + DOHd, x1 - SWd, ta + DOHd);
        d.line(x0 + SWd, ta + DOHd + RHd, x1 - SWd, ta + DOHd + RHd);
        d.line(x0 + SWd, tk - BRd, x1 - SWd, tk - BRd);
    }
    {
        const double tk = Y1 - Kd, ta = Y0 + Ad;
        d.line(X0, Y0, X1, Y0);
        d.line(X0 + SWd, Y0, X0 + SWd, tk);
        d.line(X1 - SWd, Y0, X1 - SWd, tk);
        d.line(X0 + SWd, ta, X1 - SWd, ta);
        d.line(X0, tk, X1, tk);
        d.line(X0, Y0, X0, tk);
        d.line(X1, Y0, X1, Y1);
        d.line(X0 + KRd, Y1, X1, Y1);
        d.line(X0 + KRd, tk, X0 + KRd, Y1);
        d.line(X0 + SWd, ta + DOHd, X1 - SWd, ta + DOHd);
        d.line(X0 + SWd, ta + DOHd + RHd, X1 - SWd, ta + DOHd + RHd);
        d.line(X0 + SWd, tk - BRd, X1 - SWd, tk - BRd);
    }
}

} // namespace

BaseElevationResult DrawBaseElevation(const ElevationInput& in, ElevationVariables& vars,
                                      WorkValues& work, const ElevationTarget& target)
{
    using Type = orbeny::CabinetType;
    const Type type = in.CabinetType;
    const bool outsideCorner = type == Type::OutsideCorner;
    const bool blindEnd = orbeny::IsBlindEnd(type);
    const bool placed = type == Type::Corner || blindEnd;
    const BaseBoxTexts& boxes = in.boxes;

    if (!outsideCorner) {
        if (auto refusal = CheckCountNotZero(boxes.NUMOPENS, kNoOpeningsText, "NUMOPENS")) return *refusal;
    }
    if (placed && !in.LEFTCHECK && !in.RIGHTCHECK)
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

    Sizes z;
    z.L = outsideCorner ? 0 : BoxValue(boxes.CABLGTH);
    z.H = BoxValue(boxes.CABHGT);
    z.N = BoxValue(boxes.NUMOPENS);
    z.SW = BoxValue(boxes.SWIDTH);
    z.CSW = BoxValue(boxes.CSWIDTH);
    z.KH = BoxValue(boxes.KICKHGT);
    z.BRH = BoxValue(boxes.BRHGT);
    z.CCD = blindEnd ? BoxValue(boxes.CCDPTH) : 0;
    z.LSD = outsideCorner ? BoxValue(boxes.CABDPTH) : 0;

    // Work on copies: a drawing that cannot be made leaves everything as it was.
    ElevationVariables v = vars;
    if (in.LEFTCHECK)
        v.ElevationPlacement = orbeny::Side::Left;
    if (in.RIGHTCHECK)
        v.ElevationPlacement = orbeny::Side::Right;

    BaseElevation result;
    if (!blindEnd)
        result.cornerDepthText = "0";

    float doorOpeningWidth = work.DoorOpeningWidth;
    const double cornerStile = in.CornerStileWidth;
    if (type == Type::Corner)
        doorOpeningWidth = Single((z.L - z.SW - cornerStile - z.CSW * (z.N - 1)) / z.N);
    else if (type == Type::BlindEnd)
        doorOpeningWidth =
            Single(((z.L - kBlindEndAllowance) - z.SW - z.CCD - cornerStile - z.CSW * (z.N - 1)) / z.N);
    else if (type == Type::CornerBlindEnd)
        doorOpeningWidth =
            Single(((z.L - kBlindEndAllowance) - z.CCD - 2 * cornerStile - z.CSW * (z.N - 1)) / z.N);
    else if (!outsideCorner)
        doorOpeningWidth = Single((BetweenStilesOf(z.L, z.SW) - z.CSW * (z.N - 1)) / z.N);

    std::vector<DrawOp>& ops = result.ops;
    PrintCursor cursor(ops);
    if (target.isPrinter())
        PrintElevationHeader(cursor, in.JobName, boxes.CABID, in.DateText);
    else
        ops.push_back(DrawOp::MakeClear());

    result.jobNameCaption = orbeny::Trimmed(in.JobName);
    result.cabinetIdCaption = boxes.CABID;
    result.dateCaption = in.DateText;

    Drawing drawing(in, v, target, z, ops);
    if (outsideCorner) {
        DrawOutsideCorner(drawing, cursor);
    } else {
        v.ElevationScale = FaceFrameElevationScale(target, z.H, z.L);
        if (type == Type::BlindEnd)
            DrawBlindEnd(drawing, doorOpeningWidth);
        else if (type == Type::Corner)
            DrawCorner(drawing, doorOpeningWidth);
        else if (type == Type::CornerBlindEnd)
            DrawCornerBlindEnd(drawing, doorOpeningWidth);
        else
            DrawStandard(drawing, doorOpeningWidth);
    }

    if (!std::isfinite(doorOpeningWidth))
        return DataError(kTooLargeToDrawText, "NUMOPENS");
    if (!ElevationVariablesFinite(v) || !AllCoordinatesFinite(ops))
        return DataError(kTooLargeToDrawText, "");

    vars = v;
    work.DoorOpeningWidth = doorOpeningWidth;
    return result;
}

} // namespace vlwin
