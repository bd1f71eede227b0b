#pragma once
// The frame of vlwin325: one Frame per run owns the program-wide state and
// every window of the program. Windows are loaded on first use (the accessor
// creates them hidden) and unloaded only where the program closes them (the
// user's close box); the next use loads them afresh.
//
// ---------------------------------------------------------------------------
// What the base input screen (class BaseScreen, main/base/basescreen.h) offers
// the frame. The frame reaches into it as the other windows of the program do:
//
//   * BaseScreen(Frame&) — a top-level QWidget with objectName "BASESCRN",
//     created hidden. The frame sets Qt::WA_DeleteOnClose on it when it loads
//     it, so a window closed with its close box is loaded afresh next time.
//   * Children found by objectName (QObject::findChild):
//       QLineEdit (or a subclass): CABID CABLGTH CABHGT CABDPTH NUMOPENS SWIDTH
//         CSWIDTH APRONHGT BRHGT KICKHGT DOHGT BMATTHCK DOOROVLY CCDPTH —
//         the frame sets their text (setText, no handlers), CCDPTH's and
//         CORNLABEL's visibility (setHidden) and CCDPTH's enabled state.
//       QLabel: CORNLABEL Label5 Label7 Label8 Label10 — ACCEPT and loading
//         set the outside-corner captions.
//       QCheckBox: LEFTCHECK RIGHTCHECK — the frame ticks/unticks them with
//         setChecked(); the screen's click handler must be connected so that a
//         programmatic setChecked(true) unticks the other box (as a click does).
//       PRDCLIST — loading gives it the focus (orbeny::GiveFocus).
//       LSTILE, APRON — orbeny::Shape; the print mark (LSTILE) and the save
//         mark (APRON) are a border width of 2 set by the cut-list window's
//         PRINT CUTLIST and the job-name question.
//   * void onActivate() — the activation work (ScreenChangeFlag "FALSE",
//     CUTLIST2 visible, Enter/tab order for the data source, placement row).
//     The frame calls it right after it shows the screen (ACCEPT, loading,
//     PRINT CUTLIST, RETURN and close box of the cut-list window); the screen
//     may also call it from its own activation event; running it twice in a
//     row must be harmless.
//   * CABID's focus-gained work (print and save requests) is registered with
//     orbeny's focus layer (common/ui/focus.h) so that orbeny::GiveFocus(CABID)
//     runs it exactly once whether or not the window system delivers the focus.
//
// The stacked-drawer and overhead screens (SDSCRN, OVHDSCRN), when they are
// built, follow the same contract with their own marks (print: RSTILE /
// CSTILE, save: APRON / TOPRAIL), the overhead screen's TRHGT box, the
// stacked-drawer screen's BDH box, and onActivate() declared Q_INVOKABLE;
// they plug in at stackedDrawerScreen() / overheadScreen().
//
// What the frame offers the base screen: state(), the cut-list window
// (cutListWindow(): fill it, show it; it reads CABID for SAVE AS TEXT), the
// job-name question (jobNameDialog()->ask(): Original "Y", Current "N", or
// Cancelled — CANCEL or the close box: the save writes nothing), the shared
// windows slot
// window<T>(name) (e.g. the elevation window BASEELVN), askQuitModal() for
// EXIT, askQuitFromCloseHandler() for the close handler, showManual(),
// startCalculator(), returnToSelection(this) for New Cabinet.
// ---------------------------------------------------------------------------

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

#include "main/frame/core/programstate.h"

namespace orbeny { class HelpTextViewer; }

namespace vlwin {

class BaseScreen;  // main/base/basescreen.h
class SplashScreen;
class SelectionScreen;
class QuitDialog;
class CutListWindow;
class JobNameDialog;
class BaseStandardsEditor;
class OverheadStandardsEditor;
class ElevationWindow;  // main/base/elevationwindow.h

class Frame : public QObject {
    Q_OBJECT
public:
    enum class Window {
        Splash,            // STARTSCRN
        Selection,         // SELSCRN
        Base,              // BASESCRN
        StackedDrawer,     // SDSCRN (not built yet)
        Overhead,          // OVHDSCRN (not built yet)
        Quit,              // QUITDILG
        Manual,            // TXTFILE
        CutList,           // CUTLIST
        JobName,           // OLDJOB
        BaseStandards,     // BASESTDS
        OverheadStandards  // OVHDSTDS
    };

    Frame();
    ~Frame() override;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    ProgramState& state() { return state_; }
    const ProgramState& state() const { return state_; }

