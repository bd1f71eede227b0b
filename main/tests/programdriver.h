#pragma once
// vlwin325 run in the test as main() runs it and driven as a user drives it:
// windows found among the top-level windows by objectName, buttons clicked,
// keys typed; nothing reaches into the windows' classes.
#include <QApplication>
#include <QTest>

#include <memory>

#include "basecabinettestutil.h"
#include "main/frame/frame.h"
#include "common/platform/application.h"

namespace programdriver {

using namespace basecabtest;

// The top-level window of that objectName, or nullptr.
inline QWidget* TopWindow(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

// Waits until the window is shown (the splash takes two seconds); nullptr when it is not.
inline QWidget* WaitShown(const char* name)
{
    const auto shown = [name] {
        QWidget* w = TopWindow(name);
        return w && !w->isHidden();
    };
    if (QTest::qWaitFor(shown, 10000)) return TopWindow(name);
    qWarning("window %s not shown", name);
    return nullptr;
}

class Vlwin325 {
public:
    // The program as main() starts it, in a program folder holding the shop's
    // base standards, up to its selection screen.
    QWidget* start()
    {
        orbeny::InitApplication(*static_cast<QApplication*>(QCoreApplication::instance()), "vlwin325");
        ClearProgramDir();
        WriteStandards();
        frame_ = std::make_unique<vlwin::Frame>();
        frame_->start();
        return WaitShown("SELSCRN");
    }
    void stop()
    {
        frame_.reset();
        QCoreApplication::processEvents();
    }

    // BASE, STANDARD, a standard cabinet and ACCEPT on the selection screen;
    // cabinet `id`, 36" long with two openings typed in with Enter, and
    // Produce Cutlist: the cut-list window, or nullptr.
    QWidget* cutListOfStandardBase(const QString& id)
    {
        QWidget* selection = WaitShown("SELSCRN");
        if (!selection) return nullptr;
        for (const char* button : {"BASE", "STANDARD", "SCAB", "ACCEPT"}) Click(selection, button);
        QWidget* base = WaitShown("BASESCRN");
        if (!base || !MakeActive(base)) return nullptr;
        for (const QString& text : {id, QStringLiteral("36"), QStringLiteral("2")}) {
            QWidget* box = QApplication::focusWidget();
            if (!box) return nullptr;
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        }
        Click(base, "PRDCLIST");
        return WaitShown("CUTLIST");
    }

    // The same cabinet's cut list, RETURN and View Elevation: the elevation
    // window, or nullptr.
    QWidget* elevationOfStandardBase(const QString& id)
    {
        QWidget* cutList = cutListOfStandardBase(id);
        if (!cutList) return nullptr;
        Click(cutList, "RETURN");
        QWidget* base = WaitShown("BASESCRN");
        if (!base) return nullptr;
        Click(base, "VIEWELEV");
        return WaitShown("BASEELVN");
    }

private:
    std::unique_ptr<vlwin::Frame> frame_;
};

}  // namespace programdriver
