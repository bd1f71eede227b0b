#include "main/frame/frame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>

#include "main/base/elevationwindow.h"
#include "common/core/programfolder.h"
#include "main/frame/cutlistwindow.h"
#include "main/frame/jobnamedialog.h"
#include "main/frame/quitdialog.h"
#include "main/frame/selectionscreen.h"
#include "main/frame/splashscreen.h"
#include "main/frame/standardseditors.h"
#include "common/ui/focus.h"
#include "common/ui/helpviewer.h"
#include "common/ui/messages.h"
#include "common/ui/numericbox.h"
#include "common/ui/programstarter.h"
#include "common/ui/windows.h"

#include "main/base/basescreen.h"

namespace vlwin {

namespace {
// Some platforms (the offscreen one) keep no stacking order.
void RaiseWindow(QWidget* w)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
}
} // namespace

Frame::Frame() = default;

Frame::~Frame()
{
    // Top-level windows have no parent: the frame that loaded them ends them.
    QList<QWidget*> windows{splash_, selection_, base_, quit_, manual_, cutList_, jobName_, baseStds_, ovhdStds_};
    for (const auto& w : extraWindows_)
        windows.push_back(w);
    for (QWidget* w : windows)
        delete w;
}

void Frame::PrepareWindow(QWidget* w)
{
    orbeny::PrepareLoadedWindow(w);
}

template <class T>
T* Frame::load(QPointer<T>& slot)
{
    if (!slot) {
        T* w = new T(*this);
        PrepareWindow(w);
        slot = w;
    }
    return slot.data();
}

void Frame::start()
{
    splashScreen()->show();
}

SplashScreen* Frame::splashScreen() { return load(splash_); }
SelectionScreen* Frame::selectionScreen() { return load(selection_); }
QuitDialog* Frame::quitDialog() { return load(quit_); }
CutListWindow* Frame::cutListWindow() { return load(cutList_); }
JobNameDialog* Frame::jobNameDialog() { return load(jobName_); }
BaseStandardsEditor* Frame::baseStandards() { return load(baseStds_); }
OverheadStandardsEditor* Frame::overheadStandards() { return load(ovhdStds_); }

orbeny::HelpTextViewer* Frame::manualViewer()
{
    if (!manual_) {
        // vlwin325's manual: MANUAL.TXT with the viewer's own captions.
        auto* viewer = new orbeny::HelpTextViewer(orbeny::HelpViewerSettings{});
        PrepareWindow(viewer);
        manual_ = viewer;
    }
    return manual_.data();
}

BaseScreen* Frame::baseScreen()
{
    if (!base_) {
        auto* screen = new BaseScreen(*this);
        PrepareWindow(screen);
        base_ = screen;
    }
    return static_cast<BaseScreen*>(base_.data());
}

ElevationWindow* Frame::elevationWindow()
{
    const QString name = QStringLiteral("BASEELVN");
    // Closing clears WA_DeleteOnClose; the closed window is on its way out.
    QPointer<QWidget>& slot = extraWindows_[name];
    if (slot && !slot->testAttribute(Qt::WA_DeleteOnClose))
        slot.clear();
    return window<ElevationWindow>(name);
}

QWidget* Frame::stackedDrawerScreen() { return nullptr; }
QWidget* Frame::overheadScreen() { return nullptr; }

QWidget* Frame::screenFor(OwningScreenKind kind)
{
    switch (kind) {
    case OwningScreenKind::Base: baseScreen(); return base_.data();
    case OwningScreenKind::StackedDrawer: return stackedDrawerScreen();
    case OwningScreenKind::Overhead: return overheadScreen();
    }
    return nullptr;
}

QWidget* Frame::owningScreen() { return screenFor(state_.OwningScreen()); }

QWidget* Frame::loadedWindow(Window w) const
{
    switch (w) {
    case Window::Splash: return splash_.data();
    case Window::Selection: return selection_.data();
    case Window::Base: return base_.data();
    case Window::StackedDrawer: return nullptr;
    case Window::Overhead: return nullptr;
    case Window::Quit: return quit_.data();
    case Window::Manual: return manual_.data();
    case Window::CutList: return cutList_.data();
    case Window::JobName: return jobName_.data();
    case Window::BaseStandards: return baseStds_.data();
    case Window::OverheadStandards: return ovhdStds_.data();
    }
    return nullptr;
}

bool Frame::isLoaded(Window w) const { return loadedWindow(w) != nullptr; }

