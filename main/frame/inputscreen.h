#pragma once
// InputScreen: the form the three input screens of vlwin325 (BASESCRN, SDSCRN,
// OVHDSCRN) share, laid out from the screen's tables (inputscreenlayout.h,
// BuildInputScreen): the boxes filled by ACCEPT and loading, the Enter and
// Tab orders by data source and type, the face-frame parts the focused box
// lights, activation. The frame hands a screen what it works on
// (ScreenContext) and wires its signals (main/frame/frame.cpp): what the user
// asks for goes out as a signal, the shared windows' requests come in through
// the typed calls. The requests are served apart: PrintRequest,
// ElevationRequest, SaveRequest.
//
// A new input screen: its tables; a class derived from InputScreen with its
// computation behind the pure virtual calls and the hooks it needs; one line
// in InputScreens() (main/inputscreens.cpp) registering its kind with its
// factory. A screen whose tables name a control it does not have stops the
// program when it is loaded, naming it; so do names looked up while it runs.

#include <QList>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "main/frame/core/cutlistlines.h"
#include "main/frame/core/cutlistprintout.h"
#include "main/frame/core/screenboxes.h"
#include "main/frame/elevationrequest.h"
#include "main/frame/inputscreenbuilder.h"
#include "main/frame/ownedwindow.h"
#include "main/frame/printrequest.h"
#include "main/frame/saverequest.h"

namespace vlwin {

// What the frame hands an input screen: the run's state, the record the
// screen's saves build on (kept for the whole run, loaded window or not) and
// the job-name question.
struct ScreenContext {
    ProgramState& state;
    orbeny::CabinetFileRecord& savedRecord;
    JobNameQuestion askJobName;
};

// What New Cabinet does with the screen's window, besides showing the
// selection screen in the window's state.
enum class AfterNewCabinet {
    KeepWindow,       // kept loaded, hidden, as the user left it
    ReloadWindow,     // then loaded afresh, hidden and as laid out
    ReloadWindowFirst // loaded afresh first; the selection screen takes the
                      // fresh window's state and shows every option unlit
};

class InputScreen : public OwnedWindow {
    Q_OBJECT
public:
    ~InputScreen() override;

    // ACCEPT: with the standards the boxes from the table's fill column (the
    // blankOnStart ones empty), else every box empty; then the set-up for the type.
    void startCabinet(bool standards);
    // Loading: the boxes from the fill column, CABID the loaded ID; the set-up.
    void loadCabinet();
    // On every activation (twice is harmless): the cut-list window's list
    // visible, with the standards the tab order of the source and type, the
    // screen's own activation work.
    void onActivate();
    // Every entry box empty, shown or hidden, enabled or not.
    void clearBoxes();

    orbeny::NumericEntryBox* cabinetIdBox() const { return ui_.cabinetId; }
    QPushButton* produceCutListButton() const { return button(ScreenAction::ProduceCutList); }
    // The cut-list window's print request for `lines`, its list.
    void requestPrint(const std::vector<std::string>& lines)
    {
        print_.serve([this, &lines] { return cutListPrintout(lines); });
    }
    // The drawing for the picture box or the printer's page; none when a
    // check refuses it (shown to the user).
    std::optional<ElevationDrawing> drawElevation(ElevationOutput output) { return elevation_.serve(output); }

    // The box of that name (the program stops on a name of none), its text
    // as windows-1252 bytes.
    orbeny::NumericEntryBox* box(const QString& objectName) const;
    std::string boxText(const QString& objectName) const;
    QCheckBox* leftCheck() const { return ui_.placement.left; }
    QCheckBox* rightCheck() const { return ui_.placement.right; }

signals:
    // Produce Cutlist: the cut-list window takes the screen's window state;
    // a refusal after the list was cleared empties it; the list made is shown.
    void cutListStarted(Qt::WindowStates windowState);
    void cutListCleared();
    void cutListProduced(const vlwin::ProducedCutList& list);
    // View Elevation: the elevation window takes the screen's window state
    // (also when a check refuses), then shows the drawing.
    void elevationStarted(Qt::WindowStates windowState);
    void elevationDrawn(const vlwin::ElevationDrawing& drawing);
    // Activation and New Cabinet: the cut-list window's list made visible.
    void cutListListRestored();
    // Save Cabinet wrote the cabinet; the program's job name may have
    // changed with it.
    void cabinetSaved();
    void newCabinetRequested(vlwin::AfterNewCabinet after);
    void exitRequested();
    void calculatorRequested();
    void manualRequested();

protected:
    // `readBoxes`: the names of the boxes the screen's computation reads.
    InputScreen(const ScreenContext& context, const InputScreenLayout& layout,
                const std::vector<std::string>& readBoxes);

