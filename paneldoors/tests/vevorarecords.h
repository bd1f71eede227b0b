#pragma once
// Records of vevora's own files for its tests, without a test framework: the
// door standards of the worked examples and additional doors. The saved
// cabinets of vevora's tests are vlwin325's saves:
// main/testsupport/savedcabinets.h.

#include <cstdint>
#include <string_view>

#include "paneldoors/core/panelrecords.h"

namespace vevoratest {

// Door standards of the worked examples: stile 2 1/4, top rail 2 1/4, bottom
// rail 2 1/2, centre stile 2, centre rail 2 1/2, at most 24 wide and 30 high
// without centre members; fronts: stile and rails 2 1/4, centre members
// 2 1/2, at most 12 by 10; cutter depth 3/8, panel clearance 1/8.
inline vevora::PanelDoorStandards WorkedStandards(const char* doorLetter = "R", const char* frontLetter = "R") {
    vevora::PanelDoorStandards s;
    s.DoorStileWidth = 2.25f;
    s.DoorTopRailWidth = 2.25f;
    s.DoorBottomRailWidth = 2.5f;
    s.DoorCenterStileWidth = 2;
    s.DoorCenterRailWidth = 2.5f;
    s.DoorConstruction = doorLetter;
    s.FrontStileWidth = 2.25f;
    s.FrontTopRailWidth = 2.25f;
    s.FrontBottomRailWidth = 2.25f;
    s.FrontCenterStileWidth = 2.5f;
    s.FrontCenterRailWidth = 2.5f;
    s.FrontConstruction = frontLetter;
    s.CutterDepth = 0.375f;
    s.PanelClearance = 0.125f;
    s.DoorMaxWidth = 24;
    s.DoorMaxHeight = 30;
    s.FrontMaxWidth = 12;
    s.FrontMaxHeight = 10;
    return s;
}

inline vevora::AdditionalDoorRecord AdditionalDoor(std::string_view id, std::int16_t doors, float doorWidth,
                                                   float doorHeight, std::int16_t fronts, float frontHeight,
                                                   float frontWidth) {
    vevora::AdditionalDoorRecord d;
    d.AdditionalDoorId = id;
    d.AdditionalDoorCount = doors;
    d.AdditionalDoorWidth = doorWidth;
    d.AdditionalDoorHeight = doorHeight;
    d.AdditionalFrontCount = fronts;
    d.AdditionalFrontHeight = frontHeight;
    d.AdditionalFrontWidth = frontWidth;
    return d;
}

}  // namespace vevoratest
