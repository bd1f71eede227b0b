#pragma once
// Shared steps of the base-cabinet cut-list, print and save tests: the shop's
// base standards file (bytes by hand) and what a save of cabinet "B1" on it
// writes, a cabinet started on the selection screen and typed in as a user
// would, and what the cut-list window shows.
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

#include "frametestutil.h"
#include "inputscreentestutil.h"
#include "vlwinsteps.h"

namespace basecabtest {

using namespace frametest;
using vlwinsteps::TypeButton;

// The standards of the hand-worked cut lists: a 34 1/2" cabinet, 24" deep,
// 1 1/2" stiles and rails, 5 1/2" drawer, 3/4" box, 1/2" door overlay.
// Offsets are those of the record's layout table.
inline RecordBytes StandardsRecord()
{
    RecordBytes r;
    r.t(20, 20, "SMITH KITCHEN")
        .f(94, 24.0f)     // 7 CabinetDepth
        .f(115, 34.5f)    // 13 CabinetHeight
        .f(119, 1.5f)     // 14 StileWidth
        .f(123, 1.5f)     // 15 CenterStileWidth
        .f(127, 1.5f)     // 16 ApronHeight
        .f(131, 4.0f)     // 17 KickHeight
        .f(135, 3.0f)     // 18 KickDepth
        .f(139, 5.5f)     // 19 DrawerOpeningHeight
        .f(143, 0.5f)     // 20 DrawerMaterialThickness
        .f(147, 0.75f)    // 21 BoxMaterialThickness
        .f(151, 0.5f)     // 22 DoorOverlaySides
        .f(159, 3.5f)     // 24 NailerHeight
        .f(167, 1.5f)     // 26 CounterTopThickness
        .f(171, 1.0f)     // 27 DrawerSideClearance
        .f(175, 1.0f)     // 28 DrawerHeightClearance
        .f(179, 0.375f)   // 29 DrawerFrontOverlayTop
        .f(183, 21.0f)    // 30 DrawerBoxDepth
        .f(187, 0.75f)    // 31 FaceMaterialThickness
        .f(191, 0.75f)    // 32 NailerThickness
        .f(195, 3.0f)     // 33 CornerStileWidth
        .f(255, 0.375f)   // 48 DovetailDepth
        .f(259, 1.5f)     // 49 BottomRailHeight
        .f(263, 0.375f)   // 50 DrawerFrontOverlayBottom
        .f(267, 0.375f)   // 51 DoorOverlayTop
        .f(271, 0.375f)   // 52 DoorOverlayBottom
        .f(288, 0.75f)    // 57 FloorThickness
        .f(320, 0.25f)    // 65 BackThickness
        .f(324, 0.5f)     // 66 BackOverlayEnds
        .f(328, 0.25f)    // 67 OverheadBackThickness
        .f(332, 0.5f);    // 68 OverheadBackOverlayEnds
    return r;
}

inline void WriteStandards() { WriteBytes(ProgramDir() / "BSSTNDRD.DAT", StandardsRecord().bytes); }

// What a save with the current job name writes for cabinet "B1" typed in on
// the standards path (EnterTypedCabinet): the standards record with the
// screen's members over it.
inline std::string SavedOnCurrentJob(const QString& type)
{
    RecordBytes r = StandardsRecord();
    r.t(40, 50, "B1")          // 3 CabinetId
        .raw(90, "B")          // 4 CabinetOrientation
        .raw(93, "S")          // 6 DataSource
        .f(155, 0)             // 23 TopRailHeight
        .f(163, 1.5f)          // 25 OverheadBottomRailHeight := BRHGT
        .f(191, 0)             // 32 NailerThickness: 0, not the standards' 3/4
        .f(211, 0.375f)        // 37 OverheadDoorOverlayBottom := DoorOverlayBottom
        .f(215, 0.375f)        // 38 OverheadDoorOverlayTop := DoorOverlayTop
        .f(223, 24)            // 40 OverheadCabinetDepth := CABDPTH
        .f(227, 34.5f)         // 41 OverheadCabinetHeight := CABHGT
        .f(231, 1.5f)          // 42 OverheadStileWidth := SWIDTH
        .f(235, 1.5f)          // 43 OverheadCenterStileWidth := CSWIDTH
        .f(243, 0.75f)         // 45 OverheadBoxMaterialThickness
        .f(247, 0.5f)          // 46 OverheadDoorOverlaySides := DOOROVLY
        .f(255, 0)             // 48 DovetailDepth: 0, not the standards' 3/8
        .f(296, 19.75f)        // 59 DoorHeight: 34.5 - 5.5 = 29; 29 - 10 = 19; + 3/4
        .f(300, 6.25f);        // 60 DrawerFrontHeight: 5.5 + 3/8 + 3/8
    if (type == "OC") {
        r.t(91, 2, "OC")
            .f(98, 23.25f)     // 8 OcLeftEndWidth: 24 - 3/4
            .f(102, 22.5f)     // 9 OcRightEndWidth: 24 - 3/4 - 3/4
            .raw(106, "L")     // 10 DrawerPosition
            .f(111, 24)        // 12 OpeningCount := NUMOPENS (the right depth)
            .f(312, 22)        // 63 OcLeftDoorWidth: 1 + (24 - 3)
            .f(316, 22);       // 64 OcRightDoorWidth
        return r.bytes;        // 11 CabinetLength and 58 DoorWidth as before (0)
    }
    if (type == "S" || type == "SS" || type == "SC") {
        // (36 - 3 - 1.5) / 2 = 15.75; + 1
        r.t(91, 2, type.toStdString()).f(107, 36).f(111, 2).f(292, 16.75f);
    } else if (type == "C") {
        // 36 - 1.5 = 34.5; (34.5 - 3 - 1.5) / 2 = 15; + 1
        r.t(91, 2, "C").f(107, 36).f(111, 2).f(292, 16).raw(287, "L");
    } else if (type == "BE") {
        // 35.5 - (1.5 + 24 + 3) = 7; + 1
        r.t(91, 2, "BE").f(107, 36).f(111, 1).f(292, 8).raw(287, "L").f(199, 24).f(251, 24);
    } else if (type == "CBE") {
        // (47.5 - (1.5 + 24 + 6)) / 2 = 8; + 1
        r.t(91, 2, "CB").f(107, 48).f(111, 2).f(292, 9).raw(287, "L").f(199, 24).f(251, 24);
    }
    return r.bytes;
}

// Types text into the box that has the focus in an input screen and presses
// Enter; returns the name of the control that has the focus afterwards.
inline QString TypeAndEnter(QWidget* screen, const QString& text)
{
    QWidget* box = screen->focusWidget();
    if (!box) qFatal("no focus on %s", qPrintable(screen->objectName()));
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QWidget* now = screen->focusWidget();
    return now ? now->objectName() : QStringLiteral("<none>");
}

// The standards path's Enter walk of the type on BASESCRN: ID, length (or
// drawer side), openings, corner depth. False when the focus does not go
// where it should.
inline bool EnterBaseCabinet(QWidget* screen, const QString& type, const QString& id, const QString& length,
                             const QString& openings, const QString& cornerDepth = QString())
{
    if (TypeAndEnter(screen, id) != "CABLGTH") return false;
    if (type == "OC") return TypeAndEnter(screen, length) == "PRDCLIST";
    if (TypeAndEnter(screen, length) != "NUMOPENS") return false;
    const QString afterOpenings = TypeAndEnter(screen, openings);
    if (type == "BE" || type == "CBE")
        return afterOpenings == "CCDPTH" && TypeAndEnter(screen, cornerDepth) == "LEFTCHECK";
    if (type == "C") return afterOpenings == "LEFTCHECK";
    return afterOpenings == "PRDCLIST";
}

// Cabinet "B1" of each type typed in on the standards path, as the print and
// save tests know it: "CBE" 48" with two openings and a corner depth of 24,
// "BE" 36" with one opening and 24, "OC" with the drawer on the left and the
// standards' depths, every other type 36" with two openings.
inline bool EnterTypedCabinet(QWidget* screen, const QString& type)
{
    if (type == "CBE") return EnterBaseCabinet(screen, type, "B1", "48", "2", "24");
    if (type == "BE") return EnterBaseCabinet(screen, type, "B1", "36", "1", "24");
    if (type == "OC") return EnterBaseCabinet(screen, type, "B1", "l", "");
    return EnterBaseCabinet(screen, type, "B1", "36", "2");
}

// On the selection screen: BASE, STANDARD, the type and ACCEPT, then cabinet
// "B1" of the type typed in (EnterTypedCabinet). BASESCRN, or nullptr (and a
// warning) when it did not come or the focus went astray.
inline QWidget* TypedStandardCabinet(const QString& type)
{
    QWidget* screen = vlwinsteps::AcceptCabinet("BASE", "STANDARD", TypeButton(type));
    if (!screen) return nullptr;
    if (!EnterTypedCabinet(screen, type)) {
        qWarning("Enter walk went astray");
        return nullptr;
    }
    return screen;
}

// One row per base type, in the column "type".
inline void AddTypeRows()
{
    QTest::addColumn<QString>("type");
    for (const char* t : {"S", "SS", "SC", "C", "BE", "CBE", "OC"}) QTest::newRow(t) << t;
}

inline QStringList Lines(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& l : lines) out << QString::fromStdString(l);
    return out;
}

