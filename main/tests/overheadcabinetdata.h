#pragma once
// The hand-worked overhead cabinet shared by the overhead cut-list, print, save
// and elevation tests: a shop's overhead standards and a 30" wall cabinet, 30"
// high, 12" deep, two openings, started from the standards. Plain C++.
#include <string>

#include "main/frame/core/standards.h"
#include "main/overhead/core/overheadrules.h"

namespace ovhdcabdata {

// The overhead standards as the program holds them after ACCEPT: the values
// the boxes keep (3/4" box, rails 1 1/2" and 2") and those without a box.
inline vlwin::ConstructionStandards OverheadStandards()
{
    vlwin::ConstructionStandards s;
    s.BoxMaterialThickness = 0.75f;
    s.TopRailHeight = 1.5f;
    s.OverheadBottomRailHeight = 2;
    s.OverheadFaceMaterialThickness = 0.75f;
    s.BackThickness = 0.25f;
    s.BackOverlayEnds = 0.5f;
    s.DoorOverlayTop = 0.375f;
    s.DoorOverlayBottom = 0.25f;
    s.UpperNailerHeight = 3;
    s.LowerNailerHeight = 2.5f;
    s.OverheadCornerStileWidth = 3;
    return s;
}

// Cabinet "W1" as the screen holds it once the user typed the ID, the length
// and the openings on the standards path (number texts with their blank).
inline vlwin::OverheadInput StandardCabinet(const std::string& type = "S")
{
    vlwin::OverheadInput in;
    in.CabinetOrientation = orbeny::Orientation::Overhead;
    in.CabinetType = orbeny::ParseCabinetType(type);
    in.DataSource = orbeny::DataSource::Standards;
    in.JobName = "SMITH KITCHEN";
    in.DateText = "12/17/2026";
    vlwin::OverheadBoxTexts& b = in.boxes;
    b.CABID = "W1";
    b.CABLGTH = " 30";
    b.CABHGT = " 30";
    b.CABDPTH = " 12";
    b.NUMOPENS = " 2";
    b.SWIDTH = " 1.5";
    b.CSWIDTH = " 2";
    b.TRHGT = " 1.5";
    b.BRHGT = " 2";
    b.BMATTHCK = " .75";
    b.DOOROVLY = " .5";
    return in;
}

} // namespace ovhdcabdata
