#pragma once
// The hand-worked stacked-drawer cabinet shared by the cut-list, print, save
// and elevation tests: the shop's standards and cabinet "SD1", 18" long,
// 34 1/2" high, 24" deep, a 6" top drawer and three remaining drawers of one
// height, 1 1/2" stiles, apron, rails and bottom rail, a 4" kick, 3/4" box
// and 1/2" front overlay (the worked example of the drawer cases). Plain C++.
#include <string>

#include "main/stackeddrawer/core/sdrules.h"

namespace sdcabdata {

// The boxes as the standards path and the user leave them: number texts with
// their leading blank, BDH empty.
inline vlwin::StackedDrawerBoxTexts TopDrawerBoxes()
{
    vlwin::StackedDrawerBoxTexts b;
    b.CABID = "SD1";
    b.CABLGTH = " 18";
    b.CABHGT = " 34.5";
    b.CABDPTH = " 24";
    b.DOHGT = " 6";
    b.NUMOPENS = " 3";
    b.BDH = "";
    b.SWIDTH = " 1.5";
    b.APRONHGT = " 1.5";
    b.CSWIDTH = " 1.5";
    b.BRHGT = " 1.5";
    b.KICKHGT = " 4";
    b.BMATTHCK = " .75";
    b.DOOROVLY = " .5";
    return b;
}

// The program-wide values: the three boxes' stored values and the shop's
// standards. Fits every stacked-drawer input.
template <class Input>
void SetShopStandards(Input& in)
{
    in.ApronHeight = 1.5f;
    in.DrawerOpeningHeight = 6;
    in.BoxMaterialThickness = 0.75f;
    in.CounterTopThickness = 0.75f;
    in.FaceMaterialThickness = 0.75f;
    in.BackThickness = 0.25f;
    in.BackOverlayEnds = 0.5f;
    in.DrawerBoxDepth = 21;
    in.DrawerMaterialThickness = 0.5f;
    in.DrawerSideClearance = 1;
    in.DrawerHeightClearance = 0.5f;
    in.DrawerFrontOverlayTop = 0.375f;
    in.DrawerFrontOverlayBottom = 0.375f;
    in.NailerHeight = 3.5f;
    in.KickDepth = 3;
    in.CornerStileWidth = 3;
    in.FloorThickness = 0.75f;
    in.DoorOverlayTop = 0.375f;
    in.DoorOverlayBottom = 0.375f;
}

// "SD1" as a routine reads it, started from the standards.
template <class Input>
Input TopDrawerCabinet()
{
    Input in;
    in.boxes = TopDrawerBoxes();
    in.DataSource = orbeny::DataSource::Standards;
    SetShopStandards(in);
    return in;
}

// No top drawer: DOHGT left with 0.
template <class Input>
void NoTopDrawer(Input& in)
{
    in.boxes.DOHGT = " 0";
    in.DrawerOpeningHeight = 0;
}

} // namespace sdcabdata
