/*
 * Loads the program's windows when they are first needed, connects their signals and answers them
 * by filling, showing, hiding or unloading windows. Control runs from the splash to the selection
 * screen, on to an input screen or the standards editors, and from an input screen to the cut-list
 * or elevation window and back. The way back is found through state_.OwningScreen(), so that state
 * must name the right screen when a shared window returns. A switch between the main screens runs
 * under a HandOver guard, which the close handlers check before they ask the quit question.
 */
#include "main/frame/frame.h"

#include <QApplication>

#include "common/core/programfolder.h"
#include "common/platform/clock.h"
#include "common/platform/focus.h"
#include "common/platform/programstarter.h"
#include "main/frame/cutlistwindow.h"
#include "main/frame/elevationwindow.h"
#include "main/frame/inputscreen.h"
#include "main/frame/jobnamedialog.h"
#include "main/frame/quitdialog.h"
#include "main/frame/selectionscreen.h"
#include "main/frame/splashscreen.h"
#include "main/frame/standardseditors.h"

namespace vlwin {

// No window is made here: each slot only stores the function that makes and wires its window, run
// when get() finds none loaded. These functions capture `this` and read state_ at that later
// moment, so a window loaded afresh starts from the current job name. state_ is declared before
// the slots, so it is built before them and destroyed after them.
Frame::Frame(ScreenFactories screens, std::function<void()> endProgram)
    : endProgram_(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); })
    , splash_([this] { return wireSplash(new SplashScreen); })
    , selection_([this] { return wireSelection(new SelectionScreen(state_)); })
    , quit_([this] { return wireQuit(new QuitDialog); })
    // vlwin325's manual: MANUAL.TXT with the viewer's own captions.
    , manual_([] { return new orbeny::HelpTextViewer(orbeny::HelpViewerSettings{}); })
    , cutList_([this] { return wireCutList(new CutListWindow); })
    , jobName_([this] { return wireJobName(new JobNameDialog); })
    , baseStds_([this] { return wireStandards(new BaseStandardsEditor(state_), baseStds_, ovhdStds_); })
    , ovhdStds_([this] { return wireStandards(new OverheadStandardsEditor(state_), ovhdStds_, baseStds_); })
    , elevation_([this] { return wireElevation(new ElevationWindow(state_.JobName)); })
{
    // `screens` is taken by value, so each factory can be moved into its slot, while the map's key
    // is copied as `kind`. A kind without a factory gets no slot, and screenFor() would throw
    // std::out_of_range for it.
    for (auto& screen : screens)
        screens_.try_emplace(screen.first, [this, kind = screen.first, make = std::move(screen.second)] {
            // The context is built anew on each load, but from the same savedRecords_ entry of
            // that kind, so a reloaded screen meets the record of the one before it.
            return wireScreen(kind, make(screenContext(kind)));
        });
}

// Defined here because the header only forward-declares the window classes, and here they are
// complete.
Frame::~Frame() = default;

// ---- how the windows talk ----------------------------------------------------------
// Each window is wired here as it is loaded: its signals say what the user
// asked for, and the frame decides what comes next. The shared windows' print
// and return requests go to the owning screen of the moment
// (state_.OwningScreen()). The close boxes of the selection screen and the
// input screens ask the quit question unless the program itself is switching
// windows (a hand-over); the desktop's quit request ends the program in every
// window.

SplashScreen* Frame::wireSplash(SplashScreen* splash)
{
    // With no `from`, the selection screen neither takes over the splash's window state nor hides
    // it. The splash goes only once the selection screen is up.
    connect(splash, &SplashScreen::timeUp, this, [this] {
        showSelection(nullptr);
        splash_.unload();
    });
    connect(splash, &SplashScreen::quitRequested, this, &Frame::endProgram);
    return splash;
}

