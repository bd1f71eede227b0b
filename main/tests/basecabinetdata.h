#pragma once
// The hand-worked base cabinet shared by the cut-list, print and save tests:
// a shop's standards and a 36" standard cabinet, 24" deep, two openings, a
// 5 1/2" drawer, 3/4" box, 1/2" door overlay, with its full cut list worked
// out by hand. Plain C++: the window tests use it as well.
#include <string>
#include <vector>

#include "main/base/core/basecutlist.h"

namespace basecabdata {

// The boxes as the screen leaves them after each box (a number text with its
// leading blank); no corner depth.
inline vlwin::BaseBoxTexts StandardBoxes()
{
    vlwin::BaseBoxTexts b;
    b.CABID = "B1";
    b.CABLGTH = " 36";
    b.CABHGT = " 34.5";
    b.CABDPTH = " 24";
    b.NUMOPENS = " 2";
    b.SWIDTH = " 1.5";
    b.CSWIDTH = " 1.5";
    b.APRONHGT = " 1.5";
    b.BRHGT = " 1.5";
    b.KICKHGT = " 4";
    b.DOHGT = " 5.5";
    b.BMATTHCK = " .75";
    b.DOOROVLY = " .5";
    b.CCDPTH = "";
    return b;
}

// The program-wide values of the same cabinet: the boxes' stored values and
// the shop's standards. Fits the cut-list and the save input alike.
template <class Input>
void SetShopStandards(Input& in)
{
    in.ApronHeight = 1.5f;
    in.DrawerOpeningHeight = 5.5f;
    in.BoxMaterialThickness = 0.75f;
    in.CounterTopThickness = 1.5f;
    in.FloorThickness = 0.75f;
    in.FaceMaterialThickness = 0.75f;
    in.BackThickness = 0.25f;
    in.BackOverlayEnds = 0.5f;
    in.CornerStileWidth = 3;
    in.KickDepth = 3;
    in.NailerHeight = 3.5f;
    in.DoorOverlayTop = 0.375f;
    in.DoorOverlayBottom = 0.375f;
    in.DrawerFrontOverlayTop = 0.375f;
    in.DrawerFrontOverlayBottom = 0.375f;
    in.DrawerBoxDepth = 21;
    in.DrawerMaterialThickness = 0.5f;
    in.DrawerSideClearance = 1;
    in.DrawerHeightClearance = 1;
}

// The standard cabinet as the cut list reads it, started from the standards.
inline vlwin::BaseCutListInput StandardCutListInput()
{
    vlwin::BaseCutListInput in;
    in.CabinetType = orbeny::CabinetType::Standard;
    in.DataSource = orbeny::DataSource::Standards;
    in.JobName = "SMITH KITCHEN       ";
    in.boxes = StandardBoxes();
    SetShopStandards(in);
    return in;
}

// One list line as written by hand: the quantity cell in full ("2     ",
// "12     "), each size cell padded to 11 columns, the narrow separator.
inline std::string Row(const std::string& quantity, const std::string& first,
                       const std::string& second, const std::string& name)
{
    auto cell = [](std::string text) {
        if (text.size() < 11) text.append(11 - text.size(), ' ');
        return text;
    };
    return std::string(9, ' ') + quantity + cell(first) + "   X   " + cell(second) + "   " + name;
}

// Its full list, line by line.
inline const std::vector<std::string>& StandardFullList()
{
    static const std::vector<std::string> lines = {
        "         2      23 1/4       X    33           Ends",
        "         4      22 1/4       X    7            Short Partition(s)",
        "         1      23           X    34 1/2       Floor",
        "         1      4 3/4        X    36           Kick",
        "         1      4 3/4        X    34 1/2       Bottom Brace",
        "         1      3 1/2        X    34 1/2       Nailer",
        "         1      28 1/4       X    35 1/2       Back",
        "",
        "         2      1 1/2        X    29           Stiles",
        "         1      1 1/2        X    26           Center Stile(s)",
        "         1      1 1/2        X    33           Apron",
        "         1      1 1/2        X    33           Bottom Rail",
        "         2      1 1/2        X    15 3/4       Rail(s)",
        "",
        "         4      4 1/2        X    21           Drawer Sides",
        "         4      4 1/2        X    13 3/4       Drawer Ends",
        "         2      14 3/16      X    20 7/16      Drawer Bottom(s)",
        "",
        "         2      16 3/4       X    19 3/4       Door(s)",
        "         2      6 1/4        X    16 3/4       Drawer Front(s)",
        "",
        "         2      3            X    22 1/4       Top Supports",
    };
    return lines;
}

} // namespace basecabdata
