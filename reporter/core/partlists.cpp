/*
 * Turns the per-cabinet part rows of a job into the text of its master cut lists, or into single
 * part lines for a caller's sink. The constructors of FrameSections, BoxSections and
 * DrawerSections do the counting: they walk the rows, pick the cabinets that belong and merge
 * their parts by size. The text functions build these with an empty sink and print the tables; the
 * sink functions build the same objects and drop the tables, so both outputs agree. Doors and
 * fronts have no sink and are merged on the spot. Cabinets and rows are matched by index, so kinds
 * must not be shorter than rows.
 */
#include "reporter/core/partlists.h"

#include <array>
#include <string_view>

#include "common/core/cutlistrow.h"
#include "common/core/formatinches.h"
#include "common/core/masterparttable.h"
#include "common/core/single.h"

namespace tallycut {

namespace {

// Quantities are written through this as well as sizes.
constexpr auto& Inches = orbeny::FormatPositiveInches;

using List = orbeny::MasterPartTable<2>;
using BoxList = orbeny::MasterPartTable<3>;

// Which entries of a list become rows.
enum class PrintCondition {
    QuantityAndSize,  // quantity and size 1 above 0
    SizeOnly,         // size 1 above 0, whatever the quantity (drawer-box parts)
};

// Gathers the output lines of one master list in writing order; Take ends its use.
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
        // Overwritten at each entry, so the result speaks of the last entry alone, not of whether
        // anything was printed. Quantities 2 and then 0 print one row and give false; an empty
        // list gives false too.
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
        // The quantity is not tested, just as with SizeOnly, so a box with a height and a count of
        // 0 still gets its line.
        for (const BoxList::Entry& e : list.Entries())
            if (e.sizes[0] > 0)
                lines_.push_back(orbeny::DrawerBoxLine(Inches(e.quantity), Inches(e.sizes[0]),
                                                       Inches(e.sizes[1]), Inches(e.sizes[2])));
    }

    // Moves the lines out, so it has to be the last call on the object.
    std::vector<std::string> Take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

using Type = orbeny::CabinetType;

// A cabinet that is neither base nor overhead passes neither test and so enters no section.
bool IsBase(const CabinetKind& k) { return k.Orientation == orbeny::Orientation::Base; }
bool IsOverhead(const CabinetKind& k) { return k.Orientation == orbeny::Orientation::Overhead; }
bool IsOutsideCorner(const CabinetKind& k) { return k.Type == Type::OutsideCorner; }
bool IsStackedDrawer(const CabinetKind& k) { return k.Type == Type::StackedDrawer; }
bool HasBlindEndStile(const CabinetKind& k) { return orbeny::IsBlindEnd(k.Type); }
// An outside corner does not count as a corner here, so it gives no corner stile line.
bool HasCornerStile(const CabinetKind& k) { return k.Type == Type::Corner || k.Type == Type::CornerBlindEnd; }

// The lists of one section of a master list, in the order they are written,
// which count the lines the section's cabinets give them. Each line that
// enters a list (starts an entry or is counted with one) is handed to the
// sink, with the row of its cabinet.
template <std::size_t N>
class Section {
public:
    // Keeps references, not copies. The sink has to live as long as parts are being added, which
    // the structs below do wholly inside their constructors; that is why a temporary empty sink is
    // enough for the text functions. Reading the lists afterwards does not touch it.
    Section(const std::array<ListInfo, N>& info, const PartLineSink& sink) : info_(info), sink_(sink) {}

    // The sink gets the line as the cabinet gives it, not the running total: two cabinets with 2
    // stiles of one size make an entry of 4, but two lines of 2.
    void Merge(std::size_t list, float quantity, const List::Sizes& sizes)
    {
        lists_[list].MergeBySize(quantity, sizes);
        Entered(list, quantity, sizes);
    }

