#pragma once
// InputScreen: what the three input screens of vlwin325 (BASESCRN, SDSCRN,
// OVHDSCRN) have in common, and the one builder that lays each of them out
// from its tables. The frame wires a screen to the shared windows (cut-list
// window, elevation window): the screen's signals hand its lists and drawings
// over, and the frame passes the shared windows' requests on through the typed
// calls of this class. objectNames are for tests and users' scripts.
//
// What the base class does for every screen
//   - builds the window from an InputScreenLayout: decoration, entry boxes and
//     their labels, the placement row, the face-frame picture (shapes and
//     dimension lines), the buttons; numeric entry, the face-frame highlight of
//     the focused box, Enter and Tab orders, exclusive placement boxes (Enter
//     on a button presses it, as on every window: orbeny::InitApplication);
//   - ACCEPT and loading (startCabinet, loadCabinet: the boxes from the table's
//     fill column, then the screen's own set-up), activation, the print
//     request and the save request (each shows its mark, named in the layout,
//     while it is served), the close box, EXIT, calculator, manual and New
//     Cabinet;
//   - the shared halves of the screen's work: the hand-over of a cut list and
//     of an elevation (signals the frame wires to the shared windows), sending
//     a printout to the printer, the save dialog, the job-name question, the
//     template read and the writing of the record, the showing of a refusal.
//
// How a new input screen is added
//   1. Write its InputScreenLayout (see the row types below): the window,
//      decoration, boxes (label, place, typing limit, mode, the value a box
//      keeps, what ACCEPT's standards path and loading put in it, the parts it
//      lights), the placement row if it has one, the face-frame parts with the
//      names of the print mark and the save mark, the dimension lines, the
//      buttons, the design tab order, and one Enter list per data source
//      (standards, custom) and type set (the first chain of a standards list is
//      also the tab order activation sets).
//   2. Derive from InputScreen (passing the screen's kind, under which the
//      frame keeps the record its saves build on) and implement its
//      computation through the pure virtual calls: produceCutList(),
//      elevationFor(), cutListPrintout(), prepareSave() and
//      fillSavedRecord(); override the hooks it needs: onStartCabinet(),
//      onLoadCabinet(), activateForCabinet(), newCabinet() (with
//      Frame::reloadScreen() where New Cabinet loads the window afresh),
//      updateEntryRules(), alternateLayout().
//   3. Plug it into the frame: one line in Frame::Frame() that registers the
//      screen's kind with its factory (main/frame/frame.cpp).
//
// Every name in a screen's tables (and in the table of the boxes its
// computation reads) must name a control of the right kind: a screen whose
// tables name anything else stops the program when it is loaded, naming it
// (unresolvedNames()). Names looked up while the program runs (a refusal's
// box, a box the screen's code names) stop it the same way.

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/widgets/numericbox.h"
#include "common/widgets/widgets.h"
#include "main/frame/core/cutlistlines.h"
#include "main/frame/core/cutlistprintout.h"
#include "main/frame/core/elevation.h"
#include "main/frame/core/programstate.h"
#include "main/frame/core/screenboxes.h"
#include "main/frame/core/screenrefusals.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace vlwin {

class DimensionLine;
class Frame;

// ---- the tables (positions in twips as laid out at 15 twips per pixel) --------

// The colours the screens share: the window, white parts and boxes, yellow
// captions and arrows, the light grey of panels and lit parts.
namespace screencolour {
inline constexpr QRgb kBackground = qRgb(0, 64, 64);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kLightGrey = qRgb(192, 192, 192);
} // namespace screencolour

// The dimension arrows of the face-frame pictures, as their lines are named.
inline constexpr const char* kHeightArrowLines = "Line1 Line2 Line3 Line4 Line5 Line6 Line7";
inline constexpr const char* kLengthArrowLines = "Line8 Line9 Line10 Line11 Line12 Line13 Line14";

struct FontSpec {
    const char* family = "Courier New";
    double size = 9.75;
    bool bold = true;
    bool underline = false;
};

// A label, a filled panel or a shape that no code touches, in stacking order
// (later rows lie on top).
struct DecorationRow {
    enum class Kind { Label, Panel, Shape };
    Kind kind;
    const char* name;
    const char* caption; // labels
    int left, top, width, height;
    QRgb colour;         // label: its text; panel and shape: the fill
    FontSpec font = {};  // labels
    bool centred = false;
    bool strip = false;  // a label on a strip of `stripColour`
    QRgb stripColour = 0;
    // Shapes: the outline and a hatch over the fill.
    orbeny::Shape::Kind shape = orbeny::Shape::Kind::Rectangle;
    QRgb border = 0;
    int borderWidth = 1;
    Qt::BrushStyle hatch = Qt::NoBrush;
    QRgb hatchColour = 0;
};

