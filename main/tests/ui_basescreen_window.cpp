// BASESCRN as a window: the placement row and relabelling per cabinet type,
// the face-frame highlight, New Cabinet, EXIT, the close box, the calculator
// and manual buttons, and the print request that brings it back.
#include <QtTest>


#include "basescreenfixture.h"
#include "frametestutil.h"
#include "main/frame/cutlistwindow.h"
#include "main/frame/selectionscreen.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"
#include "common/testsupport/recordingprogramstarter.h"

using namespace basescreentest;

namespace {

const QStringList kOcCaptions{"Drawer Position (L/R)--:", "Left Side Depth--------:", "Right Side Depth-------:",
                              "Rail Height------------:"};
const QStringList kStandardCaptions{"Cabinet Length---------:", "Cabinet Depth----------:",
                                    "Number of Openings-----:", "Center Stile Width-----:"};
const char* const kRelabelled[] = {"Label5", "Label7", "Label8", "Label10"};

QStringList Captions(QWidget* screen)
{
    QStringList captions;
    for (const char* name : kRelabelled) captions << Child<QLabel>(screen, name)->text();
    return captions;
}

QWidget* TopLevel(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

// Lights the selection screen's options (by their buttons' names) with the
// mouse and presses ACCEPT.
void Accept(vlwin::Frame& frame, const QStringList& options)
{
    vlwin::SelectionScreen* selection = frame.selectionScreen();
    vlwin::Frame::showAndFocus(selection);
    for (const QString& option : options)
        QTest::mouseClick(Child(selection, option.toLatin1().constData()), Qt::LeftButton);
    QTest::mouseClick(Child(selection, "ACCEPT"), Qt::LeftButton);
}

}  // namespace

class BaseScreenWindowTest : public QObject {
    Q_OBJECT

private slots:
    void laidOut();
    void placementRowFollowsType_data();
    void placementRowFollowsType();
    void placementBoxesTickOneSide();
    void acceptSetsUpScreenForType_data();
    void acceptSetsUpScreenForType();
    void highlightFollowsFocusedBox_data();
    void highlightFollowsFocusedBox();
    void activationShowsTheList();
    void newCabinetRestoresCaptionsForOutsideCorner();
    void newCabinetLeavesCaptionsOfOtherTypes();
    void exitAsksModally();
    void closeBoxAsksWithoutModality();
    void closeBoxDuringHandOverAsksNothing();
    void calculatorStartsVlcalc();
    void manualButtonShowsManual();
    void printCutListComesBackToCabinetId();
    void marksAreNoRequests();
};

void BaseScreenWindowTest::laidOut()
{
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = screentest::BaseScreenOf(frame);
    QCOMPARE(screen->objectName(), QStringLiteral("BASESCRN"));
    QCOMPARE(screen->windowTitle(), QStringLiteral("Base Cabinet Data Input Screen"));
    QVERIFY(screen->isHidden());
    QVERIFY(Child(screen, "CCDPTH")->isHidden());
    QVERIFY(!Child(screen, "CCDPTH")->isEnabled());
    QVERIFY(Child(screen, "CORNLABEL")->isHidden());
    for (const char* name : {"CP", "LEFTCHECK", "RIGHTCHECK", "Shape2"}) QVERIFY2(Child(screen, name)->isHidden(), name);
    QCOMPARE(Captions(screen), kStandardCaptions);
    QCOMPARE(Child<QPushButton>(screen, "PRDCLIST")->text(), QStringLiteral("&Produce Cutlist"));
    QCOMPARE(Child<QPushButton>(screen, "VIEWELEV")->text(), QStringLiteral("&View Elevation"));
    QCOMPARE(Child<QPushButton>(screen, "SAVECAB")->text(), QStringLiteral("&Save Cabinet"));
    QCOMPARE(Child<QPushButton>(screen, "NEWCAB")->text(), QStringLiteral("&New Cabinet"));
    QCOMPARE(Child<QPushButton>(screen, "EXIT")->text(), QStringLiteral("E&XIT"));
    QCOMPARE(uitest::DrawnBorderWidth(Child(screen, "LSTILE")), 1);
    QCOMPARE(uitest::DrawnBorderWidth(Child(screen, "APRON")), 1);
    QVERIFY(screentest::LitParts(screen).isEmpty());
}

void BaseScreenWindowTest::placementRowFollowsType_data()
{
    QTest::addColumn<QString>("before");  // type of the cabinet shown before ("" none)
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");

    QTest::newRow("S on a fresh screen") << "" << "S" << false << "CORNER PLACEMENT";
    QTest::newRow("C") << "" << "C" << true << "CORNER PLACEMENT";
    QTest::newRow("CBE") << "" << "CBE" << true << "CORNER PLACEMENT";
    QTest::newRow("BE") << "" << "BE" << true << "BLIND-END PLACEMENT";
    QTest::newRow("OC after C") << "C" << "OC" << false << "CORNER PLACEMENT";
    QTest::newRow("S after BE keeps the row") << "BE" << "S" << true << "BLIND-END PLACEMENT";
    QTest::newRow("C after BE") << "BE" << "C" << true << "CORNER PLACEMENT";
}

void BaseScreenWindowTest::placementRowFollowsType()
{
    QFETCH(QString, before);
    QFETCH(QString, type);
    QFETCH(bool, shown);
    QFETCH(QString, caption);

    vlwin::Frame frame;
    if (!before.isEmpty()) OpenScreen(frame, "S", before.toStdString());
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", type.toStdString());
    for (const char* name : {"CP", "LEFTCHECK", "RIGHTCHECK", "Shape2"})
        QVERIFY2(orbeny::IsShown(Child(screen, name)) == shown, name);
    QCOMPARE(Child<QLabel>(screen, "CP")->text(), caption);
}

void BaseScreenWindowTest::placementBoxesTickOneSide()
{
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "C");
    auto* left = Child<QCheckBox>(screen, "LEFTCHECK");
    auto* right = Child<QCheckBox>(screen, "RIGHTCHECK");
    QVERIFY(left->isChecked());