    // ---- what each screen computes -----------------------------------------------
    // PRDCLIST: through startCutList(), refuseCutList() and handOverCutList().
    virtual void produceCutList() = 0;
    virtual std::vector<orbeny::PrintItem> cutListPrintout(const std::vector<std::string>& lines) = 0;
    // The checks and the drawing for a target (with the screen's own box work).
    virtual ElevationResult elevationFor(const ElevationTarget& target) = 0;
    // SAVECAB before the save dialog: the checks and the values the record
    // will carry; a refusal stops the save.
    virtual std::optional<Refusal> prepareSave() = 0;
    // The members the screen writes over `record`, with the job name to store.
    virtual void fillSavedRecord(orbeny::CabinetFileRecord& record, const std::string& jobName) = 0;

    // ---- hooks --------------------------------------------------------------------
    virtual void onStartCabinet(bool standards); // after the boxes are filled
    virtual void onLoadCabinet();
    virtual void activateForCabinet();
    // NEWCAB: the screen's own work; the cut-list window's list made visible.
    virtual AfterNewCabinet newCabinet();
    // The Enter order of the source and type, set on activation and on every
    // box's focus; a screen adds its type-dependent box rules.
    virtual void updateEntryRules();
    // The boxes' alternate captions and highlights are in use.
    virtual bool alternateLayout() const;

    // ---- for the screens' work ------------------------------------------------------
    const ProgramState& state() const { return state_; }
    ProgramState& state() { return state_; }
    static std::string todayText(); // as printouts and elevations show it
    // The control of that name (the program stops on a name of none).
    QWidget* control(const std::string& objectName) const;
    template <class Texts, std::size_t N>
    Texts readBoxTexts(const std::array<ScreenBox<Texts>, N>& boxes) const
    {
        Texts texts;
        for (const ScreenBox<Texts>& b : boxes) texts.*b.text = boxText(QString::fromLatin1(b.name));
        return texts;
    }
    void setBoxText(const QString& objectName, const std::string& text);
    void setPlacement(bool left, bool right) { ui_.placement.tick(left, right); }
    void showPlacementRow(bool shown, const QString& caption = QString()) { ui_.placement.show(shown, caption); }
    // The corner-depth box (enabled) and its caption shown, or both hidden.
    void showCornerDepth(bool shown);
    void useAlternateCaptions(bool alternate);
    // The refusal's title and text in a message box, the focus on its box.
    void showRefusal(const Refusal& refusal);
    void startCutList();
    void refuseCutList(const CutListRefusal& refused);
    void handOverCutList(const ProducedCutList& list) { emit cutListProduced(list); }

private:
    QPushButton* button(ScreenAction action) const;
    void wireControls();
    void run(ScreenAction action);
    void viewElevation();
    void fillBoxes(bool loaded);
    const EnterList* enterList(orbeny::DataSource source) const;
    void applyEnterList(const EnterList* list, bool sourceDependentStay);
    void setPartsLit(const BoxRow* row, bool lit);
    void moveTabHead(const EnterList& list);
    void applyTabSequence();

    ProgramState& state_;
    const InputScreenLayout& layout_;
    const ScreenControls ui_;
    PrintRequest print_;
    SaveRequest save_;
    const ElevationRequest elevation_;
    QList<QWidget*> lit_;         // the parts and lines lit now
    QList<QWidget*> tabSequence_; // the boxes, placement boxes and text buttons in tab order
    QList<QWidget*> tabTail_;     // the controls that follow them and never move
};

} // namespace vlwin