    // A cabinet's part for one list. The first cabinet of a section (its
    // seed) holds entry 0 of every list: a list it has no part for gets an
    // empty entry there, which never prints but keeps its place.
    void Offer(std::size_t list, bool hasPart, bool seed, float quantity, const List::Sizes& sizes)
    {
        // A cabinet that has no part and is not the seed leaves the list untouched. The seed's
        // empty entry is not reported to the sink, since no part stands behind it.
        if (hasPart)
            Merge(list, quantity, sizes);
        else if (seed)
            lists_[list].AppendEmpty();
    }

    // A part that only joins an entry of the same sizes, never starts one.
    void Join(std::size_t list, float quantity, const List::Sizes& sizes)
    {
        // The sink hears of the part only if an entry took it in; otherwise it would receive lines
        // that the lists do not count.
        if (lists_[list].AddToEqual(quantity, sizes))
            Entered(list, quantity, sizes);
    }

    const List& operator[](std::size_t list) const { return lists_[list]; }
    std::string_view Name(std::size_t list) const { return info_[list].name; }

    std::size_t row = 0;  // the cabinet whose lines come in
    // Stays false when no cabinet belongs to the section; the text functions then leave out its
    // heading and lists.
    bool seeded = false;

private:
    void Entered(std::size_t list, float quantity, const List::Sizes& sizes)
    {
        // The text functions pass an empty sink, and calling an empty std::function would throw.
        if (sink_)
            sink_(row, PartLine{info_[list].name, quantity, sizes[0], sizes[1], info_[list].material, info_[list].kind});
    }

    const std::array<ListInfo, N>& info_;
    const PartLineSink& sink_;
    // Indexed in step with info_: list i carries the name, material and kind of info_[i].
    std::array<List, N> lists_;
};

// A section of FFCUTLIST or MPARTSLIST: the first cabinet of its
// orientation seeds it, every later one is merged; written only when seeded.
template <class Lists, class Row, class Add>
void FillSection(Lists& lists, std::span<const CabinetKind> kinds, std::span<const Row> rows,
                 bool (*belongs)(const CabinetKind&, const Row&), Add add)
{
    // The index runs over all rows of the job, skipped ones included, so the row given to the sink
    // is the cabinet's place in the job and not in the section.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!belongs(kinds[r], rows[r]))
            continue;
        // Set before the parts are added, because the sink is called from within add.
        lists.row = r;
        // The flag is raised only after this call, so exactly the first cabinet that belongs is
        // added as the seed. A skipped cabinet never uses up that role.
        add(lists, kinds[r], rows[r], !lists.seeded);
        lists.seeded = true;
    }
}

// ---- Face frames ----------------------------------------------------------

// The width of the blind stile beside a base cabinet's blind-end stile.
constexpr float kBlindStileWidth = 2;

using M = PartMaterial;
using K = PartKind;

// The values index kBaseFrame and the section's lists, and their order is the order of writing. A
// new list needs its place in both the enum and the array.
enum BaseFrame : std::size_t { Stiles, CenterStiles, BlindEndStiles, CornerStiles, Aprons, Rails, BottomRails };
// Only the name reaches the printed rows; material and kind are there for the sink.
constexpr std::array<ListInfo, 7> kBaseFrame{{{"Stiles", M::Face, K::FaceFrame},
                                              {"Center Stiles", M::Face, K::FaceFrame},
                                              {"Blind-end Stiles", M::Face, K::FaceFrame},
                                              {"Corner Stiles", M::Face, K::FaceFrame},
                                              {"Aprons", M::Face, K::FaceFrame},
                                              {"Rails", M::Face, K::FaceFrame},
                                              {"Bottom Rails", M::Face, K::FaceFrame}}};

// OBottomRails has to stay last: FFCUTLIST loops up to it and writes it separately, without an
// empty line after it.
enum OverheadFrame : std::size_t { OStiles, OCenterStiles, OBlindEndStiles, OCornerStiles, OTopRails, OBottomRails };
constexpr std::array<ListInfo, 6> kOverheadFrame{{{"Stiles", M::Face, K::FaceFrame},
                                                  {"Center Stiles", M::Face, K::FaceFrame},
                                                  {"Blind-end Stiles", M::Face, K::FaceFrame},
                                                  {"Corner Stiles", M::Face, K::FaceFrame},
                                                  {"Top Rails", M::Face, K::FaceFrame},
                                                  {"Bottom Rails", M::Face, K::FaceFrame}}};