    QTest::mouseClick(right, Qt::LeftButton);
    QVERIFY(right->isChecked());
    QVERIFY(!left->isChecked());
    QTest::mouseClick(left, Qt::LeftButton);
    QVERIFY(left->isChecked());
    QVERIFY(!right->isChecked());
    // Set by the program, as loading a cabinet does: the same rule.
    right->setChecked(true);
    QVERIFY(!left->isChecked());
    // Unticking the ticked side leaves neither ticked.
    QTest::mouseClick(right, Qt::LeftButton);
    QVERIFY(!right->isChecked());
    QVERIFY(!left->isChecked());
}

void BaseScreenWindowTest::acceptSetsUpScreenForType_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("cornerDepth");
    QTest::addColumn<bool>("placement");
    QTest::addColumn<QString>("placementCaption");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("standard") << QStringList{"BASE", "STANDARD", "SCAB"} << false << false << "CORNER PLACEMENT"
                              << kStandardCaptions;
    QTest::newRow("corner") << QStringList{"BASE", "STANDARD", "CCAB"} << false << true << "CORNER PLACEMENT"
                            << kStandardCaptions;
    QTest::newRow("blind-end custom") << QStringList{"BASE", "CUSTOM", "BECAB"} << true << true
                                      << "BLIND-END PLACEMENT" << kStandardCaptions;
    QTest::newRow("corner/blind-end") << QStringList{"BASE", "STANDARD", "CBECAB"} << true << true
                                      << "CORNER PLACEMENT" << kStandardCaptions;
    QTest::newRow("outside corner") << QStringList{"BASE", "STANDARD", "OCCAB"} << false << false
                                    << "CORNER PLACEMENT" << kOcCaptions;
}