    // Shows the splash STARTSCRN; 2000 ms later the selection screen follows.
    void start();

    // ---- windows, loaded on first use ----------------------------------------
    SplashScreen* splashScreen();
    SelectionScreen* selectionScreen();
    BaseScreen* baseScreen();          // nullptr only while the base screen is not built in
    QWidget* stackedDrawerScreen();    // nullptr: not built yet
    QWidget* overheadScreen();         // nullptr: not built yet
    QuitDialog* quitDialog();
    orbeny::HelpTextViewer* manualViewer();
    CutListWindow* cutListWindow();
    JobNameDialog* jobNameDialog();
    BaseStandardsEditor* baseStandards();
    OverheadStandardsEditor* overheadStandards();
    // BASEELVN, the elevation window the three input screens share; a window
    // closed with its close box counts as unloaded at once.
    ElevationWindow* elevationWindow();
    bool isLoaded(Window w) const;

    // A further window shared by the input screens (e.g. the elevation window
    // "BASEELVN"): constructed as T(Frame&) on first use, hidden, and unloaded
    // when the user closes it (WA_DeleteOnClose).
    template <class T>
    T* window(const QString& objectName)
    {
        QPointer<QWidget>& slot = extraWindows_[objectName];
        if (!slot) {
            T* w = new T(*this);
            w->setObjectName(objectName);
            PrepareWindow(w);
            slot = w;
        }
        return static_cast<T*>(slot.data());
    }
    bool isLoaded(const QString& objectName) const
    {
        return extraWindows_.contains(objectName) && extraWindows_.value(objectName);
    }

    // The input screen that the shared windows serve now (state().OwningScreen());
    // loaded on use; nullptr when that screen is not built in.
    QWidget* owningScreen();
    QWidget* screenFor(OwningScreenKind kind);

    // ---- hooks for the windows -----------------------------------------------
    // EXIT buttons: the quit question, modal over the calling window; QuitOrigin
    // is not touched, so NO returns to the caller as it was. YES ends the program.
    void askQuitModal();
    // Close handlers of the main screens (when ScreenChangeFlag is not "TRUE"):
    // QuitOrigin := "S", the quit question shown without being modal, with focus.
    void askQuitFromCloseHandler();
    // The manual viewer TXTFILE shown (not modal) and given the focus.
    void showManual();
    // "VLCALC.EXE" / "ACCESS.EXE" from the program folder; failures are passed over.
    void startCalculator();
    void startAccessories();
    // New Cabinet: the selection screen takes `from`'s window state, `from` is
    // hidden, the selection screen shown and given the focus.
    void returnToSelection(QWidget* from);
    // Shows `w` (loading done by the caller), raises it and gives it the focus.
    static void showAndFocus(QWidget* w);
    // Ends the program at once (QUITDILG's YES).
    void endProgram();

    // The selection screen's ResetSelectionOptions (loads it when needed).
    void resetSelectionOptions();

    // STANEDIT: both editors filled from their files, the base editor shown.
    void openStandardsEditors();

    // A hand-over between windows: `target` shown (its activation work run),
    // `from` hidden.
    void handOverTo(QWidget* target, QWidget* from);
    // Runs an input screen's activation work (BaseScreen::onActivate or an
    // invokable onActivate of the other screens).
    void activateScreen(QWidget* screen);

    // The window when it is loaded, else nullptr (loads nothing).
    QWidget* loadedWindow(Window w) const;
    // Unloads a window: hidden now, deleted once control returns to the event
    // loop; its next use loads a fresh one.
    void unload(Window w);

    // Set by tests: what endProgram() does instead of quitting the application.
    void setEndProgramHandlerForTesting(std::function<void()> handler) { endProgramHandler_ = std::move(handler); }

private:
    static void PrepareWindow(QWidget* w);
    template <class T> T* load(QPointer<T>& slot);

    ProgramState state_;
    QPointer<SplashScreen> splash_;
    QPointer<SelectionScreen> selection_;
    QPointer<QWidget> base_;
    QPointer<QuitDialog> quit_;
    QPointer<orbeny::HelpTextViewer> manual_;
    QPointer<CutListWindow> cutList_;
    QPointer<JobNameDialog> jobName_;
    QPointer<BaseStandardsEditor> baseStds_;
    QPointer<OverheadStandardsEditor> ovhdStds_;
    QHash<QString, QPointer<QWidget>> extraWindows_;
    std::function<void()> endProgramHandler_;
};

} // namespace vlwin
