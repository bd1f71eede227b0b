/*
 * Turns one saved cabinet record into rows of box parts, face frame parts, drawer boxes, and doors
 * and fronts, with the material thicknesses they need, or into a sentence saying why it can't.
 * DeriveCabinetParts reads the record into Values once, picks one of four formula sets by the
 * cabinet's kind, and adds kind and materials to what comes back. One Listing goes along the whole
 * way and remembers whether a value read or a cell written could not be listed, so it is asked
 * once after reading and again after the formulas. Intermediate sizes are rounded to single
 * precision step by step, so regrouping a formula or dropping a rounding can change the last
 * digits of a cell.
 */
#include "reporter/core/cabinetparts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/core/formatinches.h"
#include "common/core/refusal.h"
#include "common/core/savedcabinet.h"
#include "common/core/single.h"

namespace tallycut {

namespace {

using Type = orbeny::CabinetType;

// A derived size is stored as a single and read on as a double.
using orbeny::Single;
// A count as it is stored; a negative count is no part at all.
double Count(double value) { return Single(std::max(value, 0.0)); }
// Rounds down, also below zero. With one opening, Int(0.5) - 1 is -1, so the partition counts
// built on this have to be held at 0 by their callers.
double Int(double value) { return std::floor(value); }

// Every value a cabinet's rows are worked out from, and every cell they
// hold, passes through here: a cabinet with one that no list can show (not
// finite, or far too large) gives no rows at all.
class Listing {
public:
    // A value read from the record.
    double Read(float value)
    {
        // A value that fails is still returned, so the caller carries on and must ask AllListable
        // before trusting what it worked out.
        Check(value);
        return value;
    }
    // A cell of a row, rounded to a 32-bit float.
    float Cell(double value)
    {
        // The check sees the double before it is rounded, so the test does not depend on what the
        // narrowing makes of a value out of range.
        Check(value);
        return Single(value);
    }
    // Speaks only for the values passed so far, so an answer taken after reading says nothing
    // about cells written later.
    bool AllListable() const { return listable_; }

private:
    // Once false the flag stays false, so one bad value among many good ones is enough, whatever
    // their order.
    void Check(double value) { listable_ = listable_ && orbeny::Listable(value); }

    bool listable_ = true;
};

// The record's values under the symbols of the formulas. Overhead cabinets
// take their own members where they have them; O-suffixed symbols are the
// overhead-only members (corner stile, bottom rail, face material).
struct Values {
    // ReadValues starts these at zero and leaves those the cabinet's kind does not use at zero.
    // For an outside corner, N and D are the depths of its two sides and not an opening count and
    // a depth.
    double W, N, D, H, Sw, Cw, Ah, Kh, Kd, Cs, Dh, Dt, Nh, Tt, Dsc, Dhc, Fot, Fob, Dd, Ft, Bt,
        Dos, Brh, Dv, Dot, Dob, Ccd, Ff, Bk, Bo, Bd, Lw, Rw, CsO, Trh, BrhO, FtO, Unh, Lnh;
    orbeny::Side P;
    bool doors;  // orbeny::HasDoors