void BaseScreenWindowTest::acceptSetsUpScreenForType()
{
    QFETCH(QStringList, options);
    QFETCH(bool, cornerDepth);
    QFETCH(bool, placement);
    QFETCH(QString, placementCaption);
    QFETCH(QStringList, captions);

    vlwin::Frame frame;
    Accept(frame, options);
    vlwin::BaseScreen* screen = screentest::BaseScreenOf(frame);
    QVERIFY(orbeny::IsShown(screen));
    QVERIFY(!frame.handingOver());
    QCOMPARE(orbeny::IsShown(Child(screen, "CCDPTH")), cornerDepth);
    QCOMPARE(Child(screen, "CCDPTH")->isEnabled(), cornerDepth);
    QCOMPARE(orbeny::IsShown(Child(screen, "CORNLABEL")), cornerDepth);
    QCOMPARE(orbeny::IsShown(Child(screen, "LEFTCHECK")), placement);
    QCOMPARE(orbeny::IsShown(Child(screen, "CP")), placement);
    QCOMPARE(Child<QLabel>(screen, "CP")->text(), placementCaption);
    if (placement) QVERIFY(Child<QCheckBox>(screen, "LEFTCHECK")->isChecked());
    QCOMPARE(Captions(screen), captions);
    QCOMPARE(FocusName(screen), QStringLiteral("CABID"));
}

void BaseScreenWindowTest::highlightFollowsFocusedBox_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("lit");

    const QStringList length{"Line8", "Line9", "Line10", "Line11", "Line12", "Line13", "Line14"};
    const QStringList height{"Line1", "Line2", "Line3", "Line4", "Line5", "Line6", "Line7"};
    QTest::newRow("CABID") << "S" << "CABID" << QStringList{};
    QTest::newRow("CABLGTH") << "S" << "CABLGTH" << length;
    QTest::newRow("CABHGT") << "S" << "CABHGT" << height;
    QTest::newRow("CABDPTH") << "S" << "CABDPTH" << QStringList{};
    QTest::newRow("NUMOPENS") << "S" << "NUMOPENS" << QStringList{"LOPENING", "ROPENING"};
    QTest::newRow("SWIDTH") << "S" << "SWIDTH" << QStringList{"LSTILE", "RSTILE"};
    QTest::newRow("CSWIDTH") << "S" << "CSWIDTH" << QStringList{"CSTILE"};
    QTest::newRow("APRONHGT") << "S" << "APRONHGT" << QStringList{"APRON"};
    QTest::newRow("BRHGT") << "S" << "BRHGT" << QStringList{"LBRAIL", "RBRAIL"};
    QTest::newRow("KICKHGT") << "S" << "KICKHGT" << QStringList{"KICK"};
    QTest::newRow("DOHGT") << "S" << "DOHGT" << QStringList{};
    QTest::newRow("BMATTHCK") << "S" << "BMATTHCK" << QStringList{};
    QTest::newRow("DOOROVLY") << "S" << "DOOROVLY" << QStringList{};
    QTest::newRow("CCDPTH") << "BE" << "CCDPTH" << QStringList{};
    QTest::newRow("OC CABLGTH") << "OC" << "CABLGTH" << QStringList{};
    QTest::newRow("OC NUMOPENS") << "OC" << "NUMOPENS" << QStringList{};
    QTest::newRow("OC CSWIDTH") << "OC" << "CSWIDTH" << QStringList{"LRAIL", "RRAIL"};
    QTest::newRow("OC CABHGT") << "OC" << "CABHGT" << height;
}