SelectionScreen* Frame::wireSelection(SelectionScreen* selection)
{
    connect(selection, &SelectionScreen::cabinetStarted, this, &Frame::startCabinet);
    connect(selection, &SelectionScreen::cabinetLoaded, this, &Frame::loadSavedCabinet);
    connect(selection, &SelectionScreen::standardsEditRequested, this, &Frame::openStandardsEditors);
    connect(selection, &SelectionScreen::accessoriesRequested, this, &Frame::startAccessories);
    connect(selection, &SelectionScreen::exitRequested, this, &Frame::askQuitModal);
    connect(selection, &SelectionScreen::manualRequested, this, &Frame::showManual);
    connect(selection, &SelectionScreen::closed, this, [this] {
        if (!handingOver()) {
            // loaded() rather than get(), so that no input screen is created just to be hidden.
            for (auto& [kind, slot] : screens_)
                if (InputScreen* screen = slot.loaded()) screen->hide();
            askQuitFromCloseHandler();
        }
        // Unloaded in both cases, after a hand-over too. If the user then answers NO,
        // quitDeclined() loads a fresh selection screen.
        selection_.unload();
    });
    connect(selection, &SelectionScreen::quitRequested, this, &Frame::endProgram);
    return selection;
}

QuitDialog* Frame::wireQuit(QuitDialog* dialog)
{
    connect(dialog, &QuitDialog::quitConfirmed, this, &Frame::endProgram);
    connect(dialog, &QuitDialog::declined, this, &Frame::quitDeclined);
    connect(dialog, &QuitDialog::quitRequested, this, &Frame::endProgram);
    return dialog;
}

JobNameDialog* Frame::wireJobName(JobNameDialog* dialog)
{
    // Cancelled leaves the flag as it was; Original sets it, and any other answer clears it.
    connect(dialog, &JobNameDialog::answered, this, [this](JobNameAnswer answer) {
        if (answer != JobNameAnswer::Cancelled) state_.KeepsOriginalJobName = answer == JobNameAnswer::Original;
    });
    // A question loaded afresh takes the current job name until answered.
    connect(dialog, &JobNameDialog::closed, this, [this] { state_.KeepsOriginalJobName = false; });
    return dialog;
}

// Serves both editors: `slot` holds the editor being wired and `other` its counterpart. Both are
// members of the frame, so the handlers may keep references to them. RETURN leaves the editor
// loaded, with its boxes and focus; the close box unloads it, so the next opening counts as a
// first show.
template <class Editor, class Other>
Editor* Frame::wireStandards(Editor* editor, Slot<Editor>& slot, Slot<Other>& other)
{
    connect(editor, &StandardsEditor::returned, this, [this] { showAndFocus(selectionScreen()); });
    connect(editor, &StandardsEditor::closed, this, [this, &slot] {
        showAndFocus(selectionScreen());
        slot.unload();
    });
    connect(editor, &StandardsEditor::switchRequested, this,
            [this, editor, &other] { switchStandards(editor, other.get(), other->firstBox()); });
    connect(editor, &StandardsEditor::calculatorRequested, this, &Frame::startCalculator);
    connect(editor, &StandardsEditor::manualRequested, this, &Frame::showManual);
    connect(editor, &StandardsEditor::quitRequested, this, &Frame::endProgram);
    return editor;
}

ScreenContext Frame::screenContext(OwningScreenKind kind)
{
    // operator[] makes an empty record the first time a kind is loaded and finds the same one
    // afterwards. The job-name dialog is not loaded until the screen really asks its question.
    return ScreenContext{state_, savedRecords_[kind], [this] { return jobNameDialog()->ask(); }};
}

