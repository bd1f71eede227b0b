// BASESCRN as a window: the placement row and relabelling per cabinet type,
// the face-frame highlight, New Cabinet, EXIT, the close box, the calculator
// and manual buttons, the print request that brings it back, and the
// windows that follow each other without the quit question.
#include <QtTest>

#include "inputscreentestutil.h"
#include "programdriver.h"
#include "common/platform/windows.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprogramstarter.h"

using namespace programdriver;
using vlwinsteps::AcceptCabinet;

namespace {

// The texts stand in the order of kRelabelled, because Captions() is compared with the whole list:
// the third entry, "Right Side Depth", must be on Label8, and two swapped captions fail the test
// though both are on the screen.
const QStringList kOcCaptions{"Drawer Position (L/R)--:", "Left Side Depth--------:", "Right Side Depth-------:",
                              "Rail Height------------:"};
const QStringList kStandardCaptions{"Cabinet Length---------:", "Cabinet Depth----------:",
                                    "Number of Openings-----:", "Center Stile Width-----:"};
// The order here fixes the order of both caption lists above. A label added here needs a text at
// the same place in each of them.
const char* const kRelabelled[] = {"Label5", "Label7", "Label8", "Label10"};

// Reads the texts as they stand, whether or not the labels are visible, and returns them in the
// order of kRelabelled.
QStringList Captions(QWidget* screen)
{
    QStringList captions;
    for (const char* name : kRelabelled) captions << Child<QLabel>(screen, name)->text();
    return captions;
}

// A standard base cabinet started from the shop's standards: K1, 36" long
// with two openings, typed in with Enter.
QWidget* TypedStandardBase()
{
    // The helper returns a value, so it cannot use QVERIFY, which leaves a void function. It
    // passes on a null screen instead, and the calling test has to check the result before using
    // it.
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
    // Each \r is Enter and carries the typing into the next box: K1 stays in CABID, 36 goes to
    // CABLGTH and 2 to NUMOPENS. The last Enter leaves the focus on PRDCLIST.
    if (screen) TypeInto(screen, "CABID", "K1\r36\r2\r");
    return screen;
}

}  // namespace

// QtTest runs init and cleanup around each test function and each data row, so every row has a
// newly started program. What an earlier cabinet leaves on the screen therefore shows only where a
// test starts two cabinets itself.
class BaseScreenWindowTest : public PrintingProgramTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void laidOut();
    void placementRowFollowsType_data();
    void placementRowFollowsType();
    void placementBoxesTickOneSide();
    void acceptSetsUpScreenForType_data();
    void acceptSetsUpScreenForType();
    void highlightFollowsFocusedBox_data();
    void highlightFollowsFocusedBox();
    void newCabinetRestoresCaptionsForOutsideCorner();
    void exitAsksModally();
    void closeBoxAsksWithoutModality();
    void windowsChangeWithoutTheQuitQuestion();
    void calculatorStartsVlcalc();
    void manualButtonShowsManual();
    void printCutListComesBackToCabinetId();
    void focusOnCabinetIdAloneRequestsNothing();
};

void BaseScreenWindowTest::laidOut()
{
    QVERIFY(!LoadedWindow("BASESCRN"));  // loaded on first use
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
    QVERIFY(screen);
    QCOMPARE(screen->objectName(), QStringLiteral("BASESCRN"));
    QCOMPARE(screen->windowTitle(), QStringLiteral("Base Cabinet Data Input Screen"));
    // isHidden reads the control's own flag, not whether its window is visible. The corner depth
    // box has to be hidden and disabled as well, two states that Qt keeps apart.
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
    QCOMPARE(FocusName(screen), QStringLiteral("CABID"));
    QVERIFY(screentest::LitParts(screen).isEmpty());
}