using BaseFrameLists = Section<kBaseFrame.size()>;
using OverheadFrameLists = Section<kOverheadFrame.size()>;

// Adds one base cabinet's frame. Lists that do not apply to its type go through Offer, so that a
// seed still holds their first entry; the others are merged outright.
void AddBaseFrame(BaseFrameLists& l, const CabinetKind& k, const FaceFramePartRow& r, bool seed)
{
    const bool outsideCorner = IsOutsideCorner(k);
    l.Merge(Stiles, r.FrameStileQty, {r.FrameStileWidth, r.FrameStileLength});
    l.Offer(CenterStiles, !outsideCorner && !IsStackedDrawer(k), seed, r.FrameCenterStileQty,
            {r.FrameCenterStileWidth, r.FrameCenterStileLength});
    // A blind-end cabinet gives this list two lines. With a blind-end stile 3 wide they start or
    // join two entries; with one exactly 2 wide both have the same sizes and count as 2 in one
    // entry.
    l.Offer(BlindEndStiles, HasBlindEndStile(k), seed, 1, {r.FrameBlindEndStileWidth, r.FrameBlindEndStileLength});
    // Beside it a blind stile of the same length, counted with the others.
    if (HasBlindEndStile(k))
        l.Merge(BlindEndStiles, 1, {kBlindStileWidth, r.FrameBlindEndStileLength});
    l.Offer(CornerStiles, HasCornerStile(k), seed, 1, {r.FrameCornerStileWidth, r.FrameCornerStileLength});
    // An outside corner has an apron, rails and a bottom rail on each face.
    l.Merge(Aprons, 1, {r.FrameApronWidth, r.FrameApronLength});
    // The second face shares the apron width and differs in length. When both lengths are equal,
    // the two aprons end up as 2 in one entry.
    if (outsideCorner)
        l.Merge(Aprons, 1, {r.FrameApronWidth, r.FrameSecondApronLength});
    // The rail quantity holds for one face, so an outside corner with a quantity of 2 gives 4
    // rails, 2 of each length.
    l.Merge(Rails, r.FrameRailQty, {r.FrameRailWidth, r.FrameRailLength});
    if (outsideCorner)
        l.Merge(Rails, r.FrameRailQty, {r.FrameRailWidth, r.FrameSecondRailLength});
    l.Merge(BottomRails, 1, {r.FrameBottomRailWidth, r.FrameBottomRailLength});
    if (outsideCorner)
        l.Merge(BottomRails, 1, {r.FrameBottomRailWidth, r.FrameSecondBottomRailLength});
}

// Adds one overhead cabinet's frame. The type matters only for the blind-end and corner stiles;
// the other lists get a line from every overhead cabinet, so they need no empty seed entry.
void AddOverheadFrame(OverheadFrameLists& l, const CabinetKind& k, const FaceFramePartRow& r, bool seed)
{
    l.Merge(OStiles, r.FrameStileQty, {r.FrameStileWidth, r.FrameStileLength});
    // Merged even when the quantity is 0; such an entry holds its place and is passed over in
    // printing.
    l.Merge(OCenterStiles, r.FrameCenterStileQty, {r.FrameCenterStileWidth, r.FrameCenterStileLength});
    l.Offer(OBlindEndStiles, HasBlindEndStile(k), seed, 1, {r.FrameBlindEndStileWidth, r.FrameBlindEndStileLength});
    l.Offer(OCornerStiles, HasCornerStile(k), seed, 1, {r.FrameCornerStileWidth, r.FrameCornerStileLength});
    // An overhead cabinet's top rail is read from the apron fields and its bottom rail from the
    // rail fields. There is one of each, and FrameRailQty is not used.
    l.Merge(OTopRails, 1, {r.FrameApronWidth, r.FrameApronLength});
    l.Merge(OBottomRails, 1, {r.FrameRailWidth, r.FrameRailLength});
}

