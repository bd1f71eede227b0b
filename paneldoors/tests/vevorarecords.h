#pragma once
// Records for vevora's tests, without a test framework: the standards of the
// worked examples, cabinet records holding only the members vevora reads, with
// sizes of the worked examples, and additional doors. (Whole records as
// vlwin325 saves them: main/testsupport/savedcabinets.h.)

#include <cstdint>
#include <string_view>

#include "common/core/cabinetrecord.h"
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

// The members vevora reads, as the saves fill them. A base save writes the
// number of openings, the drawer opening height, the door and drawer-front
// sizes and the door overlay (members 22 and 46; 0: no doors); for an
// outside corner NUMOPENS (member 12) holds the right side depth and the two
// door widths are members 63 and 64.
inline orbeny::CabinetFileRecord BaseCabinet(std::string_view id, std::string_view type, float openings,
                                             float doorWidth, float doorHeight, float drawerOpening,
                                             float drawerFront) {
    orbeny::CabinetFileRecord r;
    r.JobName = "SMITH";
    r.CabinetId = id;
    r.CabinetOrientation = "B";
    r.CabinetType = type;  // cut to two characters: "CBE" is stored "CB"
    r.DataSource = "S";
    r.OpeningCount = openings;
    r.DrawerOpeningHeight = drawerOpening;
    r.DoorWidth = doorWidth;
    r.DoorHeight = doorHeight;
    r.DrawerFrontHeight = drawerFront;
    r.DoorOverlaySides = 0.5f;
    r.OverheadDoorOverlaySides = 0.5f;
    return r;
}

inline orbeny::CabinetFileRecord OutsideCorner(std::string_view id, float leftWidth, float rightWidth,
                                               float doorHeight, float drawerOpening, float drawerFront) {
    orbeny::CabinetFileRecord r = BaseCabinet(id, "OC", 24, 0, doorHeight, drawerOpening, drawerFront);
    r.OcLeftDoorWidth = leftWidth;
    r.OcRightDoorWidth = rightWidth;
    return r;
}

// A stacked-drawer save: members 12 and 54 both hold the number of drawers
// below the top one (the bottom drawer included), 53 the bottom drawer's
// height, 58 the front width, 60 to 62 the three front heights.
inline orbeny::CabinetFileRecord StackedDrawer(std::string_view id, float frontWidth, float topDrawer,
                                               float topFront, float remaining, float remainingFront,
                                               float bottomDrawer, float bottomFront) {
    orbeny::CabinetFileRecord r = BaseCabinet(id, "SD", remaining, frontWidth, 0, topDrawer, topFront);
    r.RemainingDrawerCount = remaining;
    r.BottomDrawerHeight = bottomDrawer;
    r.RemainingDrawerFrontHeight = remainingFront;
    r.BottomDrawerFrontHeight = bottomFront;
    return r;
}

// An overhead save keeps the base standards' drawer opening height (member
// 19) and their zero drawer-front height.
inline orbeny::CabinetFileRecord Overhead(std::string_view id, std::string_view type, float openings,
                                          float doorWidth, float doorHeight) {
    orbeny::CabinetFileRecord r = BaseCabinet(id, type, openings, doorWidth, doorHeight, 5, 0);
    r.CabinetOrientation = "O";
    return r;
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
