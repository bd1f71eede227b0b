#include "reporter/core/partlists.h"

#include <array>
#include <string_view>

#include "common/core/cutlistrow.h"
#include "common/core/formatinches.h"
#include "common/core/masterparttable.h"
#include "common/core/single.h"

namespace tallycut {

namespace {

constexpr auto& Inches = orbeny::FormatPositiveInches;

using List = orbeny::MasterPartTable<2>;
using BoxList = orbeny::MasterPartTable<3>;

// Which entries of a list become rows.
enum class PrintCondition {
    QuantityAndSize,  // quantity and size 1 above 0
    SizeOnly,         // size 1 above 0, whatever the quantity (drawer-box parts)
};

class ListLines {
public:
    void Heading(std::string_view title)
    {
        lines_.push_back(orbeny::TitleLine(title));
        lines_.push_back(orbeny::UnderlineLine(title));
    }

    void Empty(int count = 1) { lines_.insert(lines_.end(), count, orbeny::EmptyLine()); }

    // One row per entry that meets the condition, in entry order. Whether the
    // list's last entry was written.
    bool Rows(const List& list, std::string_view name, PrintCondition condition = PrintCondition::QuantityAndSize)
    {
        bool written = false;
        for (const List::Entry& e : list.Entries()) {
            written = e.sizes[0] > 0 && (condition == PrintCondition::SizeOnly || e.quantity > 0);
            if (written)
                lines_.push_back(orbeny::CutListRow(Inches(e.quantity), Inches(e.sizes[0]), Inches(e.sizes[1]),
                                                    name, orbeny::CutListSeparator::Wide));
        }
        return written;
    }

    // The drawer-box lines: every entry whose height is above 0.
    void BoxRows(const BoxList& list)
    {
        for (const BoxList::Entry& e : list.Entries())
            if (e.sizes[0] > 0)
                lines_.push_back(orbeny::DrawerBoxLine(Inches(e.quantity), Inches(e.sizes[0]),
                                                       Inches(e.sizes[1]), Inches(e.sizes[2])));
    }

    std::vector<std::string> Take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

using Type = orbeny::CabinetType;

bool IsBase(const CabinetKind& k) { return k.Orientation == orbeny::Orientation::Base; }
bool IsOverhead(const CabinetKind& k) { return k.Orientation == orbeny::Orientation::Overhead; }
bool IsOutsideCorner(const CabinetKind& k) { return k.Type == Type::OutsideCorner; }
bool IsStackedDrawer(const CabinetKind& k) { return k.Type == Type::StackedDrawer; }
bool HasBlindEndStile(const CabinetKind& k) { return orbeny::IsBlindEnd(k.Type); }
bool HasCornerStile(const CabinetKind& k) { return k.Type == Type::Corner || k.Type == Type::CornerBlindEnd; }

// A cabinet's part for one list. The first cabinet of a section (its seed)
// holds entry 0 of every list: a list it has no part for gets an empty
// entry there, which never prints but keeps its place.
void Offer(List& list, bool hasPart, bool seed, float quantity, const List::Sizes& sizes)
{
    if (hasPart)
        list.MergeBySize(quantity, sizes);
    else if (seed)
        list.AppendEmpty();
}

// A section of FFCUTLIST or MPARTSLIST: the first cabinet of its
// orientation seeds it, every later one is merged; written only when seeded.
template <class Lists, class Row, class Add>
void FillSection(Lists& lists, bool& seeded, std::span<const CabinetKind> kinds, std::span<const Row> rows,
                 bool (*belongs)(const CabinetKind&, const Row&), Add add)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!belongs(kinds[r], rows[r]))
            continue;
        add(lists, kinds[r], rows[r], !seeded);
        seeded = true;
    }
}

// ---- Face frames ----------------------------------------------------------

// The width of the blind stile beside a base cabinet's blind-end stile.
constexpr float kBlindStileWidth = 2;

struct BaseFrameLists {
    List stiles, centerStiles, blindEndStiles, cornerStiles, aprons, rails, bottomRails;
};

struct OverheadFrameLists {
    List stiles, centerStiles, blindEndStiles, cornerStiles, topRails, bottomRails;
};

