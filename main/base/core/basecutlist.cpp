/*
 * Turns the texts of the base cabinet boxes and the standards into the rows of a cut list.
 * ProduceBaseCutList checks the entries, then lets one BaseComputation work out the sizes, turn
 * them into inch texts and write one of three lists, chosen by cabinet type and box material. The
 * steps must keep that order, because each reads what the one before stored. The sizes build up in
 * a scratch copy of the work values, which replaces the caller's once every recorded number can be
 * listed. BaseEnterOrder decides which box is named first when several are at fault.
 */
#include "main/base/core/basecutlist.h"

#include <algorithm>
#include <cmath>

#include "common/core/textrules.h"
#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/cutlistlines.h"
#include "main/frame/core/singles.h"
#include "main/frame/core/sizetext.h"

namespace vlwin {

namespace {

using Type = orbeny::CabinetType;
using orbeny::Side;

// The top supports' width as both lists write it.
constexpr const char* kTopSupportWidthText = " 3";

// The text of the box of this name (one of the table's).
const std::string& BoxText(const BaseBoxTexts& boxes, const std::string& name)
{
    // The arrow binds tighter than the member-pointer operator, so the row is found first and its
    // member pointer is then applied to these boxes. The row is used without a test, so a name
    // outside the table must not get here.
    return boxes.*FindScreenBox(BaseBoxes(), name)->text;
}

// One run's computation. Values go into a scratch copy of the work values, so
// that a refused run leaves the caller's values as they were.
class BaseComputation {
public:
    // Each box is turned into a number once, here. The apron and drawer opening heights are absent
    // because they are taken from the input's own values. The input is held by reference and must
    // outlive the run, while the work values are copied.
    BaseComputation(const BaseCutListInput& input, const BaseWorkValues& previous)
        : in(input), w(previous), type(input.CabinetType)
    {
        const BaseBoxTexts& b = in.boxes;
        L = BoxValue(b.CABLGTH);
        H = BoxValue(b.CABHGT);
        D = BoxValue(b.CABDPTH);
        N = BoxValue(b.NUMOPENS);
        SW = BoxValue(b.SWIDTH);
        CSW = BoxValue(b.CSWIDTH);
        BRH = BoxValue(b.BRHGT);
        KH = BoxValue(b.KICKHGT);
        BMT = BoxValue(b.BMATTHCK);
        OV = BoxValue(b.DOOROVLY);
        CCD = BoxValue(b.CCDPTH);
    }

    void CommonValues();
    void TypeValues();
    void SizeTexts();
    bool AllListable() const;
    std::vector<std::string> FullList() const;
    std::vector<std::string> FramesOnlyList() const;
    std::vector<std::string> OutsideCornerList() const;

    const BaseCutListInput& in;
    BaseWorkValues w;
    const Type type;

private:
    // Rounds to single precision, then records the stored value for AllListable. Later formulas
    // read the rounded member, so rounding carries on from step to step. A size written to a
    // member without Put escapes the size check unless the same number was recorded elsewhere.
    void Put(float& target, double value)
    {
        target = Single(value);
        computed.push_back(target);
    }
    void Put(double& target, double value)
    {
        target = value;
        computed.push_back(target);
    }
    void DrawerValues(double openingWidth);