// The screen outlives New Cabinet, so what a type does to the placement row can depend on the
// cabinet before it. The "before" column sets up that earlier state; an empty one tests the row as
// first loaded.
void BaseScreenWindowTest::placementRowFollowsType_data()
{
    QTest::addColumn<QString>("before");  // type of the cabinet started before, then New Cabinet ("" none)
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");

    QTest::newRow("S on a fresh screen") << "" << "S" << false << "CORNER PLACEMENT";
    QTest::newRow("C") << "" << "C" << true << "CORNER PLACEMENT";
    QTest::newRow("CBE") << "" << "CBE" << true << "CORNER PLACEMENT";
    QTest::newRow("BE") << "" << "BE" << true << "BLIND-END PLACEMENT";
    // An outside corner hides the row that the corner cabinet had shown.
    QTest::newRow("OC after C") << "C" << "OC" << false << "CORNER PLACEMENT";
    // A standard cabinet neither shows nor hides the row and does not touch its caption. After a
    // blind-end cabinet it is still there with the blind-end text, while on a fresh screen the
    // same type has it hidden.
    QTest::newRow("S after BE keeps the row") << "BE" << "S" << true << "BLIND-END PLACEMENT";
    // Blind-end changed the caption, so a corner cabinet has to write its own text back and cannot
    // count on the one laid out.
    QTest::newRow("C after BE") << "BE" << "C" << true << "CORNER PLACEMENT";
}

void BaseScreenWindowTest::placementRowFollowsType()
{
    QFETCH(QString, before);
    QFETCH(QString, type);
    QFETCH(bool, shown);
    QFETCH(QString, caption);

    // New Cabinet hides the screen without unloading it, so the cabinet accepted next meets the
    // row as this one left it.
    if (!before.isEmpty()) Click(AcceptCabinet("BASE", "STANDARD", TypeButton(before)), "NEWCAB");
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", TypeButton(type));
    QVERIFY(screen);
    for (const char* name : {"CP", "LEFTCHECK", "RIGHTCHECK", "Shape2"})
        QVERIFY2(orbeny::IsShown(Child(screen, name)) == shown, name);
    QCOMPARE(Child<QLabel>(screen, "CP")->text(), caption);
}

void BaseScreenWindowTest::placementBoxesTickOneSide()
{
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", "CCAB");
    QVERIFY(screen);
    auto* left = Child<QCheckBox>(screen, "LEFTCHECK");
    auto* right = Child<QCheckBox>(screen, "RIGHTCHECK");
    // Accepting a corner cabinet ticks the left side by itself, so the first click below has a
    // tick to take away.
    QVERIFY(left->isChecked());

    QTest::mouseClick(right, Qt::LeftButton);
    QVERIFY(right->isChecked());
    QVERIFY(!left->isChecked());
    QTest::mouseClick(left, Qt::LeftButton);
    QVERIFY(left->isChecked());
    QVERIFY(!right->isChecked());

    // Ticked by loading a corner cabinet saved with RIGHT: the same rule.
    RecordBytes saved;
    // The positions follow from the field lengths: the ID takes 50 bytes from 40, so the next
    // field is at 90; the type takes two from 91, which puts the data source at 93.
    saved.t(40, 50, "K1").raw(90, "B").t(91, 2, "C").raw(93, "S").raw(287, "R");  // 56 CornerPlacement
    const fs::path file = ProgramDir() / "K1.cbd";
    WriteBytes(file, saved.bytes);
    Click(screen, "NEWCAB");
    // Getting the same screen back also keeps left and right valid, as they point to its children.
    // Left was ticked before New Cabinet, so the load has to end with the tick on the right side
    // only.
    QCOMPARE(vlwinsteps::LoadSavedCabinet(dialogs, file), screen);
    QVERIFY(right->isChecked());
    QVERIFY(!left->isChecked());

    // Unticking the ticked side leaves neither ticked.
    QTest::mouseClick(right, Qt::LeftButton);
    // The two boxes are not a radio pair: ticking one clears the other, but clearing one does not
    // tick the other.
    QVERIFY(!right->isChecked());
    QVERIFY(!left->isChecked());
}