void AddBaseFrame(BaseFrameLists& l, const CabinetKind& k, const FaceFramePartRow& r, bool seed)
{
    const bool outsideCorner = IsOutsideCorner(k);
    l.stiles.MergeBySize(r.FrameStileQty, {r.FrameStileWidth, r.FrameStileLength});
    Offer(l.centerStiles, !outsideCorner && !IsStackedDrawer(k), seed, r.FrameCenterStileQty,
          {r.FrameCenterStileWidth, r.FrameCenterStileLength});
    Offer(l.blindEndStiles, HasBlindEndStile(k), seed, 1, {r.FrameBlindEndStileWidth, r.FrameBlindEndStileLength});
    // Beside it a blind stile of the same length, counted with the others.
    if (HasBlindEndStile(k))
        l.blindEndStiles.MergeBySize(1, {kBlindStileWidth, r.FrameBlindEndStileLength});
    Offer(l.cornerStiles, HasCornerStile(k), seed, 1, {r.FrameCornerStileWidth, r.FrameCornerStileLength});
    // An outside corner has an apron, rails and a bottom rail on each face.
    l.aprons.MergeBySize(1, {r.FrameApronWidth, r.FrameApronLength});
    if (outsideCorner)
        l.aprons.MergeBySize(1, {r.FrameApronWidth, r.FrameSecondApronLength});
    l.rails.MergeBySize(r.FrameRailQty, {r.FrameRailWidth, r.FrameRailLength});
    if (outsideCorner)
        l.rails.MergeBySize(r.FrameRailQty, {r.FrameRailWidth, r.FrameSecondRailLength});
    l.bottomRails.MergeBySize(1, {r.FrameBottomRailWidth, r.FrameBottomRailLength});
    if (outsideCorner)
        l.bottomRails.MergeBySize(1, {r.FrameBottomRailWidth, r.FrameSecondBottomRailLength});
}

void AddOverheadFrame(OverheadFrameLists& l, const CabinetKind& k, const FaceFramePartRow& r, bool seed)
{
    l.stiles.MergeBySize(r.FrameStileQty, {r.FrameStileWidth, r.FrameStileLength});
    l.centerStiles.MergeBySize(r.FrameCenterStileQty, {r.FrameCenterStileWidth, r.FrameCenterStileLength});
    Offer(l.blindEndStiles, HasBlindEndStile(k), seed, 1, {r.FrameBlindEndStileWidth, r.FrameBlindEndStileLength});
    Offer(l.cornerStiles, HasCornerStile(k), seed, 1, {r.FrameCornerStileWidth, r.FrameCornerStileLength});
    l.topRails.MergeBySize(1, {r.FrameApronWidth, r.FrameApronLength});
    l.bottomRails.MergeBySize(1, {r.FrameRailWidth, r.FrameRailLength});
}

// ---- Cabinet boxes --------------------------------------------------------

struct BaseBoxLists {
    List ends, partitions, shortPartitions, floors, kicks, bottomBraces, nailers, topSupports, backs;
};

struct OverheadBoxLists {
    List ends, partitions, topsAndBottoms, nailers, backs;
};

// The constant width of every top support.
constexpr float kTopSupportWidth = 3;

void AddBaseBox(BaseBoxLists& l, const CabinetKind& k, const BoxPartRow& r, bool seed)
{
    const bool outsideCorner = IsOutsideCorner(k);
    const bool ordinary = !outsideCorner && !IsStackedDrawer(k);
    // An outside corner's two ends and two kicks each count 1.
    l.ends.MergeBySize(outsideCorner ? 1 : 2, {r.BoxEndWidth, r.BoxEndHeight});
    Offer(l.backs, !outsideCorner, seed, r.BoxBackQty, {r.BoxBackHeight, r.BoxBackWidth});
    if (outsideCorner)
        l.ends.MergeBySize(1, {r.BoxSecondEndWidth, r.BoxEndHeight});
    Offer(l.partitions, ordinary, seed, r.BoxPartitionQty, {r.BoxPartitionDepth, r.BoxPartitionHeight});
    l.shortPartitions.MergeBySize(r.BoxShortPartitionQty, {r.BoxShortPartitionHeight, r.BoxShortPartitionLength});
    if (outsideCorner)
        l.floors.MergeBySize(1, {r.BoxCornerFloorWidth, r.BoxCornerFloorLength});
    else if (ordinary || seed)  // a stacked-drawer seed holds its (empty) floor too
        l.floors.MergeBySize(1, {r.BoxPartitionDepth, r.BoxFloorWidth});
    l.kicks.MergeBySize(1, {r.BoxKickHeight, r.BoxKickLength});
    if (outsideCorner)
        l.kicks.MergeBySize(1, {r.BoxKickHeight, r.BoxSecondKickLength});
    Offer(l.nailers, !outsideCorner, seed, r.BoxNailerQty, {r.BoxNailerHeight, r.BoxFloorWidth});
    // A bottom brace without height, and top supports without length, only
    // join an entry of the same sizes; they never start one of their own.
    const List::Sizes brace{r.BoxKickHeight, r.BoxFloorWidth};
    if (!outsideCorner && !seed && r.BoxKickHeight == 0)
        l.bottomBraces.AddToEqual(1, brace);
    else
        Offer(l.bottomBraces, !outsideCorner, seed, 1, brace);
    const List::Sizes supports{kTopSupportWidth, r.BoxTopSupportLength};
    if (!seed && r.BoxTopSupportLength == 0)
        l.topSupports.AddToEqual(r.BoxTopSupportQty, supports);
    else
        l.topSupports.MergeBySize(r.BoxTopSupportQty, supports);
}