InputScreen* Frame::wireScreen(OwningScreenKind kind, InputScreen* screen)
{
    // Loads the cut-list window if needed and sets its state before the list arrives with
    // cutListProduced, so showCutList() need not deal with the window state.
    connect(screen, &InputScreen::cutListStarted, this,
            [this](Qt::WindowStates windowState) { cutListWindow()->setWindowState(windowState); });
    connect(screen, &InputScreen::cutListCleared, this, [this] { cutListWindow()->clearList(); });
    connect(screen, &InputScreen::cutListProduced, this,
            [this, screen](const ProducedCutList& list) { showCutList(screen, list); });
    // A cut-list window that is not loaded has no list to bring back, so none is loaded for this.
    connect(screen, &InputScreen::cutListListRestored, this, [this] {
        if (CutListWindow* window = cutList_.loaded()) window->setListVisible(true);
    });
    connect(screen, &InputScreen::elevationStarted, this,
            [this](Qt::WindowStates windowState) { elevationWindow()->setWindowState(windowState); });
    connect(screen, &InputScreen::elevationDrawn, this,
            [this, screen](const ElevationDrawing& drawing) { showElevation(screen, drawing); });
    // Both are needed: `screen` is the window to hide, `kind` finds the slot when the screen has
    // to be reloaded.
    connect(screen, &InputScreen::newCabinetRequested, this,
            [this, kind, screen](AfterNewCabinet after) { newCabinet(kind, screen, after); });
    connect(screen, &InputScreen::exitRequested, this, &Frame::askQuitModal);
    connect(screen, &InputScreen::calculatorRequested, this, &Frame::startCalculator);
    connect(screen, &InputScreen::manualRequested, this, &Frame::showManual);
    connect(screen, &InputScreen::cabinetSaved, this, &Frame::jobNameChanged);
    connect(screen, &InputScreen::closed, this, [this] {
        if (!handingOver()) askQuitFromCloseHandler();
    });
    connect(screen, &InputScreen::quitRequested, this, &Frame::endProgram);
    return screen;
}

CutListWindow* Frame::wireCutList(CutListWindow* window)
{
    // Loaded afresh it shows the job name of the moment; later ones come as
    // they change (jobNameChanged()).
    window->setJobName(state_.JobName);
    // The input screen is shown and activated before it is asked to print. The lines come from the
    // cut-list window, so the print takes what that window holds.
    connect(window, &CutListWindow::printRequested, this, [this, window] {
        InputScreen* screen = owningScreen();
        showScreen(screen);
        screen->requestPrint(window->lines());
    });
    connect(window, &CutListWindow::returned, this, [this] { showScreen(owningScreen()); });
    connect(window, &CutListWindow::closed, this, [this] {
        showScreen(owningScreen());
        cutList_.unload();
    });
    connect(window, &CutListWindow::quitRequested, this, &Frame::endProgram);
    return window;
}

ElevationWindow* Frame::wireElevation(ElevationWindow* window)
{
    // print() calls this function only after the page is set up, so the screen draws for the
    // printer's page. If the screen returns no drawing, nothing is replayed, but the document is
    // still ended.
    connect(window, &ElevationWindow::printRequested, this, [this, window] {
        InputScreen* screen = owningScreen();
        window->print([screen] { return screen->drawElevation(ElevationOutput::Printer); });
    });
    connect(window, &ElevationWindow::returned, this, &Frame::returnFromElevation);
    connect(window, &ElevationWindow::closed, this, &Frame::returnFromElevation);
    connect(window, &ElevationWindow::quitRequested, this, &Frame::endProgram);
    return window;
}

// ---- the frame's answers -------------------------------------------------------------

void Frame::start()
{
    splashScreen()->show();
}

void Frame::jobNameChanged()
{
    // A window not loaded yet needs no call, since wireCutList() gives it the current name.
    if (CutListWindow* window = cutList_.loaded())
        window->setJobName(state_.JobName);
}

