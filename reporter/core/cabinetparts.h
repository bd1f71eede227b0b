#pragma once
// Tallycut's per-cabinet part tables: what one saved cabinet gives each of
// the four master lists, worked out again from its saved record so that the
// lists can count equal parts of many cabinets together. One row per listed
// file; the builders (partlists.h) read the rows and never change them.
//
// Sizes are inches, counts whole numbers, all as 32-bit floats: every
// derived size is computed in double precision from the record's values and
// rounded to a 32-bit float when it is stored, and later formulas use the
// stored value. A value the cabinet does not have is 0, and so is a count of
// parts the cabinet does not have. A zero leaves parts out as the cabinet's
// own cut list leaves them out: no doors without a door overlay (overhead:
// above 0), no back without a back thickness, no drawers without a drawer
// height above 0, no drawer boxes without drawer material (stacked drawers
// always have theirs), no cabinet box and no drawer boxes without box
// material (overhead: above 0; outside corners and stacked drawers always
// have theirs).

#include <string>
#include <variant>

#include "common/core/cabinetrecord.h"
#include "common/core/selectioncodes.h"

namespace tallycut {

// Orientation and type of a cabinet, read from its record.
struct CabinetKind {
    orbeny::Orientation Orientation = orbeny::Orientation::None;
    orbeny::CabinetType Type = orbeny::CabinetType::None;

    friend bool operator==(const CabinetKind&, const CabinetKind&) = default;
};

// Cabinet box parts (the cabinet-box list).
struct BoxPartRow {
    float BoxPartitionQty = 0;
    float BoxShortPartitionQty = 0;
    float BoxTopSupportQty = 0;
    float BoxNailerQty = 0;
    float BoxEndWidth = 0;
    float BoxEndHeight = 0;
    float BoxPartitionHeight = 0;
    float BoxShortPartitionHeight = 0;
    float BoxShortPartitionLength = 0;
    float BoxFloorWidth = 0;           // overhead: width of the top and the bottom
    float BoxNailerHeight = 0;         // overhead: the upper nailer
    float BoxLowerNailerHeight = 0;    // overhead only
    float BoxKickHeight = 0;           // also the bottom brace's height
    float BoxKickLength = 0;
    float BoxSecondKickLength = 0;     // outside corner
    float BoxCornerFloorWidth = 0;     // outside corner
    float BoxCornerFloorLength = 0;    // outside corner
    float BoxSecondEndWidth = 0;       // outside corner
    float BoxPartitionDepth = 0;       // also the depth of floors, tops and bottoms
    float BoxBackWidth = 0;
    float BoxBackHeight = 0;           // base cabinets; an overhead back is as high as its ends
    // The top supports' length, whether or not the cabinet has drawers.
    float BoxTopSupportLength = 0;
    // 1, or 0 for a cabinet without a back.
    float BoxBackQty = 0;
    // False for a cabinet whose box is left out: it gives the box list nothing.
    bool HasBox = false;

    friend bool operator==(const BoxPartRow&, const BoxPartRow&) = default;
};

// Face-frame parts (the face-frame list). Of an overhead row, the apron
// columns hold the top rail and the rail columns the bottom rail. An outside
// corner holds the span of its first face in the apron, rail and bottom-rail
// lengths and that of its second face in the three second lengths.
struct FaceFramePartRow {
    float FrameStileQty = 0;
    float FrameCenterStileQty = 0;
    float FrameRailQty = 0;            // outside corner: rails on each face
    float FrameStileWidth = 0;
    float FrameStileLength = 0;
    float FrameCenterStileWidth = 0;
    float FrameCenterStileLength = 0;
    float FrameBlindEndStileWidth = 0;
    float FrameBlindEndStileLength = 0;
    float FrameCornerStileWidth = 0;
    float FrameCornerStileLength = 0;
    float FrameApronWidth = 0;
    float FrameApronLength = 0;
    float FrameSecondApronLength = 0;
    float FrameRailWidth = 0;
    float FrameRailLength = 0;
    float FrameSecondRailLength = 0;
    float FrameBottomRailWidth = 0;
    float FrameBottomRailLength = 0;
    float FrameSecondBottomRailLength = 0;

    friend bool operator==(const FaceFramePartRow&, const FaceFramePartRow&) = default;
};

// Drawer boxes (the drawer-box list), in up to three groups of one height:
// a base cabinet's drawers are group A; a stacked-drawer cabinet's top drawer
// is A, its remaining drawers B and its bottom drawer C. A group the cabinet
// does not have holds 0 in its count and its height.
struct DrawerBoxPartRow {
    float DrawerBoxCountA = 0;
    float DrawerBoxCountB = 0;
    float DrawerBoxCountC = 0;
    float DrawerBoxSideLength = 0;
    float DrawerBoxWidth = 0;
    float DrawerBoxEndLength = 0;
    float DrawerBoxHeightA = 0;
    float DrawerBoxHeightB = 0;
    float DrawerBoxHeightC = 0;
    float DrawerBoxBottomWidth = 0;
    float DrawerBoxBottomLength = 0;

    friend bool operator==(const DrawerBoxPartRow&, const DrawerBoxPartRow&) = default;
};

// Doors in two groups (an outside corner's two faces) and drawer fronts in
// three (as the drawer boxes).
struct DoorFrontPartRow {
    float DoorCountA = 0;
    float DoorCountB = 0;
    float FrontCountA = 0;
    float FrontCountB = 0;
    float FrontCountC = 0;
    float DoorWidthA = 0;
    float DoorHeightA = 0;
    float DoorWidthB = 0;
    float DoorHeightB = 0;
    float FrontWidthA = 0;
    float FrontHeightA = 0;
    float FrontWidthB = 0;
    float FrontHeightB = 0;
    float FrontWidthC = 0;
    float FrontHeightC = 0;

    friend bool operator==(const DoorFrontPartRow&, const DoorFrontPartRow&) = default;
};

// The thicknesses a cabinet's parts are cut from, as its lists read the
// record: an overhead cabinet's own box, back and face members. The nailers
// are of the nailer thickness where the record holds one above 0 (vlwin325
// saves 0), else of the box material. A part the cabinet cannot have (an
// overhead floor or drawer) has 0.
struct CabinetMaterials {
    float box = 0;
    float floor = 0;
    float back = 0;
    float nailer = 0;
    float drawer = 0;
    float face = 0;

    friend bool operator==(const CabinetMaterials&, const CabinetMaterials&) = default;
};

// Everything one cabinet gives the four lists.
struct CabinetParts {
    CabinetKind kind;
    CabinetMaterials materials;
    BoxPartRow box;
    FaceFramePartRow frame;
    DrawerBoxPartRow drawerBoxes;
    DoorFrontPartRow doorsAndFronts;
};

// The parts of a saved cabinet, or what makes the record none whose parts
// can be listed, as the second line of the message says it: the first rule
// it breaks, in this order: it is no saved cabinet
// (orbeny::WhyNoSavedCabinet); a value read from the record that no list can
// show (orbeny::Listable, orbeny::kSizeNotListable); a number of openings (of
// remaining drawers, without a bottom drawer) of 0, which the opening width
// (drawer height) would be divided by; a part's size or count that no list
// can show.
std::variant<CabinetParts, std::string> DeriveCabinetParts(const orbeny::CabinetFileRecord& record);

}  // namespace tallycut
