#include "main/frame/frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>

#include "common/core/programfolder.h"
#include "common/platform/clock.h"
#include "common/platform/focus.h"
#include "common/platform/messages.h"
#include "common/platform/programstarter.h"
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

Frame::Frame(std::function<void()> endProgram)
    : endProgram_(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); })
    , splash_([this] { return new SplashScreen(*this); })
    , selection_([this] { return new SelectionScreen(*this); })
    , quit_([this] { return new QuitDialog(*this); })
    // vlwin325's manual: MANUAL.TXT with the viewer's own captions.
    , manual_([] { return new orbeny::HelpTextViewer(orbeny::HelpViewerSettings{}); })
    , cutList_([this] { return wireCutList(new CutListWindow(state_.JobName)); })
    , jobName_([] { return new JobNameDialog; })
    , baseStds_([this] { return new BaseStandardsEditor(*this); })
    , ovhdStds_([this] { return new OverheadStandardsEditor(*this); })
    , elevation_([this] { return wireElevation(new ElevationWindow(state_.JobName)); })
{
    // The input screens, one line per kind.
    screens_.try_emplace(OwningScreenKind::Base, [this] { return wireScreen(new BaseScreen(*this)); });
    screens_.try_emplace(OwningScreenKind::StackedDrawer,
                         [this] { return wireScreen(new StackedDrawerScreen(*this)); });
    screens_.try_emplace(OwningScreenKind::Overhead, [this] { return wireScreen(new OverheadScreen(*this)); });
}

Frame::~Frame() = default;

// ---- how the input screens and the shared windows talk -------------------------
// Each window is wired here as it is loaded. An input screen hands its cut
// list and its elevation over through its signals; the shared windows ask for
// printing and for the way back through theirs, and the frame passes each
// request on to the owning screen of the moment (state().OwningScreen()).

InputScreen* Frame::wireScreen(InputScreen* screen)
{
    connect(screen, &InputScreen::cutListStarted, this,
            [this](Qt::WindowStates windowState) { cutListWindow()->setWindowState(windowState); });
    connect(screen, &InputScreen::cutListCleared, this, [this] { cutListWindow()->clearList(); });
    connect(screen, &InputScreen::cutListProduced, this,
            [this, screen](const ProducedCutList& list) { showCutList(screen, list); });
    connect(screen, &InputScreen::cutListListRestored, this, [this] {
        if (CutListWindow* window = cutList_.loaded()) window->setListVisible(true);
    });
    connect(screen, &InputScreen::elevationStarted, this,
            [this](Qt::WindowStates windowState) { elevationWindow()->setWindowState(windowState); });
    connect(screen, &InputScreen::elevationDrawn, this,
            [this, screen](const ElevationDrawing& drawing) { showElevation(screen, drawing); });
    return screen;
}

CutListWindow* Frame::wireCutList(CutListWindow* window)
{
    connect(window, &CutListWindow::printRequested, this, [this, window] {
        InputScreen* screen = owningScreen();
        showScreen(screen);
        screen->requestPrint(window->lines());
    });
    connect(window, &CutListWindow::returned, this, [this] { showScreen(owningScreen()); });
    connect(window, &CutListWindow::closed, this, [this] {
        showScreen(owningScreen());
        unload(Window::CutList);
    });
    connect(window, &CutListWindow::quitRequested, this, &Frame::endProgram);
    return window;
}

ElevationWindow* Frame::wireElevation(ElevationWindow* window)
{
    connect(window, &ElevationWindow::printRequested, this, [this, window] {
        InputScreen* screen = owningScreen();
        window->print([screen] { return screen->drawElevation(ElevationOutput::Printer); });
    });
    connect(window, &ElevationWindow::returned, this, &Frame::returnFromElevation);
    connect(window, &ElevationWindow::closed, this, &Frame::returnFromElevation);
    connect(window, &ElevationWindow::quitRequested, this, &Frame::endProgram);
    return window;
}

void Frame::showCutList(InputScreen* screen, const ProducedCutList& list)
{
    CutListWindow* window = cutListWindow();
    window->setList(list.lines);
    window->setJobName(list.jobName);
    window->setCabinetId(list.cabinetId);
    window->setDate(orbeny::ShortDateText());
    const HandOver handOver = beginHandOver();
    window->show();
    screen->hide();
    window->open();
}

void Frame::showElevation(InputScreen* screen, const ElevationDrawing& drawing)
{
    ElevationWindow* window = elevationWindow();
    const HandOver handOver = beginHandOver();
    screen->hide();
    showAndFocus(window);
    window->showDrawing(drawing);
}

void Frame::returnFromElevation()
{
    InputScreen* screen = owningScreen();
    showScreen(screen);
    orbeny::GiveFocus(screen->focusWidget() ? screen->focusWidget() : screen);
}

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
    // At once: no other window's close handler runs.
    endProgram_();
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
    const std::optional<orbeny::CabinetFileRecord> base =
        ReadStandardsFile(selection_.loaded(), orbeny::BaseStandardsPath());
    if (!base)
        return;
    const std::optional<orbeny::CabinetFileRecord> overhead =
        ReadStandardsFile(selection_.loaded(), orbeny::OverheadStandardsPath());
    if (!overhead)
        return;
    const bool firstShow = !baseStds_.isLoaded();
    BaseStandardsEditor* baseEditor = baseStandards();
    baseEditor->fill(*base);
    overheadStandards()->fill(*overhead);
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
