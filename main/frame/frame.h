#pragma once
// The frame of vlwin325: one Frame per run owns the program-wide state and
// every window of the program. Each window lives in an orbeny::WindowSlot:
// loaded on first use (created hidden), unloaded where the program closes it
// (the user's close box: WA_DeleteOnClose); the next use loads it afresh.
//
// The frame alone decides which window comes next. Every window is wired here
// as it is loaded (frame.cpp, "how the windows talk"): a window says what the
// user asked for with its signals, and the frame answers through typed calls
// on it and on the others. No window knows the frame. The frame knows the
// input screens only as InputScreens: it is handed a factory for each kind
// (InputScreens(), main/inputscreens.h) and hands each screen it loads the
// run's state, the record its saves build on and the job-name question
// (ScreenContext).

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

#include "common/core/cabinetrecord.h"
#include "common/widgets/helpviewer.h"
#include "common/platform/windows.h"
#include "main/frame/core/cutlistlines.h"
#include "main/frame/core/elevation.h"
#include "main/frame/core/programstate.h"

namespace vlwin {

class InputScreen;
class SplashScreen;
class SelectionScreen;
class QuitDialog;
class CutListWindow;
class JobNameDialog;
class BaseStandardsEditor;
class OverheadStandardsEditor;
class ElevationWindow;
struct ScreenContext;
enum class AfterNewCabinet;

// An input screen of one kind, made (hidden) with what the frame hands it.
using ScreenFactory = std::function<InputScreen*(const ScreenContext&)>;
using ScreenFactories = std::map<OwningScreenKind, ScreenFactory>;

class Frame : public QObject {
    Q_OBJECT
public:
    // `screens`: a factory for every kind of input screen. `endProgram`: what
    // ending the program does (QUITDILG's YES, the desktop's quit request);
    // unless given, the application's event loop returns 0 at once.
    explicit Frame(ScreenFactories screens, std::function<void()> endProgram = {});
    ~Frame() override;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    // Shows the splash STARTSCRN; 2000 ms later the selection screen follows.
    void start();

private:
    template <class T>
    using Slot = orbeny::WindowSlot<T>;

    // ---- windows, loaded on first use ----------------------------------------
    SplashScreen* splashScreen();
    SelectionScreen* selectionScreen();
    QuitDialog* quitDialog();
    orbeny::HelpTextViewer* manualViewer();
    CutListWindow* cutListWindow();
    JobNameDialog* jobNameDialog();
    BaseStandardsEditor* baseStandards();
    OverheadStandardsEditor* overheadStandards();
    // BASEELVN, the elevation window the three input screens share.
    ElevationWindow* elevationWindow();
    // The input screen of a kind, loaded on use.
    InputScreen* screenFor(OwningScreenKind kind);

    // ---- hand-overs ------------------------------------------------------------
    // While the program itself switches windows (a hand-over), the main
    // screens' close handlers ask no quit question. A hand-over lasts as long
    // as its guard; hand-overs may nest.
    class HandOver {
    public:
        explicit HandOver(Frame& frame) : frame_(frame) { ++frame_.handOvers_; }
        ~HandOver() { --frame_.handOvers_; }
        HandOver(const HandOver&) = delete;
        HandOver& operator=(const HandOver&) = delete;

    private:
        Frame& frame_;
    };
    [[nodiscard]] HandOver beginHandOver() { return HandOver(*this); }
    bool handingOver() const { return handOvers_ > 0; }

    // A hand-over to the selection screen (the splash's end, New Cabinet):
    // the selection screen takes `from`'s window state, `from` is hidden, the
    // selection screen shown and given the focus. Without `from` it is only
    // shown.
    void showSelection(QWidget* from);
    // The selection screen's ResetSelectionOptions (loads it when needed).
    void resetSelectionOptions();
    // Shows `w`, raises it and makes it the program's active window.
    static void showAndFocus(QWidget* w) { orbeny::ShowAndActivate(w); }