// How a box reads and writes its text when it is left.
enum class BoxMode {
    CabinetId, // the cabinet ID: text as typed; its focus serves the requests
    Float,     // a number rounded to a 32-bit float (7 significant digits)
    Float15,   // a number kept in double precision (15 significant digits)
};

// An entry box with its label.
struct BoxRow {
    const char* name;
    const char* labelName;
    const char* caption;
    int left, top;           // the box
    int labelLeft, labelTop; // its label
    int typingLimit;         // 0: none
    BoxMode mode = BoxMode::Float;
    // The program-wide value the box keeps when it is left; nullptr: none.
    float ConstructionStandards::*keeps = nullptr;
    // What ACCEPT's standards path and loading write into the box (its
    // NumberText); nullptr: they do not fill it. The cabinet-ID box takes the
    // loaded cabinet's ID.
    float ProgramState::*fill = nullptr;
    bool blankOnStart = false;  // ACCEPT's standards path empties it instead
    // The face-frame parts and dimension lines lit while the box has the focus
    // (objectNames separated by blanks), and in the screen's alternate layout.
    const char* highlight = "";
    const char* altHighlight = nullptr; // nullptr: as highlight
    const char* altCaption = nullptr;   // nullptr: as caption
    bool tabFollowsEnter = false;       // Tab moves like Enter
    bool hiddenAsLaidOut = false;       // hidden and disabled until a start shows it
};

// The placement row of corner and blind-end cabinets: a strip, the caption CP
// and the exclusive check boxes LEFTCHECK and RIGHTCHECK, hidden as laid out.
struct PlacementLayout {
    int stripLeft, stripTop, stripWidth, stripHeight;
    int captionLeft, captionTop, captionWidth, captionHeight;
    int leftLeft, leftTop, leftWidth, leftHeight;
    int rightLeft, rightTop, rightWidth, rightHeight;
};

// A shape of the face-frame picture: a frame part (white, opaque; lit light
// grey) or an opening (light grey, transparent; lit opaque).
struct PartRow {
    const char* name;
    int left, top, width, height;
    bool opening = false;
    bool border = true;
};

// A yellow dimension line, hidden as laid out: its end points.
struct LineRow {
    const char* name;
    int x1, y1, x2, y2;
};

enum class ScreenAction { ProduceCutList, ViewElevation, SaveCabinet, NewCabinet, Exit, Calculator, Manual };

// A button. Calculator and Manual are 3-D picture buttons.
struct ButtonRow {
    const char* name;
    const char* caption;
    int left, top, width, height;
    ScreenAction action;
    FontSpec font = {};
};

// Where Enter goes for a data source and a set of cabinet types: chains of
// control names, each Enter in a box moving to the next name, chains
// separated by " | ". The first chain of a standards list is also the head of
// the tab order that activation sets.
struct EnterList {
    orbeny::DataSource source;    // standards or custom
    orbeny::CabinetTypeSet types; // empty: every other type
    const char* chains;
};

struct InputScreenLayout {
    const char* name;
    const char* caption;
    int width, height;
    QRgb background;
    int boxWidth, boxHeight, labelWidth;
    std::span<const DecorationRow> decoration;
    std::span<const BoxRow> boxes;
    const PlacementLayout* placement; // nullptr: none
    std::span<const PartRow> parts;
    const char* printMark;
    const char* saveMark;
    std::span<const LineRow> lines;
    std::span<const ButtonRow> buttons;
    // The design tab order of the boxes, placement boxes and text buttons;
    // after " | " the controls that follow it and never move.
    const char* tabOrder;
    std::span<const EnterList> enterLists;
    // The boxes whose Enter depends on the data source: with neither standards
    // nor custom data the focus stays in them.
    const char* sourceDependentBoxes;
};

// ---- the screen ----------------------------------------------------------------

// A screen's elevation: a refused check or the drawing with its captions.
using ElevationResult = std::variant<Refusal, ElevationDrawing>;

class InputScreen : public QWidget {
    Q_OBJECT
public:
    ~InputScreen() override;