void Frame::unload(Window w)
{
    QWidget* window = loadedWindow(w);
    switch (w) {
    case Window::Splash: splash_.clear(); break;
    case Window::Selection: selection_.clear(); break;
    case Window::Base: base_.clear(); break;
    case Window::Quit: quit_.clear(); break;
    case Window::Manual: manual_.clear(); break;
    case Window::CutList: cutList_.clear(); break;
    case Window::JobName: jobName_.clear(); break;
    case Window::BaseStandards: baseStds_.clear(); break;
    case Window::OverheadStandards: ovhdStds_.clear(); break;
    default: break;
    }
    if (window) {
        window->hide();
        window->deleteLater();
    }
}

void Frame::showAndFocus(QWidget* w)
{
    if (!w)
        return;
    w->show();
    RaiseWindow(w);
    w->activateWindow();
}

void Frame::activateScreen(QWidget* screen)
{
    if (!screen)
        return;
    if (screen == base_.data()) {
        static_cast<BaseScreen*>(screen)->onActivate();
        return;
    }
    if (screen->metaObject()->indexOfMethod("onActivate()") >= 0)
        QMetaObject::invokeMethod(screen, "onActivate", Qt::DirectConnection);
}

void Frame::handOverTo(QWidget* target, QWidget* from)
{
    target->show();
    activateScreen(target);
    if (from)
        from->hide();
    RaiseWindow(target);
    target->activateWindow();
}

void Frame::askQuitModal()
{
    QPointer<QuitDialog> dialog = quitDialog();
    dialog->setModal(true);
    // exec() deletes a window that unloads on close when it returns; the
    // dialog stays loaded, its close box unloads it.
    const bool unloadOnClose = dialog->testAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->exec();
    if (dialog)
        dialog->setAttribute(Qt::WA_DeleteOnClose, unloadOnClose);
}

void Frame::askQuitFromCloseHandler()
{
    state_.QuitOrigin = "S";
    QuitDialog* dialog = quitDialog();
    dialog->setModal(false);
    showAndFocus(dialog);
    orbeny::GiveFocus(dialog);
}

void Frame::showManual()
{
    showAndFocus(manualViewer());
}

static void StartFromProgramFolder(const char* program)
{
    // Every step's failure is passed over; the next one is still tried.
    QDir::setCurrent(QFile::decodeName(orbeny::ProgramFolder::Vlwin().string().c_str()));
    orbeny::TheProgramStarter().start(program);
}

void Frame::startCalculator() { StartFromProgramFolder("VLCALC.EXE"); }
void Frame::startAccessories() { StartFromProgramFolder("ACCESS.EXE"); }

void Frame::returnToSelection(QWidget* from)
{
    SelectionScreen* selection = selectionScreen();
    if (from) {
        selection->setWindowState(from->windowState());
        from->hide();
    }
    showAndFocus(selection);
}

void Frame::endProgram()
{
    if (endProgramHandler_) {
        endProgramHandler_();
        return;
    }
    // At once: no other window's close handler runs.
    QCoreApplication::exit(0);
}

void Frame::resetSelectionOptions()
{
    selectionScreen()->resetOptions();
}

void Frame::openStandardsEditors()
{
    QDir::setCurrent(QFile::decodeName(orbeny::ProgramFolder::Vlwin().string().c_str()));
    // Both files are read before either editor changes.
    const orbeny::CabinetRecordResult base =
        orbeny::ReadCabinetRecord(orbeny::BaseStandardsPath(), orbeny::CreateIfMissing::Yes);
    const orbeny::CabinetRecordResult overhead = base.ok
        ? orbeny::ReadCabinetRecord(orbeny::OverheadStandardsPath(), orbeny::CreateIfMissing::Yes)
        : orbeny::CabinetRecordResult{};
    if (!base.ok || !overhead.ok) {
        orbeny::ShowMessage(selection_.data(), "THE STANDARDS FILE COULD NOT BE READ.");
        return;
    }
    const bool firstShow = !baseStds_;
    BaseStandardsEditor* baseEditor = baseStandards();
    baseEditor->fill(base.record);
    overheadStandards()->fill(overhead.record);
    state_.TypingFlag = "N";

    SelectionScreen* selection = selectionScreen();
    baseEditor->setWindowState(selection->windowState());
    baseEditor->show();
    selection->hide();
    showAndFocus(baseEditor);
    QWidget* focus = baseEditor->focusWidget();
    orbeny::GiveFocus(firstShow || !focus ? static_cast<QWidget*>(baseEditor->firstBox()) : focus);
}

} // namespace vlwin