// Both sections of the face-frame list, filled.
struct FrameSections {
    BaseFrameLists base;
    OverheadFrameLists overhead;

    FrameSections(std::span<const CabinetKind> kinds, std::span<const FaceFramePartRow> rows,
                  const PartLineSink& sink)
        : base(kBaseFrame, sink), overhead(kOverheadFrame, sink)
    {
        // The plus turns the lambda into a plain function pointer, without which the template
        // arguments of FillSection could not be deduced. The base section is filled first, so a
        // sink gets its lines before those of the overhead section.
        FillSection(base, kinds, rows, +[](const CabinetKind& k, const FaceFramePartRow&) { return IsBase(k); },
                    AddBaseFrame);
        FillSection(overhead, kinds, rows,
                    +[](const CabinetKind& k, const FaceFramePartRow&) { return IsOverhead(k); }, AddOverheadFrame);
    }
};

// ---- Cabinet boxes --------------------------------------------------------

enum BaseBox : std::size_t {
    // Backs has to stay last, since MPARTSLIST loops up to it and writes it by itself.
    Ends, Partitions, ShortPartitions, Floors, Kicks, BottomBraces, Nailers, TopSupports, Backs
};
constexpr std::array<ListInfo, 9> kBaseBox{{{"Ends", M::Box, K::Ends},
                                            {"Partitions", M::Box, K::Partitions},
                                            {"Short Partitions", M::Box, K::ShortPartitions},
                                            {"Floors", M::Floor, K::Floors},
                                            {"Kicks", M::Box, K::Kicks},
                                            {"Bottom Braces", M::Box, K::BottomBraces},
                                            {"Nailers", M::Nailer, K::Nailers},
                                            {"Top Supports", M::Box, K::TopSupports},
                                            {"Backs", M::Back, K::Backs}}};

// OBacks has to stay last for the same reason as Backs.
enum OverheadBox : std::size_t { OEnds, OPartitions, OTopsAndBottoms, ONailers, OBacks };
constexpr std::array<ListInfo, 5> kOverheadBox{{{"Ends", M::Box, K::Ends},
                                                {"Partitions", M::Box, K::Partitions},
                                                {"Tops & Bottoms", M::Box, K::TopsAndBottoms},
                                                {"Nailers", M::Nailer, K::Nailers},
                                                {"Backs", M::Back, K::Backs}}};

using BaseBoxLists = Section<kBaseBox.size()>;
using OverheadBoxLists = Section<kOverheadBox.size()>;

// The constant width of every top support.
constexpr float kTopSupportWidth = 3;