// The screen is prepared and given its window state while the selection screen is still in front,
// then shown by handOverTo(). The kind is read once at the start, so resetting the options later
// cannot change which screen is opened.
void Frame::startCabinet(bool standards)
{
    jobNameChanged();
    SelectionScreen* selection = selectionScreen();
    const OwningScreenKind kind = state_.OwningScreen();
    InputScreen* target = screenFor(kind);
    target->startCabinet(standards);
    // The custom path to the base or overhead screen keeps that screen's own window state.
    if (standards || kind == OwningScreenKind::StackedDrawer)
        target->setWindowState(selection->windowState());
    handOverTo(target, selection);
    resetSelectionOptions();
    orbeny::GiveFocus(target);
    orbeny::GiveFocus(target->cabinetIdBox());
}

// Differs from startCabinet() in two ways: the screen takes the selection screen's window state
// whatever its kind, and the focus ends on the button that produces the cut list, as the boxes are
// already filled.
void Frame::loadSavedCabinet()
{
    jobNameChanged();
    SelectionScreen* selection = selectionScreen();
    InputScreen* target = screenFor(state_.OwningScreen());
    target->loadCabinet();
    target->setWindowState(selection->windowState());
    handOverTo(target, selection);
    resetSelectionOptions();
    orbeny::GiveFocus(target);
    orbeny::GiveFocus(target->produceCutListButton());
}

// KeepWindow hides the screen and leaves it loaded. ReloadWindow hides it first, so the selection
// screen takes the old window's state, then replaces it. ReloadWindowFirst replaces it first, so
// the selection screen takes the fresh window's state instead.
void Frame::newCabinet(OwningScreenKind kind, InputScreen* screen, AfterNewCabinet after)
{
    switch (after) {
    case AfterNewCabinet::KeepWindow:
        showSelection(screen);
        break;
    case AfterNewCabinet::ReloadWindow:
        showSelection(screen);
        reloadScreen(kind);
        break;
    case AfterNewCabinet::ReloadWindowFirst: {
        // Covers the unloading as well as the switch. showSelection() adds its own guard, so
        // handOvers_ goes from 1 to 2 and back to 1, and the hand-over lasts until this block
        // ends.
        const HandOver handOver = beginHandOver();
        // From here on `screen` points to an unloaded window and must not be used; `fresh` takes
        // its place.
        InputScreen* fresh = reloadScreen(kind);
        fresh->clearBoxes();
        resetSelectionOptions();
        showSelection(fresh);
        break;
    }
    }
}

// The window gets its list, captions and today's date before it is shown, so it never appears with
// those of the previous cabinet. The guard lasts to the end of the function, open() included.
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
    // Comes after loading and showing, because scaling the window to the screen replaces the
    // picture's surface, and a drawing made before that would be lost.
    window->showDrawing(drawing);
}

void Frame::returnFromElevation()
{
    InputScreen* screen = owningScreen();
    showScreen(screen);
    // A hidden window still remembers which child last had the focus, so the user returns to the
    // same box. If no child ever had it, the screen itself takes the focus.
    orbeny::GiveFocus(screen->focusWidget() ? screen->focusWidget() : screen);
}

// These accessors load the window when it is missing. Code that must not create one asks the
// slot's loaded() and checks for null.
SplashScreen* Frame::splashScreen() { return splash_.get(); }
SelectionScreen* Frame::selectionScreen() { return selection_.get(); }
QuitDialog* Frame::quitDialog() { return quit_.get(); }
orbeny::HelpTextViewer* Frame::manualViewer() { return manual_.get(); }
CutListWindow* Frame::cutListWindow() { return cutList_.get(); }
JobNameDialog* Frame::jobNameDialog() { return jobName_.get(); }
BaseStandardsEditor* Frame::baseStandards() { return baseStds_.get(); }
OverheadStandardsEditor* Frame::overheadStandards() { return ovhdStds_.get(); }
ElevationWindow* Frame::elevationWindow() { return elevation_.get(); }

InputScreen* Frame::screenFor(OwningScreenKind kind) { return screens_.at(kind).get(); }

InputScreen* Frame::owningScreen() { return screenFor(state_.OwningScreen()); }

