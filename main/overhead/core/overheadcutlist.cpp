/*
 * Turns the texts of the overhead screen's boxes into the lines of a cut list, or into a refusal.
 * ProduceOverheadCutList checks the input, then one OverheadComputation works out the sizes on its
 * own copies of the standards and work values, noting them as it goes. If a noted value cannot be
 * listed the copies are dropped; otherwise they replace the caller's values and the lines are
 * written. Both lists read members that Compute sets, so Compute has to run first.
 */
#include "main/overhead/core/overheadcutlist.h"

#include <algorithm>
#include <cmath>

#include "main/frame/core/cabinetrules.h"
#include "main/frame/core/cutlistlines.h"
#include "main/frame/core/singles.h"
#include "main/frame/core/sizetext.h"

namespace vlwin {

namespace {

using Type = orbeny::CabinetType;

// The blind corner stile is cut this much wider than the corner stile.
constexpr double kBlindCornerStileAllowance = 2;

// A cabinet longer than this (for a blind end: less its corner depth) and
// higher than kPartitionHeightFrom gets one partition where its openings would
// give none.
constexpr double kPartitionLengthFrom = 36;
constexpr double kPartitionHeightFrom = 24;

// Every quantity, fixed or counted, is followed by exactly 5 blanks
// (FixedQuantity, GappedQuantity).

// One run's computation, on copies of the program-wide values, so that a run
// refused for a size that cannot be listed leaves them as they were.
class OverheadComputation {
public:
    OverheadComputation(const OverheadInput& input, const ConstructionStandards& standards,
                        const WorkValues& previous)
        : in(input), s(standards), w(previous), type(input.CabinetType)
    {
        const OverheadBoxTexts& b = in.boxes;
        L = BoxValue(b.CABLGTH);
        H = BoxValue(b.CABHGT);
        D = BoxValue(b.CABDPTH);
        N = BoxValue(b.NUMOPENS);
        Sw = BoxValue(b.SWIDTH);
        Cw = BoxValue(b.CSWIDTH);
        V = BoxValue(b.DOOROVLY);
        // Zero for the other types, so that a text left in CCDPTH takes no part in their sizes.
        CCD = type == Type::BlindEnd ? BoxValue(b.CCDPTH) : 0;
    }

    void Compute();
    // One value that cannot be listed is enough to refuse the whole run.
    bool AllListable() const { return std::all_of(computed.begin(), computed.end(), Listable); }
    std::vector<std::string> FullList() const;
    std::vector<std::string> FramesOnlyList() const;
    // What both lists end with: the center stiles, the rails and the doors.
    void AddCenterStilesRailsAndDoors(CutListLines& list) const;

    const OverheadInput& in;
    ConstructionStandards s;
    WorkValues w;
    const orbeny::CabinetType type;

private:
    // Stores the value rounded to single precision and notes that rounded value; later formulas
    // that read the target go on from the rounding.
    float Put(float& target, double value)
    {
        target = Single(value);
        computed.push_back(target);
        return target;
    }
    // Notes a value without rounding it and passes it through, so it can stand inside a larger
    // expression.
    double Listed(double value)
    {
        computed.push_back(value);
        return value;
    }