void AddOverheadBox(OverheadBoxLists& l, const CabinetKind&, const BoxPartRow& r, bool)
{
    l.ends.MergeBySize(2, {r.BoxEndWidth, r.BoxEndHeight});
    l.backs.MergeBySize(r.BoxBackQty, {r.BoxEndHeight, r.BoxBackWidth});
    l.partitions.MergeBySize(r.BoxPartitionQty, {r.BoxPartitionDepth, r.BoxPartitionHeight});
    l.topsAndBottoms.MergeBySize(2, {r.BoxPartitionDepth, r.BoxFloorWidth});
    l.nailers.MergeBySize(1, {r.BoxNailerHeight, r.BoxFloorWidth});
    l.nailers.MergeBySize(1, {r.BoxLowerNailerHeight, r.BoxFloorWidth});
}

// A list followed by an empty line only when its last entry was written.
void RowsThenEmptyIfLast(ListLines& out, const List& list, std::string_view name)
{
    if (out.Rows(list, name))
        out.Empty();
}

}  // namespace

std::vector<std::string> FFCUTLIST(std::span<const CabinetKind> kinds, std::span<const FaceFramePartRow> rows)
{
    BaseFrameLists base;
    OverheadFrameLists overhead;
    bool baseSeeded = false, overheadSeeded = false;
    FillSection(base, baseSeeded, kinds, rows,
                +[](const CabinetKind& k, const FaceFramePartRow&) { return IsBase(k); }, AddBaseFrame);
    FillSection(overhead, overheadSeeded, kinds, rows,
                +[](const CabinetKind& k, const FaceFramePartRow&) { return IsOverhead(k); }, AddOverheadFrame);

    ListLines out;
    if (baseSeeded) {
        out.Heading("MASTER CUTLIST FOR BASE CABINET FACE FRAMES");
        for (const auto& [list, name] :
             {std::pair{&base.stiles, "Stiles"}, {&base.centerStiles, "Center Stiles"},
              {&base.blindEndStiles, "Blind-end Stiles"}, {&base.cornerStiles, "Corner Stiles"},
              {&base.aprons, "Aprons"}, {&base.rails, "Rails"}, {&base.bottomRails, "Bottom Rails"}}) {
            out.Rows(*list, name);
            out.Empty();
        }
        out.Empty(2);
    }
    if (overheadSeeded) {
        out.Heading("MASTER CUTLIST FOR OVERHEAD CABINET FACE FRAMES");
        for (const auto& [list, name] :
             {std::pair{&overhead.stiles, "Stiles"}, {&overhead.centerStiles, "Center Stiles"},
              {&overhead.blindEndStiles, "Blind-end Stiles"}, {&overhead.cornerStiles, "Corner Stiles"},
              {&overhead.topRails, "Top Rails"}}) {
            out.Rows(*list, name);
            out.Empty();
        }
        out.Rows(overhead.bottomRails, "Bottom Rails");
    }
    return out.Take();
}