// The lines the cut-list window lists.
inline QStringList ListOf(QWidget* cutList) { return Items(cutList, "CUTLIST2"); }

// Produce Cutlist on an input screen: the cut-list window that comes up, or
// nullptr (and a warning).
inline QWidget* CutListOf(QWidget* screen)
{
    Click(screen, "PRDCLIST");
    return WaitShown("CUTLIST");
}

// The job name the cut list of the screen's cabinet shows (Produce Cutlist,
// then RETURN to the screen, which the user works in again).
inline QString JobNameOnCutList(QWidget* screen)
{
    QWidget* cutList = CutListOf(screen);
    if (!cutList) return QStringLiteral("<no cut list>");
    const QString job = Caption(cutList, "JOBNAME");
    Click(cutList, "RETURN");
    if (!MakeActive(screen)) qWarning("%s not active", qPrintable(screen->objectName()));
    return job;
}

// The texts of the boxes that are shown, by name.
inline QStringList ShownBoxes(QWidget* screen)
{
    QStringList out;
    for (const char* name : {"CABID", "CABLGTH", "CABHGT", "CABDPTH", "NUMOPENS", "SWIDTH", "CSWIDTH",
                             "APRONHGT", "BRHGT", "KICKHGT", "DOHGT", "BMATTHCK", "DOOROVLY", "CCDPTH"}) {
        auto* b = Child<QLineEdit>(screen, name);
        if (!b->isHidden()) out << QString::fromLatin1(name) + "=" + b->text();
    }
    return out;
}

} // namespace basecabtest
