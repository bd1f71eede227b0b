#pragma once
// The part-group rule: the stiles, centre stiles, rails, centre rails and
// panels of a group of equal stile-and-rail doors (or drawer fronts), from the
// group's count, width and height and one set of member standards.

#include <array>
#include <optional>
#include <string>

#include "paneldoors/core/panelrecords.h"

namespace vevora {

// The twelve values of one group; quantities count the parts of the whole
// group and are held as floats like the lengths. A quantity of 0 means the
// part does not occur. Member widths are not kept: they are the standards.
struct PartGroup {
    float StileQty = 0;
    float StileLength = 0;
    float CenterStileQty = 0;
    float CenterStileLength = 0;
    float TopRailQty = 0;
    float BottomRailQty = 0;
    float RailLength = 0;  // top and bottom rails alike
    float CenterRailQty = 0;
    float CenterRailLength = 0;
    float PanelQty = 0;
    float PanelWidth = 0;
    float PanelHeight = 0;

    friend bool operator==(const PartGroup&, const PartGroup&) = default;
};

// Each enumerator is the letter the standards file holds.
enum class Construction : char {
    RailsBetweenStiles = 'R',
    StilesBetweenRails = 'S',
};

// The standards of one kind of member set (doors or drawer fronts) in the
// roles of the rule.
struct MemberStandards {
    float stileWidth = 0;        // SW
    float topRailWidth = 0;      // TR
    float bottomRailWidth = 0;   // BR
    float centerStileWidth = 0;  // CSW
    float centerRailWidth = 0;   // CRW
    float maxWidth = 0;          // MW: widest part without a centre stile
    float maxHeight = 0;         // MH: tallest part without a centre rail
    Construction construction = Construction::RailsBetweenStiles;
    float cutterDepth = 0;       // CD, added at each end of an inner member
    float panelClearance = 0;    // PC, taken off both panel sizes
};

// The construction a stored letter names; none for any other letter (a
// standards file saved before a construction was chosen holds a zero byte).
std::optional<Construction> ParseConstruction(const orbeny::FixedText<1>& letter);
// The construction the sizes are worked with: "S" is stiles between rails;
// "R" and every other letter rails between stiles.
Construction ConstructionFromLetter(const orbeny::FixedText<1>& letter);
// The letter a construction is stored as.
std::string ConstructionLetter(Construction construction);
MemberStandards DoorStandards(const PanelDoorStandards& s);
MemberStandards FrontStandards(const PanelDoorStandards& s);

// The rule for count N, width W and height H. With automaticCenters the
// number of centre stiles (rails) follows from W / MW (H / MH); without, the
// group has no centre members. Values built on the section sizes are worked
// step by step in 32-bit floats, the others in double precision and rounded
// once when stored.
PartGroup SizePartGroup(float count, float width, float height, const MemberStandards& standards,
                        bool automaticCenters);

}  // namespace vevora
