#pragma once
// Shared steps of the base-screen tests: a frame, its base screen set up for
// a data source and a cabinet type as the selection screen leaves it, and
// finding controls by objectName.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

#include "main/base/basescreen.h"
#include "main/frame/frame.h"
#include "common/platform/focus.h"
#include "common/widgets/widgets.h"
#include "common/platform/windows.h"
#include "frametestutil.h"
#include "inputscreentestutil.h"

namespace basescreentest {

using frametest::FocusName;

template <class T = QWidget>
T* Child(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

// What ACCEPT leaves on the base screen for the type (placement boxes and the
// corner depth), then the screen shown and activated with the focus on CABID.
inline vlwin::BaseScreen* OpenScreen(vlwin::Frame& frame, const char* source, const std::string& type)
{
    vlwin::ProgramState& s = frame.state();
    s.CabinetOrientation = orbeny::Orientation::Base;
    s.DataSource = orbeny::ParseDataSource(source);
    s.CabinetType = orbeny::ParseCabinetType(type);
    vlwin::BaseScreen* screen = screentest::BaseScreenOf(frame);
    const bool cornerDepth = type == "BE" || type == "CBE";
    Child(screen, "CCDPTH")->setHidden(!cornerDepth);
    Child(screen, "CCDPTH")->setEnabled(cornerDepth);
    Child(screen, "CORNLABEL")->setHidden(!cornerDepth);
    if (type == "C" || cornerDepth) {
        Child<QCheckBox>(screen, "LEFTCHECK")->setChecked(true);
        Child<QCheckBox>(screen, "RIGHTCHECK")->setChecked(false);
    }
    vlwin::Frame::showAndFocus(screen);
    screen->onActivate();
    if (!QTest::qWaitForWindowActive(screen)) qWarning("base screen not active");
    orbeny::GiveFocus(Child(screen, "CABID"));
    return screen;
}

}  // namespace basescreentest