    // ---- the wiring of each window, as it is loaded ------------------------------
    SplashScreen* wireSplash(SplashScreen* splash);
    SelectionScreen* wireSelection(SelectionScreen* selection);
    QuitDialog* wireQuit(QuitDialog* dialog);
    JobNameDialog* wireJobName(JobNameDialog* dialog);
    template <class Editor, class Other>
    Editor* wireStandards(Editor* editor, Slot<Editor>& slot, Slot<Other>& other);
    InputScreen* wireScreen(OwningScreenKind kind, InputScreen* screen);
    CutListWindow* wireCutList(CutListWindow* window);
    ElevationWindow* wireElevation(ElevationWindow* window);
    // What an input screen of a kind is handed.
    ScreenContext screenContext(OwningScreenKind kind);
    // The program's job name has changed (ACCEPT, a load, a save): the
    // cut-list window, when loaded, shows the new one.
    void jobNameChanged();

    // ---- the frame's answers ----------------------------------------------------------
    // The input screen the shared windows serve now (state_.OwningScreen()).
    InputScreen* owningScreen();
    // The input screen of a kind unloaded and loaded again at once, hidden and
    // in its design state; its saved record stays.
    InputScreen* reloadScreen(OwningScreenKind kind);
    // ACCEPT and Load Saved Cabinet Data: the owning screen started or loaded
    // and handed over to, the selection's options unlit.
    void startCabinet(bool standards);
    void loadSavedCabinet();
    // New Cabinet on `screen`: back to the selection screen.
    void newCabinet(OwningScreenKind kind, InputScreen* screen, AfterNewCabinet after);
    // A hand-over to an input screen: `target` shown with its activation work,
    // `from` hidden.
    void handOverTo(InputScreen* target, QWidget* from);
    // A hand-over back to an input screen from a shared window (cut list,
    // elevation): shown, activated, its activation work run.
    void showScreen(InputScreen* screen);
    // The hand-over of a screen's list to the cut-list window and of its
    // drawing to the elevation window: the shared window shown with it, the
    // screen hidden.
    void showCutList(InputScreen* screen, const ProducedCutList& list);
    void showElevation(InputScreen* screen, const ElevationDrawing& drawing);
    // RETURN and the close box of the elevation window: the owning screen
    // shown again, the focus where it was.
    void returnFromElevation();
    // STANEDIT: both editors filled from their files, the base editor shown.
    void openStandardsEditors();
    // OHSTDS and BSTDS: `to` takes over from `from` in its window state.
    void switchStandards(QWidget* from, QWidget* to, QWidget* firstBox);
    // EXIT buttons: the quit question, modal over the calling window;
    // QuitAskedByScreen is not touched, so NO returns to the caller as it was.
    // YES ends the program.
    void askQuitModal();
    // Close boxes of the main screens (unless handing over): QuitAskedByScreen
    // raised, the quit question shown without being modal, with focus.
    void askQuitFromCloseHandler();
    // NO: after a close box's question the selection screen comes back with
    // every option unlit.
    void quitDeclined();
    // The manual viewer TXTFILE shown (not modal) and given the focus.
    void showManual();
    // "VLCALC.EXE" / "ACCESS.EXE" from the program folder; failures are passed over.
    void startCalculator();
    void startAccessories();
    // Ends the program at once (QUITDILG's YES, the desktop's quit request):
    // nothing is written and nothing asked.
    void endProgram();

    std::function<void()> endProgram_;
    ProgramState state_;
    Slot<SplashScreen> splash_;
    Slot<SelectionScreen> selection_;
    Slot<QuitDialog> quit_;
    Slot<orbeny::HelpTextViewer> manual_;
    Slot<CutListWindow> cutList_;
    Slot<JobNameDialog> jobName_;
    Slot<BaseStandardsEditor> baseStds_;
    Slot<OverheadStandardsEditor> ovhdStds_;
    Slot<ElevationWindow> elevation_;
    std::map<OwningScreenKind, Slot<InputScreen>> screens_;
    std::map<OwningScreenKind, orbeny::CabinetFileRecord> savedRecords_;
    int handOvers_ = 0;
};

} // namespace vlwin
