/*
 * Turns a count, width and height and one set of member standards into the quantities and sizes of
 * a group's parts. DoorStandards and FrontStandards first pick their half of the stored record and
 * turn its letter into a Construction; SizePartGroup then works from that set alone. It settles
 * the centre members first, then the open sections between members, then each part, because the
 * panels depend on both earlier results. Nothing is kept between calls.
 */
#include "paneldoors/core/partsizes.h"

#include <cmath>

#include "common/core/single.h"

namespace vevora {

std::optional<Construction> ParseConstruction(const orbeny::FixedText<1>& letter) {
    // Matches the exact byte, so a lower-case letter names nothing; a new enumerator is found only
    // once it is added to this list.
    for (const Construction construction : {Construction::RailsBetweenStiles, Construction::StilesBetweenRails})
        if (letter.Bytes()[0] == static_cast<char>(construction)) return construction;
    return std::nullopt;
}

Construction ConstructionFromLetter(const orbeny::FixedText<1>& letter) {
    return ParseConstruction(letter).value_or(Construction::RailsBetweenStiles);
}

std::string ConstructionLetter(Construction construction) {
    return std::string(1, static_cast<char>(construction));
}

MemberStandards DoorStandards(const PanelDoorStandards& s) {
    // The values go in by position, in the order MemberStandards declares them; nearly all are
    // floats, so a swapped pair would still compile.
    return {s.DoorStileWidth,      s.DoorTopRailWidth, s.DoorBottomRailWidth,
            s.DoorCenterStileWidth, s.DoorCenterRailWidth, s.DoorMaxWidth,
            s.DoorMaxHeight,       ConstructionFromLetter(s.DoorConstruction),
            s.CutterDepth,         s.PanelClearance};
}

MemberStandards FrontStandards(const PanelDoorStandards& s) {
    return {s.FrontStileWidth,      s.FrontTopRailWidth, s.FrontBottomRailWidth,
            s.FrontCenterStileWidth, s.FrontCenterRailWidth, s.FrontMaxWidth,
            s.FrontMaxHeight,       ConstructionFromLetter(s.FrontConstruction),
            s.CutterDepth,          s.PanelClearance};
}

namespace {

using orbeny::Single;

// Centre members across a size above its limit: the quotient rounded to a
// 32-bit float, rounded up to a whole number, less one.
float CenterCount(float size, float limit) {
    // A width of 38 over a limit of 18 gives 2.11, rounded up to 3, so 2 centre members; 36 gives
    // exactly 2, so 1.
    return std::ceil(Single(double(size) / double(limit))) - 1.0f;
}

}  // namespace

PartGroup SizePartGroup(float N, float W, float H, const MemberStandards& s, bool automaticCenters) {
    const double sw = s.stileWidth, tr = s.topRailWidth, br = s.bottomRailWidth;
    const double cd = s.cutterDepth, pc = s.panelClearance;
    const bool stilesBetweenRails = s.construction == Construction::StilesBetweenRails;

    const bool centerStiles = automaticCenters && W > s.maxWidth;
    const bool centerRails = automaticCenters && H > s.maxHeight;
    const float c = centerStiles ? CenterCount(W, s.maxWidth) : 0.0f;
    const float r = centerRails ? CenterCount(H, s.maxHeight) : 0.0f;
    // One panel opening between the members, in 32-bit steps.
    const float sectionWidth =
        (W - 2.0f * s.stileWidth - c * s.centerStileWidth) / (c + 1.0f);
    const float sectionHeight =
        (H - s.topRailWidth - s.bottomRailWidth - r * s.centerRailWidth) / (r + 1.0f);
    const float twoCd = 2.0f * s.cutterDepth;

    // Between the stiles, and between the rails with the cutter depth at both ends.
    const double innerWidth = double(W) - 2 * (sw - cd);
    const double innerHeight = double(H) - tr - br + 2 * cd;

    PartGroup g;
    g.StileQty = Single(2.0 * N);
    g.StileLength = stilesBetweenRails ? Single(innerHeight) : H;
    g.TopRailQty = N;
    g.BottomRailQty = N;
    g.RailLength = stilesBetweenRails ? W : Single(innerWidth);
    if (centerStiles) {
        if (stilesBetweenRails) {
            // Centre rails run through here and cut each centre stile into r + 1 pieces: 2 doors
            // with c = 1 and r = 1 need 4.
            g.CenterStileQty = N * c * (r + 1.0f);
            g.CenterStileLength = sectionHeight + twoCd;
        } else {
            g.CenterStileQty = N * c;
            g.CenterStileLength = Single(innerHeight);
        }
    }
    if (centerRails) {
        if (stilesBetweenRails) {
            g.CenterRailQty = N * r;
            g.CenterRailLength = Single(double(W) - 2 * sw + 2 * cd);
        } else {
            g.CenterRailQty = N * r * (c + 1.0f);
            g.CenterRailLength = sectionWidth + twoCd;
        }
    }

    // Only a negative count gives negative quantities; such a group has no panels.
    if (g.CenterStileQty < 0 || g.CenterRailQty < 0) return g;
    const bool splitAcross = g.CenterStileQty > 0;
    const bool splitDown = g.CenterRailQty > 0;
    g.PanelQty = N * (splitAcross ? c + 1.0f : 1.0f) * (splitDown ? r + 1.0f : 1.0f);
    // With W 38, stiles and centre stiles 2, c 2, cutter depth 0.375 and clearance 0.125, a
    // section is (38 - 4 - 4) / 3 = 10 and the panel 10 + 0.75 - 0.125 = 10.625.
    g.PanelWidth = splitAcross ? sectionWidth + twoCd - s.panelClearance : Single(innerWidth - pc);
    g.PanelHeight = splitDown ? sectionHeight + twoCd - s.panelClearance : Single(innerHeight - pc);
    return g;
}

}  // namespace vevora