// Adds one base cabinet's box. An outside corner has second ends and kicks and its own floor
// sizes, but no back, partition, nailer or bottom brace; a stacked-drawer cabinet has no
// partition.
void AddBaseBox(BaseBoxLists& l, const CabinetKind& k, const BoxPartRow& r, bool seed)
{
    const bool outsideCorner = IsOutsideCorner(k);
    const bool ordinary = !outsideCorner && !IsStackedDrawer(k);
    // An outside corner's two ends and two kicks each count 1.
    l.Merge(Ends, outsideCorner ? 1 : 2, {r.BoxEndWidth, r.BoxEndHeight});
    // The order of these calls decides only the order in which the sink gets the lines; the
    // written order comes from the enum. Backs therefore may come between the two ends.
    l.Offer(Backs, !outsideCorner, seed, r.BoxBackQty, {r.BoxBackHeight, r.BoxBackWidth});
    if (outsideCorner)
        l.Merge(Ends, 1, {r.BoxSecondEndWidth, r.BoxEndHeight});
    l.Offer(Partitions, ordinary, seed, r.BoxPartitionQty, {r.BoxPartitionDepth, r.BoxPartitionHeight});
    l.Merge(ShortPartitions, r.BoxShortPartitionQty, {r.BoxShortPartitionHeight, r.BoxShortPartitionLength});
    // A stacked-drawer cabinet that is not the seed gives no floor line. As the seed it merges its
    // floor sizes rather than an empty entry, so the sink receives that line.
    if (outsideCorner)
        l.Merge(Floors, 1, {r.BoxCornerFloorWidth, r.BoxCornerFloorLength});
    else if (ordinary || seed)  // a stacked-drawer seed holds its (empty) floor too
        l.Merge(Floors, 1, {r.BoxPartitionDepth, r.BoxFloorWidth});
    l.Merge(Kicks, 1, {r.BoxKickHeight, r.BoxKickLength});
    if (outsideCorner)
        l.Merge(Kicks, 1, {r.BoxKickHeight, r.BoxSecondKickLength});
    // Nailers run the width of the floor, and the bottom brace below takes that same length.
    l.Offer(Nailers, !outsideCorner, seed, r.BoxNailerQty, {r.BoxNailerHeight, r.BoxFloorWidth});
    // A bottom brace without height, and top supports without length, only
    // join an entry of the same sizes; they never start one of their own.
    const List::Sizes brace{r.BoxKickHeight, r.BoxFloorWidth};
    // If the seed has a kick height of 0 and a floor 30 wide, it starts an entry of 0 by 30. A
    // later cabinet with the same sizes joins it, while one of 0 by 24 adds nothing. An outside
    // corner takes the other branch, which adds an empty entry for a seed and otherwise nothing.
    if (!outsideCorner && !seed && r.BoxKickHeight == 0)
        l.Join(BottomBraces, 1, brace);
    else
        l.Offer(BottomBraces, !outsideCorner, seed, 1, brace);
    const List::Sizes supports{kTopSupportWidth, r.BoxTopSupportLength};
    // Unlike the brace, this holds for outside corners too, since they also have top supports.
    if (!seed && r.BoxTopSupportLength == 0)
        l.Join(TopSupports, r.BoxTopSupportQty, supports);
    else
        l.Merge(TopSupports, r.BoxTopSupportQty, supports);
}

// The cabinet type and the seed flag are not needed: each overhead box gives a line to every list,
// so no list has to be held open.
void AddOverheadBox(OverheadBoxLists& l, const CabinetKind&, const BoxPartRow& r, bool)
{
    l.Merge(OEnds, 2, {r.BoxEndWidth, r.BoxEndHeight});
    // The back takes its height from the end, where a base cabinet uses BoxBackHeight.
    l.Merge(OBacks, r.BoxBackQty, {r.BoxEndHeight, r.BoxBackWidth});
    l.Merge(OPartitions, r.BoxPartitionQty, {r.BoxPartitionDepth, r.BoxPartitionHeight});
    l.Merge(OTopsAndBottoms, 2, {r.BoxPartitionDepth, r.BoxFloorWidth});
    l.Merge(ONailers, 1, {r.BoxNailerHeight, r.BoxFloorWidth});
    // Upper and lower nailers of equal height count as 2 in one entry. A lower nailer of height 0
    // prints no row, yet if it is the last entry it also drops the empty line after the list.
    l.Merge(ONailers, 1, {r.BoxLowerNailerHeight, r.BoxFloorWidth});
}

// Both sections of the cabinet-box list, filled.
struct BoxSections {
    BaseBoxLists base;
    OverheadBoxLists overhead;

    BoxSections(std::span<const CabinetKind> kinds, std::span<const BoxPartRow> rows, const PartLineSink& sink)
        : base(kBaseBox, sink), overhead(kOverheadBox, sink)
    {
        // A base cabinet without a box is passed over before seeding, so the seed is the first one
        // that has a box.
        FillSection(base, kinds, rows,
                    +[](const CabinetKind& k, const BoxPartRow& r) { return IsBase(k) && r.HasBox; }, AddBaseBox);
        FillSection(overhead, kinds, rows,
                    +[](const CabinetKind& k, const BoxPartRow& r) { return IsOverhead(k) && r.HasBox; },
                    AddOverheadBox);
    }
};

