#include "paneldoors/core/masterlist.h"

#include <string_view>

#include "common/core/cutlistrow.h"
#include "common/core/formatinches.h"
#include "paneldoors/core/cabinetlist.h"

namespace vevora {

namespace {

constexpr auto& ValueText = orbeny::FormatPositiveInches;

// A slab part: its quantity and its two sizes in the order of its table.
using SlabPart = SizeTable::Entry;

void MergeMembers(MemberTables& t, const PartGroup& g) {
    t.stiles.MergeBySize(g.StileQty, {g.StileLength});
    t.centerStiles.MergeBySize(g.CenterStileQty, {g.CenterStileLength});
    t.topRails.MergeBySize(g.TopRailQty, {g.RailLength});
    t.bottomRails.MergeBySize(g.BottomRailQty, {g.RailLength});
    t.centerRails.MergeBySize(g.CenterRailQty, {g.CenterRailLength});
    t.panels.MergeBySize(g.PanelQty, {g.PanelWidth, g.PanelHeight});
}

// The slab parts of an entry in merge order. The first entry seeds row 0:
// with its first door of an outside corner, and with its first front group
// that has fronts (an empty row when none has).
std::vector<SlabPart> SlabDoors(const JobEntry& e, bool seed) {
    const CabinetSizes& s = e.sizes;
    const SlabPart doors{s.doorCount, {s.doorWidth, s.doorHeight}};
    if (!e.IsOutsideCorner()) return {doors};
    const SlabPart left{s.cornerDoorCount, {s.leftDoorWidth, s.doorHeight}};
    const SlabPart right{s.cornerDoorCount, {s.rightDoorWidth, s.doorHeight}};
    if (seed) return {left, doors, right};
    return {doors, left, right};
}

std::vector<SlabPart> SlabFronts(const JobEntry& e, bool seed) {
    std::vector<SlabPart> parts;
    for (std::size_t g = 0; g < 3; ++g)
        parts.push_back({e.sizes.fronts[g].count, {e.sizes.fronts[g].height, e.FrontGroupWidth(g)}});
    if (!seed) return parts;
    for (std::size_t g = 0; g < parts.size(); ++g) {
        if (parts[g].quantity > 0) {
            const SlabPart first = parts[g];
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(g));
            parts.insert(parts.begin(), first);
            return parts;
        }
    }
    parts.insert(parts.begin(), SlabPart{});
    return parts;
}

class MasterWriter {
public:
    explicit MasterWriter(std::vector<std::string>& lines) : lines_(lines) {}

    // A row for every table row whose quantity and first size are above 0.
    // A member's standard width stands before its length.
    void Rows(const MemberTable& t, const std::string& width, std::string_view name) {
        for (const MemberTable::Entry& r : t.Entries())
            if (r.quantity > 0 && r.sizes[0] > 0) Row(r.quantity, width, ValueText(r.sizes[0]), name);
    }
    void Rows(const SizeTable& t, bool swap, std::string_view name) {
        for (const SizeTable::Entry& r : t.Entries()) {
            if (!(r.quantity > 0 && r.sizes[0] > 0)) continue;
            const std::string a = ValueText(r.sizes[0]), b = ValueText(r.sizes[1]);
            Row(r.quantity, swap ? b : a, swap ? a : b, name);
        }
    }
    void Title(std::string_view title) { lines_.push_back(orbeny::TitleLine(title)); }
    void Empty(int n = 1) { lines_.insert(lines_.end(), n, orbeny::EmptyLine()); }

    // A section: the members of panel doors (fronts) or the slab ones, each
    // kind followed by an empty row, then the empty rows that end the section.
    void Section(std::string_view title, bool panels, const MemberTables& t, const SizeTable& slabs,
                 std::string_view slabName, const MemberWidthTexts& w, bool heightFirst, int closingRows) {
        Title(title);
        if (!panels) {
            Rows(slabs, false, slabName);
            Empty(1 + closingRows);
            return;
        }
        Rows(t.stiles, w.stile, "Stiles");
        Empty();
        Rows(t.centerStiles, w.centerStile, "Center Stiles");
        Empty();
        Rows(t.topRails, w.topRail, "Top Rails");
        Empty();
        Rows(t.bottomRails, w.bottomRail, "Bottom Rails");
        Empty();
        Rows(t.centerRails, w.centerRail, "Center Rails");
        Empty();
        Rows(t.panels, heightFirst, "Vevoras");
        Empty(closingRows);
    }

private:
    void Row(float quantity, const std::string& first, const std::string& second, std::string_view name) {
        lines_.push_back(
            orbeny::CutListRow(ValueText(quantity), first, second, name, orbeny::CutListSeparator::Narrow));
    }

    std::vector<std::string>& lines_;
};

}  // namespace

MasterTables BuildMasterTables(const ProcessedJob& job) {
    MasterTables t;
    bool seed = true;
    for (const JobEntry& e : job.entries) {
        for (const SlabPart& p : SlabDoors(e, seed)) t.slabDoors.MergeBySize(p.quantity, p.sizes);
        for (const SlabPart& p : SlabFronts(e, seed)) t.slabFronts.MergeBySize(p.quantity, p.sizes);
        for (const PartGroup& g : e.doorParts) MergeMembers(t.doors, g);
        for (const PartGroup& g : e.frontParts) MergeMembers(t.fronts, g);
        seed = false;
    }
    return t;
}

std::vector<std::string> BuildMasterPartsList(const ProcessedJob& job) {
    const MasterTables t = BuildMasterTables(job);
    const WidthTexts w = MakeWidthTexts(job.standards);
    std::vector<std::string> lines;
    MasterWriter out(lines);
    out.Section("DOOR PARTS MASTER LIST", job.doorKind == PartKind::Panel, t.doors, t.slabDoors, "SLAB DOORS",
                w.doors, false, 2);
    out.Section("DRAWER FRONT PARTS MASTER LIST", job.frontKind == PartKind::Panel, t.fronts, t.slabFronts,
                "SLAB FRONTS", w.fronts, true, 0);
    return lines;
}

}  // namespace vevora
