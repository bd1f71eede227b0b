#pragma once
// BASESCRN ("Base Cabinet Data Input Screen"): the window in which the user
// enters the dimensions of one base cabinet (every base type but the stacked
// drawer). The selection screen fills it and shows it; from it the user
// produces the cut list, views the elevation, saves the cabinet, goes back
// for a new cabinet, quits, starts the calculator or reads the manual. A
// schematic face frame lights the part that the focused box dimensions.
//
// The other windows reach into it by objectName (boxes, labels, placement
// boxes, the LSTILE print mark and the APRON save mark) as frame/frame.h
// describes. The cut list, printing and saving are hooked in by
// the handler setters below; until a handler is set their buttons do nothing.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orbeny {
class Shape;
class PictureButton;
class NumericEntryBox;
}  // namespace orbeny

namespace vlwin {

class Frame;
class DimensionLine;

class BaseScreen : public QWidget {
    Q_OBJECT
public:
    explicit BaseScreen(Frame& frame, QWidget* parent = nullptr);
    ~BaseScreen() override;

    Frame& frame() const { return frame_; }

    // The activation work: ScreenChangeFlag "FALSE", the cut-list window's
    // list visible, the tab order for the data source, the placement row for
    // the type. Runs on every activation of the window; the frame also calls
    // it right after showing the screen. Running it twice is harmless.
    void onActivate();

    // CABID's focus-gained work: ElevationOutputMode 2.0, then a pending print
    // request (LSTILE border width 2), then a pending save request (APRON
    // border width 2). Each request is lowered (border width 1) afterwards in
    // any case. Runs once per focus that CABID gets (orbeny::GiveFocus).
    void cabinetIdGotFocus();

    // ---- hooks for the work that lives elsewhere ---------------------------
    using Handler = std::function<void()>;
    // PRDCLIST ("&Produce Cutlist").
    void setProduceCutListHandler(Handler handler) { produceCutList_ = std::move(handler); }
    // SAVECAB ("&Save Cabinet"): checks, file choice, then raises the save mark
    // and gives CABID the focus.
    void setSaveCabinetHandler(Handler handler) { saveCabinet_ = std::move(handler); }
    // Served by CABID's focus handler while the print mark is raised.
    void setPrintRequestHandler(Handler handler) { printRequest_ = std::move(handler); }
    // Served by CABID's focus handler while the save mark is raised.
    void setSaveRequestHandler(Handler handler) { saveRequest_ = std::move(handler); }

    // View Elevation (base/basescreen_elevation.cpp), the VIEWELEV button's
    // action: draws the elevation on the picture box of BASEELVN or, with
    // ElevationOutputMode 1.0, on the printer without ending the document, and
    // hands over to BASEELVN. Invokable: BASEELVN's PRINT ELEVATION calls the
    // owning screen's VIEWELEV_Click by name.
    Q_INVOKABLE void VIEWELEV_Click();

    // ---- the buttons' actions ----------------------------------------------
    void produceCutListClick();
    void saveCabinetClick();
    // NEWCAB: standard captions back for "OC", back to the selection screen.
    void newCabinetClick();
    // EXIT: the quit question, modal.
    void exitClick();
    // SSCommand1: "VLCALC.EXE", failures passed over.
    void calculatorClick();
    // SSCommand2: the manual viewer TXTFILE.
    void manualClick();

    // ---- controls -----------------------------------------------------------
    // Boxes by objectName (CABID ... CCDPTH); nullptr for another name.
    orbeny::NumericEntryBox* box(const QString& objectName) const;
    // A box's text as windows-1252 bytes, as it stands (empty for another name).
    std::string boxText(const QString& objectName) const;
    QCheckBox* leftCheck() const { return leftCheck_; }
    QCheckBox* rightCheck() const { return rightCheck_; }
    orbeny::Shape* printMark() const { return lstile_; }  // LSTILE
    orbeny::Shape* saveMark() const { return apron_; }    // APRON
    QPushButton* produceCutListButton() const { return prdclist_; }
    QPushButton* viewElevationButton() const { return viewelev_; }
    QPushButton* saveCabinetButton() const { return savecab_; }

    // Where Enter (and Tab in CABLGTH and NUMOPENS) moves the focus from
    // `from` for the current data source and type; nullptr: it stays.
    QWidget* enterSuccessor(const QWidget* from) const;
    // The tab sequence CABID ... EXIT in its current order.
    QList<QWidget*> tabSequence() const { return tabSequence_; }

    // The face-frame parts and dimension lines lit now, by objectName
    // ("LSTILE", "LOPENING", "Line3", ...), in layout order.
    QStringList litParts() const;

    // The standard captions of the four boxes that an outside corner relabels.
    void restoreStandardCaptions();

protected:
    // The close box: the quit question (not modal) unless the program itself
    // is switching windows; the frame unloads the window.
    void closeEvent(QCloseEvent* event) override;
    // Tab in CABLGTH and NUMOPENS follows the Enter order.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanel();
    void buildFacePicture();
    void buildButtons();
    void wireBoxes();
    // Enter successors and the meaning of CABLGTH for the cabinet on screen.
    void updateEntryRules();
    void setPartsLit(const QString& boxName, bool lit);
    QStringList partsFor(const QString& boxName) const;
    void moveTab(QWidget* control, int position);
    void applyTabSequence();
    bool isOutsideCorner() const;

    Frame& frame_;

    QList<QLineEdit*> boxes_;  // layout order, CABID first
    QLineEdit* cabid_ = nullptr;
    QLineEdit* cablgth_ = nullptr;
    QLineEdit* numopens_ = nullptr;
    QLineEdit* ccdpth_ = nullptr;
    QLabel* cornLabel_ = nullptr;
    QLabel* cpLabel_ = nullptr;
    QCheckBox* leftCheck_ = nullptr;
    QCheckBox* rightCheck_ = nullptr;
    orbeny::Shape* shape2_ = nullptr;
    orbeny::Shape* lstile_ = nullptr;
    orbeny::Shape* apron_ = nullptr;
    QList<orbeny::Shape*> shapes_;       // the face-frame shapes, layout order
    QList<DimensionLine*> lines_;        // Line1 ... Line14
    QPushButton* prdclist_ = nullptr;
    QPushButton* viewelev_ = nullptr;
    QPushButton* savecab_ = nullptr;
    QPushButton* newcab_ = nullptr;
    QPushButton* exit_ = nullptr;
    orbeny::PictureButton* calculator_ = nullptr;
    orbeny::PictureButton* manual_ = nullptr;
    QList<QWidget*> tabSequence_;
    QStringList lit_;  // the parts lit now
    bool servingRequests_ = false;

    Handler produceCutList_;
    Handler saveCabinet_;
    Handler printRequest_;
    Handler saveRequest_;
};

// ---- the work behind PRDCLIST, SAVECAB and CABID's requests ---------------
struct BaseBoxTexts;    // base/core/basecutlist.h
// The boxes' texts as they stand (basescreen_cutlist.cpp).
BaseBoxTexts ReadBaseBoxes(const BaseScreen& screen);
// Produce Cutlist: checks, list, hand-over to CUTLIST (basescreen_cutlist.cpp).
void RunBaseProduceCutList(BaseScreen& screen);
// The print request: the cut list on orbeny::ThePrinter() (basescreen_print.cpp).
void PrintBaseCutList(BaseScreen& screen);
// Save Cabinet and the save request (basescreen_save.cpp).
void SaveBaseCabinetClick(BaseScreen& screen);
void WriteBaseSavedCabinet(BaseScreen& screen);

}  // namespace vlwin