// The options are the orientation, data source and type buttons, in the order AcceptCabinet takes
// them. Corner depth and placement row are separate columns because a plain corner cabinet has the
// row without the depth box.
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

    const QByteArray orientation = options[0].toLatin1(), source = options[1].toLatin1(), type = options[2].toLatin1();
    QWidget* screen = AcceptCabinet(orientation.constData(), source.constData(), type.constData());
    QVERIFY(screen);
    QCOMPARE(screen->objectName(), QStringLiteral("BASESCRN"));
    QVERIFY(!Shown("SELSCRN"));
    QCOMPARE(orbeny::IsShown(Child(screen, "CCDPTH")), cornerDepth);
    QCOMPARE(Child(screen, "CCDPTH")->isEnabled(), cornerDepth);
    QCOMPARE(orbeny::IsShown(Child(screen, "CORNLABEL")), cornerDepth);
    QCOMPARE(orbeny::IsShown(Child(screen, "LEFTCHECK")), placement);
    QCOMPARE(orbeny::IsShown(Child(screen, "CP")), placement);
    QCOMPARE(Child<QLabel>(screen, "CP")->text(), placementCaption);
    // The left tick is checked only where the row is shown; for the other types this test says
    // nothing about it.
    if (placement) QVERIFY(Child<QCheckBox>(screen, "LEFTCHECK")->isChecked());
    QCOMPARE(Captions(screen), captions);
    QCOMPARE(FocusName(screen), QStringLiteral("CABID"));

    // The switch of windows is over: the close box asks the quit question.
    QVERIFY(!Shown("QUITDILG"));
    // This has to come last, since closing the window unloads the screen and the child lookups
    // above would have nothing to look in.
    QVERIFY(CloseBox(screen));
    QVERIFY(Shown("QUITDILG"));
}

void BaseScreenWindowTest::highlightFollowsFocusedBox_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("lit");

    // LitParts is compared as an ordered list, so the names must stand in the order it reports
    // them, not just be the right set.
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
    // For an outside corner this box holds the drawer position and NUMOPENS a side depth, so
    // neither lights the parts it lights for a standard cabinet. CSWIDTH holds the rail height
    // there and lights the rails, not the center stile.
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

    QWidget* screen = AcceptCabinet("BASE", "CUSTOM", TypeButton(type));
    QVERIFY(screen);
    auto* target = Child<QLineEdit>(screen, box.toLatin1().constData());
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(FocusName(), box);
    QCOMPARE(screentest::LitParts(screen), lit);
    // The lit state is what the picture shows: lines shown, the rest only while lit.
    for (int i = 1; i <= 14; ++i) {
        // With CABLGTH focused, for example, Line8 to Line14 must be shown and Line1 to Line7 not;
        // with NUMOPENS all fourteen stay hidden, though the openings are lit.
        const QString line = QStringLiteral("Line%1").arg(i);
        QCOMPARE(orbeny::IsShown(Child(screen, line.toLatin1().constData())), lit.contains(line));
    }

    // Leaving puts the picture back as laid out.
    QTest::mouseClick(Child(screen, box == "CABID" ? "DOOROVLY" : "CABID"), Qt::LeftButton);
    // The focus went to CABID or, from CABID itself, to DOOROVLY. Neither lights anything, so a
    // part still lit here would be left over from the box just left.
    if (box == "CABID") {
        QCOMPARE(screentest::LitParts(screen), QStringList{});
    } else {
        QVERIFY(screentest::LitParts(screen).isEmpty());
        for (int i = 1; i <= 14; ++i)
            QVERIFY(Child(screen, QStringLiteral("Line%1").arg(i).toLatin1().constData())->isHidden());
    }
}

void BaseScreenWindowTest::newCabinetRestoresCaptionsForOutsideCorner()
{
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", "OCCAB");
    QVERIFY(screen);
    QCOMPARE(Captions(screen), kOcCaptions);
    TypeInto(screen, "CABID", "K12");

    Click(screen, "NEWCAB");
    QVERIFY(!Shown("BASESCRN"));
    QVERIFY(Shown("SELSCRN"));
    QVERIFY(!Shown("QUITDILG"));
    // The next cabinet of another type shows the screen's own captions.
    QCOMPARE(AcceptCabinet("BASE", "STANDARD", "SCAB"), screen);
    // It is the same window as before, so the outside corner texts would still be there if
    // accepting the new cabinet did not set the captions again.
    QCOMPARE(Captions(screen), kStandardCaptions);
}

