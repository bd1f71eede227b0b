#include "main/frame/frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>

#include "common/core/programfolder.h"
#include "common/ui/focus.h"
#include "common/ui/messages.h"
#include "common/ui/programstarter.h"
#include "main/base/basescreen.h"
#include "main/frame/cutlistwindow.h"
#include "main/frame/elevationwindow.h"
#include "main/frame/inputscreen.h"
#include "main/frame/jobnamedialog.h"
#include "main/frame/quitdialog.h"
#include "main/frame/selectionscreen.h"
#include "main/frame/splashscreen.h"
#include "main/frame/standardseditors.h"
#include "main/overhead/overheadscreen.h"
#include "main/stackeddrawer/sdscreen.h"

namespace vlwin {

namespace {
// The kind of input screen a window of the frame's list is.
OwningScreenKind ScreenKind(Frame::Window w)
{
    if (w == Frame::Window::StackedDrawer) return OwningScreenKind::StackedDrawer;
    if (w == Frame::Window::Overhead) return OwningScreenKind::Overhead;
    return OwningScreenKind::Base;
}
} // namespace

Frame::Frame()
    : splash_([this] { return new SplashScreen(*this); })
    , selection_([this] { return new SelectionScreen(*this); })
    , quit_([this] { return new QuitDialog(*this); })
    // vlwin325's manual: MANUAL.TXT with the viewer's own captions.
    , manual_([] { return new orbeny::HelpTextViewer(orbeny::HelpViewerSettings{}); })
    , cutList_([this] { return new CutListWindow(*this); })
    , jobName_([this] { return new JobNameDialog(*this); })
    , baseStds_([this] { return new BaseStandardsEditor(*this); })
    , ovhdStds_([this] { return new OverheadStandardsEditor(*this); })
    , elevation_([this] { return new ElevationWindow(*this); })
{
    // The input screens, one line per kind.
    screens_.try_emplace(OwningScreenKind::Base, [this] { return new BaseScreen(*this); });
    screens_.try_emplace(OwningScreenKind::StackedDrawer, [this] { return new StackedDrawerScreen(*this); });
    screens_.try_emplace(OwningScreenKind::Overhead, [this] { return new OverheadScreen(*this); });
}

Frame::~Frame() = default;

void Frame::start()
{
    splashScreen()->show();
}

SplashScreen* Frame::splashScreen() { return splash_.get(); }
SelectionScreen* Frame::selectionScreen() { return selection_.get(); }
QuitDialog* Frame::quitDialog() { return quit_.get(); }
orbeny::HelpTextViewer* Frame::manualViewer() { return manual_.get(); }
CutListWindow* Frame::cutListWindow() { return cutList_.get(); }
JobNameDialog* Frame::jobNameDialog() { return jobName_.get(); }
BaseStandardsEditor* Frame::baseStandards() { return baseStds_.get(); }
OverheadStandardsEditor* Frame::overheadStandards() { return ovhdStds_.get(); }
ElevationWindow* Frame::elevationWindow() { return elevation_.get(); }

BaseScreen* Frame::baseScreen() { return static_cast<BaseScreen*>(screenFor(OwningScreenKind::Base)); }

InputScreen* Frame::screenFor(OwningScreenKind kind) { return screens_.at(kind).get(); }

InputScreen* Frame::owningScreen() { return screenFor(state_.OwningScreen()); }

InputScreen* Frame::loadedScreen(OwningScreenKind kind) const { return screens_.at(kind).loaded(); }

InputScreen* Frame::reloadScreen(OwningScreenKind kind)
{
    Slot<InputScreen>& slot = screens_.at(kind);
    slot.unload();
    return slot.get();
}

QWidget* Frame::loadedWindow(Window w) const
{
    switch (w) {
    case Window::Splash: return splash_.loaded();
    case Window::Selection: return selection_.loaded();
    case Window::Base:
    case Window::StackedDrawer:
    case Window::Overhead: return loadedScreen(ScreenKind(w));
    case Window::Quit: return quit_.loaded();
    case Window::Manual: return manual_.loaded();
    case Window::CutList: return cutList_.loaded();
    case Window::JobName: return jobName_.loaded();
    case Window::BaseStandards: return baseStds_.loaded();
    case Window::OverheadStandards: return ovhdStds_.loaded();
    case Window::Elevation: return elevation_.loaded();
    }
    return nullptr;
}

void Frame::unload(Window w)
{
    switch (w) {
    case Window::Splash: splash_.unload(); break;
    case Window::Selection: selection_.unload(); break;
    case Window::Base:
    case Window::StackedDrawer:
    case Window::Overhead:
        screens_.at(ScreenKind(w)).unload();
        break;
    case Window::Quit: quit_.unload(); break;
    case Window::Manual: manual_.unload(); break;
    case Window::CutList: cutList_.unload(); break;
    case Window::JobName: jobName_.unload(); break;
    case Window::BaseStandards: baseStds_.unload(); break;
    case Window::OverheadStandards: ovhdStds_.unload(); break;
    case Window::Elevation: elevation_.unload(); break;
    }
}

void Frame::handOverTo(InputScreen* target, QWidget* from)
{
    const HandOver handOver = beginHandOver();
    target->show();
    target->onActivate();
    if (from)
        from->hide();
    showAndFocus(target);
}

void Frame::showScreen(InputScreen* screen)
{
    const HandOver handOver = beginHandOver();
    showAndFocus(screen);
    screen->onActivate();
}

void Frame::askQuitModal()
{
    quitDialog()->askModal();
}

void Frame::askQuitFromCloseHandler()
{
    state_.QuitAskedByScreen = true;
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

void Frame::showSelection(QWidget* from)
{
    const HandOver handOver = beginHandOver();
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

bool Frame::endOnQuitRequest(QCloseEvent* event)
{
    if (!orbeny::IsQuitRequest(*event))
        return false;
    // Nothing is written and nothing asked, as with QUITDILG's YES.
    event->accept();
    endProgram();
    return true;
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
        orbeny::ShowMessage(selection_.loaded(), "THE STANDARDS FILE COULD NOT BE READ.");
        return;
    }
    const bool firstShow = !baseStds_.isLoaded();
    BaseStandardsEditor* baseEditor = baseStandards();
    baseEditor->fill(base.record);
    overheadStandards()->fill(overhead.record);
    state_.TypingStarted = false;

    SelectionScreen* selection = selectionScreen();
    baseEditor->setWindowState(selection->windowState());
    baseEditor->show();
    selection->hide();
    showAndFocus(baseEditor);
    QWidget* focus = baseEditor->focusWidget();
    orbeny::GiveFocus(firstShow || !focus ? static_cast<QWidget*>(baseEditor->firstBox()) : focus);
}

} // namespace vlwin