// A list followed by an empty line only when its last entry was written.
void RowsThenEmptyIfLast(ListLines& out, const List& list, std::string_view name)
{
    // A list with printed rows can thus run straight into the next one, when its last entry has no
    // quantity or no size 1.
    if (out.Rows(list, name))
        out.Empty();
}

// ---- Drawer boxes ---------------------------------------------------------

enum DrawerPart : std::size_t { DrawerEnds, DrawerSides, DrawerBottoms };
// Ends are written before sides, although the sink gets a cabinet's sides first.
constexpr std::array<ListInfo, 3> kDrawerParts{
    {{"Ends", M::Drawer, K::DrawerEnds},
     {"Sides", M::Drawer, K::DrawerSides},
     {"Bottoms", M::DrawerBottom, K::DrawerBottoms}}};

using DrawerPartLists = Section<kDrawerParts.size()>;

// The drawer boxes of the base cabinets: the boxes (height, width and side
// length) and their parts.
struct DrawerSections {
    // Whole boxes serve the printed list alone and are not passed to the sink.
    BoxList boxes;
    DrawerPartLists parts;

    DrawerSections(std::span<const CabinetKind> kinds, std::span<const DrawerBoxPartRow> rows,
                   const PartLineSink& sink)
        : parts(kDrawerParts, sink)
    {
        // Two sides and two ends a drawer; the count doubled as a 32-bit value.
        const auto twice = [](float count) { return orbeny::Single(2.0 * count); };
        // No seed is needed here, because every base cabinet merges into all three part lists.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (!IsBase(kinds[r]))
                continue;
            parts.row = r;
            const DrawerBoxPartRow& d = rows[r];
            // Groups B and C are a stacked-drawer cabinet's remaining and bottom drawers.
            const bool stacked = IsStackedDrawer(kinds[r]);
            struct Group {
                float count, height;
            };
            const std::array<Group, 3> all{{{d.DrawerBoxCountA, d.DrawerBoxHeightA},
                                            {d.DrawerBoxCountB, d.DrawerBoxHeightB},
                                            {d.DrawerBoxCountC, d.DrawerBoxHeightC}}};
            // Any other cabinet has only group A, so the fields of B and C give it no box, side or
            // end.
            const std::span<const Group> groups(all.data(), stacked ? 3 : 1);
            // Separate loops keep the parts together: the sink gets all sides of a cabinet, then
            // all its ends. For stacked counts of 1, 2 and 1 the side lines have quantities 2, 4
            // and 2; groups of equal height share an entry.
            for (const Group& g : groups)
                boxes.MergeBySize(g.count, {g.height, d.DrawerBoxWidth, d.DrawerBoxSideLength});
            for (const Group& g : groups)
                parts.Merge(DrawerSides, twice(g.count), {g.height, d.DrawerBoxSideLength});
            for (const Group& g : groups)
                parts.Merge(DrawerEnds, twice(g.count), {g.height, d.DrawerBoxEndLength});
            // One bottom size serves the whole cabinet, so the counts go into a single line: a
            // stacked cabinet with 1, 2 and 1 drawers gives 4 bottoms. The sum is made in double
            // and narrowed once.
            const double drawers = static_cast<double>(d.DrawerBoxCountA) + d.DrawerBoxCountB + d.DrawerBoxCountC;
            parts.Merge(DrawerBottoms, orbeny::Single(drawers), {d.DrawerBoxBottomWidth, d.DrawerBoxBottomLength});
        }
    }
};

}  // namespace

