#include "paneldoors/core/cabinetlist.h"

#include <optional>
#include <string_view>

#include "common/core/cutlistrow.h"
#include "common/core/formatinches.h"

namespace vevora {

namespace {

constexpr auto& ValueText = orbeny::FormatPositiveInches;

std::string WidthText(float width) { return orbeny::FormatInches(width, orbeny::InchPrecision::Double); }

// How a block writes its quantities. An outside corner's block prints its
// stiles as a literal ("2" for one door, "4" for two equal ones) and, for two
// equal doors or fronts, every other quantity doubled. A doubled quantity is
// worked from the value, not from its list text, so a 0 reads " 0".
struct Quantities {
    std::optional<float> stiles;
    bool doubled = false;
};

class ListWriter {
public:
    explicit ListWriter(std::vector<std::string>& rows) : rows_(rows) {}

    void Row(const std::string& quantity, const std::string& first, const std::string& second,
             std::string_view name) {
        rows_.push_back(orbeny::CutListRow(quantity, first, second, name, orbeny::CutListSeparator::Wide));
    }
    void Empty() { rows_.push_back(orbeny::EmptyLine()); }

    // The part rows of one group and the empty row after them. Doors give the
    // panel width first, drawer fronts the height.
    void Parts(const PartGroup& g, const MemberWidthTexts& w, bool heightFirst, const Quantities& q) {
        auto qty = [&](float value) {
            return q.doubled ? orbeny::FormatInches(2.0 * value, orbeny::InchPrecision::Double) : ValueText(value);
        };
        Row(q.stiles ? ValueText(*q.stiles) : qty(g.StileQty), w.stile, ValueText(g.StileLength), "Stiles");
        if (g.CenterStileQty > 0)
            Row(qty(g.CenterStileQty), w.centerStile, ValueText(g.CenterStileLength), "Center Stiles");
        Row(qty(g.TopRailQty), w.topRail, ValueText(g.RailLength), "Top Rails");
        Row(qty(g.BottomRailQty), w.bottomRail, ValueText(g.RailLength), "Bottom Rails");
        if (g.CenterRailQty > 0)
            Row(qty(g.CenterRailQty), w.centerRail, ValueText(g.CenterRailLength), "Center Rails");
        const std::string width = ValueText(g.PanelWidth), height = ValueText(g.PanelHeight);
        Row(qty(g.PanelQty), heightFirst ? height : width, heightFirst ? width : height, "Vevoras");
        Empty();
    }

private:
    std::vector<std::string>& rows_;
};

void DoorSection(ListWriter& out, const JobEntry& e, bool panels, const MemberWidthTexts& w) {
    if (e.IsStackedDrawer()) return;
    const CabinetSizes& s = e.sizes;
    const std::string height = ValueText(s.doorHeight);
    if (!e.IsOutsideCorner()) {
        if (!(s.doorCount > 0)) return;
        out.Row(ValueText(s.doorCount), ValueText(s.doorWidth), height, "DOORS");
        if (panels) out.Parts(e.doorParts[0], w, false, {});
        return;
    }
    if (!(s.cornerDoorCount > 0)) return;
    // Two equal doors are listed once with both counted; otherwise each door
    // has a block of its own.
    const bool equal = s.leftDoorWidth == s.rightDoorWidth;
    out.Row(ValueText(equal ? 2 : 1), ValueText(s.leftDoorWidth), height, equal ? "DOORS" : "DOOR");
    if (panels) out.Parts(e.doorParts[0], w, false, equal ? Quantities{4.0f, true} : Quantities{2.0f, false});
    if (equal) return;
    out.Row(ValueText(1), ValueText(s.rightDoorWidth), height, "DOOR");
    if (panels) out.Parts(e.doorParts[1], w, false, {2.0f, false});
}

void FrontSection(ListWriter& out, const JobEntry& e, bool panels, const MemberWidthTexts& w) {
    const CabinetSizes& s = e.sizes;
    const bool equalCorner = e.IsOutsideCorner() && s.leftDoorWidth == s.rightDoorWidth;
    for (std::size_t g = 0; g < 3; ++g) {
        const FrontGroupSize& group = s.fronts[g];
        if (!(group.count > 0) || (g == 1 && equalCorner)) continue;
        const bool both = g == 0 && equalCorner;
        out.Row(ValueText(both ? 2 : group.count), ValueText(group.height), ValueText(e.FrontGroupWidth(g)), "FRONTS");
        if (panels) out.Parts(e.frontParts[g], w, true, both ? Quantities{4.0f, true} : Quantities{});
    }
}

}  // namespace

WidthTexts MakeWidthTexts(const PanelDoorStandards& s) {
    return {{WidthText(s.DoorStileWidth), WidthText(s.DoorCenterStileWidth), WidthText(s.DoorTopRailWidth),
             WidthText(s.DoorBottomRailWidth), WidthText(s.DoorCenterRailWidth)},
            {WidthText(s.FrontStileWidth), WidthText(s.FrontCenterStileWidth), WidthText(s.FrontTopRailWidth),
             WidthText(s.FrontBottomRailWidth), WidthText(s.FrontCenterRailWidth)}};
}

CabinetPartsList BuildCabinetPartsList(const ProcessedJob& job) {
    const WidthTexts widths = MakeWidthTexts(job.standards);
    CabinetPartsList list;
    ListWriter out(list.rows);
    for (const JobEntry& e : job.entries) {
        list.firstRow.push_back(list.rows.size());
        list.rows.push_back(orbeny::TitleLine(e.name));
        DoorSection(out, e, job.doorKind == PartKind::Panel, widths.doors);
        FrontSection(out, e, job.frontKind == PartKind::Panel, widths.fronts);
        out.Empty();
        out.Empty();
        list.endRow.push_back(list.rows.size());
    }
    return list;
}

}  // namespace vevora
