#pragma once
// Shared steps of the stacked-drawer screen tests: a cabinet started on the
// selection screen and typed in as a user would, and what the shop's
// standards (basecabinettestutil.h) make of cabinet "SD1": 18" long, a 5 1/2"
// top drawer, three remaining drawers of which the last is a 10" bottom
// drawer. Its list and its saved record are worked out by hand.
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "basecabinetdata.h"
#include "basecabinettestutil.h"
#include "main/frame/inputscreen.h"

namespace sdtest {

using namespace basecabtest;

// On the selection screen: BASE, STANDARD or CUSTOM, STACKED DRAWER and
// ACCEPT. SDSCRN as it comes up, with the focus in its CABID box.
inline QWidget* AcceptStackedDrawer(bool standards)
{
    return vlwinsteps::AcceptCabinet("BASE", standards ? "STANDARD" : "CUSTOM", "SDCAB");
}

// On the standards path, from CABID: the ID, the length, the count and the
// bottom drawer, each ended with Enter. False when the focus goes astray.
inline bool EnterSD1(QWidget* screen)
{
    return TypeAndEnter(screen, "SD1") == "CABLGTH" && TypeAndEnter(screen, "18") == "NUMOPENS" &&
           TypeAndEnter(screen, "3") == "BDH" && TypeAndEnter(screen, "10") == "PRDCLIST";
}

// The texts of the fourteen boxes, top to bottom, as "NAME=text".
inline QStringList BoxTexts(QWidget* screen)
{
    QStringList out;
    for (const char* name : {"CABID", "CABLGTH", "CABHGT", "CABDPTH", "DOHGT", "NUMOPENS", "BDH", "SWIDTH",
                             "APRONHGT", "CSWIDTH", "BRHGT", "KICKHGT", "BMATTHCK", "DOOROVLY"})
        out << QString::fromLatin1(name) + "=" + Child<QLineEdit>(screen, name)->text();
    return out;
}

// SD1's boxes once typed in, and as a load of its file fills them.
inline QStringList SD1Boxes()
{
    return {"CABID=SD1",       "CABLGTH= 18",    "CABHGT= 34.5",   "CABDPTH= 24",    "DOHGT= 5.5",
            "NUMOPENS= 3",     "BDH= 10",        "SWIDTH= 1.5",    "APRONHGT= 1.5",  "CSWIDTH= 1.5",
            "BRHGT= 1.5",      "KICKHGT= 4",     "BMATTHCK= .75",  "DOOROVLY= .5"};
}

// SD1's cut list. Box 34.5 - (4 + 1.5) = 29, stack 29 - 1.5 = 27.5; top and
// bottom drawer: the two remaining drawers (27.5 - (10 + (1.5 x 3 + (1.5 +
// 5.5)))) / 2 - 1 = 2 high, the bottom drawer 10 - 1 = 9; ends 24 - 3/4 by
// 34.5 - 1.5 = 33; kick board (1.5 - 3/4) + 4; back 33 - 4 3/4 by 16.5 + 1;
// frame 18 - 3 = 15; drawer ends 15 - (1 + 1) = 13, bottoms 13 7/16 by
// 21 - (1 - 7/16); fronts 5.5, 2 + 1 and 9 + 1, each with 3/4 of overlay, by
// 15 + 1; runner supports 24 - 3/4 - 3/4 - 1/4.
inline QStringList SD1List()
{
    using basecabdata::Row;
    return Lines({
        Row("2     ", " 23 1/4 ", " 33", "Ends"),
        Row("8     ", " 3 1/2 ", " 22 1/4 ", "Runner Supports"),
        Row("1     ", " 4 3/4 ", " 18", "Kick"),
        Row("1     ", " 4 3/4 ", " 16 1/2 ", "Bottom Brace"),
        Row("1     ", " 3 1/2 ", " 16 1/2 ", "Nailer"),
        Row("3     ", " 3 1/2 ", " 16 1/2 ", "Back Braces"),
        Row("1     ", " 28 1/4 ", " 17 1/2 ", "Back"),
        "",
        Row("2     ", " 1 1/2 ", " 29", "Stile"),
        Row("1     ", " 1 1/2 ", " 15", "Apron"),
        Row("1     ", " 1 1/2 ", " 15", "Bottom Rail"),
        Row("3     ", " 1 1/2 ", " 15", "Rail(s)"),
        "",
        Row("2     ", " 4 1/2 ", " 21", "Drawer Sides"),
        Row("2     ", " 4 1/2 ", " 13", "Drawer Ends"),
        Row("4     ", " 2", " 21", "Drawer Sides"),
        Row("4     ", " 2", " 13", "Drawer Ends"),
        Row("2     ", " 9", " 21", "Drawer Sides"),
        Row("2     ", " 9", " 13", "Drawer Ends"),
        Row("4     ", " 13 7/16 ", " 20 7/16 ", "Drawer Bottom(s)"),
        "",
        Row("1     ", " 6 1/4 ", " 16", "Drawer Front"),
        Row("2     ", " 3 3/4 ", " 16", "Drawer Front(s)"),
        Row("1     ", " 10 3/4 ", " 16", "Drawer Front"),
        "",
        Row("2     ", "3", " 22 1/4 ", "Top Supports"),
    });
}

// SD1 saved on the current job: the standards record as the template, the
// screen's members over it.
inline RecordBytes SavedSD1()
{
    RecordBytes r = StandardsRecord();
    r.t(40, 50, "SD1")  // 3 CabinetId
        .raw(90, "B")   // 4 CabinetOrientation
        .t(91, 2, "SD") // 5 CabinetType
        .raw(93, "S")   // 6 DataSource
        .f(107, 18)     // 11 CabinetLength
        .f(111, 3)      // 12 OpeningCount
        .f(163, 1.5f)   // 25 OverheadBottomRailHeight := BRHGT
        .f(191, 0)      // 32 NailerThickness: 0, not the standards' 3/4
        .f(255, 0)      // 48 DovetailDepth: 0, not the standards' 3/8
        .f(275, 10)     // 53 BottomDrawerHeight
        .f(279, 3)      // 54 RemainingDrawerCount
        .f(283, 2)      // 55 RemainingDrawerBoxHeight
        .f(292, 16)     // 58 DoorWidth: 15 + 2 x 1/2
        .f(300, 6.25f)  // 60 DrawerFrontHeight: 5.5 + 3/8 + 3/8
        .f(304, 3.75f)  // 61 RemainingDrawerFrontHeight: 2 + 1 + 3/4
        .f(308, 10.75f); // 62 BottomDrawerFrontHeight: 9 + 1 + 3/4
    return r;
}

} // namespace sdtest