std::vector<std::string> FFCUTLIST(std::span<const CabinetKind> kinds, std::span<const FaceFramePartRow> rows)
{
    // The empty sink lives only to the end of this statement, which is enough because the
    // constructor adds all the parts.
    const FrameSections sections(kinds, rows, {});
    const BaseFrameLists& base = sections.base;
    const OverheadFrameLists& overhead = sections.overhead;

    ListLines out;
    if (base.seeded) {
        out.Heading("MASTER CUTLIST FOR BASE CABINET FACE FRAMES");
        // Each list is followed by an empty line even if it printed no row, unlike in MPARTSLIST.
        for (std::size_t list = 0; list < kBaseFrame.size(); ++list) {
            out.Rows(base[list], base.Name(list));
            out.Empty();
        }
        // With the empty line after the last list this makes three, and they are written even if
        // no overhead section follows.
        out.Empty(2);
    }
    if (overhead.seeded) {
        out.Heading("MASTER CUTLIST FOR OVERHEAD CABINET FACE FRAMES");
        for (std::size_t list = 0; list < OBottomRails; ++list) {
            out.Rows(overhead[list], overhead.Name(list));
            out.Empty();
        }
        // The last list gets no empty line, so the text ends on its last row if it has one.
        out.Rows(overhead[OBottomRails], overhead.Name(OBottomRails));
    }
    return out.Take();
}

std::vector<std::string> MPARTSLIST(std::span<const CabinetKind> kinds, std::span<const BoxPartRow> rows)
{
    const BoxSections sections(kinds, rows, {});
    const BaseBoxLists& base = sections.base;
    const OverheadBoxLists& overhead = sections.overhead;

    ListLines out;
    if (base.seeded) {
        out.Heading("MASTER CUTLIST FOR BASE CABINET BOXES");
        // The empty line depends on the list's last entry, so a list that prints nothing leaves no
        // gap.
        for (std::size_t list = 0; list < Backs; ++list)
            RowsThenEmptyIfLast(out, base[list], base.Name(list));
        out.Rows(base[Backs], base.Name(Backs));
        // Three here, where FFCUTLIST adds two, because no empty line was written after the backs.
        out.Empty(3);
    }
    if (overhead.seeded) {
        out.Heading("MASTER CUTLIST FOR OVERHEAD CABINET BOXES");
        for (std::size_t list = 0; list < OBacks; ++list)
            RowsThenEmptyIfLast(out, overhead[list], overhead.Name(list));
        out.Rows(overhead[OBacks], overhead.Name(OBacks));
    }
    return out.Take();
}

std::vector<std::string> DBCUTLIST(std::span<const CabinetKind> kinds, std::span<const DrawerBoxPartRow> rows)
{
    const DrawerSections sections(kinds, rows, {});
    const DrawerPartLists& parts = sections.parts;

    ListLines out;
    // Written without a test for base cabinets, so a job without drawer boxes still gets the
    // heading and the empty lines.
    out.Heading("MASTER CUTLIST FOR DRAWER BOXES");
    out.BoxRows(sections.boxes);
    out.Empty(3);
    for (std::size_t list : {DrawerEnds, DrawerSides}) {
        // Goes by size alone to match BoxRows: a drawer with a height but a count of 0 shows in
        // both places.
        out.Rows(parts[list], parts.Name(list), PrintCondition::SizeOnly);
        out.Empty();
    }
    out.Rows(parts[DrawerBottoms], parts.Name(DrawerBottoms), PrintCondition::SizeOnly);
    return out.Take();
}

std::vector<std::string> DFCUTLIST(std::span<const DoorFrontPartRow> rows)
{
    // Doors width by height, drawer fronts height by width.
    List doors, fronts;
    // Every row is merged whatever its counts; Rows later leaves out entries with no quantity or
    // no first size.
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

void FaceFrameLines(std::span<const CabinetKind> kinds, std::span<const FaceFramePartRow> rows,
                    const PartLineSink& sink)
{
    // Building the object is the whole work: the sink is called during construction, and has
    // received its last line when this statement ends.
    const FrameSections sections(kinds, rows, sink);
}

void CabinetBoxLines(std::span<const CabinetKind> kinds, std::span<const BoxPartRow> rows, const PartLineSink& sink)
{
    const BoxSections sections(kinds, rows, sink);
}

void DrawerPartLines(std::span<const CabinetKind> kinds, std::span<const DrawerBoxPartRow> rows,
                     const PartLineSink& sink)
{
    // The sink gets sides, ends and bottoms, cabinet by cabinet.
    const DrawerSections sections(kinds, rows, sink);
}

}  // namespace tallycut