    // Box numbers.
    double L = 0, H = 0, D = 0, N = 0, Sw = 0, Cw = 0, V = 0, CCD = 0;
    // The screen's own values, which no other routine reads.
    double PartitionDepth = 0; // kept in double precision
    float DoorHeight = 0, OpeningHeight = 0, BackWidth = 0, BlindCornerStileWidth = 0;
    std::vector<double> computed; // every value this run sets or lists
};

// Works from the box and rail sizes to the widths, then the doors and partitions. The order
// matters: the back needs the floor width, and the door width needs the door opening.
void OverheadComputation::Compute()
{
    const double T = s.BoxMaterialThickness;
    const double F = s.OverheadFaceMaterialThickness;
    const double K = s.BackThickness;
    const double Q = s.OverheadCornerStileWidth;

    // Has to come before Hb and Ht are read, or they would hold the rail heights of an earlier
    // run.
    TakeOverheadRailHeights(in.boxes, s);
    const float Hb = s.OverheadBottomRailHeight, Ht = s.TopRailHeight;
    Listed(Hb);
    Listed(Ht);
    Listed(Sw);
    Listed(Cw);
    Listed(s.UpperNailerHeight);
    Listed(s.LowerNailerHeight);

    Put(w.EndDepth, D - F);
    // The partition stops behind the face frame and in front of the back: 12 deep with a 0.75 face
    // and a 0.25 back gives 11.
    PartitionDepth = Listed((D - F) - K);
    Put(DoorHeight, OverheadDoorHeight(H, Hb, Ht, s));
    Put(w.EndHeight, H);
    Put(w.PartitionHeight, (H - Hb) - T);
    Put(w.BoxHeight, H);
    // Takes both overlays off the door height again, which leaves the space between the rails: a
    // door of 28 with overlays of 0.5 and 0.5 gives 27.
    Put(OpeningHeight, (double(DoorHeight) - double(s.DoorOverlayBottom)) - double(s.DoorOverlayTop));

    const double length = OverheadOpeningLength(type, L); // "BE": the blind-end length
    if (type == Type::BlindEnd) {
        Put(w.InsideBoxWidth, InsideBoxWidthOf(length, s));
        Put(w.FloorWidth, InsideBoxWidthOf(length, s));
        // Takes off one stile only; on the blind side the rails run on to the frame's edge.
        Put(w.RailLength, length - Sw);
        Put(BlindCornerStileWidth, Listed(Q) + kBlindCornerStileAllowance);
    } else if (type == Type::StandardCorner) {
        // One side loses the box material and the other a stile: 36 long with 0.75 material and a
        // 1.5 stile gives 33.75.
        Put(w.InsideBoxWidth, (L - T) - Sw);
        Put(w.FloorWidth, (L - Sw) - T);
        Put(w.RailLength, BetweenStilesOf(L, Sw));
    } else if (type == Type::StandardSlideIn) {
        Put(w.InsideBoxWidth, L - 2 * Sw);
        Put(w.FloorWidth, L - 2 * Sw);
        Put(w.RailLength, L - 2 * Sw);
    } else if (type == Type::Corner) {
        Put(w.InsideBoxWidth, (L - T) - Listed(Q));
        Put(w.FloorWidth, (L - T) - Q);
        // The corner stile stands between the rails, so only the ordinary stile shortens them.
        Put(w.RailLength, L - Sw);
    } else {
        Put(w.InsideBoxWidth, InsideBoxWidthOf(L, s));
        Put(w.FloorWidth, InsideBoxWidthOf(L, s));
        Put(w.RailLength, BetweenStilesOf(L, Sw));
    }
    Put(BackWidth, BackWidthOf(w.FloorWidth, s));
    Put(w.DoorOpeningWidth,
        OverheadDoorOpeningWidth(type, OverheadFrameSizes{length, N, Sw, Cw, Q, CCD}));
    Put(w.DoorWidth, DoorWidthOf(w.DoorOpeningWidth, V));

    // Roughly one partition for every two openings: 4 or 5 openings give 1 and 6 give 2. A blind
    // end counts one opening more, so 3 already give 1.
    const double partitions = type == Type::BlindEnd ? (N + 1) / 2 - 1 : N / 2 - 1;
    Put(w.PartitionCount, std::floor(partitions));
    // A blind end 40 long with a corner depth of 12 counts as 28, too short for the added
    // partition.
    const double partitionLength = type == Type::BlindEnd ? L - CCD : L;
    if (w.PartitionCount == 0 && partitionLength > kPartitionLengthFrom && H > kPartitionHeightFrom)
        w.PartitionCount = 1;

    // The counts the lists write.
    Listed(N);
    // Both counts reach the lists straight from the box, not through Put, so they are noted here
    // for AllListable to test.
    Listed(N - 1);
}

// Box parts come first, then an empty line, then the face frame and the doors.
std::vector<std::string> OverheadComputation::FullList() const
{
    const bool corner = type == Type::Corner, blindEnd = type == Type::BlindEnd;
    CutListLines list;

    list.Row(FixedQuantity(2), w.EndDepth, w.EndHeight, "Ends");
    // Tested for above 0 because the count can be negative: one opening gives floor(-0.5) = -1
    // unless the cabinet is a blind end.
    if (w.PartitionCount > 0)
        list.Row(GappedQuantity(w.PartitionCount), PartitionDepth, w.PartitionHeight, "Partition(s)");
    // Top and bottom share the partition's depth, as they also end at the face frame and the back.
    list.Row(FixedQuantity(2), PartitionDepth, w.InsideBoxWidth, "Top and Bottom");
    list.Row(FixedQuantity(1), s.UpperNailerHeight, w.InsideBoxWidth, "Upper Nailer");
    list.Row(FixedQuantity(1), s.LowerNailerHeight, w.InsideBoxWidth, "Lower Nailer");
    if (s.BackThickness > 0) list.Row(FixedQuantity(1), w.EndHeight, BackWidth, "Back");
    list.Empty();

    // A corner cabinet has one full-height stile; its corner stile fits between the rails and so
    // takes the opening height.
    if (corner) {
        list.Row(FixedQuantity(1), Sw, w.BoxHeight, "Stile");
        list.Row(FixedQuantity(1), s.OverheadCornerStileWidth, OpeningHeight, "Corner Stile");
    }
    if (type == Type::Standard || type == Type::StandardSlideIn || type == Type::StandardCorner || blindEnd)
        list.Row(FixedQuantity(2), Sw, w.BoxHeight, "Stiles");
    if (blindEnd) list.Row(FixedQuantity(1), BlindCornerStileWidth, OpeningHeight, "Blind Corner Stile");
    AddCenterStilesRailsAndDoors(list);
    return list.lines;
}

// Writes two ordinary stiles whatever the type, so it suits type Standard alone; the caller
// refuses the others.
std::vector<std::string> OverheadComputation::FramesOnlyList() const
{
    CutListLines list;
    list.Row(FixedQuantity(2), Sw, w.BoxHeight, "Stiles");
    AddCenterStilesRailsAndDoors(list);
    return list.lines;
}

void OverheadComputation::AddCenterStilesRailsAndDoors(CutListLines& list) const
{
    // Center stiles stand between openings, one fewer than the openings; a single opening has no
    // such row.
    if (N - 1 > 0) list.Row(GappedQuantity(N - 1), Cw, OpeningHeight, "Center Stile(s)");
    list.Row(FixedQuantity(1), s.TopRailHeight, w.RailLength, "Top Rail");
    list.Row(FixedQuantity(1), s.OverheadBottomRailHeight, w.RailLength, "Bottom Rail");
    // A door overlay of 0 or less leaves out the doors and the empty line before them.
    if (V > 0) {
        list.Empty();
        list.Row(GappedQuantity(N), w.DoorWidth, DoorHeight, "Door(s)");
    }
}

CutListRefusal ClearingTheList(Refusal refusal)
{
    return {std::move(refusal), true};
}

} // namespace

OverheadCutListResult ProduceOverheadCutList(const OverheadInput& in,
                                             ConstructionStandards& standards, WorkValues& work)
{
    ResetOverheadCornerDepth(in.CabinetType, standards);
    // The opening count is a divisor in the door opening width, so a zero must be turned away
    // before the run.
    if (auto refusal = CheckCountNotZero(in.boxes.NUMOPENS, kNoOpeningsText, "")) return ClearingTheList(*refusal);
    if (auto refusal = CheckOverheadBoxes(in, OverheadRoutine::CutList))
        return ClearingTheList(*refusal);

    OverheadComputation run(in, standards, work);
    run.Compute();
    if (!run.AllListable()) {
        // The name stays empty when no single box is too large by itself, only a size worked out
        // from several.
        const std::string box = UntypeableOverheadBox(
            in, {"CABLGTH", "CABHGT", "CABDPTH", "NUMOPENS", "SWIDTH", "CSWIDTH", "TRHGT",
                 "BRHGT", "DOOROVLY", "CCDPTH"});
        return ClearingTheList(DataError(kTooLargeToListText, box));
    }
    // This has to stay ahead of the type test below, whose refusal keeps the new values.
    standards = run.s;
    work = run.w;

    std::vector<std::string> lines;
    // The run never changes this thickness, so the test sees the value the caller passed in.
    if (standards.BoxMaterialThickness > 0) {
        lines = run.FullList();
    } else {
        if (in.CabinetType != orbeny::CabinetType::Standard)
            return ClearingTheList(Refusal{kFramesTitle, kFramesOnlyStandardText});
        lines = run.FramesOnlyList();
    }

    OverheadCutList list;
    list.lines = std::move(lines);
    list.jobName = in.JobName;
    list.cabinetId = in.boxes.CABID;
    return list;
}

} // namespace vlwin