void BaseScreenWindowTest::highlightFollowsFocusedBox()
{
    QFETCH(QString, type);
    QFETCH(QString, box);
    QFETCH(QStringList, lit);

    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "C", type.toStdString());
    auto* target = Child<QLineEdit>(screen, box.toLatin1().constData());
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(FocusName(), box);
    QCOMPARE(screentest::LitParts(screen), lit);
    // The lit state is what the picture shows: lines shown, the rest only while lit.
    for (int i = 1; i <= 14; ++i) {
        const QString line = QStringLiteral("Line%1").arg(i);
        QCOMPARE(orbeny::IsShown(Child(screen, line.toLatin1().constData())), lit.contains(line));
    }

    // Leaving puts the picture back as laid out.
    QTest::mouseClick(Child(screen, box == "CABID" ? "DOOROVLY" : "CABID"), Qt::LeftButton);
    if (box == "CABID") {
        QCOMPARE(screentest::LitParts(screen), QStringList{});
    } else {
        QVERIFY(screentest::LitParts(screen).isEmpty());
        for (int i = 1; i <= 14; ++i)
            QVERIFY(Child(screen, QStringLiteral("Line%1").arg(i).toLatin1().constData())->isHidden());
    }
}

void BaseScreenWindowTest::activationShowsTheList()
{
    vlwin::Frame frame;
    vlwin::CutListWindow* list = frame.cutListWindow();
    list->setListVisible(false);
    OpenScreen(frame, "S", "S");
    QVERIFY(!frame.handingOver());
    QVERIFY(orbeny::IsShown(Child(list, "CUTLIST2")));
}

void BaseScreenWindowTest::newCabinetRestoresCaptionsForOutsideCorner()
{
    vlwin::Frame frame;
    Accept(frame, {"BASE", "STANDARD", "OCCAB"});
    vlwin::BaseScreen* screen = screentest::BaseScreenOf(frame);
    QCOMPARE(Captions(screen), kOcCaptions);
    Child<QLineEdit>(screen, "CABID")->setText("K12");

    QTest::mouseClick(Child(screen, "NEWCAB"), Qt::LeftButton);
    QCOMPARE(Captions(screen), kStandardCaptions);
    QVERIFY(screen->isHidden());
    QVERIFY(orbeny::IsShown(frame.selectionScreen()));
    QVERIFY(!frame.handingOver());
    QCOMPARE(Child<QLineEdit>(screen, "CABID")->text(), QStringLiteral("K12"));  // boxes keep their texts
}

void BaseScreenWindowTest::newCabinetLeavesCaptionsOfOtherTypes()
{
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "S");
    for (int i = 0; i < 4; ++i) Child<QLabel>(screen, kRelabelled[i])->setText(kOcCaptions[i]);
    QTest::mouseClick(Child(screen, "NEWCAB"), Qt::LeftButton);
    QCOMPARE(Captions(screen), kOcCaptions);
    QVERIFY(screen->isHidden());
}

void BaseScreenWindowTest::exitAsksModally()
{
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "S");
    frame.state().QuitAskedByScreen = false;
    QString modalName;
    frametest::OnNextModal([&](QWidget* modal) {
        modalName = modal->objectName();
        QTest::mouseClick(Child(modal, "NO"), Qt::LeftButton);
    });
    QTest::mouseClick(Child(screen, "EXIT"), Qt::LeftButton);
    QCOMPARE(modalName, QStringLiteral("QUITDILG"));
    QCOMPARE(frame.state().QuitAskedByScreen, false);
    QVERIFY(orbeny::IsShown(screen));  // NO carries on where EXIT was pressed
}

