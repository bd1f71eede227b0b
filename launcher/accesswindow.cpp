/*
 * Builds the accessories menu in code as a fixed-size dialog: a painted title band on top, then
 * buttons placed in twips, each wired to start a program or to raise finished(). A click on a
 * program button goes through Start, which makes the program folder current and then hands a bare
 * program name to the shared program starter. The starter's result is not read, so the window
 * stays open whether or not the program came up. RETURN and an accepted close both end in
 * finished(), and the owner of the window decides what follows.
 */
#include "launcher/accesswindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "common/core/programfolder.h"
#include "common/platform/fonts.h"
#include "common/platform/programstarter.h"
#include "common/platform/scaling.h"
#include "common/widgets/formbuilder.h"
#include "common/widgets/widgets.h"

namespace launcher {

namespace {

// The title band's hatched halves.
class HatchedBand : public orbeny::Shape {
public:
    HatchedBand(Qt::BrushStyle hatch, QWidget* parent) : orbeny::Shape(Kind::Rectangle, parent), hatch_(hatch)
    {
        setOpaque(true);
        setBackColor(QColor(64, 64, 64));
        setBorderWidth(0);
    }

protected:
    // The base shape paints first and the hatch goes over it. A hatch brush draws just its lines,
    // so the dark back colour set in the constructor shows between them; in the other order the
    // shape's fill would cover the hatch.
    void paintEvent(QPaintEvent* event) override
    {
        orbeny::Shape::paintEvent(event);
        QPainter painter(this);
        painter.fillRect(rect(), QBrush(QColor(128, 128, 128), hatch_));
    }

private:
    Qt::BrushStyle hatch_;
};

// The program folder becomes and stays the launcher's current folder, as in
// vlwin325; a folder that cannot be entered is passed over and the start is
// still tried.
void Start(const char* program)
{
    // Comes before the start, so the folder is already current when the starter runs.
    orbeny::ProgramFolder::MakeVlwinCurrent();
    orbeny::TheProgramStarter().start(QLatin1String(program));
}

}  // namespace

AccessWindow::AccessWindow(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ACCESS"));
    setWindowTitle(QStringLiteral("VELLARD ACCESSORIES"));
    orbeny::FixTwipsSize(this, 6915, 5085);
    orbeny::SetBackColour(this, {0x00404000});

    // The title band, back to front.
    auto* shape6 = new HatchedBand(Qt::FDiagPattern, this);
    shape6->setObjectName(QStringLiteral("Shape6"));
    // The two halves meet at 3500 twips. Together they reach 7000, 85 more than the form's 6915,
    // and the window edge cuts off the rest.
    shape6->setGeometry(orbeny::TwipsRect(0, 0, 3500, 735));
    auto* shape7 = new HatchedBand(Qt::BDiagPattern, this);
    shape7->setObjectName(QStringLiteral("Shape7"));
    shape7->setGeometry(orbeny::TwipsRect(3500, 0, 3500, 735));
    // Created after both halves because later siblings stack on top in Qt. It runs from 1815 to
    // 5190, so its middle lies on the seam of the hatching.
    auto* shape5 = new orbeny::Shape(orbeny::Shape::Kind::Oval, this);
    shape5->setObjectName(QStringLiteral("Shape5"));
    shape5->setGeometry(orbeny::TwipsRect(1815, 15, 3375, 705));
    shape5->setOpaque(true);
    shape5->setBackColor(QColor(128, 128, 128));
    shape5->setBorderWidth(2);
    // Both titles share the column from 2300 to 4700, centred on 3500 like the oval. The
    // transparent background lets the oval show through behind the text.
    auto addTitle = [this](const char* name, const QString& text, int top, const QString& colour, bool italic) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(orbeny::TwipsRect(2300, top, 2400, 255));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(orbeny::ProgramFont(QStringLiteral("Courier New"), 12, true, italic));
        label->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(colour));
    };
    addTitle("Label4", QStringLiteral("Vellard"), 120, QStringLiteral("white"), false);
    addTitle("Label3", QStringLiteral("ACCESSORIES"), 375, QStringLiteral("rgb(0, 0, 255)"), true);

    // The object name is the handle by which the window's tests find a button, so renaming one
    // breaks those lookups.
    auto addButton = [this](const char* name, const QString& caption, int left, int top, int width, int height,
                            const QFont& font) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(orbeny::TwipsRect(left, top, width, height));
        button->setFont(font);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    };
    const QFont startFont = orbeny::ProgramFont(QStringLiteral("Times New Roman"), 12, true);
    const QFont futureFont = orbeny::ProgramFont(QStringLiteral("Times New Roman"), 12, true, true);
    // Created in the tab order: the disabled placeholders take no focus.
    QPushButton* vevora = addButton("Command1(0)", QStringLiteral("VEVORA DOORS/FRONTS"), 1600, 1335, 3800, 390, startFont);
    QPushButton* future1 = addButton("Command1(1)", QStringLiteral("FUTURE ACCESSORY"), 1600, 3585, 3800, 390, futureFont);
    QPushButton* future2 = addButton("Command1(2)", QStringLiteral("FUTURE ACCESSORY"), 1600, 3045, 3800, 390, futureFont);
    // RETURN is created before Command3 and Command4 although it sits lowest on the form, so Tab
    // reaches it straight after the vevora button.
    QPushButton* ret = addButton("Command2", QStringLiteral("RETURN"), 2900, 4575, 1200, 345,
                                 orbeny::ProgramFont(QStringLiteral("Courier New"), 9.75));
    QPushButton* tallycut = addButton("Command3", QStringLiteral("MASTER CUTLISTS"), 1600, 1900, 3800, 390, startFont);
    QPushButton* vlcalc = addButton("Command4", QStringLiteral("CALCULATOR/CONVERTER"), 1605, 2460, 3800, 390, startFont);
    // A disabled button emits no clicked signal for a mouse click, so the connection these two get
    // below stays silent until they are enabled.
    future1->setEnabled(false);
    future2->setEnabled(false);

    // The control array's one handler starts vevora whichever of its buttons was clicked.
    for (QPushButton* button : {vevora, future1, future2})
        connect(button, &QPushButton::clicked, this, [] { Start("VEVORA.EXE"); });
    connect(tallycut, &QPushButton::clicked, this, [] { Start("TALLYCUT.EXE"); });
    connect(vlcalc, &QPushButton::clicked, this, [] { Start("VLCALC.EXE"); });
    // Signal to signal: RETURN raises finished() without closing the window, so closeEvent does
    // not run and the signal comes once per click.
    connect(ret, &QPushButton::clicked, this, &AccessWindow::finished);

    vevora->setFocus();
}

void AccessWindow::closeEvent(QCloseEvent* event)
{
    // The base handler runs first because it may settle whether the close is accepted; a refused
    // close must not end the launcher.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit finished();
}

}  // namespace launcher
