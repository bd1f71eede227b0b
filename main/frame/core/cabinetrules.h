#pragma once
// Rules of cabinet construction that the cut lists, saves and elevations of
// the input screens share: named allowances and the formulas that more than
// one routine evaluates the same way. Arguments are box numbers or stored
// values; results are doubles that the caller rounds where it stores them
// (singles.h).

#include "main/frame/core/standards.h"

namespace vlwin {

// A blind-end cabinet's face frame is this much shorter than the cabinet.
inline constexpr double kBlindEndAllowance = 0.5;
// The blind corner stile reaches this far past the corner cabinet depth (its
// width beyond the corner stile).
inline constexpr double kBlindCornerStileReach = 3;
// A drawer bottom is this much wider than the drawer ends and this much
// longer than the sides less the two ends' thickness (its grooves).
inline constexpr double kDrawerBottomAllowance = 0.4375;

// The cabinet box: the finished height less the kick and the counter top.
inline double BoxHeightOf(double height, double kickHeight, const ConstructionStandards& s)
{
    return height - (kickHeight + double(s.CounterTopThickness));
}

// The ends: the finished height less the counter top.
inline double EndHeightOf(double height, const ConstructionStandards& s)
{
    return height - double(s.CounterTopThickness);
}

// The back is let in between the ends when its overlay on them is exactly the
// box material; the ends are then shorter by the back.
inline bool BackBetweenEnds(const ConstructionStandards& s)
{
    return s.BackOverlayEnds == s.BoxMaterialThickness;
}

// The face frame's width between two stiles.
inline double BetweenStilesOf(double length, double stileWidth)
{
    return length - 2 * stileWidth;
}

// The box's width inside its two ends.
inline double InsideBoxWidthOf(double length, const ConstructionStandards& s)
{
    return length - 2 * double(s.BoxMaterialThickness);
}

// The back over an opening of this width, overlaying both ends.
inline double BackWidthOf(double openingWidth, const ConstructionStandards& s)
{
    return openingWidth + 2 * double(s.BackOverlayEnds);
}

// The runner supports reach from the face frame over the box material to the back.
inline double RunnerSupportLengthOf(double depth, double boxMaterial, const ConstructionStandards& s)
{
    return depth - double(s.FaceMaterialThickness) - boxMaterial - double(s.BackThickness);
}

// A door over its opening: the opening plus the overlay on both sides.
inline double DoorWidthOf(double doorOpeningWidth, double overlaySides)
{
    return 2 * overlaySides + doorOpeningWidth;
}

// A drawer front over a drawer opening of this height.
inline double DrawerFrontHeightOf(double drawerHeight, const ConstructionStandards& s)
{
    return drawerHeight + double(s.DrawerFrontOverlayBottom) + double(s.DrawerFrontOverlayTop);
}

// The sides of the top drawer's box.
inline double TopDrawerSideHeightOf(double drawerHeight, const ConstructionStandards& s)
{
    return drawerHeight - double(s.DrawerHeightClearance);
}

// A drawer box's ends in an opening of this width.
inline double DrawerEndLengthOf(double openingWidth, const ConstructionStandards& s)
{
    return openingWidth - (2 * double(s.DrawerMaterialThickness) + double(s.DrawerSideClearance));
}

// A drawer bottom's width from the drawer ends' length.
inline double DrawerBottomWidthOf(double drawerEndLength)
{
    return drawerEndLength + kDrawerBottomAllowance;
}

// A drawer bottom's length from the drawer sides' length.
inline double DrawerBottomLengthOf(double drawerSideLength, const ConstructionStandards& s)
{
    return drawerSideLength - 2 * double(s.DrawerMaterialThickness) + kDrawerBottomAllowance;
}

} // namespace vlwin