    // The parts that a zero leaves out, as each kind of cabinet's own cut
    // list leaves them out. Without box material an ordinary base cabinet is
    // a face frame with doors only: no box and no drawer boxes. The outside
    // corner and the stacked drawer keep both, and the stacked drawer its
    // drawer boxes also without drawer material.
    bool HasDoors() const { return doors; }
    // Decided by the height of the drawer opening alone. Overhead cabinets leave Dh at zero.
    bool HasDrawers() const { return Dh > 0; }
    bool HasDrawerBoxes() const { return Dt > 0; }
    float BackQty() const { return Bk > 0 ? 1 : 0; }
    // Asks for not zero, where HasOverheadBox asks for above zero, so the two would part on a
    // negative thickness.
    bool HasBaseBox() const { return Bt != 0; }
    bool HasOverheadBox() const { return Bt > 0; }
};

// Only the members the cabinet's kind uses are read: an overhead cabinet's
// own where it has them, an outside corner no length.
Values ReadValues(const orbeny::CabinetFileRecord& r, bool overhead, bool outsideCorner, Listing& listing)
{
    // Reading through the listing is what lets one bad member refuse the whole cabinet. A member
    // that the kind doesn't use must therefore not be taken here, or a stray value in it would
    // refuse a cabinet that has no need of it.
    const auto take = [&](float value) { return listing.Read(value); };
    // The braces matter: the overhead branch returns early, and the formulas rely on the members
    // it skips being zero.
    Values v{};
    v.W = outsideCorner ? 0 : take(r.CabinetLength);
    v.N = take(r.OpeningCount);
    v.D = take(overhead ? r.OverheadCabinetDepth : r.CabinetDepth);
    v.H = take(overhead ? r.OverheadCabinetHeight : r.CabinetHeight);
    v.Sw = take(overhead ? r.OverheadStileWidth : r.StileWidth);
    v.Cw = take(overhead ? r.OverheadCenterStileWidth : r.CenterStileWidth);
    v.Bt = take(overhead ? r.OverheadBoxMaterialThickness : r.BoxMaterialThickness);
    v.Dos = take(overhead ? r.OverheadDoorOverlaySides : r.DoorOverlaySides);
    v.Dot = take(overhead ? r.OverheadDoorOverlayTop : r.DoorOverlayTop);
    v.Dob = take(overhead ? r.OverheadDoorOverlayBottom : r.DoorOverlayBottom);
    // The overhead screen saves a blind-end cabinet's corner depth here.
    v.Ccd = take(overhead ? r.OverheadCornerDepth : r.BaseCornerDepth);
    v.Bk = take(overhead ? r.OverheadBackThickness : r.BackThickness);
    v.Bo = take(overhead ? r.OverheadBackOverlayEnds : r.BackOverlayEnds);
    v.doors = orbeny::HasDoors(r);
    // Returning here keeps the base-only members out of the listing's check and leaves the drawer
    // values at zero.
    if (overhead) {
        v.CsO = take(r.OverheadCornerStileWidth);
        v.Trh = take(r.TopRailHeight);
        v.BrhO = take(r.OverheadBottomRailHeight);
        v.FtO = take(r.OverheadFaceMaterialThickness);
        v.Unh = take(r.UpperNailerHeight);
        v.Lnh = take(r.LowerNailerHeight);
        return v;
    }
    v.Ah = take(r.ApronHeight);
    v.Kh = take(r.KickHeight);
    v.Kd = take(r.KickDepth);
    v.Cs = take(r.CornerStileWidth);
    v.Dh = take(r.DrawerOpeningHeight);
    v.Dt = take(r.DrawerMaterialThickness);
    v.Nh = take(r.NailerHeight);
    v.Tt = take(r.CounterTopThickness);
    v.Dsc = take(r.DrawerSideClearance);
    v.Dhc = take(r.DrawerHeightClearance);
    v.Fot = take(r.DrawerFrontOverlayTop);
    v.Fob = take(r.DrawerFrontOverlayBottom);
    v.Dd = take(r.DrawerBoxDepth);
    v.Ft = take(r.FaceMaterialThickness);
    v.Brh = take(r.BottomRailHeight);
    v.Dv = take(r.DovetailDepth);
    v.Ff = take(r.FloorThickness);
    v.Bd = take(r.BottomDrawerHeight);
    v.P = orbeny::ParseSide(r.DrawerPosition.Raw());
    v.Lw = take(r.OcLeftEndWidth);
    v.Rw = take(r.OcRightEndWidth);
    return v;
}

// The drawer-box sizes every base branch shares, from the opening the
// drawer fills.
struct DrawerSizes {
    // The zeros stand when no opening is chosen, as for an outside corner whose drawer position
    // names neither side.
    double DW = 0, DE = 0, DBW = 0, DBL = 0;
};

// For an opening 15 wide with Dsc 1, Dt 0.5, Dv 0.25 and Dd 20, DW is 14, DE is 15 - 2 + 0.5 =
// 13.5, DBW is 13.9375 and DBL is 20 - 0.5625 = 19.4375. DBW is built on the rounded DE, so DE has
// to come first.
DrawerSizes DrawerSizesFor(const Values& v, double openingWidth)
{
    DrawerSizes s;
    s.DW = Single(openingWidth - v.Dsc);
    s.DE = Single((openingWidth - (2 * v.Dt + v.Dsc)) + 2 * v.Dv);
    s.DBW = Single(s.DE + 0.4375);
    s.DBL = Single(v.Dd - (2 * v.Dt - 0.4375));
    return s;
}

// Fills only the sizes that follow from the opening. Counts and heights differ by branch, and the
// caller sets them.
void FillDrawerSizes(DrawerBoxPartRow& row, const Values& v, const DrawerSizes& s, Listing& l)
{
    row.DrawerBoxSideLength = l.Cell(v.Dd);
    row.DrawerBoxWidth = l.Cell(s.DW);
    row.DrawerBoxEndLength = l.Cell(s.DE);
    row.DrawerBoxBottomWidth = l.Cell(s.DBW);
    row.DrawerBoxBottomLength = l.Cell(s.DBL);
}

// End width: the back thickness comes off only when the back overlays the
// ends by exactly the box material.
double EndWidth(const Values& v)
{
    // An exact comparison with no tolerance. When Bo equals Bt the back is as wide as the ordinary
    // cabinet (W - 2 * Bt + 2 * Bo = W) and covers the ends' rear edges, so the ends give up its
    // thickness. With D 24, Ft 0.75 and Bk 0.25 the end is 23 wide, otherwise 23.25.
    return v.Bo == v.Bt ? Single((v.D - v.Ft) - v.Bk) : Single(v.D - v.Ft);
}

// Short partitions and top supports reach from the face frame past the box
// side to the back (to the far side of an outside corner, which has no
// back): the cabinet's own cut list lists its runner supports so.
double RunnerLength(const Values& v, double depth, double back)
{
    // Depth and back are parameters because an outside corner measures along either of its sides
    // and passes 0 for the back. A depth of 24 with Ft and Bt 0.75 and a back of 0.25 gives 22.25.
    return Single(((depth - v.Ft) - v.Bt) - back);
}

// Height of the door opening, below the drawer and its rail when there is one.
double DoorHeight(const Values& v, double SL)
{
    // The rail Cw is taken off only together with a drawer. With SL 30, Ah and Brh 1.5, Dh 5 and
    // Cw 2 the opening is 20, and 27 when Dh is 0; the overlays are then added to give the door.
    const double DOH = v.Dh <= 0 ? Single(SL - (v.Ah + v.Brh)) : Single(SL - (v.Dh + v.Ah + v.Cw + v.Brh));
    return Single(DOH + v.Dot + v.Dob);
}

// Works out a stack of up to three groups: the top drawer, the remaining drawers and the bottom
// drawer, which become A, B and C in the rows. The remaining drawers share evenly what the others,
// the rails and the bottom rail leave of the face height. Gives nothing when N is 0 and there is
// no bottom drawer, since both cases without one divide by N.
std::optional<CabinetParts> StackedDrawer(const Values& v, Listing& l)
{
    const bool top = v.Dh > 0;
    const bool bottom = v.Bd > 0;
    // Without a bottom drawer the remaining drawers share the stack height.
    if (!bottom && v.N == 0)
        return std::nullopt;

    // SL is the face from the kick to the underside of the counter top, and FH is what is left of
    // it below the apron.
    const double SL = Single(v.H - (v.Tt + v.Kh));
    const double FH = Single(SL - v.Ah);
    const double EH = Single(v.H - v.Tt);
    const double EW = EndWidth(v);
    // Puts the top of the floor level with the top of the bottom rail: Kh 4, Brh 1.5 and Bt 0.75
    // give 4.75. The box material stands for the floor's thickness here, where the other base
    // branches use Ff.
    const double KL = Single(v.Kh + (v.Brh - v.Bt));
    const double OW = Single(v.W - 2 * v.Sw);
    const double A = OW;
    const DrawerSizes drawer = DrawerSizesFor(v, OW);

    double cT = 0, cR = 0, cB = 0, hT = 0, hR = 0, hB = 0;
    // With a bottom drawer, N counts it too, so one fewer is left to share the height. This is -1
    // when N is 0, which the tests for above zero and Count below deal with.
    const double below = v.N - 1;
    if (top && !bottom) {
        cT = 1, cR = v.N;
        // N drawers under the top one, with N rails. For FH 29, Dh 5, N 3, Cw and Brh 1.5 and Dhc
        // 1, the drawers share 18, so an opening is 6 and the box is 5 high.
        hR = Single(((FH - ((v.Dh + v.N * v.Cw) + v.Brh)) / v.N) - v.Dhc);
    } else if (!top && bottom) {
        cR = below, cB = 1;
        // Without a top drawer there is a rail only above the bottom drawer and between the
        // others, so N - 1 in total. A lone bottom drawer has nothing to share, and the test
        // avoids dividing by zero.
        hR = below > 0 ? Single(((FH - ((v.Brh + below * v.Cw) + v.Bd)) / below) - v.Dhc) : 0;
    } else if (top && bottom) {
        cT = 1, cR = below, cB = 1;
        // A top drawer, N - 1 remaining and a bottom one make N + 1 drawers and N rails. With the
        // same sizes and Bd 10, two drawers share 29 - 21 = 8, so an opening is 4 and the box is 3
        // high.
        hR = below > 0 ? Single(((FH - (((v.Dh + v.Brh) + v.N * v.Cw) + v.Bd)) / below) - v.Dhc) : 0;
    } else {
        cR = v.N;
        // N drawers fill the whole face, with N - 1 rails between them.
        hR = Single(((FH - (below * v.Cw + v.Brh)) / v.N) - v.Dhc);
    }
    if (top)
        hT = Single(v.Dh - v.Dhc);
    if (bottom)
        hB = Single(v.Bd - v.Dhc);
    // Must follow the heights above and precede the rows: with only a bottom drawer and N at 0,
    // this turns -1 into no part.
    cR = Count(cR);

    const double fT = Single(v.Dh + v.Fob + v.Fot);
    // Adds back the clearance that hR had taken off, so the front is sized from the opening: a box
    // of 5, clearance 1 and overlays of 0.5 give a front 7 high.
    const double fR = Single(hR + v.Dhc + v.Fob + v.Fot);
    // With no bottom rail there is nothing below for the front to overlap, so the lower overlay is
    // left out.
    const double fB = v.Brh == 0 ? Single(hB + v.Dhc + v.Fot) : Single(hB + v.Dhc + v.Fob + v.Fot);
    const double ND = RunnerLength(v, v.D, v.Bk);
    const double FW = Single(v.W - 2 * v.Bt);
    const double BH = Single((v.H - v.Tt) - KL);
    const double BW = Single(FW + 2 * v.Bo);
    const double X = Single(OW + 2 * v.Dos);

    CabinetParts parts;
    BoxPartRow& box = parts.box;
    box.HasBox = true;
    // Nailers and short partitions carry the drawer runners only where the
    // stile stands out past the box side.
    if (v.Sw > v.Bt) {
        // Short partitions come in pairs, two to a nailer: N 3 with a top drawer gives 4 nailers
        // and 8 partitions.
        box.BoxNailerQty = l.Cell(Count(top ? v.N + 1 : v.N));
        box.BoxShortPartitionQty = l.Cell(Count(top ? 2 * v.N + 2 : 2 * v.N));
        box.BoxShortPartitionHeight = l.Cell(v.Nh);
        box.BoxShortPartitionLength = l.Cell(ND);
    } else {
        box.BoxNailerQty = 1;
    }
    box.BoxTopSupportQty = 2;
    box.BoxEndWidth = l.Cell(EW);
    box.BoxEndHeight = l.Cell(EH);
    box.BoxFloorWidth = l.Cell(FW);
    box.BoxNailerHeight = l.Cell(v.Nh);
    box.BoxKickHeight = l.Cell(KL);
    box.BoxKickLength = l.Cell(v.W);
    box.BoxBackWidth = l.Cell(BW);
    box.BoxBackHeight = l.Cell(BH);
    box.BoxTopSupportLength = l.Cell(ND);
    box.BoxBackQty = v.BackQty();

    FaceFramePartRow& frame = parts.frame;
    frame.FrameStileQty = 2;
    frame.FrameRailQty = l.Cell(Count(v.N));
    frame.FrameStileWidth = l.Cell(v.Sw);
    frame.FrameStileLength = l.Cell(SL);
    frame.FrameApronWidth = l.Cell(v.Ah);
    frame.FrameApronLength = l.Cell(A);
    frame.FrameRailWidth = l.Cell(v.Cw);
    frame.FrameRailLength = l.Cell(OW);
    frame.FrameBottomRailWidth = l.Cell(v.Brh);
    frame.FrameBottomRailLength = l.Cell(OW);

    DrawerBoxPartRow& boxes = parts.drawerBoxes;
    FillDrawerSizes(boxes, v, drawer, l);
    boxes.DrawerBoxCountA = l.Cell(cT);
    boxes.DrawerBoxCountB = l.Cell(cR);
    boxes.DrawerBoxCountC = l.Cell(cB);
    boxes.DrawerBoxHeightA = l.Cell(hT);
    // hR can hold a figure although no such drawer is left, so the height is cleared along with
    // the count. The front heights below are not cleared, and there only the count tells that a
    // front is absent.
    boxes.DrawerBoxHeightB = cR > 0 ? l.Cell(hR) : 0;
    boxes.DrawerBoxHeightC = l.Cell(hB);

    DoorFrontPartRow& fronts = parts.doorsAndFronts;
    fronts.FrontCountA = l.Cell(cT);
    fronts.FrontCountB = l.Cell(cR);
    fronts.FrontCountC = l.Cell(cB);
    fronts.FrontWidthA = fronts.FrontWidthB = fronts.FrontWidthC = l.Cell(X);
    fronts.FrontHeightA = l.Cell(fT);
    fronts.FrontHeightB = l.Cell(fR);
    fronts.FrontHeightC = l.Cell(fB);
    return parts;
}

// N holds the right side depth and D the left side depth.
CabinetParts OutsideCorner(const Values& v, Listing& l)
{
    // There is no test for N at 0 in this branch, because N is a depth here and nothing is divided
    // by it.
    const bool drawer = v.HasDrawers();
    const bool placed = v.P == orbeny::Side::Left || v.P == orbeny::Side::Right;

    const double SL = Single(v.H - (v.Tt + v.Kh));
    const double KL = Single(v.Kh + (v.Brh - v.Ff));
    const double EH = Single(v.H - v.Tt);
    const double SH = Single(v.Ah + v.Dh);
    const double DHt = DoorHeight(v, SL);
    // The first of each pair belongs to the side measured by N and the second to the side measured
    // by D. With N 24, Sw 2, Dos 0.5 and Kd 3, the opening is 20, its door 21 and its kick 21.
    const double F1 = Single(v.N - 2 * v.Sw);
    const double F2 = Single(v.D - 2 * v.Sw);
    const double X1 = Single(F1 + 2 * v.Dos);
    const double X2 = Single(F2 + 2 * v.Dos);
    const double K1 = Single(v.N - v.Kd);
    const double K2 = Single(v.D - v.Kd);
    const double fT = Single(v.Dh + v.Fob + v.Fot);
    const double hT = Single(v.Dh - v.Dhc);
    // The runners run along the side the drawer is on.
    double ND = RunnerLength(v, v.D, 0);
    DrawerSizes drawerSizes;
    // The drawer's width and its runner length come from opposite sides: Left takes the width from
    // N and keeps the length from D, Right the other way round. Changing one without the other
    // would mix up the two legs.
    if (v.P == orbeny::Side::Left) {
        drawerSizes = DrawerSizesFor(v, F1);
    } else if (v.P == orbeny::Side::Right) {
        drawerSizes = DrawerSizesFor(v, F2);
        ND = RunnerLength(v, v.N, 0);
    }
    const double floorDepth = Single((v.D - v.Ft) - v.Bt);
    // The comparison only decides which way round the floor is listed. With Lw 24, Rw 12 and a
    // floor depth of 34.5 it is 12 by 34.5; if Lw were under 12 the two would change places. Equal
    // ends take the first form.
    const double FL1 = v.Lw >= v.Rw ? v.Rw : floorDepth;
    const double FL2 = v.Lw >= v.Rw ? floorDepth : v.Rw;

    CabinetParts parts;
    BoxPartRow& box = parts.box;
    box.HasBox = true;
    // Follows the drawer opening and not the named side, so partitions and rail are listed even
    // where no drawer box is.
    box.BoxShortPartitionQty = drawer ? 2 : 0;
    box.BoxTopSupportQty = 2;
    box.BoxEndWidth = l.Cell(v.Lw);
    box.BoxEndHeight = l.Cell(EH);
    box.BoxShortPartitionHeight = drawer ? l.Cell(SH) : 0;
    box.BoxShortPartitionLength = drawer ? l.Cell(ND) : 0;
    box.BoxKickHeight = l.Cell(KL);
    box.BoxKickLength = l.Cell(K1);
    box.BoxSecondKickLength = l.Cell(K2);
    box.BoxCornerFloorWidth = l.Cell(FL1);
    box.BoxCornerFloorLength = l.Cell(FL2);
    box.BoxSecondEndWidth = l.Cell(v.Rw);
    box.BoxTopSupportLength = l.Cell(ND);

    FaceFramePartRow& frame = parts.frame;
    frame.FrameStileQty = 4;
    frame.FrameRailQty = drawer ? 1 : 0;
    frame.FrameStileWidth = l.Cell(v.Sw);
    frame.FrameStileLength = l.Cell(SL);
    frame.FrameApronWidth = l.Cell(v.Ah);
    frame.FrameRailWidth = l.Cell(v.Cw);
    frame.FrameBottomRailWidth = l.Cell(v.Brh);
    frame.FrameApronLength = frame.FrameRailLength = frame.FrameBottomRailLength = l.Cell(F1);
    frame.FrameSecondApronLength = frame.FrameSecondRailLength = frame.FrameSecondBottomRailLength = l.Cell(F2);

    // The drawer sits on the side the drawer position names; with no side
    // named there is no drawer to make.
    const bool hasDrawer = drawer && placed;
    // The named side matters here because without it drawerSizes is still zeros. Without drawer
    // material the fronts remain and just the box is dropped.
    if (hasDrawer && v.HasDrawerBoxes()) {
        DrawerBoxPartRow& boxes = parts.drawerBoxes;
        FillDrawerSizes(boxes, v, drawerSizes, l);
        boxes.DrawerBoxCountA = 1;
        boxes.DrawerBoxHeightA = l.Cell(hT);
    }

    DoorFrontPartRow& fronts = parts.doorsAndFronts;
    fronts.DoorCountA = fronts.DoorCountB = v.HasDoors() ? 1 : 0;
    // Both sides get a front when there is a drawer, though only the named side gets a drawer box.
    fronts.FrontCountA = fronts.FrontCountB = hasDrawer ? 1 : 0;
    fronts.DoorWidthA = fronts.FrontWidthA = l.Cell(X1);
    fronts.DoorWidthB = fronts.FrontWidthB = l.Cell(X2);
    fronts.DoorHeightA = fronts.DoorHeightB = l.Cell(DHt);
    fronts.FrontHeightA = fronts.FrontHeightB = l.Cell(fT);
    return parts;
}

// Covers the base cabinets with N equal openings side by side. The branch on the type sets apron
// length, opening width, kick length and floor width, and everything after it is common to the
// types. Gives nothing for N at 0, since the opening width is divided by N.
std::optional<CabinetParts> OtherBase(const Values& v, Type type, Listing& l)
{
    if (v.N == 0)
        return std::nullopt;
    const bool drawer = v.HasDrawers();
    const bool corner = type == Type::Corner;
    const bool blindEnd = type == Type::BlindEnd;
    const bool cornerBlindEnd = type == Type::CornerBlindEnd;

    const double BSW = Single(v.Cs + 3);
    const double SL = Single(v.H - (v.Tt + v.Kh));
    const double CL = Single((SL - v.Ah) - v.Brh);
    const double KL = Single(v.Kh + (v.Brh - v.Ff));
    const double BH = Single((v.H - v.Tt) - KL);
    const double DHt = DoorHeight(v, SL);
    const double ND = RunnerLength(v, v.D, v.Bk);
    const double EW = EndWidth(v);
    const double PD = Single((v.D - v.Ft) - v.Bk);
    const double EH = Single(v.H - v.Tt);
    // Full partitions stand on the floor: H 36 less Tt 1.5, Ff 0.75 and KL 4.75 leaves 29.
    const double PH = Single(v.H - ((v.Tt + v.Ff) + KL));
    const double SH = Single(v.Ah + v.Dh);
    // One full partition for every two openings, less one: 1 to 3 openings give none, 4 and 5 give
    // one, 6 gives two.
    const double p = std::max(Int(v.N / 2) - 1, 0.0);
    const double between = (v.N - 1) * v.Cw;  // center stiles between the openings

    // These have no starting value, so a new type must set all four in its branch.
    double A, OW, KLen, FW;
    // Two short partitions for an opening, less one for each full partition: four openings give 8
    // - 1 = 7. Some types below take off one or two more.
    double shortPartitions = 2 * v.N - p;
    if (blindEnd || cornerBlindEnd) {
        // Both blind-end kinds work from a length shortened by 0.5, so floor, apron, opening and
        // kick must use Wb and not W.
        const double Wb = Single(v.W - 0.5);
        FW = Single(Wb - 2 * v.Bt);
        if (blindEnd) {
            A = Single(Wb - v.Sw);
            // For W 48.5, Ccd 24, Cs and Sw 2 and one opening, 48 - 28 leaves an opening of 20.
            // The kind below has a second corner stile in place of the ordinary stile.
            OW = Single((Wb - (v.Ccd + v.Cs + v.Sw + between)) / v.N);
            KLen = Wb;
        } else {
            A = Wb;
            OW = Single((Wb - (v.Ccd + 2 * v.Cs + between)) / v.N);
            KLen = Single(Wb + v.Kd);
            shortPartitions = 2 * v.N - 1 - p;
        }
    } else if (corner) {
        A = Single(v.W - v.Sw);
        OW = Single((((v.W - v.Sw) - v.Cs) - between) / v.N);
        // At a corner the kick runs on by the depth of the kick recess, as it does for the corner
        // blind end above.
        KLen = Single(v.W + v.Kd);
        FW = Single(v.W - 2 * v.Bt);
        shortPartitions = 2 * v.N - 1 - p;
    } else {
        A = Single(v.W - 2 * v.Sw);
        // Two openings in W 36 with Sw and Cw 2 leave 36 - 4 - 2 = 30, or 15 for each.
        OW = Single(((v.W - 2 * v.Sw) - between) / v.N);
        KLen = v.W;
        if (type == Type::StandardCorner) {
            FW = Single(v.W - (v.Sw + v.Bt));
            shortPartitions = 2 * v.N - 1 - p;
        } else if (type == Type::StandardSlideIn) {
            FW = Single(v.W - 2 * v.Sw);
            shortPartitions = 2 * v.N - 2 - p;
        } else {
            FW = Single(v.W - 2 * v.Bt);
        }
    }
    const double fT = Single(v.Dh + v.Fob + v.Fot);
    const DrawerSizes drawerSizes = DrawerSizesFor(v, OW);
    const double hT = Single(v.Dh - v.Dhc);
    const double BW = Single(FW + 2 * v.Bo);
    const double X = Single(OW + 2 * v.Dos);

    CabinetParts parts;
    BoxPartRow& box = parts.box;
    // Without box material only this flag is cleared. The sizes below are still filled in, so a
    // reader of the row has to look at the flag first.
    box.HasBox = v.HasBaseBox();
    box.BoxPartitionQty = l.Cell(p);
    // The count can come down to nothing: a slide-in with one opening gives 2 - 2 - 0 = 0. Count
    // holds it there should it fall lower.
    box.BoxShortPartitionQty = drawer ? l.Cell(Count(shortPartitions)) : 0;
    box.BoxTopSupportQty = l.Cell(2 + p);
    box.BoxNailerQty = 1;
    box.BoxEndWidth = l.Cell(EW);
    box.BoxEndHeight = l.Cell(EH);
    box.BoxPartitionHeight = l.Cell(PH);
    box.BoxShortPartitionHeight = drawer ? l.Cell(SH) : 0;
    box.BoxShortPartitionLength = drawer ? l.Cell(ND) : 0;
    box.BoxFloorWidth = l.Cell(FW);
    box.BoxNailerHeight = l.Cell(v.Nh);
    box.BoxKickHeight = l.Cell(KL);
    box.BoxKickLength = l.Cell(KLen);
    box.BoxPartitionDepth = l.Cell(PD);
    box.BoxBackWidth = l.Cell(BW);
    box.BoxBackHeight = l.Cell(BH);
    box.BoxTopSupportLength = l.Cell(ND);
    box.BoxBackQty = v.BackQty();

    FaceFramePartRow& frame = parts.frame;
    // The corner stile takes the place of one stile, the blind-end stiles
    // that of the other.
    frame.FrameStileQty = cornerBlindEnd ? 0 : corner || blindEnd ? 1 : 2;
    frame.FrameCenterStileQty = l.Cell(Count(v.N - 1));
    frame.FrameRailQty = drawer ? l.Cell(Count(v.N)) : 0;
    frame.FrameStileWidth = l.Cell(v.Sw);
    frame.FrameStileLength = l.Cell(SL);
    frame.FrameCenterStileWidth = l.Cell(v.Cw);
    frame.FrameCenterStileLength = l.Cell(CL);
    // A width of 0 marks a stile this type doesn't have; its length is filled in regardless. The
    // same goes for the corner stile.
    frame.FrameBlindEndStileWidth = blindEnd || cornerBlindEnd ? l.Cell(BSW) : 0;
    frame.FrameBlindEndStileLength = l.Cell(CL);
    frame.FrameCornerStileWidth = corner || cornerBlindEnd ? l.Cell(v.Cs) : 0;
    frame.FrameCornerStileLength = l.Cell(CL);
    frame.FrameApronWidth = l.Cell(v.Ah);
    frame.FrameApronLength = l.Cell(A);
    frame.FrameRailWidth = l.Cell(v.Cw);
    frame.FrameRailLength = l.Cell(OW);
    frame.FrameBottomRailWidth = l.Cell(v.Brh);
    frame.FrameBottomRailLength = l.Cell(A);

    if (drawer && v.HasDrawerBoxes() && v.HasBaseBox()) {
        DrawerBoxPartRow& boxes = parts.drawerBoxes;
        FillDrawerSizes(boxes, v, drawerSizes, l);
        boxes.DrawerBoxCountA = l.Cell(Count(v.N));
        boxes.DrawerBoxHeightA = boxes.DrawerBoxCountA > 0 ? l.Cell(hT) : 0;
    }

    DoorFrontPartRow& fronts = parts.doorsAndFronts;
    fronts.DoorCountA = v.HasDoors() ? l.Cell(Count(v.N)) : 0;
    fronts.FrontCountA = drawer ? l.Cell(Count(v.N)) : 0;
    fronts.DoorWidthA = fronts.FrontWidthA = l.Cell(X);
    fronts.DoorHeightA = l.Cell(DHt);
    fronts.FrontHeightA = l.Cell(fT);
    return parts;
}

// Works out a wall cabinet from the overhead members, with the same scheme of a branch on the type
// and then common rows. Gives nothing for N at 0, as the opening width is divided by it.
std::optional<CabinetParts> Overhead(const Values& v, Type type, Listing& l)
{
    if (v.N == 0)
        return std::nullopt;
    const bool corner = type == Type::Corner;
    const bool blindEnd = type == Type::BlindEnd;

    const double EW = Single(v.D - v.FtO);
    const double PD = Single((v.D - v.FtO) - v.Bk);
    const double DHt = Single((v.H - (v.BrhO + v.Trh)) + v.Dob + v.Dot);
    const double EH = v.H;
    const double SL = v.H;
    const double PH = Single((v.H - v.BrhO) - v.Bt);
    const double CL = Single(v.H - (v.BrhO + v.Trh));
    const double between = (v.N - 1) * v.Cw;

    double TW, OW, RL;
    // Left unclamped on purpose of the test below: one opening gives -1 and so gets no partition
    // however wide the cabinet is, while two or three give 0 and may get one.
    double p = Int(v.N / 2) - 1;
    bool wide = v.W > 36;
    if (blindEnd) {
        const double Wb = Single(v.W - 0.5);
        TW = Single(Wb - 2 * v.Bt);
        OW = Single((Wb - (v.Ccd + v.Sw + v.CsO + between)) / v.N);
        RL = Single(Wb - v.Sw);
        // Rounds the other way for an odd count, so one opening gives 0 and three give 1. The
        // width is then judged without the blind corner, so W 50 with Ccd 24 counts as 26 and is
        // not wide.
        p = Int((v.N + 1) / 2) - 1;
        wide = v.W - v.Ccd > 36;
    } else if (corner) {
        TW = Single((v.W - v.Bt) - v.CsO);
        OW = Single((v.W - (v.Sw + v.CsO + between)) / v.N);
        RL = Single(v.W - v.Sw);
    } else {
        OW = Single((v.W - (2 * v.Sw + between)) / v.N);
        RL = Single(v.W - 2 * v.Sw);
        if (type == Type::StandardCorner)
            TW = Single((v.W - v.Sw) - v.Bt);
        else if (type == Type::StandardSlideIn)
            TW = Single(v.W - 2 * v.Sw);
        else
            TW = Single(v.W - 2 * v.Bt);
    }
    // A wide, tall cabinet gets a partition even with few doors.
    if (p == 0 && wide && v.H > 24)
        p = 1;
    // Has to stay after the test for a wide cabinet; clamping earlier would turn -1 into 0 and
    // give single-opening cabinets a partition.
    p = std::max(p, 0.0);
    const double BSW = Single(v.CsO + 2);
    const double BW = Single(TW + 2 * v.Bo);
    const double X = Single(OW + 2 * v.Dos);

    CabinetParts parts;
    BoxPartRow& box = parts.box;
    box.HasBox = v.HasOverheadBox();
    box.BoxPartitionQty = l.Cell(p);
    box.BoxEndWidth = l.Cell(EW);
    box.BoxEndHeight = l.Cell(EH);
    box.BoxPartitionHeight = l.Cell(PH);
    box.BoxFloorWidth = l.Cell(TW);
    box.BoxNailerHeight = l.Cell(v.Unh);
    box.BoxLowerNailerHeight = l.Cell(v.Lnh);
    box.BoxPartitionDepth = l.Cell(PD);
    box.BoxBackWidth = l.Cell(BW);
    box.BoxBackQty = v.BackQty();

    FaceFramePartRow& frame = parts.frame;
    frame.FrameStileQty = corner ? 1 : 2;
    frame.FrameCenterStileQty = l.Cell(Count(v.N - 1));
    frame.FrameStileWidth = l.Cell(v.Sw);
    frame.FrameStileLength = l.Cell(SL);
    frame.FrameCenterStileWidth = l.Cell(v.Cw);
    frame.FrameCenterStileLength = l.Cell(CL);
    frame.FrameBlindEndStileWidth = blindEnd ? l.Cell(BSW) : 0;
    frame.FrameBlindEndStileLength = l.Cell(CL);
    frame.FrameCornerStileWidth = corner ? l.Cell(v.CsO) : 0;
    frame.FrameCornerStileLength = l.Cell(CL);
    // An overhead cabinet has no apron, so its top rail goes into the apron cells and its bottom
    // rail into the rail cells.
    frame.FrameApronWidth = l.Cell(v.Trh);
    frame.FrameApronLength = l.Cell(RL);
    frame.FrameRailWidth = l.Cell(v.BrhO);
    frame.FrameRailLength = l.Cell(RL);

    // Wall cabinets have doors only.
    DoorFrontPartRow& fronts = parts.doorsAndFronts;
    fronts.DoorCountA = v.HasDoors() ? l.Cell(Count(v.N)) : 0;
    fronts.DoorWidthA = l.Cell(X);
    fronts.DoorHeightA = l.Cell(DHt);
    return parts;
}

// The nailer is read straight from the record and not through the listing, so a thickness that is
// zero, negative or not listable falls back to the box material and does not refuse the cabinet.
// For overhead cabinets floor and drawer keep their defaults.
CabinetMaterials Materials(const orbeny::CabinetFileRecord& r, const Values& v, bool overhead)
{
    CabinetMaterials m;
    m.box = Single(v.Bt);
    m.back = Single(v.Bk);
    m.nailer = r.NailerThickness > 0 && orbeny::Listable(r.NailerThickness) ? r.NailerThickness : m.box;
    m.face = Single(overhead ? v.FtO : v.Ft);
    if (!overhead) {
        m.floor = Single(v.Ff);
        m.drawer = Single(v.Dt);
    }
    return m;
}

}  // namespace

// Gives the parts, or the sentence to show in their place. The record's own refusal is asked
// first, then the values read, then the opening count, then the finished cells, and the first that
// fails decides the answer.
std::variant<CabinetParts, std::string> DeriveCabinetParts(const orbeny::CabinetFileRecord& record)
{
    if (std::string why = orbeny::WhyNoSavedCabinet(record); !why.empty())
        return why;
    const CabinetKind kind{orbeny::ParseOrientation(record.CabinetOrientation.Raw()),
                           orbeny::ParseCabinetType(record.CabinetType.Raw())};
    const bool base = kind.Orientation == orbeny::Orientation::Base;
    const bool stacked = kind.Type == Type::StackedDrawer;
    const bool outsideCorner = kind.Type == Type::OutsideCorner;
    Listing listing;
    // A stacked drawer is read from the base members whatever its orientation, and the same
    // condition has to be passed to Materials below so that thicknesses and sizes come from the
    // same members.
    const Values values = ReadValues(record, !base && !stacked, outsideCorner, listing);
    if (!listing.AllListable())
        return std::string(orbeny::kSizeNotListable);
    std::optional<CabinetParts> parts;
    // The two special types are tested before the orientation, since they have formulas of their
    // own.
    if (stacked)
        parts = StackedDrawer(values, listing);
    else if (outsideCorner)
        parts = OutsideCorner(values, listing);
    else if (base)
        parts = OtherBase(values, kind.Type, listing);
    else
        parts = Overhead(values, kind.Type, listing);
    if (!parts)
        return stacked ? "ITS NUMBER OF REMAINING DRAWERS IS 0 AND IT HAS NO BOTTOM DRAWER."
                       : "ITS NUMBER OF OPENINGS IS 0.";
    // Values that can be listed may still give a cell that can't, for instance a length divided by
    // a tiny opening count, so the first check doesn't make this one needless.
    if (!listing.AllListable())
        return std::string(orbeny::kSizeNotListable);
    parts->kind = kind;
    parts->materials = Materials(record, values, !base && !stacked);
    // The optional's content is an lvalue, so without the move the rows would be copied into the
    // variant.
    return std::move(*parts);
}

}  // namespace tallycut