std::vector<std::string> MPARTSLIST(std::span<const CabinetKind> kinds, std::span<const BoxPartRow> rows)
{
    BaseBoxLists base;
    OverheadBoxLists overhead;
    bool baseSeeded = false, overheadSeeded = false;
    FillSection(base, baseSeeded, kinds, rows,
                +[](const CabinetKind& k, const BoxPartRow& r) { return IsBase(k) && r.HasBox; }, AddBaseBox);
    FillSection(overhead, overheadSeeded, kinds, rows,
                +[](const CabinetKind& k, const BoxPartRow& r) { return IsOverhead(k) && r.HasBox; },
                AddOverheadBox);

    ListLines out;
    if (baseSeeded) {
        out.Heading("MASTER CUTLIST FOR BASE CABINET BOXES");
        for (const auto& [list, name] :
             {std::pair{&base.ends, "Ends"}, {&base.partitions, "Partitions"},
              {&base.shortPartitions, "Short Partitions"}, {&base.floors, "Floors"}, {&base.kicks, "Kicks"},
              {&base.bottomBraces, "Bottom Braces"}, {&base.nailers, "Nailers"},
              {&base.topSupports, "Top Supports"}})
            RowsThenEmptyIfLast(out, *list, name);
        out.Rows(base.backs, "Backs");
        out.Empty(3);
    }
    if (overheadSeeded) {
        out.Heading("MASTER CUTLIST FOR OVERHEAD CABINET BOXES");
        for (const auto& [list, name] :
             {std::pair{&overhead.ends, "Ends"}, {&overhead.partitions, "Partitions"},
              {&overhead.topsAndBottoms, "Tops & Bottoms"}, {&overhead.nailers, "Nailers"}})
            RowsThenEmptyIfLast(out, *list, name);
        out.Rows(overhead.backs, "Backs");
    }
    return out.Take();
}

std::vector<std::string> DBCUTLIST(std::span<const CabinetKind> kinds, std::span<const DrawerBoxPartRow> rows)
{
    BoxList boxes;
    List sides, ends, bottoms;
    // Two sides and two ends a drawer; the count doubled as a 32-bit value.
    const auto twice = [](float count) { return orbeny::Single(2.0 * count); };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!IsBase(kinds[r]))
            continue;
        const DrawerBoxPartRow& d = rows[r];
        // Groups B and C are a stacked-drawer cabinet's remaining and bottom drawers.
        const bool stacked = IsStackedDrawer(kinds[r]);
        struct Group {
            float count, height;
        };
        const std::array<Group, 3> all{{{d.DrawerBoxCountA, d.DrawerBoxHeightA},
                                        {d.DrawerBoxCountB, d.DrawerBoxHeightB},
                                        {d.DrawerBoxCountC, d.DrawerBoxHeightC}}};
        const std::span<const Group> groups(all.data(), stacked ? 3 : 1);
        for (const Group& g : groups)
            boxes.MergeBySize(g.count, {g.height, d.DrawerBoxWidth, d.DrawerBoxSideLength});
        for (const Group& g : groups)
            sides.MergeBySize(twice(g.count), {g.height, d.DrawerBoxSideLength});
        for (const Group& g : groups)
            ends.MergeBySize(twice(g.count), {g.height, d.DrawerBoxEndLength});
        const double drawers = static_cast<double>(d.DrawerBoxCountA) + d.DrawerBoxCountB + d.DrawerBoxCountC;
        bottoms.MergeBySize(orbeny::Single(drawers), {d.DrawerBoxBottomWidth, d.DrawerBoxBottomLength});
    }

    ListLines out;
    out.Heading("MASTER CUTLIST FOR DRAWER BOXES");
    out.BoxRows(boxes);
    out.Empty(3);
    out.Rows(ends, "Ends", PrintCondition::SizeOnly);
    out.Empty();
    out.Rows(sides, "Sides", PrintCondition::SizeOnly);
    out.Empty();
    out.Rows(bottoms, "Bottoms", PrintCondition::SizeOnly);
    return out.Take();
}

std::vector<std::string> DFCUTLIST(std::span<const DoorFrontPartRow> rows)
{
    // Doors width by height, drawer fronts height by width.
    List doors, fronts;
    for (const DoorFrontPartRow& r : rows) {
        doors.MergeBySize(r.DoorCountA, {r.DoorWidthA, r.DoorHeightA});
        doors.MergeBySize(r.DoorCountB, {r.DoorWidthB, r.DoorHeightB});
        fronts.MergeBySize(r.FrontCountA, {r.FrontHeightA, r.FrontWidthA});
        fronts.MergeBySize(r.FrontCountB, {r.FrontHeightB, r.FrontWidthB});
        fronts.MergeBySize(r.FrontCountC, {r.FrontHeightC, r.FrontWidthC});
    }

    ListLines out;
    out.Heading("MASTER CUTLIST FOR DOORS AND DRAWER FRONTS");
    out.Rows(doors, "Doors");
    out.Empty();
    out.Rows(fronts, "Drawer Fronts");
    return out.Take();
}

}  // namespace tallycut