void BaseScreenWindowTest::exitAsksModally()
{
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
    QVERIFY(screen);
    QString modalName;
    // The answer has to be arranged before the click, because the modal question is asked and
    // answered while the click is being handled. If no question came, modalName would stay empty
    // and the comparison below would fail.
    OnNextModal([&](QWidget* modal) {
        modalName = modal->objectName();
        QTest::mouseClick(Child(modal, "NO"), Qt::LeftButton);
    });
    QTest::mouseClick(Child(screen, "EXIT"), Qt::LeftButton);
    QCOMPARE(modalName, QStringLiteral("QUITDILG"));
    // NO carries on where EXIT was pressed.
    QCOMPARE(Shown("BASESCRN"), screen);
    QVERIFY(!Shown("SELSCRN"));
    QVERIFY(!Shown("QUITDILG"));
}

void BaseScreenWindowTest::closeBoxAsksWithoutModality()
{
    // The QPointer turns null when the screen is deleted, which is how the unloading is seen
    // below; a plain pointer would be left dangling.
    QPointer<QWidget> screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
    QVERIFY(screen);
    QVERIFY(CloseBox(screen));
    QWidget* quit = Shown("QUITDILG");
    QVERIFY(quit);
    QVERIFY(!quit->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_VERIFY(screen.isNull());  // unloaded: the next use loads it afresh

    // NO after a close box brings the selection screen back, every option unlit.
    Click(quit, "NO");
    QWidget* selection = Shown("SELSCRN");
    QVERIFY(selection);
    for (const char* option : {"BASE", "STANDARD", "SCAB"}) QVERIFY2(!Lit(selection, option), option);
}

void BaseScreenWindowTest::windowsChangeWithoutTheQuitQuestion()
{
    // Each switch of windows the program makes hides one window and shows
    // the next without the quit question; once it is over, the screen's
    // close box asks it.
    QVERIFY(TypedStandardBase());
    // The steps form a chain: each row starts in the window the row before ended in, so rows
    // cannot be reordered or dropped singly.
    const struct {
        const char* window;
        const char* button;
        const char* next;
    } steps[] = {
        {"BASESCRN", "PRDCLIST", "CUTLIST"}, {"CUTLIST", "RETURN", "BASESCRN"},
        {"BASESCRN", "VIEWELEV", "BASEELVN"}, {"BASEELVN", "RETURN", "BASESCRN"},
        {"BASESCRN", "PRDCLIST", "CUTLIST"}, {"CUTLIST", "PRINT", "BASESCRN"},
        {"BASESCRN", "NEWCAB", "SELSCRN"},    {"SELSCRN", "ACCEPT", "BASESCRN"},
    };
    for (const auto& step : steps) {
        const QString at = QStringLiteral("%1 on %2").arg(step.button, step.window);
        // The selection screen needs its three options picked before ACCEPT. Wrapping the name in
        // a QByteArray compares the text and not the pointers.
        if (QByteArray(step.button) == "ACCEPT")
            for (const char* option : {"BASE", "STANDARD", "SCAB"}) Click(Shown("SELSCRN"), option);
        Click(Shown(step.window), step.button);
        QVERIFY2(WaitShown(step.next), qPrintable(at));
        QVERIFY2(!Shown(step.window), qPrintable(at));
        // Stricter than asking whether it is shown: the quit window must not even have been
        // loaded.
        QVERIFY2(!LoadedWindow("QUITDILG"), qPrintable(at));
        if (QByteArray(step.next) == "CUTLIST") {
            QVERIFY2(orbeny::IsShown(Child(Shown("CUTLIST"), "CUTLIST2")), qPrintable(at));
            QVERIFY2(!ListOf(Shown("CUTLIST")).isEmpty(), qPrintable(at));
        }
    }
    // The chain opens the cut list twice but leaves it by PRINT only once, so one document is
    // expected.
    QCOMPARE(printer.endDocCount(), 1);

    QVERIFY(CloseBox(Shown("BASESCRN")));
    QVERIFY(Shown("QUITDILG"));
}

void BaseScreenWindowTest::calculatorStartsVlcalc()
{
    orbeny::RecordingProgramStarter starter;
    // Declared after starter and so destroyed before it, which keeps the replacement from
    // outlasting the object it points to.
    const orbeny::testsupport::ProgramStarterReplaced byRecorder(&starter);
    orbeny::MessageRecorder messages;
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
    QVERIFY(screen);
    QTest::mouseClick(Child(screen, "SSCommand1"), Qt::LeftButton);
    QCOMPARE(starter.started(), QStringList{"VLCALC.EXE"});

    // A calculator that cannot be started is passed over quietly.
    starter.setResult(false);
    QTest::mouseClick(Child(screen, "SSCommand1"), Qt::LeftButton);
    // The second entry shows that the start was tried again and failed, rather than being skipped.
    QCOMPARE(starter.started().size(), 2);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(Shown("BASESCRN"), screen);
}

void BaseScreenWindowTest::manualButtonShowsManual()
{
    QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
    QVERIFY(screen);
    QTest::mouseClick(Child(screen, "SSCommand2"), Qt::LeftButton);
    QWidget* manual = Shown("TXTFILE");
    QVERIFY(manual);
    QVERIFY(!manual->isModal());
}

void BaseScreenWindowTest::printCutListComesBackToCabinetId()
{
    QWidget* screen = TypedStandardBase();
    QVERIFY(screen);
    Click(screen, "PRDCLIST");
    QWidget* list = WaitShown("CUTLIST");
    QVERIFY(list);
    QVERIFY(MakeActive(list));

    QTest::mouseClick(Child(list, "PRINT"), Qt::LeftButton);
    // The screen comes back through the event loop, so the test waits for it instead of looking
    // once.
    QTRY_COMPARE(Shown("BASESCRN"), screen);
    QVERIFY(!Shown("CUTLIST"));
    QCOMPARE(printer.endDocCount(), 1);
    QCOMPARE(uitest::DrawnBorderWidth(Child(screen, "LSTILE")), 1);
    QCOMPARE(FocusName(screen), QStringLiteral("CABID"));
    // Later focus events (the window's own activation) print nothing more.
    QVERIFY(QTest::qWaitForWindowActive(screen));
    // Activating the window can bring the focus to CABID again. A print request that was not used
    // up by the first time would make this count 2.
    QCOMPARE(printer.endDocCount(), 1);
}

void BaseScreenWindowTest::focusOnCabinetIdAloneRequestsNothing()
{
    // The print and the save are served when the focus comes to CABID after
    // their request; the focus coming there by itself prints and saves nothing.
    QWidget* screen = TypedStandardBase();
    QVERIFY(screen);
    Click(screen, "PRDCLIST");
    // Leaving by RETURN and not PRINT means that no print request is pending when the focus
    // reaches CABID below.
    Click(WaitShown("CUTLIST"), "RETURN");
    QCOMPARE(WaitShown("BASESCRN"), screen);

    // The focus has to leave CABID first, since a click into a box that already has it brings no
    // new focus event.
    QTest::mouseClick(Child(screen, "DOOROVLY"), Qt::LeftButton);
    QTest::mouseClick(Child(screen, "CABID"), Qt::LeftButton);
    QCOMPARE(FocusName(screen), QStringLiteral("CABID"));
    QCOMPARE(printer.calls(), QStringList());
    QVERIFY(dialogs.requests().isEmpty());
    QVERIFY(!LoadedWindow("OLDJOB"));
}

QTEST_MAIN(BaseScreenWindowTest)
#include "ui_basescreen_window.moc"
