#pragma once
// A cabinet with the ID a test gives, typed in on the standards path of
// BASESCRN, SDSCRN or OVHDSCRN, and the windows it leads to: what the tests of
// long cabinet IDs need of every cabinet type.
#include <QString>
#include <QTest>

#include "overheadscreentestutil.h"
#include "sdscreentestutil.h"

namespace cabinetwithid {

using namespace basecabtest;

// The screen (by its objectName) started from SELSCRN and cabinet `id` typed
// in with Enter: a standard base cabinet 36" long with two openings, SD1's
// sizes, a standard overhead cabinet 30" long with two openings. The screen,
// or nullptr (and a warning) when the focus went astray.
inline QWidget* TypedIn(const QString& screenName, const QString& id)
{
    QWidget* screen = nullptr;
    bool entered = false;
    if (screenName == QLatin1String("BASESCRN")) {
        screen = vlwinsteps::AcceptCabinet("BASE", "STANDARD", "SCAB");
        entered = screen && EnterBaseCabinet(screen, "S", id, "36", "2");
    } else if (screenName == QLatin1String("SDSCRN")) {
        screen = sdtest::AcceptStackedDrawer(true);
        entered = screen && TypeAndEnter(screen, id) == "CABLGTH" && TypeAndEnter(screen, "18") == "NUMOPENS" &&
                  TypeAndEnter(screen, "3") == "BDH" && TypeAndEnter(screen, "10") == "PRDCLIST";
    } else {
        ovhdtest::WriteOverheadStandards();
        screen = ovhdtest::AcceptOverhead("STANDARD", "S");
        entered = screen && ovhdtest::EnterCabinet(screen, "S", id, "30", "2");
    }
    if (!entered) {
        qWarning("cabinet %s could not be typed in on %s", qPrintable(id), qPrintable(screenName));
        return nullptr;
    }
    return screen;
}

// On the screen: Produce Cutlist, RETURN and View Elevation. BASEELVN as it
// comes up, or nullptr.
inline QWidget* ElevationOf(QWidget* screen)
{
    QWidget* cutList = CutListOf(screen);
    if (!cutList) return nullptr;
    Click(cutList, "RETURN");
    if (!MakeActive(screen)) return nullptr;
    Click(screen, "VIEWELEV");
    return WaitShown("BASEELVN");
}

}  // namespace cabinetwithid
