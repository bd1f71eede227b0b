#include "reporter/core/cabinetparts.h"

#include <algorithm>
#include <cmath>

#include "common/core/textrules.h"

namespace tallycut {

namespace {

// A derived size as it is stored: rounded to a 32-bit float.
double Stored(double value) { return static_cast<double>(static_cast<float>(value)); }
// A count as it is stored; a negative count is no part at all.
double Count(double value) { return Stored(std::max(value, 0.0)); }
float Cell(double value) { return static_cast<float>(value); }
double Int(double value) { return std::floor(value); }

// The record's values under the symbols of the formulas. Overhead cabinets
// take their own members where they have them; O-suffixed symbols are the
// overhead-only members (corner stile, bottom rail, face material).
struct Values {
    double W, N, D, H, Sw, Cw, Ah, Kh, Kd, Cs, Dh, Dt, Nh, Tt, Dsc, Dhc, Fot, Fob, Dd, Ft, Bt, Nt,
        Dos, Brh, Dv, Dot, Dob, Ccd, Ff, Bk, Bo, Bd, Lw, Rw, CsO, Trh, BrhO, FtO, Unh, Lnh;
    std::string P;

    // The parts that a zero leaves out, as each kind of cabinet's own cut
    // list leaves them out. The outside corner and the stacked drawer have no
    // such rule for the box, the stacked drawer none for its drawer boxes.
    bool HasDoors() const { return Dos != 0; }
    bool HasOverheadDoors() const { return Dos > 0; }
    bool HasDrawers() const { return Dh > 0; }
    bool HasDrawerBoxes() const { return Dt > 0; }
    float BackQty() const { return Bk > 0 ? 1 : 0; }
    bool HasBaseBox() const { return Bt != 0; }
    bool HasOverheadBox() const { return Bt > 0; }
};

Values ReadValues(const orbeny::CabinetFileRecord& r, bool overhead)
{
    Values v{};
    v.W = r.CabinetLength;
    v.N = r.OpeningCount;
    v.P = orbeny::Trimmed(r.DrawerPosition.Raw());
    v.D = overhead ? r.OverheadCabinetDepth : r.CabinetDepth;
    v.H = overhead ? r.OverheadCabinetHeight : r.CabinetHeight;
    v.Sw = overhead ? r.OverheadStileWidth : r.StileWidth;
    v.Cw = overhead ? r.OverheadCenterStileWidth : r.CenterStileWidth;
    v.Ah = r.ApronHeight;
    v.Kh = r.KickHeight;
    v.Kd = r.KickDepth;
    v.Cs = r.CornerStileWidth;
    v.Dh = r.DrawerOpeningHeight;
    v.Dt = r.DrawerMaterialThickness;
    v.Nh = r.NailerHeight;
    v.Tt = r.CounterTopThickness;
    v.Dsc = r.DrawerSideClearance;
    v.Dhc = r.DrawerHeightClearance;
    v.Fot = r.DrawerFrontOverlayTop;
    v.Fob = r.DrawerFrontOverlayBottom;
    v.Dd = r.DrawerBoxDepth;
    v.Ft = r.FaceMaterialThickness;
    v.Bt = overhead ? r.OverheadBoxMaterialThickness : r.BoxMaterialThickness;
    v.Nt = r.NailerThickness;
    v.Dos = overhead ? r.OverheadDoorOverlaySides : r.DoorOverlaySides;
    v.Brh = r.BottomRailHeight;
    v.Dv = r.DovetailDepth;
    v.Dot = overhead ? r.OverheadDoorOverlayTop : r.DoorOverlayTop;
    v.Dob = overhead ? r.OverheadDoorOverlayBottom : r.DoorOverlayBottom;
    // The overhead screen saves a blind-end cabinet's corner depth here.
    v.Ccd = overhead ? r.OverheadCornerDepth : r.BaseCornerDepth;
    v.Ff = r.FloorThickness;
    v.Bk = overhead ? r.OverheadBackThickness : r.BackThickness;
    v.Bo = overhead ? r.OverheadBackOverlayEnds : r.BackOverlayEnds;
    v.Bd = r.BottomDrawerHeight;
    v.Lw = r.OcLeftEndWidth;
    v.Rw = r.OcRightEndWidth;
    v.CsO = r.OverheadCornerStileWidth;
    v.Trh = r.TopRailHeight;
    v.BrhO = r.OverheadBottomRailHeight;
    v.FtO = r.OverheadFaceMaterialThickness;
    v.Unh = r.UpperNailerHeight;
    v.Lnh = r.LowerNailerHeight;
    return v;
}

// The drawer-box sizes every base branch shares, from the opening the
// drawer fills.
struct DrawerSizes {
    double DW = 0, DE = 0, DBW = 0, DBL = 0;
};

DrawerSizes DrawerSizesFor(const Values& v, double openingWidth)
{
    DrawerSizes s;
    s.DW = Stored(openingWidth - v.Dsc);
    s.DE = Stored((openingWidth - (2 * v.Dt + v.Dsc)) + 2 * v.Dv);
    s.DBW = Stored(s.DE + 0.4375);
    s.DBL = Stored(v.Dd - (2 * v.Dt - 0.4375));
    return s;
}

void FillDrawerSizes(DrawerBoxPartRow& row, const Values& v, const DrawerSizes& s)
{
    row.DrawerBoxSideLength = Cell(v.Dd);
    row.DrawerBoxWidth = Cell(s.DW);
    row.DrawerBoxEndLength = Cell(s.DE);
    row.DrawerBoxBottomWidth = Cell(s.DBW);
    row.DrawerBoxBottomLength = Cell(s.DBL);
}

// End width: the back thickness comes off only when the back overlays the
// ends by exactly the box material.
double EndWidth(const Values& v)
{
    return v.Bo == v.Bt ? Stored((v.D - v.Ft) - v.Bk) : Stored(v.D - v.Ft);
}

// Height of the door opening, below the drawer and its rail when there is one.
double DoorHeight(const Values& v, double SL)
{
    const double DOH = v.Dh <= 0 ? Stored(SL - (v.Ah + v.Brh)) : Stored(SL - (v.Dh + v.Ah + v.Cw + v.Brh));
    return Stored(DOH + v.Dot + v.Dob);
}

std::optional<CabinetParts> StackedDrawer(const Values& v)
{
    const bool top = v.Dh > 0;
    const bool bottom = v.Bd > 0;
    // Without a bottom drawer the remaining drawers share the stack height.
    if (!bottom && v.N == 0)
        return std::nullopt;

    const double SL = Stored(v.H - (v.Tt + v.Kh));
    const double FH = Stored(SL - v.Ah);
    const double EH = Stored(v.H - v.Tt);
    const double EW = EndWidth(v);
    const double KL = Stored(v.Kh + (v.Brh - v.Bt));
    const double OW = Stored(v.W - 2 * v.Sw);
    const double A = OW;
    const DrawerSizes drawer = DrawerSizesFor(v, OW);

    double cT = 0, cR = 0, cB = 0, hT = 0, hR = 0, hB = 0;
    const double below = v.N - 1;
    if (top && !bottom) {
        cT = 1, cR = v.N;
        hR = Stored(((FH - ((v.Dh + v.N * v.Cw) + v.Brh)) / v.N) - v.Dhc);
    } else if (!top && bottom) {
        cR = below, cB = 1;
        hR = below > 0 ? Stored(((FH - ((v.Brh + below * v.Cw) + v.Bd)) / below) - v.Dhc) : 0;
    } else if (top && bottom) {
        cT = 1, cR = below, cB = 1;
        hR = below > 0 ? Stored(((FH - (((v.Dh + v.Brh) + v.N * v.Cw) + v.Bd)) / below) - v.Dhc) : 0;
    } else {
        cR = v.N;
        hR = Stored(((FH - (below * v.Cw + v.Brh)) / v.N) - v.Dhc);
    }
    if (top)
        hT = Stored(v.Dh - v.Dhc);
    if (bottom)
        hB = Stored(v.Bd - v.Dhc);
    cR = Count(cR);

    const double fT = Stored(v.Dh + v.Fob + v.Fot);
    const double fR = Stored(hR + v.Dhc + v.Fob + v.Fot);
    const double fB = v.Brh == 0 ? Stored(hB + v.Dhc + v.Fot) : Stored(hB + v.Dhc + v.Fob + v.Fot);
    const double ND = Stored((v.D - v.Ft) - v.Nt);
    const double FW = Stored(v.W - 2 * v.Bt);
    const double BH = Stored((v.H - v.Tt) - KL);
    const double BW = Stored(FW + 2 * v.Bo);
    const double X = Stored(OW + 2 * v.Dos);

    CabinetParts parts;
    BoxPartRow& box = parts.box;
    box.HasBox = true;
    // Nailers and short partitions carry the drawer runners only where the
    // stile stands out past the box side.
    if (v.Sw > v.Bt) {
        box.BoxNailerQty = Cell(Count(top ? v.N + 1 : v.N));
        box.BoxShortPartitionQty = Cell(Count(top ? 2 * v.N + 2 : 2 * v.N));
        box.BoxShortPartitionHeight = 4;
        box.BoxShortPartitionLength = Cell(ND);
    } else {
        box.BoxNailerQty = 1;
    }
    box.BoxTopSupportQty = 2;
    box.BoxEndWidth = Cell(EW);
    box.BoxEndHeight = Cell(EH);
    box.BoxFloorWidth = Cell(FW);
    box.BoxNailerHeight = Cell(v.Nh);
    box.BoxKickHeight = Cell(KL);
    box.BoxKickLength = Cell(v.W);
    box.BoxBackWidth = Cell(BW);
    box.BoxBackHeight = Cell(BH);
    box.BoxTopSupportLength = Cell(ND);
    box.BoxBackQty = v.BackQty();

    FaceFramePartRow& frame = parts.frame;
    frame.FrameStileQty = 2;
    frame.FrameRailQty = Cell(Count(v.N));
    frame.FrameStileWidth = Cell(v.Sw);
    frame.FrameStileLength = Cell(SL);
    frame.FrameApronWidth = Cell(v.Ah);
    frame.FrameApronLength = Cell(A);
    frame.FrameRailWidth = Cell(v.Cw);
    frame.FrameRailLength = Cell(OW);
    frame.FrameBottomRailWidth = Cell(v.Brh);
    frame.FrameBottomRailLength = Cell(OW);

    DrawerBoxPartRow& boxes = parts.drawerBoxes;
    FillDrawerSizes(boxes, v, drawer);
    boxes.DrawerBoxCountA = Cell(cT);
    boxes.DrawerBoxCountB = Cell(cR);
    boxes.DrawerBoxCountC = Cell(cB);
    boxes.DrawerBoxHeightA = Cell(hT);
    boxes.DrawerBoxHeightB = cR > 0 ? Cell(hR) : 0;
    boxes.DrawerBoxHeightC = Cell(hB);

    DoorFrontPartRow& fronts = parts.doorsAndFronts;
    fronts.FrontCountA = Cell(cT);
    fronts.FrontCountB = Cell(cR);
    fronts.FrontCountC = Cell(cB);
    fronts.FrontWidthA = fronts.FrontWidthB = fronts.FrontWidthC = Cell(X);
    fronts.FrontHeightA = Cell(fT);
    fronts.FrontHeightB = Cell(fR);
    fronts.FrontHeightC = Cell(fB);
    return parts;
}

// N holds the right side depth and D the left side depth.
CabinetParts OutsideCorner(const Values& v)
{
    const bool drawer = v.HasDrawers();
    const bool placed = v.P == orbeny::kSideLeft || v.P == orbeny::kSideRight;

    const double SL = Stored(v.H - (v.Tt + v.Kh));
    const double KL = Stored(v.Kh + (v.Brh - v.Ff));
    const double EH = Stored(v.H - v.Tt);
    const double SH = Stored(v.Ah + v.Dh);
    const double DHt = DoorHeight(v, SL);
    const double F1 = Stored(v.N - 2 * v.Sw);
    const double F2 = Stored(v.D - 2 * v.Sw);
    const double X1 = Stored(F1 + 2 * v.Dos);
    const double X2 = Stored(F2 + 2 * v.Dos);
    const double K1 = Stored(v.N - v.Kd);
    const double K2 = Stored(v.D - v.Kd);
    const double fT = Stored(v.Dh + v.Fob + v.Fot);
    const double hT = Stored(v.Dh - v.Dhc);
    double ND = Stored((v.D - v.Ft) - v.Nt);
    DrawerSizes drawerSizes;
    if (v.P == orbeny::kSideLeft) {
        drawerSizes = DrawerSizesFor(v, F1);
    } else if (v.P == orbeny::kSideRight) {
        drawerSizes = DrawerSizesFor(v, F2);
        ND = Stored((v.N - v.Ft) - v.Nt);
    }
    const double floorDepth = Stored((v.D - v.Ft) - v.Bt);
    const double FL1 = v.Lw >= v.Rw ? v.Rw : floorDepth;
    const double FL2 = v.Lw >= v.Rw ? floorDepth : v.Rw;

    CabinetParts parts;
    BoxPartRow& box = parts.box;
    box.HasBox = true;
    box.BoxShortPartitionQty = drawer ? 2 : 0;
    box.BoxTopSupportQty = 2;
    box.BoxEndWidth = Cell(v.Lw);
    box.BoxEndHeight = Cell(EH);
    box.BoxShortPartitionHeight = drawer ? Cell(SH) : 0;
    box.BoxShortPartitionLength = drawer ? Cell(ND) : 0;
    box.BoxKickHeight = Cell(KL);
    box.BoxKickLength = Cell(K1);
    box.BoxSecondKickLength = Cell(K2);
    box.BoxCornerFloorWidth = Cell(FL1);
    box.BoxCornerFloorLength = Cell(FL2);
    box.BoxSecondEndWidth = Cell(v.Rw);
    box.BoxTopSupportLength = Cell(ND);

    FaceFramePartRow& frame = parts.frame;
    frame.FrameStileQty = 4;
    frame.FrameRailQty = drawer ? 1 : 0;
    frame.FrameStileWidth = Cell(v.Sw);
    frame.FrameStileLength = Cell(SL);
    frame.FrameApronWidth = Cell(v.Ah);
    frame.FrameRailWidth = Cell(v.Cw);
    frame.FrameBottomRailWidth = Cell(v.Brh);
    frame.FrameApronLength = frame.FrameRailLength = frame.FrameBottomRailLength = Cell(F1);
    frame.FrameSecondApronLength = frame.FrameSecondRailLength = frame.FrameSecondBottomRailLength = Cell(F2);

    // The drawer sits on the side the drawer position names; with no side
    // named there is no drawer to make.
    const bool hasDrawer = drawer && placed;
    if (hasDrawer && v.HasDrawerBoxes()) {
        DrawerBoxPartRow& boxes = parts.drawerBoxes;
        FillDrawerSizes(boxes, v, drawerSizes);
        boxes.DrawerBoxCountA = 1;
        boxes.DrawerBoxHeightA = Cell(hT);
    }

    DoorFrontPartRow& fronts = parts.doorsAndFronts;
    fronts.DoorCountA = fronts.DoorCountB = v.HasDoors() ? 1 : 0;
    fronts.FrontCountA = fronts.FrontCountB = hasDrawer ? 1 : 0;
    fronts.DoorWidthA = fronts.FrontWidthA = Cell(X1);
    fronts.DoorWidthB = fronts.FrontWidthB = Cell(X2);
    fronts.DoorHeightA = fronts.DoorHeightB = Cell(DHt);
    fronts.FrontHeightA = fronts.FrontHeightB = Cell(fT);
    return parts;
}

std::optional<CabinetParts> OtherBase(const Values& v, const std::string& type)
{
    if (v.N == 0)
        return std::nullopt;
    const bool drawer = v.HasDrawers();
    const bool corner = type == orbeny::kTypeCorner;
    const bool blindEnd = type == orbeny::kTypeBlindEnd;
    const bool cornerBlindEnd = type == orbeny::kTypeCornerBlindEnd;

    const double BSW = Stored(v.Cs + 3);
    const double SL = Stored(v.H - (v.Tt + v.Kh));
    const double CL = Stored((SL - v.Ah) - v.Brh);
    const double KL = Stored(v.Kh + (v.Brh - v.Ff));
    const double BH = Stored((v.H - v.Tt) - KL);
    const double DHt = DoorHeight(v, SL);
    const double ND = Stored((v.D - v.Ft) - v.Nt);
    const double EW = EndWidth(v);
    const double PD = Stored((v.D - v.Ft) - v.Bk);
    const double EH = Stored(v.H - v.Tt);
    const double PH = Stored(v.H - ((v.Tt + v.Ff) + KL));
    const double SH = Stored(v.Ah + v.Dh);
    const double p = std::max(Int(v.N / 2) - 1, 0.0);
    const double between = (v.N - 1) * v.Cw;  // center stiles between the openings

    double A, OW, KLen, FW;
    double shortPartitions = 2 * v.N - p;
    if (blindEnd || cornerBlindEnd) {
        const double Wb = Stored(v.W - 0.5);
        FW = Stored(Wb - 2 * v.Bt);
        if (blindEnd) {
            A = Stored(Wb - v.Sw);
            OW = Stored((Wb - (v.Ccd + v.Cs + v.Sw + between)) / v.N);
            KLen = Wb;
        } else {
            A = Wb;
            OW = Stored((Wb - (v.Ccd + 2 * v.Cs + between)) / v.N);
            KLen = Stored(Wb + v.Kd);
            shortPartitions = 2 * v.N - 1 - p;
        }
    } else if (corner) {
        A = Stored(v.W - v.Sw);
        OW = Stored((((v.W - v.Sw) - v.Cs) - between) / v.N);
        KLen = Stored(v.W + v.Kd);
        FW = Stored(v.W - 2 * v.Bt);
        shortPartitions = 2 * v.N - 1 - p;
    } else {
        A = Stored(v.W - 2 * v.Sw);
        OW = Stored(((v.W - 2 * v.Sw) - between) / v.N);
        KLen = v.W;
        if (type == orbeny::kTypeStandardCorner) {
            FW = Stored(v.W - (v.Sw + v.Bt));
            shortPartitions = 2 * v.N - 1 - p;
        } else if (type == orbeny::kTypeStandardSlideIn) {
            FW = Stored(v.W - 2 * v.Sw);
            shortPartitions = 2 * v.N - 2 - p;
        } else {
            FW = Stored(v.W - 2 * v.Bt);
        }
    }
    const double fT = Stored(v.Dh + v.Fob + v.Fot);
    const DrawerSizes drawerSizes = DrawerSizesFor(v, OW);
    const double hT = Stored(v.Dh - v.Dhc);
    const double BW = Stored(FW + 2 * v.Bo);
    const double X = Stored(OW + 2 * v.Dos);

    CabinetParts parts;
    BoxPartRow& box = parts.box;
    box.HasBox = v.HasBaseBox();
    box.BoxPartitionQty = Cell(p);
    box.BoxShortPartitionQty = drawer ? Cell(Count(shortPartitions)) : 0;
    box.BoxTopSupportQty = Cell(2 + p);
    box.BoxNailerQty = 1;
    box.BoxEndWidth = Cell(EW);
    box.BoxEndHeight = Cell(EH);
    box.BoxPartitionHeight = Cell(PH);
    box.BoxShortPartitionHeight = drawer ? Cell(SH) : 0;
    box.BoxShortPartitionLength = drawer ? Cell(ND) : 0;
    box.BoxFloorWidth = Cell(FW);
    box.BoxNailerHeight = Cell(v.Nh);
    box.BoxKickHeight = Cell(KL);
    box.BoxKickLength = Cell(KLen);
    box.BoxPartitionDepth = Cell(PD);
    box.BoxBackWidth = Cell(BW);
    box.BoxBackHeight = Cell(BH);
    box.BoxTopSupportLength = Cell(ND);
    box.BoxBackQty = v.BackQty();

    FaceFramePartRow& frame = parts.frame;
    frame.FrameStileQty = corner || cornerBlindEnd ? 1 : 2;
    frame.FrameCenterStileQty = Cell(Count(v.N - 1));
    frame.FrameRailQty = drawer ? Cell(Count(v.N)) : 0;
    frame.FrameStileWidth = Cell(v.Sw);
    frame.FrameStileLength = Cell(SL);
    frame.FrameCenterStileWidth = Cell(v.Cw);
    frame.FrameCenterStileLength = Cell(CL);
    frame.FrameBlindEndStileWidth = blindEnd || cornerBlindEnd ? Cell(BSW) : 0;
    frame.FrameBlindEndStileLength = Cell(CL);
    frame.FrameCornerStileWidth = corner || cornerBlindEnd ? Cell(v.Cs) : 0;
    frame.FrameCornerStileLength = Cell(CL);
    frame.FrameApronWidth = Cell(v.Ah);
    frame.FrameApronLength = Cell(A);
    frame.FrameRailWidth = Cell(v.Cw);
    frame.FrameRailLength = Cell(OW);
    frame.FrameBottomRailWidth = Cell(v.Brh);
    frame.FrameBottomRailLength = Cell(A);

    if (drawer && v.HasDrawerBoxes()) {
        DrawerBoxPartRow& boxes = parts.drawerBoxes;
        FillDrawerSizes(boxes, v, drawerSizes);
        boxes.DrawerBoxCountA = Cell(Count(v.N));
        boxes.DrawerBoxHeightA = boxes.DrawerBoxCountA > 0 ? Cell(hT) : 0;
    }

    DoorFrontPartRow& fronts = parts.doorsAndFronts;
    fronts.DoorCountA = v.HasDoors() ? Cell(Count(v.N)) : 0;
    fronts.FrontCountA = drawer ? Cell(Count(v.N)) : 0;
    fronts.DoorWidthA = fronts.FrontWidthA = Cell(X);
    fronts.DoorHeightA = Cell(DHt);
    fronts.FrontHeightA = Cell(fT);
    return parts;
}

std::optional<CabinetParts> Overhead(const Values& v, const std::string& type)
{
    if (v.N == 0)
        return std::nullopt;
    const bool corner = type == orbeny::kTypeCorner;
    const bool blindEnd = type == orbeny::kTypeBlindEnd;

    const double EW = Stored(v.D - v.FtO);
    const double PD = Stored((v.D - v.FtO) - v.Bk);
    const double DHt = Stored((v.H - (v.BrhO + v.Trh)) + v.Dob + v.Dot);
    const double EH = v.H;
    const double SL = v.H;
    const double PH = Stored((v.H - v.BrhO) - v.Bt);
    const double CL = Stored(v.H - (v.BrhO + v.Trh));
    const double between = (v.N - 1) * v.Cw;

    double TW, OW, RL;
    double p = Int(v.N / 2) - 1;
    bool wide = v.W > 36;
    if (blindEnd) {
        const double Wb = Stored(v.W - 0.5);
        TW = Stored(Wb - 2 * v.Bt);
        OW = Stored((Wb - (v.Ccd + v.Sw + v.CsO + between)) / v.N);
        RL = Stored(Wb - v.Sw);
        p = Int((v.N + 1) / 2) - 1;
        wide = v.W - v.Ccd > 36;
    } else if (corner) {
        TW = Stored((v.W - v.Bt) - v.CsO);
        OW = Stored((v.W - (v.Sw + v.CsO + between)) / v.N);
        RL = Stored(v.W - v.Sw);
    } else {
        OW = Stored((v.W - (2 * v.Sw + between)) / v.N);
        RL = Stored(v.W - 2 * v.Sw);
        if (type == orbeny::kTypeStandardCorner)
            TW = Stored((v.W - v.Sw) - v.Bt);
        else if (type == orbeny::kTypeStandardSlideIn)
            TW = Stored(v.W - 2 * v.Sw);
        else
            TW = Stored(v.W - 2 * v.Bt);
    }
    // A wide, tall cabinet gets a partition even with few doors.
    if (p == 0 && wide && v.H > 24)
        p = 1;
    p = std::max(p, 0.0);
    const double BSW = Stored(v.CsO + 2);
    const double BW = Stored(TW + 2 * v.Bo);
    const double X = Stored(OW + 2 * v.Dos);

    CabinetParts parts;
    BoxPartRow& box = parts.box;
    box.HasBox = v.HasOverheadBox();
    box.BoxPartitionQty = Cell(p);
    box.BoxEndWidth = Cell(EW);
    box.BoxEndHeight = Cell(EH);
    box.BoxPartitionHeight = Cell(PH);
    box.BoxFloorWidth = Cell(TW);
    box.BoxNailerHeight = Cell(v.Unh);
    box.BoxLowerNailerHeight = Cell(v.Lnh);
    box.BoxPartitionDepth = Cell(PD);
    box.BoxBackWidth = Cell(BW);
    box.BoxBackQty = v.BackQty();

    FaceFramePartRow& frame = parts.frame;
    frame.FrameStileQty = corner ? 1 : 2;
    frame.FrameCenterStileQty = Cell(Count(v.N - 1));
    frame.FrameStileWidth = Cell(v.Sw);
    frame.FrameStileLength = Cell(SL);
    frame.FrameCenterStileWidth = Cell(v.Cw);
    frame.FrameCenterStileLength = Cell(CL);
    frame.FrameBlindEndStileWidth = blindEnd ? Cell(BSW) : 0;
    frame.FrameBlindEndStileLength = Cell(CL);
    frame.FrameCornerStileWidth = corner ? Cell(v.CsO) : 0;
    frame.FrameCornerStileLength = Cell(CL);
    frame.FrameApronWidth = Cell(v.Trh);
    frame.FrameApronLength = Cell(RL);
    frame.FrameRailWidth = Cell(v.BrhO);
    frame.FrameRailLength = Cell(RL);

    // Wall cabinets have doors only.
    DoorFrontPartRow& fronts = parts.doorsAndFronts;
    fronts.DoorCountA = v.HasOverheadDoors() ? Cell(Count(v.N)) : 0;
    fronts.DoorWidthA = Cell(X);
    fronts.DoorHeightA = Cell(DHt);
    return parts;
}

}  // namespace

std::optional<CabinetParts> DeriveCabinetParts(const orbeny::CabinetFileRecord& record)
{
    CabinetKind kind{orbeny::Trimmed(record.CabinetOrientation.Raw()),
                     orbeny::SelectionTypeFromStored(record.CabinetType.Raw())};
    const bool base = kind.Orientation == orbeny::kOrientationBase;
    const bool overhead = kind.Orientation == orbeny::kOrientationOverhead;
    std::optional<CabinetParts> parts;
    if (kind.Type == orbeny::kTypeStackedDrawer)
        parts = StackedDrawer(ReadValues(record, false));
    else if (base && kind.Type == orbeny::kTypeOutsideCorner)
        parts = OutsideCorner(ReadValues(record, false));
    else if (base)
        parts = OtherBase(ReadValues(record, false), kind.Type);
    else if (overhead)
        parts = Overhead(ReadValues(record, true), kind.Type);
    if (parts)
        parts->kind = std::move(kind);
    return parts;
}

}  // namespace tallycut