    Frame& frame() const { return frame_; }

    // ---- what the frame and its windows call ----------------------------------
    // ACCEPT: with the standards the boxes from the table's fill column (the
    // blankOnStart ones empty), otherwise every box empty; then the screen's
    // set-up for the type.
    void startCabinet(bool standards);
    // Loading a saved cabinet: the boxes from the fill column, the cabinet-ID
    // box the loaded ID; then the screen's set-up for the type.
    void loadCabinet();
    // The activation work: the cut-list window's list visible, with the
    // standards the tab order of the data source and type, the screen's own
    // activation. Runs on every activation of the window; the frame also calls
    // it right after showing the screen; twice is harmless.
    void onActivate();
    // Every entry box empty, shown or hidden, enabled or not.
    void clearBoxes();

    orbeny::NumericEntryBox* cabinetIdBox() const { return cabinetId_; }
    QPushButton* produceCutListButton() const { return produceCutList_; }

    // The cut-list window's print request: the print mark raised, the focus on
    // the cabinet-ID box, `lines` (the cut-list window's list) printed with the
    // entered data, the mark lowered.
    void requestPrint(const std::vector<std::string>& lines);

    // VIEWELEV: the elevation window takes the screen's window state (also
    // when a check refuses), then the drawing for the picture box is handed
    // over (elevationDrawn).
    void viewElevation();
    // The elevation of the cabinet on the screen, drawn for the picture box or
    // for the printer's page as it is set up now. A refused check is shown
    // (its message, the focus on its box) and gives nothing.
    std::optional<ElevationDrawing> drawElevation(ElevationOutput output);

    // ---- the screen's controls ----------------------------------------------------
    // The box of that name (the program stops on a name of none).
    orbeny::NumericEntryBox* box(const QString& objectName) const;
    // A box's text as windows-1252 bytes, as it stands.
    std::string boxText(const QString& objectName) const;
    QCheckBox* leftCheck() const { return leftCheck_; }
    QCheckBox* rightCheck() const { return rightCheck_; }
    // The boxes, placement boxes and text buttons in their current tab order.
    QList<QWidget*> tabSequence() const { return tabSequence_; }
    // The face-frame parts and dimension lines lit now, by objectName, in
    // layout order.
    QStringList litParts() const;

    // The names in the screen's tables that name no control of the kind the
    // table needs, each once, in table order; empty when every one resolves.
    QStringList unresolvedNames() const;

signals:
    // Produce Cutlist: the cut-list window takes the screen's window state
    // (where a screen does so before its checks, a refused list still passes
    // it on).
    void cutListStarted(Qt::WindowStates windowState);
    // A refused list that came after the list was cleared: the cut-list
    // window's list is emptied.
    void cutListCleared();
    // The list is made: the cut-list window shows it and takes over from the screen.
    void cutListProduced(const vlwin::ProducedCutList& list);
    // View Elevation: the elevation window takes the screen's window state.
    void elevationStarted(Qt::WindowStates windowState);
    // The elevation is drawn for the picture box: the elevation window shows
    // it and takes over from the screen.
    void elevationDrawn(const vlwin::ElevationDrawing& drawing);
    // Activation and New Cabinet: the cut-list window's list is made visible.
    void cutListListRestored();

protected:
    // `readBoxes`: the names of the boxes the screen's computation reads (its
    // core's table).
    InputScreen(Frame& frame, OwningScreenKind kind, const InputScreenLayout& layout,
                std::vector<std::string> readBoxes);

    // ---- what each screen computes -----------------------------------------------
    // PRDCLIST: the checks and the list, through startCutList(),
    // refuseCutList() and handOverCutList().
    virtual void produceCutList() = 0;
    // The print request's printout of `lines`, the list of the cut-list window.
    virtual std::vector<orbeny::PrintItem> cutListPrintout(const std::vector<std::string>& lines) = 0;
    // View Elevation for a target: the checks and the drawing (the screen's
    // own box work done, like the corner depth's text).
    virtual ElevationResult elevationFor(const ElevationTarget& target) = 0;
    // SAVECAB before the save dialog: the checks and the values the record
    // will carry; a refusal stops the save.
    virtual std::optional<Refusal> prepareSave() = 0;
    // The save request: the members the screen writes over `record` (the
    // template or the screen's last record), with the job name to store.
    virtual void fillSavedRecord(orbeny::CabinetFileRecord& record, const std::string& jobName) = 0;