    double L = 0, H = 0, D = 0, N = 0, SW = 0, CSW = 0, BRH = 0, KH = 0, BMT = 0, OV = 0,
           CCD = 0;
    std::vector<double> computed; // every value this run sets or lists
};

// Order matters: the box height feeds both opening heights, and the kick board height feeds the
// back and partition heights. With a bottom rail of 2, a floor of 0.75 and a kick of 4, the kick
// board is 2 - 0.75 + 4 = 5.25. A cabinet 34.5 high with a 0.75 counter top then has a back of
// 28.5 and partitions of 27.75.
void BaseComputation::CommonValues()
{
    const double apron = in.ApronHeight;
    const double drawer = in.DrawerOpeningHeight;
    Put(w.BlindStileWidth, double(in.CornerStileWidth) + kBlindCornerStileReach);
    Put(w.BoxHeight, BoxHeightOf(H, KH, in));
    Put(w.BaseFrameOpeningHeight, double(w.BoxHeight) - apron - BRH);
    Put(w.KickBoardHeight, BRH - double(in.FloorThickness) + KH);
    // The rail between drawer and door takes up height just when there is a drawer opening. For a
    // box height of 30, apron 1.5, drawer 5, center stile 2 and bottom rail 2, the door opening is
    // 30 - 5 - 1.5 - 2 - 2 = 19.5. Without a drawer it is 26.5.
    const double rail = in.DrawerOpeningHeight > 0 ? CSW : 0.0;
    const float aboveRail = Single(double(w.BoxHeight) - drawer - apron);
    Put(w.DoorOpeningHeight, double(aboveRail) - rail - BRH);
    Put(w.RunnerSupportLength, RunnerSupportLengthOf(D, BMT, in));
    Put(w.EndHeight, EndHeightOf(H, in));
    Put(w.BackHeight, H - double(w.KickBoardHeight) - double(in.CounterTopThickness));
    // A back set between the ends leaves their depth alone; otherwise the ends give up its
    // thickness. With depth 24, face 0.75 and back 0.25 the ends are 23.25 or 23 deep. Partitions
    // stop in front of the back in both cases, at 23.
    if (BackBetweenEnds(in))
        Put(w.EndDepth, D - double(in.FaceMaterialThickness) - double(in.BackThickness));
    else
        Put(w.EndDepth, D - double(in.FaceMaterialThickness));
    Put(w.PartitionDepth, D - double(in.FaceMaterialThickness) - double(in.BackThickness));
    Put(w.PartitionHeight, H - (double(in.CounterTopThickness) + double(in.FloorThickness) +
                                double(w.KickBoardHeight)));
    // A short partition spans the apron and the drawer opening together, for example 1.5 + 5 =
    // 6.5.
    Put(w.ShortPartitionHeight, apron + drawer);
}

// Needs DrawerSideLength from this run, so drawerFront has to be called first; otherwise the
// bottom would be sized from the previous cabinet's sides. The bottom width likewise depends on
// the end length set just above it.
void BaseComputation::DrawerValues(double openingWidth)
{
    Put(w.DrawerEndLength, DrawerEndLengthOf(openingWidth, in));
    Put(w.DrawerBottomWidth, DrawerBottomWidthOf(w.DrawerEndLength));
    Put(w.DrawerBottomLength, DrawerBottomLengthOf(w.DrawerSideLength, in));
}

void BaseComputation::TypeValues()
{
    const double drawer = in.DrawerOpeningHeight;
    const double boxMaterial = in.BoxMaterialThickness;
    const double corner = in.CornerStileWidth;
    const double face = in.FaceMaterialThickness;

    auto drawerFront = [&] {
        Put(w.DrawerFrontHeight, DrawerFrontHeightOf(drawer, in));
        Put(w.DrawerSideLength, double(in.DrawerBoxDepth));
        Put(w.TopDrawerSideHeight, TopDrawerSideHeightOf(drawer, in));
    };
    auto doorHeight = [&] { Put(w.DoorHeight, BaseDoorHeightOf(w.DoorOpeningHeight, in)); };

    // This type returns early, so the frame, back and partition values further down keep what an
    // earlier run left. OutsideCornerList does not use them, and since they are not recorded they
    // cannot cause a refusal.
    if (type == Type::OutsideCorner) {
        // CABDPTH holds the left side depth, NUMOPENS the right one.
        Put(w.OcLeftOpeningWidth, BetweenStilesOf(N, SW));
        Put(w.OcRightOpeningWidth, BetweenStilesOf(D, SW));
        drawerFront();
        // The side with the drawer supplies the opening width, and its depth replaces the runner
        // length from CommonValues. A depth of 36 less 0.75 face and 0.75 box material gives 34.5.
        // If neither side is chosen, the common runner length stays.
        if (in.DrawerPosition == Side::Left) {
            DrawerValues(w.OcLeftOpeningWidth);
            Put(w.RunnerSupportLength, D - face - BMT);
        } else if (in.DrawerPosition == Side::Right) {
            DrawerValues(w.OcRightOpeningWidth);
            Put(w.RunnerSupportLength, N - face - BMT);
        }
        Put(w.OcLeftKickLength, N - double(in.KickDepth));
        Put(w.OcRightKickLength, D - double(in.KickDepth));
        Put(w.OcLeftSideValue, D - face);
        Put(w.OcRightSideValue, N - face - boxMaterial);
        // Plain copies of values recorded just above, so they need no Put.
        w.OcLeftEndWidth = w.OcLeftSideValue;
        w.OcRightEndWidth = w.OcRightSideValue;
        const double floorDepth = D - face - boxMaterial;
        // The side values decide the orientation, but the floor depth is a box thickness less than
        // the left side. With left 35.25, right 35 and box material 0.75, the floor is 34.5 wide
        // and 35 long. With left 32.25 and right 34.5 it is 34.5 wide and 31.5 long.
        if (w.OcLeftSideValue >= w.OcRightSideValue) {
            Put(w.OcFloorWidth, floorDepth);
            Put(w.OcFloorLength, w.OcRightSideValue);
        } else {
            Put(w.OcFloorWidth, w.OcRightSideValue);
            Put(w.OcFloorLength, floorDepth);
        }
        Put(w.OcLeftDoorWidth, DoorWidthOf(w.OcLeftOpeningWidth, OV));
        Put(w.OcRightDoorWidth, DoorWidthOf(w.OcRightOpeningWidth, OV));
        doorHeight();
        return;
    }

    const BaseFrameSizes frame{L, N, SW, CSW, CCD, corner};
    Put(w.InsideFrameWidth, BaseInsideFrameWidth(type, frame));
    Put(w.DoorOpeningWidth, BaseDoorOpeningWidth(type, frame));
    // Blind ends are measured from the length less a fixed allowance, and that reduced length then
    // drives the kick and the back opening. If it comes to 40 and the kick depth is 3, a plain
    // blind end has a kick of 40 and the corner variant one of 43.
    if (orbeny::IsBlindEnd(type)) {
        Put(w.BlindEndLength, L - kBlindEndAllowance);
        Put(w.KickLength, type == Type::BlindEnd ? w.BlindEndLength : w.BlindEndLength + double(in.KickDepth));
        Put(w.BackOpeningWidth, InsideBoxWidthOf(w.BlindEndLength, in));
    } else if (type == Type::Corner) {
        Put(w.KickLength, L + double(in.KickDepth));
        Put(w.BackOpeningWidth, InsideBoxWidthOf(L, in));
    } else {
        Put(w.KickLength, L);
        // The deduction depends on what closes each side. For length 36, stile 1.5 and box
        // material 0.75, a standard corner leaves 36 - 2.25 = 33.75 and a slide-in, with a stile
        // on both sides, leaves 33.
        if (type == Type::StandardCorner)
            Put(w.BackOpeningWidth, L - (SW + boxMaterial));
        else if (type == Type::StandardSlideIn)
            Put(w.BackOpeningWidth, L - (SW + SW));
        else
            Put(w.BackOpeningWidth, InsideBoxWidthOf(L, in));
    }
    // One partition per full pair of openings, less one, and not below zero: 1 to 3 openings give
    // 0, 4 or 5 give 1, and 6 give 2.
    Put(w.PartitionCount, std::max(std::floor(N / 2) - 1, 0.0));
    w.InsideBoxWidth = w.BackOpeningWidth;
    Put(w.BackWidth, BackWidthOf(w.BackOpeningWidth, in));
    Put(w.DoorWidth, DoorWidthOf(w.DoorOpeningWidth, OV));
    w.DrawerFrontWidth = w.DoorWidth;
    doorHeight();
    // Must come before DrawerValues, which reads the drawer side length set here.
    drawerFront();
    DrawerValues(w.DoorOpeningWidth);

    // The counts the lists write.
    computed.push_back(N);
    // These repeat the quantity formulas of the list rows and must change with them, or a row
    // could hold a count that was not checked. Four openings with one partition give 3 center
    // stiles, 8 drawer sides, 7 short partitions and 3 top supports.
    computed.push_back(N - 1);
    computed.push_back(2 * N);
    computed.push_back(2 * N - double(w.PartitionCount));
    computed.push_back(double(w.PartitionCount) + 2);
}

// Runs after both value steps and before AllListable, because it records further numbers for that
// check. The lists print these texts and not the numbers, so a new size needs its text here too.
// Texts of sizes the current type does not set are made from the values carried over.
void BaseComputation::SizeTexts()
{
    // Texts taken straight from a box or a standard.
    for (double v : {SW, CSW, BRH, double(in.ApronHeight), double(in.CornerStileWidth),
                     double(in.NailerHeight)})
        computed.push_back(v);

    w.BackWidthText = SizeText(w.BackWidth);
    w.BackHeightText = SizeText(w.BackHeight);
    w.CornerStileWidthText = SizeText(in.CornerStileWidth);
    w.BlindStileWidthText = SizeText(w.BlindStileWidth);
    w.CenterStileWidthText = SizeText(CSW);
    w.BoxHeightText = SizeText(w.BoxHeight);
    w.KickBoardHeightText = SizeText(w.KickBoardHeight);
    w.KickLengthText = SizeText(w.KickLength);
    w.InsideFrameWidthText = SizeText(w.InsideFrameWidth);
    w.DoorOpeningWidthText = SizeText(w.DoorOpeningWidth);
    w.ApronHeightText = SizeText(in.ApronHeight);
    w.StileWidthText = SizeText(SW);
    w.BaseFrameOpeningHeightText = SizeText(w.BaseFrameOpeningHeight);
    w.RunnerSupportLengthText = SizeText(w.RunnerSupportLength);
    w.EndDepthText = SizeText(w.EndDepth);
    w.PartitionDepthText = SizeText(w.PartitionDepth);
    w.EndHeightText = SizeText(w.EndHeight);
    w.PartitionHeightText = SizeText(w.PartitionHeight);
    w.DoorWidthText = SizeText(w.DoorWidth);
    w.DoorHeightText = SizeText(w.DoorHeight);
    w.DrawerFrontWidthText = SizeText(w.DrawerFrontWidth);
    w.DrawerFrontHeightText = SizeText(w.DrawerFrontHeight);
    w.DrawerSideLengthText = SizeText(w.DrawerSideLength);
    w.DrawerEndLengthText = SizeText(w.DrawerEndLength);
    w.DrawerBottomWidthText = SizeText(w.DrawerBottomWidth);
    w.DrawerBottomLengthText = SizeText(w.DrawerBottomLength);
    w.TopDrawerSideHeightText = SizeText(w.TopDrawerSideHeight);
    w.InsideBoxWidthText = SizeText(w.InsideBoxWidth);
    w.NailerHeightText = SizeText(in.NailerHeight);
    w.ShortPartitionHeightText = SizeText(w.ShortPartitionHeight);
    w.BottomRailHeightText = SizeText(BRH);
    w.OcLeftOpeningWidthText = SizeText(w.OcLeftOpeningWidth);
    w.OcRightOpeningWidthText = SizeText(w.OcRightOpeningWidth);
    w.OcLeftKickLengthText = SizeText(w.OcLeftKickLength);
    w.OcRightKickLengthText = SizeText(w.OcRightKickLength);
    w.OcRightSideValueText = SizeText(w.OcRightSideValue);
    w.OcLeftSideValueText = SizeText(w.OcLeftSideValue);
    w.OcFloorWidthText = SizeText(w.OcFloorWidth);
    w.OcFloorLengthText = SizeText(w.OcFloorLength);
    w.OcLeftDoorWidthText = SizeText(w.OcLeftDoorWidth);
    w.OcRightDoorWidthText = SizeText(w.OcRightDoorWidth);
}

// A single number without an inch text rejects the whole list. The test covers what this run
// recorded, including sizes whose row may be left out, such as the back height of a cabinet
// without a back.
bool BaseComputation::AllListable() const
{
    return std::all_of(computed.begin(), computed.end(), Listable);
}


// Writes the box parts, then the face frame, drawer boxes, doors and fronts, and finally the top
// supports. The row conditions follow the cabinet type, the thicknesses and the number of
// openings.
std::vector<std::string> BaseComputation::FullList() const
{
    const double n = N;
    const double partitions = w.PartitionCount;
    const bool drawer = in.DrawerOpeningHeight > 0;
    const bool corner = type == Type::Corner, blindEnd = type == Type::BlindEnd,
               cornerBlindEnd = type == Type::CornerBlindEnd;
    CutListLines list;

    list.Row(FixedQuantity(2), w.EndDepthText, w.EndHeightText, "Ends");
    if (w.PartitionCount > 0)
        list.Row(GappedQuantity(partitions), w.PartitionDepthText, w.PartitionHeightText,
                 "Partition(s)");
    // Two per opening, less one for each full partition: four openings with one partition give 8 -
    // 1 = 7.
    if (drawer)
        list.Row(CountedQuantity(2 * n - partitions), w.RunnerSupportLengthText,
                 w.ShortPartitionHeightText, "Short Partition(s)");
    list.Row(FixedQuantity(1), w.PartitionDepthText, w.InsideBoxWidthText, "Floor");
    list.Row(FixedQuantity(1), w.KickBoardHeightText, w.KickLengthText, "Kick");
    list.Row(FixedQuantity(1), w.KickBoardHeightText, w.InsideBoxWidthText, "Bottom Brace");
    list.Row(FixedQuantity(1), w.NailerHeightText, w.InsideBoxWidthText, "Nailer");
    if (in.BackThickness > 0)
        list.Row(FixedQuantity(1), w.BackHeightText, w.BackWidthText, "Back");
    list.Empty();

    // A corner or a blind end has one ordinary stile and the corner blind end has none, because
    // the rows below supply the special stiles in their place. The remaining types have two.
    if (corner || blindEnd)
        list.Row(FixedQuantity(1), w.StileWidthText, w.BoxHeightText, "Stiles");
    if (!corner && !blindEnd && !cornerBlindEnd)
        list.Row(FixedQuantity(2), w.StileWidthText, w.BoxHeightText, "Stiles");
    if (n - 1 > 0)
        list.Row(CountedQuantity(n - 1), w.CenterStileWidthText, w.BaseFrameOpeningHeightText,
                 "Center Stile(s)");
    if (corner || cornerBlindEnd)
        list.Row(FixedQuantity(1), w.CornerStileWidthText, w.BaseFrameOpeningHeightText, "Corner Stile");
    // The corner blind end meets this condition and the one above, so it lists a corner stile as
    // well as both blind stiles.
    if (blindEnd || cornerBlindEnd) {
        list.Row(FixedQuantity(1), w.BlindStileWidthText, w.BaseFrameOpeningHeightText,
                 "Blind Corner Stile");
        list.Row(FixedQuantity(1), "2", w.BaseFrameOpeningHeightText, "Blind Stile");
    }
    list.Row(FixedQuantity(1), w.ApronHeightText, w.InsideFrameWidthText, "Apron");
    list.Row(FixedQuantity(1), w.BottomRailHeightText, w.InsideFrameWidthText, "Bottom Rail");
    if (drawer)
        list.Row(CountedQuantity(n), w.CenterStileWidthText, w.DoorOpeningWidthText, "Rail(s)");
    // Drawer boxes need a drawer opening and a drawer material; with a material thickness of 0 the
    // rails and drawer fronts are still listed. Three openings give 6 sides, 6 ends and 3 bottoms.
    if (drawer && in.DrawerMaterialThickness > 0) {
        list.Empty();
        list.Row(CountedQuantity(2 * n), w.TopDrawerSideHeightText, w.DrawerSideLengthText,
                 "Drawer Sides");
        list.Row(CountedQuantity(2 * n), w.TopDrawerSideHeightText, w.DrawerEndLengthText, "Drawer Ends");
        list.Row(CountedQuantity(n), w.DrawerBottomWidthText, w.DrawerBottomLengthText,
                 "Drawer Bottom(s)");
    }
    list.Empty();

    // A door overlay of 0 drops the door row, but not the drawer fronts. The blank rows around
    // this group are written either way.
    if (OV != 0)
        list.Row(CountedQuantity(n), w.DoorWidthText, w.DoorHeightText, "Door(s)");
    if (drawer)
        list.Row(CountedQuantity(n), w.DrawerFrontHeightText, w.DrawerFrontWidthText, "Drawer Front(s)");
    list.Empty();

    // One support for each partition and two more for the ends, so a cabinet without partitions
    // gets 2.
    list.Row(GappedQuantity(partitions + 2), kTopSupportWidthText, w.RunnerSupportLengthText, "Top Supports");
    return list.lines;
}

// Used for a standard cabinet whose box material is 0, so no box parts appear. Unlike FullList,
// the bottom rail is cut per opening: three openings give three rails of the door opening width
// instead of one across the frame.
std::vector<std::string> BaseComputation::FramesOnlyList() const
{
    const double n = N;
    const bool drawer = in.DrawerOpeningHeight > 0;
    CutListLines list;

    list.Row(FixedQuantity(2), w.StileWidthText, w.BoxHeightText, "Stiles");
    if (n - 1 > 0)
        list.Row(CountedQuantity(n - 1), w.CenterStileWidthText, w.BaseFrameOpeningHeightText,
                 "Center Stile(s)");
    list.Row(FixedQuantity(1), w.ApronHeightText, w.InsideFrameWidthText, "Apron");
    if (drawer)
        list.Row(CountedQuantity(n), w.CenterStileWidthText, w.DoorOpeningWidthText, "Rail(s)");
    list.Row(CountedQuantity(n), w.BottomRailHeightText, w.DoorOpeningWidthText, "Bottom Rail(s)");
    list.Empty();
    if (drawer)
        list.Row(CountedQuantity(n), w.DrawerFrontHeightText, w.DrawerFrontWidthText, "Drawer Front(s)");
    if (OV != 0)
        list.Row(CountedQuantity(n), w.DoorWidthText, w.DoorHeightText, "Door(s)");
    return list.lines;
}

// Quantities are fixed because the openings box holds a side depth for this type and cannot serve
// as a count. Frame parts and doors come once for each side, while there is one drawer at most.
std::vector<std::string> BaseComputation::OutsideCornerList() const
{
    const bool drawer = in.DrawerOpeningHeight > 0;
    const bool drawerBox = drawer && in.DrawerMaterialThickness > 0;
    CutListLines list;

    list.Row(FixedQuantity(1), w.OcLeftSideValueText, w.EndHeightText, "Left End");
    list.Row(FixedQuantity(1), w.OcRightSideValueText, w.EndHeightText, "Right End");
    if (drawer)
        list.Row(FixedQuantity(2), w.RunnerSupportLengthText, w.ShortPartitionHeightText,
                 "Short Partition");
    list.Row(FixedQuantity(1), w.OcFloorWidthText, w.OcFloorLengthText, "Floor");
    list.Row(FixedQuantity(1), w.KickBoardHeightText, w.OcLeftKickLengthText, "Left Kick");
    list.Row(FixedQuantity(1), w.KickBoardHeightText, w.OcRightKickLengthText, "Right Kick");
    list.Empty();

    list.Row(FixedQuantity(4), w.StileWidthText, w.BoxHeightText, "Stiles");
    list.Row(FixedQuantity(1), w.ApronHeightText, w.OcLeftOpeningWidthText, "Left Apron");
    list.Row(FixedQuantity(1), w.ApronHeightText, w.OcRightOpeningWidthText, "Right Apron");
    list.Row(FixedQuantity(1), w.BottomRailHeightText, w.OcLeftOpeningWidthText, "Left Bottom Rail");
    list.Row(FixedQuantity(1), w.BottomRailHeightText, w.OcRightOpeningWidthText, "Right Bottom Rail");
    if (drawer) {
        list.Row(FixedQuantity(1), w.CenterStileWidthText, w.OcLeftOpeningWidthText, "Left Rail");
        list.Row(FixedQuantity(1), w.CenterStileWidthText, w.OcRightOpeningWidthText, "Right Rail");
    }
    if (drawerBox) {
        list.Empty();
        list.Row(FixedQuantity(2), w.TopDrawerSideHeightText, w.DrawerSideLengthText, "Drawer Sides");
        list.Row(FixedQuantity(2), w.TopDrawerSideHeightText, w.DrawerEndLengthText, "Drawer Ends");
        list.Row(FixedQuantity(1), w.DrawerBottomWidthText, w.DrawerBottomLengthText, "Drawer Bottom");
    }
    if (OV != 0) {
        list.Empty();
        list.Row(FixedQuantity(1), w.OcLeftDoorWidthText, w.DoorHeightText, "Left Door");
        list.Row(FixedQuantity(1), w.OcRightDoorWidthText, w.DoorHeightText, "Right Door");
    }
    if (drawer) {
        list.Empty();
        // The side with the drawer gets the real front and the other a false front of the same
        // height, each as wide as the door on its side. A position that is neither left nor right
        // adds no front.
        if (in.DrawerPosition == Side::Left) {
            list.Row(FixedQuantity(1), w.DrawerFrontHeightText, w.OcLeftDoorWidthText,
                     "Left Drawer Front");
            list.Row(FixedQuantity(1), w.DrawerFrontHeightText, w.OcRightDoorWidthText,
                     "Right False Front");
        }
        if (in.DrawerPosition == Side::Right) {
            list.Row(FixedQuantity(1), w.DrawerFrontHeightText, w.OcLeftDoorWidthText,
                     "Left False Front");
            list.Row(FixedQuantity(1), w.DrawerFrontHeightText, w.OcRightDoorWidthText,
                     "Right Drawer Front");
        }
    }
    list.Empty();
    // Takes the runner length that TypeValues replaced with the depth on the drawer's side.
    list.Row(FixedQuantity(2), kTopSupportWidthText, w.RunnerSupportLengthText, "Top Supports");
    return list.lines;
}

// APRONHGT and DOHGT count only by the values their boxes keep (0 while a box
// of a custom cabinet stays empty); every other box is read by its text.
bool ReadsBoxText(const std::string& name)
{
    return name != "APRONHGT" && name != "DOHGT";
}

// The box to blame for a size without an inch text: the first (in Enter order)
// whose number no one could have typed; none when the cause is a standard.
std::string OversizedBox(const BaseCutListInput& input, Type type)
{
    for (const std::string& name : BaseEnterOrder(input.DataSource, type)) {
        // For this type the box holds the drawer position, which is no size to blame.
        if (type == Type::OutsideCorner && name == "CABLGTH") continue;
        if (Untypeable(BoxValue(BoxText(input.boxes, name)))) return name;
    }
    return {};
}

} // namespace

// The single link between a box's name and its member, used for lookups by name here and for
// reading the screen. The array is static, so the returned reference stays valid. A new box needs
// a row and a larger array size.
const std::array<ScreenBox<BaseBoxTexts>, 14>& BaseBoxes()
{
    using T = BaseBoxTexts;
    static constexpr std::array<ScreenBox<T>, 14> boxes{{
        {"CABID", &T::CABID},     {"CABLGTH", &T::CABLGTH},   {"CABHGT", &T::CABHGT},
        {"CABDPTH", &T::CABDPTH}, {"NUMOPENS", &T::NUMOPENS}, {"SWIDTH", &T::SWIDTH},
        {"CSWIDTH", &T::CSWIDTH}, {"APRONHGT", &T::APRONHGT}, {"BRHGT", &T::BRHGT},
        {"KICKHGT", &T::KICKHGT}, {"DOHGT", &T::DOHGT},       {"BMATTHCK", &T::BMATTHCK},
        {"DOOROVLY", &T::DOOROVLY}, {"CCDPTH", &T::CCDPTH},
    }};
    return boxes;
}

// Besides the Enter key's path, this order settles which box is reported when several are empty or
// too large. With the standards a blind end goes length, openings, corner depth, then height,
// depth and the rest; with another data source it follows the layout, with the corner depth last.
std::vector<std::string> BaseEnterOrder(orbeny::DataSource dataSource, orbeny::CabinetType type)
{
    const bool cornerDepth = orbeny::IsBlindEnd(type);
    std::vector<std::string> layout = {"CABLGTH", "CABHGT",  "CABDPTH", "NUMOPENS", "SWIDTH",
                                       "CSWIDTH", "APRONHGT", "BRHGT",  "KICKHGT",  "DOHGT",
                                       "BMATTHCK", "DOOROVLY"};
    if (cornerDepth) layout.push_back("CCDPTH");
    if (dataSource != orbeny::DataSource::Standards) return layout;

    // With the standards Enter goes from the length (drawer position) to the
    // openings and the corner depth; the other boxes follow in screen order.
    std::vector<std::string> walk = {"CABLGTH"};
    if (type != Type::OutsideCorner) {
        walk.push_back("NUMOPENS");
        if (cornerDepth) walk.push_back("CCDPTH");
    }
    // Boxes already in the walk are skipped, so none is visited twice.
    for (const std::string& name : layout)
        if (std::find(walk.begin(), walk.end(), name) == walk.end()) walk.push_back(name);
    return walk;
}

// Refusals up to the size check leave the caller's work values untouched. The frames-only refusal
// comes later, after the values were replaced, and it also carries a corner depth text.
BaseCutListResult ProduceBaseCutList(const BaseCutListInput& input, BaseWorkValues& work)
{
    const Type type = input.CabinetType;
    const bool outsideCorner = type == Type::OutsideCorner;
    const BaseBoxTexts& boxes = input.boxes;

    if (outsideCorner && orbeny::Trimmed(boxes.CABLGTH).empty())
        return {CutListRefusal{DataError(kNoDrawerPositionText, "CABLGTH")}};
    if (!outsideCorner) {
        // Tested ahead of the empty boxes, so a missing number of openings gets its own message
        // even when other boxes are empty too. An outside corner is exempt because that box holds
        // a depth.
        if (auto refusal = CheckCountNotZero(boxes.NUMOPENS, kNoOpeningsText, "NUMOPENS"))
            return {CutListRefusal{*refusal}};
    }
    for (const std::string& name : BaseEnterOrder(input.DataSource, type)) {
        if (outsideCorner && name == "CABLGTH") continue; // the drawer position
        if (!ReadsBoxText(name)) continue;
        if (HoldsNoValue(BoxText(boxes, name))) return {CutListRefusal{DataError(kEmptyBoxText, name)}};
    }

    // The calls depend on each other: type values build on the common ones, the texts on both, and
    // the check needs every number recorded before it.
    BaseComputation run(input, work);
    run.CommonValues();
    run.TypeValues();
    run.SizeTexts();
    if (!run.AllListable())
        return {CutListRefusal{DataError(kTooLargeToListText, OversizedBox(input, type))}};

    // From here on the sizes count as accepted, even if the material test below still refuses the
    // list.
    work = run.w;
    // An empty text tells the caller to leave the corner depth box alone, since blind ends use the
    // entry; other types have it set to 0.
    const std::string cornerDepthText = orbeny::IsBlindEnd(type) ? "" : "0";

    std::vector<std::string> lines;
    // The outside corner is tested first, so it gets its own list even with a box material of 0.
    // For the remaining types that thickness means frames only, which just the standard cabinet
    // supports.
    if (outsideCorner) {
        lines = run.OutsideCornerList();
    } else if (input.BoxMaterialThickness == 0) {
        if (type != Type::Standard)
            return {CutListRefusal{Refusal{kFramesTitle, kFramesOnlyStandardText}, true}, cornerDepthText};
        lines = run.FramesOnlyList();
    } else {
        lines = run.FullList();
    }

    BaseCutList list;
    list.lines = std::move(lines);
    list.jobName = input.JobName;
    list.cabinetId = boxes.CABID;
    return {list, cornerDepthText};
}

} // namespace vlwin
