#pragma once
// The construction standards of the current cabinet as the program holds them
// for a run: the shop's values that have no box on the input screens, and the
// values that an input screen's box keeps program-wide when it is left. The
// program-wide state and every computation input carry this one struct, so a
// computation's input is filled by one call:
//     input.standards() = state.standards();
// Inches, as 32-bit floats; 0 until set. Names are those of the record
// members that feed them.

namespace vlwin {

struct ConstructionStandards {
    // ---- kept by a box when it is left (and set by starting or loading) ----
    float ApronHeight = 0;              // APRONHGT (base, stacked drawer)
    float DrawerOpeningHeight = 0;      // DOHGT (stacked drawer: the top drawer height)
    float BoxMaterialThickness = 0;     // BMATTHCK; 0: face frame and doors only
    float TopRailHeight = 0;            // TRHGT (overhead)
    float OverheadBottomRailHeight = 0; // BRHGT (overhead)
    float OverheadCornerDepth = 0;      // CCDPTH (overhead blind end)

    // ---- without a box on the input screens ----
    float KickDepth = 0;
    float DrawerMaterialThickness = 0;
    float NailerHeight = 0;
    float NailerThickness = 0;
    float CounterTopThickness = 0;
    float DrawerSideClearance = 0;
    float DrawerHeightClearance = 0;
    float DrawerFrontOverlayTop = 0;
    float DrawerFrontOverlayBottom = 0;
    float DrawerBoxDepth = 0;
    float FaceMaterialThickness = 0;
    float CornerStileWidth = 0;
    float UpperNailerHeight = 0;
    float LowerNailerHeight = 0;
    float DoorOverlayTop = 0;
    float DoorOverlayBottom = 0;
    float OverheadFaceMaterialThickness = 0;
    float OverheadCornerStileWidth = 0;
    float FloorThickness = 0;
    float BackThickness = 0;            // 0: no back
    float BackOverlayEnds = 0;

    ConstructionStandards& standards() { return *this; }
    const ConstructionStandards& standards() const { return *this; }
};

} // namespace vlwin