    // ---- hooks -------------------------------------------------------------------
    // ACCEPT's and loading's set-up for the type, after the boxes are filled.
    virtual void onStartCabinet(bool standards);
    virtual void onLoadCabinet();
    // The screen's own activation work (placement row and the like).
    virtual void activateForCabinet();
    // NEWCAB: back to the selection screen as it was left.
    virtual void newCabinet();
    // The Enter order of the data source and type, set on activation and on
    // every box's focus; a screen adds its type-dependent box rules.
    virtual void updateEntryRules();
    // The boxes' alternate captions and highlights are in use.
    virtual bool alternateLayout() const;

    // ---- for the screens' work ----------------------------------------------------
    const ProgramState& state() const;
    ProgramState& state();
    // Today's date as short date text (windows-1252), as the printouts and
    // elevations show it.
    static std::string todayText();
    // The control of that name (the program stops on a name of none).
    QWidget* control(const std::string& objectName) const;
    // The texts of the boxes of the screen's table, as they stand.
    template <class Texts, std::size_t N>
    Texts readBoxTexts(const std::array<ScreenBox<Texts>, N>& boxes) const
    {
        Texts texts;
        for (const ScreenBox<Texts>& b : boxes) texts.*b.text = boxText(QString::fromLatin1(b.name));
        return texts;
    }
    // Ticks the placement boxes as a click would (a tick unticks the other).
    void setPlacement(bool left, bool right);
    // The corner-depth box and its caption shown (and the box enabled) or hidden.
    void showCornerDepth(bool shown);
    void setBoxText(const QString& objectName, const std::string& text);
    // The boxes' captions: the alternate ones or those as laid out.
    void useAlternateCaptions(bool alternate);
    // The caption of the placement row and the row shown or hidden.
    void showPlacementRow(bool shown, const QString& caption = QString());

    // The refusal's title and text in a message box, the focus on its box.
    void showRefusal(const Refusal& refusal);
    // Produce Cutlist's steps: the cut-list window takes this window's state;
    // a refusal shown (and the list emptied where it says so); the list
    // handed over to the cut-list window.
    void startCutList();
    void refuseCutList(const CutListRefusal& refused);
    void handOverCutList(const ProducedCutList& list);

    // The close box: the quit question (not modal) unless the program itself is
    // switching windows; the frame unloads the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildDecoration();
    void buildBoxes();
    void buildPlacement();
    void buildPicture();
    void buildButtons();
    void run(ScreenAction action);
    std::string cabinetIdText() const;
    void fillBoxes(bool loaded);
    void saveCabinetClick();
    void sendPrintout(const std::vector<orbeny::PrintItem>& items);
    // The save request for the file the save dialog returned: the save mark
    // raised, the focus on the cabinet-ID box, the record written, the mark
    // lowered.
    void requestSave(const std::filesystem::path& file);
    void writeSavedCabinet(const std::filesystem::path& file);
    const EnterList* enterList(orbeny::DataSource source) const;
    void applyEnterList(const EnterList* list, bool sourceDependentStay);
    void setPartsLit(const BoxRow* row, bool lit);
    void moveTabHead(const EnterList& list);
    void applyTabSequence();

    Frame& frame_;
    const OwningScreenKind kind_; // the frame keeps the screen's saved record under it
    const InputScreenLayout& layout_;
    const std::vector<std::string> readBoxes_;
    QStringList unwiredBoxes_; // the rows of the box table the numeric entry could not wire
    orbeny::ControlIndex controls_;
    QList<orbeny::NumericEntryBox*> boxes_;         // layout order
    QList<QLabel*> boxLabels_;                       // the same order
    QList<orbeny::Shape*> parts_;                    // layout order
    QList<DimensionLine*> lines_;                    // layout order
    QList<QWidget*> lit_;                            // the parts and lines lit now
    orbeny::NumericEntryBox* cabinetId_ = nullptr;
    QCheckBox* leftCheck_ = nullptr;
    QCheckBox* rightCheck_ = nullptr;
    QLabel* placementCaption_ = nullptr;
    orbeny::Shape* placementStrip_ = nullptr;
    orbeny::Shape* printMark_ = nullptr;
    orbeny::Shape* saveMark_ = nullptr;
    QPushButton* produceCutList_ = nullptr;
    QPushButton* saveCabinet_ = nullptr;
    QList<QWidget*> tabSequence_;
    QList<QWidget*> tabTail_;
};

} // namespace vlwin
