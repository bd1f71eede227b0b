#include "paneldoors/core/masterlist.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "common/core/cutlistrow.h"
#include "paneldoors/core/cabinetlist.h"

namespace vevora {

namespace {

std::uint32_t Bits(float v) {
    if (v == 0) v = 0;  // -0 equals 0
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

void MergeMembers(MemberTables& t, const PartGroup& g) {
    t.stiles.Merge(g.StileQty, g.StileLength);
    t.centerStiles.Merge(g.CenterStileQty, g.CenterStileLength);
    t.topRails.Merge(g.TopRailQty, g.RailLength);
    t.bottomRails.Merge(g.BottomRailQty, g.RailLength);
    t.centerRails.Merge(g.CenterRailQty, g.CenterRailLength);
    t.panels.Merge(g.PanelQty, g.PanelWidth, g.PanelHeight);
}

// The slab parts of an entry in merge order. The first entry seeds row 0:
// with its first door of an outside corner, and with its first front group
// that has fronts (an empty row when none has).
std::vector<MasterRow> SlabDoors(const JobEntry& e, bool seed) {
    const CabinetSizes& s = e.sizes;
    const MasterRow doors{s.doorCount, s.doorWidth, s.doorHeight};
    if (!e.IsOutsideCorner()) return {doors};
    const MasterRow left{1, s.leftDoorWidth, s.doorHeight};
    const MasterRow right{1, s.rightDoorWidth, s.doorHeight};
    if (seed) return {left, doors, right};
    return {doors, left, right};
}

std::vector<MasterRow> SlabFronts(const JobEntry& e, bool seed) {
    std::vector<MasterRow> parts;
    for (std::size_t g = 0; g < 3; ++g)
        parts.push_back({e.sizes.fronts[g].count, e.sizes.fronts[g].height, e.FrontGroupWidth(g)});
    if (!seed) return parts;
    for (std::size_t g = 0; g < parts.size(); ++g) {
        if (parts[g].quantity > 0) {
            const MasterRow first = parts[g];
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(g));
            parts.insert(parts.begin(), first);
            return parts;
        }
    }
    parts.insert(parts.begin(), MasterRow{});
    return parts;
}

class MasterWriter {
public:
    explicit MasterWriter(std::vector<std::string>& lines) : lines_(lines) {}

    // A row for every table row whose quantity and first size are above 0.
    // A fixed width text stands before the size of a one-size member.
    void Rows(const MasterTable& t, const std::string* width, bool swap, std::string_view name) {
        for (const MasterRow& r : t.rows()) {
            if (!(r.quantity > 0 && r.first > 0)) continue;
            std::string a = ValueText(r.first), b = ValueText(r.second);
            if (width) {
                b = std::move(a);
                a = *width;
            } else if (swap) {
                std::swap(a, b);
            }
            lines_.push_back(orbeny::CutListRow(ValueText(r.quantity), a, b, name,
                                                orbeny::CutListSeparator::Narrow));
        }
    }
    void Title(std::string_view title) { lines_.push_back(orbeny::TitleLine(title)); }
    void Empty(int n = 1) { lines_.insert(lines_.end(), n, orbeny::EmptyLine()); }

    // A section: the members of panel doors (fronts) or the slab ones, each
    // kind followed by an empty row, then the empty rows that end the section.
    void Section(std::string_view title, bool panels, const MemberTables& t, const MasterTable& slabs,
                 std::string_view slabName, const MemberWidthTexts& w, bool heightFirst, int closingRows) {
        Title(title);
        if (!panels) {
            Rows(slabs, nullptr, false, slabName);
            Empty(1 + closingRows);
            return;
        }
        Rows(t.stiles, &w.stile, false, "Stiles");
        Empty();
        Rows(t.centerStiles, &w.centerStile, false, "Center Stiles");
        Empty();
        Rows(t.topRails, &w.topRail, false, "Top Rails");
        Empty();
        Rows(t.bottomRails, &w.bottomRail, false, "Bottom Rails");
        Empty();
        Rows(t.centerRails, &w.centerRail, false, "Center Rails");
        Empty();
        Rows(t.panels, nullptr, heightFirst, "Vevoras");
        Empty(closingRows);
    }

private:
    std::vector<std::string>& lines_;
};

}  // namespace

void MasterTable::Merge(float quantity, float first, float second) {
    if (std::isnan(first) || std::isnan(second)) {  // equal to nothing, itself included
        rows_.push_back({quantity, first, second});
        return;
    }
    const std::uint64_t key = (std::uint64_t{Bits(first)} << 32) | Bits(second);
    const auto [it, added] = index_.try_emplace(key, rows_.size());
    if (added)
        rows_.push_back({quantity, first, second});
    else
        rows_[it->second].quantity += quantity;
}

MasterTables BuildMasterTables(const ProcessedJob& job) {
    MasterTables t;
    bool seed = true;
    for (const JobEntry& e : job.entries) {
        for (const MasterRow& p : SlabDoors(e, seed)) t.slabDoors.Merge(p.quantity, p.first, p.second);
        for (const MasterRow& p : SlabFronts(e, seed)) t.slabFronts.Merge(p.quantity, p.first, p.second);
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