void BaseScreenWindowTest::closeBoxAsksWithoutModality()
{
    vlwin::Frame frame;
    QPointer<vlwin::BaseScreen> screen = OpenScreen(frame, "S", "S");
    QVERIFY(frametest::CloseBox(screen));
    QCOMPARE(frame.state().QuitAskedByScreen, true);
    QVERIFY(!frame.handingOver());
    QWidget* quit = TopLevel("QUITDILG");
    QVERIFY(quit && orbeny::IsShown(quit));
    QVERIFY(!quit->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_VERIFY(screen.isNull());  // unloaded: the next use loads it afresh
}

void BaseScreenWindowTest::closeBoxDuringHandOverAsksNothing()
{
    vlwin::Frame frame;
    QPointer<vlwin::BaseScreen> screen = OpenScreen(frame, "S", "S");
    frame.state().QuitAskedByScreen = false;
    {
        const vlwin::Frame::HandOver handOver = frame.beginHandOver();
        QVERIFY(frametest::CloseBox(screen));
    }
    QCOMPARE(frame.state().QuitAskedByScreen, false);
    QWidget* quit = TopLevel("QUITDILG");
    QVERIFY(!quit || quit->isHidden());
    QTRY_VERIFY(screen.isNull());
}

void BaseScreenWindowTest::calculatorStartsVlcalc()
{
    orbeny::RecordingProgramStarter starter;
    const orbeny::testsupport::ProgramStarterReplaced byRecorder(&starter);
    orbeny::MessageRecorder messages;
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "S");
    QTest::mouseClick(Child(screen, "SSCommand1"), Qt::LeftButton);
    QCOMPARE(starter.started(), QStringList{"VLCALC.EXE"});

    // A calculator that cannot be started is passed over quietly.
    starter.setResult(false);
    QTest::mouseClick(Child(screen, "SSCommand1"), Qt::LeftButton);
    QCOMPARE(starter.started().size(), 2);
    QCOMPARE(messages.count(), 0);
    QVERIFY(orbeny::IsShown(screen));
}

void BaseScreenWindowTest::manualButtonShowsManual()
{
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "S");
    QTest::mouseClick(Child(screen, "SSCommand2"), Qt::LeftButton);
    QWidget* manual = TopLevel("TXTFILE");
    QVERIFY(manual && orbeny::IsShown(manual));
    QVERIFY(!manual->isModal());
}

void BaseScreenWindowTest::printCutListComesBackToCabinetId()
{
    orbeny::RecordingPrinter printer;
    const orbeny::testsupport::PrinterReplaced byRecorder(&printer);
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "S");

    // The cut-list window is up and the screen hidden, as after Produce Cutlist.
    vlwin::CutListWindow* list = frame.cutListWindow();
    list->setList({"         1     24          X   30          FACE FRAME"});
    screen->hide();
    vlwin::Frame::showAndFocus(list);
    QVERIFY(QTest::qWaitForWindowActive(list));

    QTest::mouseClick(Child(list, "PRINT"), Qt::LeftButton);
    QTRY_VERIFY(orbeny::IsShown(screen));
    QVERIFY(list->isHidden());
    QCOMPARE(printer.endDocCount(), 1);
    QCOMPARE(uitest::DrawnBorderWidth(Child(screen, "LSTILE")), 1);
    QCOMPARE(FocusName(screen), QStringLiteral("CABID"));
    // Later focus events (the window's own activation) print nothing more.
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QCOMPARE(printer.endDocCount(), 1);
}

void BaseScreenWindowTest::marksAreNoRequests()
{
    // The print and save marks only show a request being served: raised by
    // anything else, the focus on CABID prints and saves nothing.
    orbeny::RecordingPrinter printer;
    const orbeny::testsupport::PrinterReplaced byRecorder(&printer);
    vlwin::Frame frame;
    vlwin::BaseScreen* screen = OpenScreen(frame, "S", "S");
    frame.cutListWindow()->setList({"         1     24          X   30          FACE FRAME"});
    Child<orbeny::Shape>(screen, "LSTILE")->setBorderWidth(2);
    Child<orbeny::Shape>(screen, "APRON")->setBorderWidth(2);
    QTest::mouseClick(Child(screen, "DOOROVLY"), Qt::LeftButton);
    QTest::mouseClick(Child(screen, "CABID"), Qt::LeftButton);
    QCOMPARE(FocusName(screen), QStringLiteral("CABID"));
    QCOMPARE(printer.calls(), QStringList());
    QVERIFY(!frametest::LoadedWindow("OLDJOB"));
}

QTEST_MAIN(BaseScreenWindowTest)
#include "ui_basescreen_window.moc"
