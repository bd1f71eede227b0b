#pragma once
// Shared steps of the overhead-screen tests: the shop's overhead standards
// file (bytes by hand), an overhead cabinet started on the selection screen,
// the boxes and the cut-list window as the user sees them.
//
//   QVERIFY(startProgram());                     // programdriver::ProgramTest
//   WriteOverheadStandards();
//   QWidget* screen = AcceptOverhead("STANDARD", "S");
//   QVERIFY(EnterCabinet(screen, "S", "W1", "30", "2"));
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include "basecabinetdata.h"
#include "basecabinettestutil.h"
#include "main/overhead/overheadscreen.h"
#include "common/testsupport/scriptedfiledialogs.h"

namespace ovhdtest {

using namespace basecabtest;
using basecabdata::Row;

// "OHSTNDRD.DAT": a 30" high, 12" deep wall cabinet, 1 1/2" stiles, 2" center
// stiles, rails 1 1/2" (top) and 2" (bottom), a 3/4" box with a 1/4" back
// overlapping 1/2" at the ends, 1/2" door overlay at the sides, 1/4" at the
// bottom and 3/8" at the top, nailers 3" and 2 1/2", corner stile 3".
inline RecordBytes OverheadStandardsRecord()
{
    RecordBytes r;
    r.f(155, 1.5f)      // 23 TopRailHeight
        .f(163, 2.0f)   // 25 OverheadBottomRailHeight
        .f(203, 3.0f)   // 35 UpperNailerHeight
        .f(207, 2.5f)   // 36 LowerNailerHeight
        .f(211, 0.25f)  // 37 OverheadDoorOverlayBottom
        .f(215, 0.375f) // 38 OverheadDoorOverlayTop
        .f(219, 0.75f)  // 39 OverheadFaceMaterialThickness
        .f(223, 12.0f)  // 40 OverheadCabinetDepth
        .f(227, 30.0f)  // 41 OverheadCabinetHeight
        .f(231, 1.5f)   // 42 OverheadStileWidth
        .f(235, 2.0f)   // 43 OverheadCenterStileWidth
        .f(239, 3.0f)   // 44 OverheadCornerStileWidth
        .f(243, 0.75f)  // 45 OverheadBoxMaterialThickness
        .f(247, 0.5f)   // 46 OverheadDoorOverlaySides
        .f(328, 0.25f)  // 67 OverheadBackThickness
        .f(332, 0.5f);  // 68 OverheadBackOverlayEnds
    return r;
}

// The overhead standards in the program folder, before ACCEPT reads them
// (the base standards, the save's template with job "SMITH KITCHEN", are
// there from the program's start).
inline void WriteOverheadStandards() { WriteBytes(ProgramDir() / "OHSTNDRD.DAT", OverheadStandardsRecord().bytes); }

// On the selection screen: OVERHEAD, the data source ("STANDARD" or
// "CUSTOM"), the type and ACCEPT. OVHDSCRN as it comes up, with the focus in
// its CABID box.
inline QWidget* AcceptOverhead(const char* source, const QString& type)
{
    return vlwinsteps::AcceptCabinet("OVERHEAD", source, TypeButton(type));
}

// The standards path's Enter walk: ID, length, openings and, for a blind
// end, the corner depth. False when the focus goes astray.
inline bool EnterCabinet(QWidget* screen, const QString& type, const QString& id, const QString& length,
                         const QString& openings, const QString& cornerDepth = QString())
{
    if (TypeAndEnter(screen, id) != "CABLGTH" || TypeAndEnter(screen, length) != "NUMOPENS") return false;
    const QString next = TypeAndEnter(screen, openings);
    if (type == "BE") return next == "CCDPTH" && TypeAndEnter(screen, cornerDepth) == "LEFTCHECK";
    return next == (type == "C" ? "LEFTCHECK" : "PRDCLIST");
}

// The texts of the boxes by name: every box, or those shown.
inline QStringList BoxTexts(QWidget* screen, bool shownOnly = false)
{
    QStringList out;
    for (const char* name : {"CABID", "CABLGTH", "CABHGT", "CABDPTH", "NUMOPENS", "SWIDTH", "CSWIDTH", "TRHGT",
                             "BRHGT", "BMATTHCK", "DOOROVLY", "CCDPTH"}) {
        auto* box = Child<QLineEdit>(screen, name);
        if (!shownOnly || !box->isHidden()) out << QString::fromLatin1(name) + "=" + box->text();
    }
    return out;
}

inline bool Ticked(QWidget* screen, const char* box) { return Child<QCheckBox>(screen, box)->isChecked(); }

// W1 on the standards path: 30" long, two openings, worked out by hand.
// Ends 12 - 3/4 deep; top, bottom and partitions 1/4 less for the back;
// inside 30 - 2 x 3/4; back 28 1/2 + 2 x 1/2; rails 30 - 2 x 1 1/2;
// openings (30 - 2 - 3) / 2 = 12 1/2, doors 12 1/2 + 2 x 1/2 wide and
// 30 - 3 1/2 + 1/4 + 3/8 = 27 1/8 high; stiles between the rails 26 1/2.
inline QStringList StandardW1List()
{
    return Lines({
        Row("2     ", " 11 1/4 ", " 30", "Ends"),
        Row("2     ", " 11", " 28 1/2 ", "Top and Bottom"),
        Row("1     ", " 3", " 28 1/2 ", "Upper Nailer"),
        Row("1     ", " 2 1/2 ", " 28 1/2 ", "Lower Nailer"),
        Row("1     ", " 30", " 29 1/2 ", "Back"),
        "",
        Row("2     ", " 1 1/2 ", " 30", "Stiles"),
        Row("1     ", " 2", " 26 1/2 ", "Center Stile(s)"),
        Row("1     ", " 1 1/2 ", " 27", "Top Rail"),
        Row("1     ", " 2", " 27", "Bottom Rail"),
        "",
        Row("2     ", " 13 1/2 ", " 27 1/8 ", "Door(s)"),
    });
}

// What a save on the current job writes over the base standards file (the
// template) for a standards cabinet of 30" height and 12" depth: the
// selection, the overhead standards and the cabinet's own values.
inline RecordBytes SavedOverhead(const std::string& id, const std::string& type, float length, float openings)
{
    RecordBytes r = StandardsRecord();
    r.t(40, 50, id)        // 3 CabinetId
        .raw(90, "O")      // 4 CabinetOrientation
        .t(91, 2, type)    // 5 CabinetType
        .raw(93, "S")      // 6 DataSource
        .f(107, length)    // 11 CabinetLength
        .f(111, openings)  // 12 OpeningCount
        .f(155, 1.5f)      // 23 TopRailHeight := TRHGT
        .f(163, 2.0f)      // 25 OverheadBottomRailHeight := BRHGT
        .f(203, 3.0f)      // 35 UpperNailerHeight
        .f(207, 2.5f)      // 36 LowerNailerHeight
        .f(211, 0.25f)     // 37 OverheadDoorOverlayBottom
        .f(215, 0.375f)    // 38 OverheadDoorOverlayTop
        .f(219, 0.75f)     // 39 OverheadFaceMaterialThickness
        .f(223, 12.0f)     // 40 OverheadCabinetDepth := CABDPTH
        .f(227, 30.0f)     // 41 OverheadCabinetHeight := CABHGT
        .f(231, 1.5f)      // 42 OverheadStileWidth := SWIDTH
        .f(235, 2.0f)      // 43 OverheadCenterStileWidth := CSWIDTH
        .f(239, 3.0f)      // 44 OverheadCornerStileWidth
        .f(243, 0.75f)     // 45 OverheadBoxMaterialThickness
        .f(247, 0.5f)      // 46 OverheadDoorOverlaySides := DOOROVLY
        .f(296, 27.125f)   // 59 DoorHeight: 30 - (2 + 1.5) + 1/4 + 3/8
        .f(328, 0.25f)     // 67 OverheadBackThickness
        .f(332, 0.5f);     // 68 OverheadBackOverlayEnds
    return r;
}

} // namespace ovhdtest