// Pointers to the old screen are invalid afterwards, so callers go on with the returned one. get()
// runs the stored factory again, which also wires the new screen's signals.
InputScreen* Frame::reloadScreen(OwningScreenKind kind)
{
    Slot<InputScreen>& slot = screens_.at(kind);
    slot.unload();
    return slot.get();
}

// The target is shown and its activation work done before `from` disappears; the last call then
// raises it, now that the other window is gone. `from` may be null.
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
    // Raised before the dialog appears, because quitDeclined() uses it to tell this question from
    // the modal one.
    state_.QuitAskedByScreen = true;
    QuitDialog* dialog = quitDialog();
    // The same dialog also serves askQuitModal(), so its modality is set again for each question.
    dialog->setModal(false);
    showAndFocus(dialog);
    orbeny::GiveFocus(dialog);
}

// After a modal question the flag is false and NO changes nothing. After a close box's question it
// is true: the selection screen returns, and the flag is cleared so that a later modal NO is not
// taken for this case.
void Frame::quitDeclined()
{
    if (!state_.QuitAskedByScreen)
        return;
    resetSelectionOptions();
    showAndFocus(selectionScreen());
    state_.QuitAskedByScreen = false;
}

void Frame::showManual()
{
    showAndFocus(manualViewer());
}

static void StartFromProgramFolder(const char* program)
{
    // The program folder becomes the current one, as for the programs
    // started; every step's failure is passed over, the next one still tried.
    orbeny::ProgramFolder::MakeVlwinCurrent();
    orbeny::TheProgramStarter().start(program);
}

void Frame::startCalculator() { StartFromProgramFolder("VLCALC.EXE"); }
void Frame::startAccessories() { StartFromProgramFolder("ACCESS.EXE"); }

// The window state is copied before `from` is hidden and the selection screen shown, so a
// maximized input screen leads to a maximized selection screen.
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

// With the default action the call returns normally: the event loop ends only once control is back
// in it, so the rest of the calling handler still runs.
void Frame::endProgram()
{
    // At once: no other window's close handler runs.
    endProgram_();
}

void Frame::resetSelectionOptions()
{
    selectionScreen()->resetOptions();
}

void Frame::openStandardsEditors()
{
    // Both files are read before either editor changes.
    const std::optional<orbeny::CabinetFileRecord> base =
        ReadStandardsFile(selection_.loaded(), orbeny::BaseStandardsPath());
    if (!base)
        return;
    const std::optional<orbeny::CabinetFileRecord> overhead =
        ReadStandardsFile(selection_.loaded(), orbeny::OverheadStandardsPath());
    if (!overhead)
        return;
    // Must be asked before baseStandards(), which loads the editor and would make the answer false
    // every time.
    const bool firstShow = !baseStds_.isLoaded();
    BaseStandardsEditor* baseEditor = baseStandards();
    baseEditor->fill(*base);
    overheadStandards()->fill(*overhead);
    // Cleared after both fills, so it is false when the user starts, whatever filling the boxes
    // did to it.
    state_.TypingStarted = false;

    SelectionScreen* selection = selectionScreen();
    baseEditor->setWindowState(selection->windowState());
    baseEditor->show();
    selection->hide();
    showAndFocus(baseEditor);
    QWidget* focus = baseEditor->focusWidget();
    // A reopened editor goes back to the box last used; one just loaded, or without such a box,
    // starts at its first.
    orbeny::GiveFocus(firstShow || !focus ? static_cast<QWidget*>(baseEditor->firstBox()) : focus);
}

// Unlike reopening from the selection screen, a switch puts the focus on the given first box even
// if the editor remembers another.
void Frame::switchStandards(QWidget* from, QWidget* to, QWidget* firstBox)
{
    to->setWindowState(from->windowState());
    to->show();
    from->hide();
    showAndFocus(to);
    orbeny::GiveFocus(firstBox);
}

} // namespace vlwin
