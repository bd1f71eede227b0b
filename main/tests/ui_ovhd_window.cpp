// OVHDSCRN as the user meets it: the Enter and tab orders by data source and
// type, the face-frame highlight, the placement boxes, the refusals with their
// titles and the box they point to, the print request through the printer,
// the elevation on screen and on paper, and the calculator and manual buttons.
#include <QMessageBox>
#include <QTest>

#include "common/platform/clock.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"
#include "common/testsupport/recordingprogramstarter.h"
#include "elevationwindow_testing.h"
#include "overheadscreentestutil.h"
#include "programdriver.h"

using namespace ovhdtest;

namespace {

// Clicks each box of "BOX=text" and types the text into it.
void TypeIntoEach(QWidget* screen, const QStringList& entries)
{
    // Everything before the first "=" is the box's name and everything after it the text, so
    // "CABLGTH=30" types 30 into CABLGTH. The Latin-1 temporary lives until the call ends, which
    // keeps the pointer from constData() valid for it.
    for (const QString& entry : entries)
        TypeInto(screen, entry.section('=', 0, 0).toLatin1().constData(), entry.section('=', 1));
}

// The mask drops the alpha byte: opaque black reads as 0xff000000 and would not compare equal to
// zero without it. The point must lie inside the image.
bool IsBlack(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xffffff) == 0; }

} // namespace

// Qt Test runs init and cleanup around each test function and, for the two with data, around each
// row. A row therefore meets a freshly started program, and no placement, typed value or open
// window has to be undone at a test's end.
class OverheadWindowTest : public programdriver::ProgramTest {
    Q_OBJECT

private:
    // Declared before the member below, which holds its address: members are destroyed in reverse
    // order, so the recorder outlives its use as the printer. Both last as long as the test
    // object, not one test.
    orbeny::RecordingPrinter printer;
    orbeny::testsupport::PrinterReplaced byRecorder_{&printer};

    // W1 typed in on the standards path; nullptr (and a warning) when the
    // screen did not come or the Enter walk went astray.
    QWidget* standardW1()
    {
        QWidget* screen = AcceptOverhead("STANDARD", "S");
        // The order of the two conditions matters: the Enter walk is tried only when there is a
        // screen to type into.
        if (!screen || !EnterCabinet(screen, "S", "W1", "30", "2")) {
            qWarning("Enter walk went astray");
            return nullptr;
        }
        return screen;
    }

private slots:
    // A failed start returns from here at once and Qt Test skips the test function. The standards
    // must be written before a test chooses STANDARD, and the recorder is emptied because it is
    // shared by all the tests of this class.
    void init()
    {
        QVERIFY(startProgram());
        WriteOverheadStandards();
        printer.clear();
    }
    // Qt Test calls this after a failed check as well, so a test that returns early with windows
    // open still has its program stopped before the next start.
    void cleanup() { program.stop(); }

    // The column names and types must match the QFETCH lines of the test of the same name; a
    // mismatch is found only at run time.
    void enterMovesByDataSourceAndType_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        struct Step {
            const char *source, *type, *from, *to;
        };
        // With standards, Enter passes over the boxes they fill, from CABLGTH straight to
        // NUMOPENS; with custom data it goes through them. A blind end adds CCDPTH. A corner
        // reaches LEFTCHECK from NUMOPENS, yet goes from DOOROVLY to PRDCLIST. The row name leaves
        // out the target, so source, type and starting box together must stay unique.
        for (const Step& s : std::initializer_list<Step>{
                 {"STANDARD", "BE", "CABID", "CABLGTH"},   {"STANDARD", "BE", "CABLGTH", "NUMOPENS"},
                 {"STANDARD", "BE", "NUMOPENS", "CCDPTH"}, {"STANDARD", "BE", "CCDPTH", "LEFTCHECK"},
                 {"STANDARD", "BE", "CABDPTH", "NUMOPENS"}, {"STANDARD", "BE", "DOOROVLY", "CCDPTH"},
                 {"STANDARD", "C", "NUMOPENS", "LEFTCHECK"}, {"STANDARD", "C", "DOOROVLY", "PRDCLIST"},
                 {"STANDARD", "SS", "NUMOPENS", "PRDCLIST"}, {"STANDARD", "S", "TRHGT", "BRHGT"},
                 {"CUSTOM", "C", "CABLGTH", "CABHGT"},     {"CUSTOM", "C", "NUMOPENS", "SWIDTH"},
                 {"CUSTOM", "C", "DOOROVLY", "PRDCLIST"},  {"CUSTOM", "BE", "DOOROVLY", "CCDPTH"},
                 {"CUSTOM", "SC", "BMATTHCK", "DOOROVLY"},
             })
            QTest::addRow("%s %s %s", s.source, s.type, s.from) << s.source << s.type << s.from << s.to;
    }

    void enterMovesByDataSourceAndType()
    {
        QFETCH(QString, source);
        QFETCH(QString, type);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QWidget* screen = AcceptOverhead(source.toLatin1().constData(), type);
        QVERIFY(screen);
        QWidget* box = Child(screen, from.toLatin1().constData());
        // The click puts the focus straight on the starting box, so a row tests one step and not
        // the walk leading to it. Nothing is typed: on a custom screen the box is still empty, and
        // Enter has to move on all the same.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(FocusName(screen), to);
    }

    // The second Tab is sent to NUMOPENS itself, so the check before it is needed to show that the
    // first Tab really arrived there.
    void tabFollowsEnterInLengthAndOpenings()
    {
        QWidget* screen = AcceptOverhead("STANDARD", "C");
        QVERIFY(screen);
        QTest::mouseClick(Child(screen, "CABLGTH"), Qt::LeftButton);
        QTest::keyClick(Child(screen, "CABLGTH"), Qt::Key_Tab);
        QCOMPARE(FocusName(screen), QString("NUMOPENS"));
        QTest::keyClick(Child(screen, "NUMOPENS"), Qt::Key_Tab);
        QCOMPARE(FocusName(screen), QString("LEFTCHECK"));
    }

    void activationSetsTheTabOrderOfTheStandards()
    {
        // What the standards fill in, and EXIT, keep their laid-out order among themselves but
        // come behind the four buttons used for a cabinet.
        const QStringList rest = {"CABHGT", "CABDPTH", "SWIDTH", "CSWIDTH", "TRHGT", "BRHGT", "BMATTHCK",
                                  "DOOROVLY", "EXIT"};
        QWidget* screen = standardW1();
        QVERIFY(screen);
        // The sequence includes boxes that a standard cabinet keeps hidden: CCDPTH and the two
        // placement boxes stand at the end, RIGHTCHECK before LEFTCHECK as laid out. For a blind
        // end the two change places.
        QCOMPARE(screentest::TabSequence(screen),
                 QStringList({"CABID", "CABLGTH", "NUMOPENS", "PRDCLIST", "VIEWELEV", "SAVECAB", "NEWCAB"}) + rest +
                     QStringList({"CCDPTH", "RIGHTCHECK", "LEFTCHECK"}));
        // New Cabinet brings back the selection screen, from which the next AcceptOverhead chooses
        // another type within the same run.
        Click(screen, "NEWCAB");

        // A blind end: the corner depth and the placement follow the openings;
        // coming back from the cut list sets the same order again.
        screen = AcceptOverhead("STANDARD", "BE");
        QVERIFY(screen);
        const QStringList blind = QStringList({"CABID", "CABLGTH", "NUMOPENS", "CCDPTH", "LEFTCHECK", "RIGHTCHECK",
                                               "PRDCLIST", "VIEWELEV", "SAVECAB", "NEWCAB"}) + rest;
        QCOMPARE(screentest::TabSequence(screen), blind);
        // The fifth value is the corner depth, which a blind end needs before its cut list can be
        // made.
        QVERIFY(EnterCabinet(screen, "BE", "W3", "48", "2", "24"));
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        Click(cut, "RETURN");
        QCOMPARE(Shown("OVHDSCRN"), screen);
        QCOMPARE(screentest::TabSequence(screen), blind);
        Click(screen, "NEWCAB");

        // Custom data keeps the order as laid out.
        screen = AcceptOverhead("CUSTOM", "C");
        QVERIFY(screen);
        QCOMPARE(screentest::TabSequence(screen),
                 (QStringList{"CABID", "CABLGTH", "CABHGT", "CABDPTH", "NUMOPENS", "SWIDTH", "CSWIDTH", "TRHGT",
                              "BRHGT", "BMATTHCK", "DOOROVLY", "PRDCLIST", "VIEWELEV", "SAVECAB", "NEWCAB", "EXIT",
                              "CCDPTH", "RIGHTCHECK", "LEFTCHECK"}));
    }

    void focusedBoxLightsItsPart()
    {
        QWidget* screen = AcceptOverhead("CUSTOM", "S");
        QVERIFY(screen);
        // The part names are compared as ordered lists, so they must stand in the order in which
        // LitParts reports them. An empty list means that the box lights nothing.
        const QList<QPair<const char*, QStringList>> rows = {
            {"CABLGTH", {"Line8", "Line9", "Line10", "Line11", "Line12", "Line13", "Line14"}},
            {"CABHGT", {"Line1", "Line2", "Line3", "Line4", "Line5", "Line6", "Line7"}},
            {"NUMOPENS", {"LOPENING", "ROPENING"}},
            {"SWIDTH", {"LSTILE", "RSTILE"}},
            {"CSWIDTH", {"CSTILE"}},
            {"TRHGT", {"TOPRAIL"}},
            {"BRHGT", {"BOTRAIL"}},
            {"CABDPTH", {}},
            {"BMATTHCK", {}},
        };
        // The same screen serves all rows, so each click must also put out what the row before it
        // lit. CABDPTH comes right after BRHGT for that: BOTRAIL has to go dark with nothing lit
        // in its place.
        for (const auto& [box, parts] : rows) {
            QTest::mouseClick(Child(screen, box), Qt::LeftButton);
            QCOMPARE(screentest::LitParts(screen), parts);
        }
    }

    void placementBoxesTickOneSideOrNone()
    {
        QWidget* screen = AcceptOverhead("STANDARD", "C");
        QVERIFY(screen);
        QVERIFY(MakeActive(screen));
        // A corner cabinet starts with the left ticked, so this first click already has a tick to
        // take away on the other side.
        QTest::mouseClick(Child(screen, "RIGHTCHECK"), Qt::LeftButton);
        QVERIFY(Ticked(screen, "RIGHTCHECK"));
        QVERIFY(!Ticked(screen, "LEFTCHECK"));
        QTest::mouseClick(Child(screen, "LEFTCHECK"), Qt::LeftButton);
        QVERIFY(Ticked(screen, "LEFTCHECK"));
        QVERIFY(!Ticked(screen, "RIGHTCHECK"));
        // Clicking the ticked box clears it without ticking the other. That leaves a corner with
        // no side, the state in which the elevation is refused.
        QTest::mouseClick(Child(screen, "LEFTCHECK"), Qt::LeftButton);
        QVERIFY(!Ticked(screen, "LEFTCHECK"));
        QVERIFY(!Ticked(screen, "RIGHTCHECK"));
    }

    void refusalIsAMessageBoxAndFocusesItsBox()
    {
        QWidget* screen = AcceptOverhead("STANDARD", "S");
        QVERIFY(screen);
        QVERIFY(EnterCabinet(screen, "S", "W1", "30", "0"));
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        // This has to be set up before the key press: the message box is modal, and the key press
        // does not return until the handler has clicked OK. A failed QVERIFY inside leaves the
        // handler only, not the test. The ampersand removed from a button's text is its shortcut
        // mark.
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton* b : box->buttons()) buttons << b->text().remove('&');
            box->button(QMessageBox::Ok)->click();
        });
        // No MessageRecorder is in place here, so the real message box appears and its icon and
        // buttons can be checked.
        QTest::keyClick(Child(screen, "PRDCLIST"), Qt::Key_Return);
        QCOMPARE(title, QString("DATA ERROR"));
        QCOMPARE(text, QString("THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO."));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QStringList{"OK"});
        // The overhead screen's count check moves no focus: it stays on the button.
        QCOMPARE(FocusName(screen), QString("PRDCLIST"));
        QCOMPARE(Shown("OVHDSCRN"), screen);
        QVERIFY(!Shown("CUTLIST"));
    }

    void refusalsNameTheirTitleAndBox_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("untickLeft");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString openings = "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.";
        // The ID and the length are filled in so that the count of openings is the one thing left
        // to refuse.
        const QStringList zeroOpenings = {"CABID=W1", "CABLGTH=30", "NUMOPENS=0"};
        // The cut list and the elevation leave the focus on their button; the
        // save's own count check names the box.
        for (const char* button : {"PRDCLIST", "VIEWELEV", "SAVECAB"})
            QTest::addRow("no openings, %s", button)
                << "STANDARD" << "S" << zeroOpenings << false << button << "DATA ERROR" << openings
                << (QString(button) == "SAVECAB" ? "NUMOPENS" : button);
        // Two openings pass the count check, which leaves the missing ID as the reason for the
        // refusal.
        QTest::newRow("no cabinet ID to save")
            << "STANDARD" << "S" << QStringList{"CABLGTH=30", "NUMOPENS=2"} << false << "SAVECAB" << "DATA ERROR"
            << "YOU MUST ENTER A CABINET ID TO SAVE." << "CABID";
        // The true asks the test to click LEFTCHECK, which starts ticked, so that neither side is
        // chosen.
        QTest::newRow("corner without a side")
            << "STANDARD" << "C" << QStringList{"CABID=W2", "CABLGTH=30", "NUMOPENS=2"} << true << "VIEWELEV"
            << "CORNER/BLIND-END PLACEMENT ERROR" << "YOU MUST CHECK LEFT OR RIGHT TO VIEW ELEVATION."
            << "VIEWELEV";
        // The typed 0 replaces the .75 that the standards put in BMATTHCK, which asks for a list
        // without the box parts; a type SC cabinet is refused that.
        QTest::newRow("frames only for a standard corner")
            << "STANDARD" << "SC" << QStringList{"CABID=W4", "CABLGTH=30", "NUMOPENS=2", "BMATTHCK=0"} << false
            << "PRDCLIST" << "FRAMES WITH/WITHOUT DOORS"
            << "YOU MUST SELECT A STANDARD CABINET FOR LIST OF FACE FRAME PARTS AND/OR DOORS ONLY!" << "PRDCLIST";
        // SWIDTH and the boxes after it are empty too. The focus is expected on CABDPTH, the first
        // empty one in the order of the Enter walk.
        QTest::newRow("custom depth never entered")
            << "CUSTOM" << "S" << QStringList{"CABID=W5", "CABLGTH=30", "CABHGT=30", "NUMOPENS=2"} << false
            << "PRDCLIST" << "DATA ERROR" << "YOU MUST ENTER A VALUE FOR EVERY DIMENSION." << "CABDPTH";
        QTest::newRow("blind end without its depth")
            << "STANDARD" << "BE" << QStringList{"CABID=W6", "CABLGTH=48", "NUMOPENS=2"} << false << "SAVECAB"
            << "DATA ERROR" << "YOU MUST ENTER A VALUE FOR EVERY DIMENSION." << "CCDPTH";
    }

    void refusalsNameTheirTitleAndBox()
    {
        QFETCH(QString, source);
        QFETCH(QString, type);
        QFETCH(QStringList, typed);
        QFETCH(bool, untickLeft);
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // In place before the click, so the refusal is recorded and no modal box waits for an
        // answer.
        orbeny::MessageRecorder messages;
        QWidget* screen = AcceptOverhead(source.toLatin1().constData(), type);
        QVERIFY(screen);
        QVERIFY(MakeActive(screen));
        TypeIntoEach(screen, typed);
        if (untickLeft) QTest::mouseClick(Child(screen, "LEFTCHECK"), Qt::LeftButton);
        Click(screen, button.toLatin1().constData());

        // Exactly one message: a cabinet with several boxes missing is refused once, not once for
        // each.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.messages()[0].title, title);
        QCOMPARE(messages.messages()[0].text, message);
        QCOMPARE(FocusName(screen), focus);
        QCOMPARE(Shown("OVHDSCRN"), screen);
        QVERIFY(!Shown("CUTLIST"));
        QVERIFY(!Shown("BASEELVN"));
        // A refused save must stop before the save dialog is asked for a file name.
        QVERIFY(dialogs.requests().isEmpty());
    }

    void printRequestPrintsListAndEnteredData()
    {
        QWidget* screen = standardW1();
        QVERIFY(screen);
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        orbeny::MessageRecorder messages;
        Click(cut, "PRINT");

        // Job "SMITH KITCHEN" (13 characters) from column (80 - 13) / 2 = 33.
        QStringList expected = {
            Pad(32) + "SMITH KITCHEN",
            "",
            Pad(3) + "Cabinet: W1" + Pad(61 - 14) + "Date: " + orbeny::ShortDateText(),
            "",
            "",
            Pad(7) + "Quanity" + Pad(27 - 14) + "Dimension" + Pad(54 - 36) + "Item",
        };
        // The pads above subtract what the line already holds: 3 blanks and "Cabinet: W1" make 14
        // characters, so 61 - 14 more put "Date: " at column 62. In the same way "Dimension"
        // starts at column 28 and "Item" at 55. The parts are the same lines the cut list shows on
        // screen.
        expected << StandardW1List();
        const QString at5 = Pad(4);
        // The entered values are printed as decimals, 1.5 where the cut list has 1 1/2. The two
        // rail heights end in a blank, which counts because whole lines are compared. There is no
        // line for corner depth or placement on a standard cabinet.
        expected << "" << "" << Pad(10) + "USER ENTERED CABINET DATA" << ""
                 << at5 + "Cabinet ID------------------:  W1"
                 << at5 + "Cabinet Type----------------:  Standard Overhead"
                 << ""
                 << at5 + "Cabinet Length--------------:  30"
                 << at5 + "Cabinet Height--------------:  30"
                 << at5 + "Cabinet Depth---------------:  12"
                 << at5 + "Number of Openings----------:  2"
                 << at5 + "Stile Width-----------------:  1.5"
                 << at5 + "Center Stile Width----------:  2"
                 << at5 + "Top Rail Height-------------:  1.5 "
                 << at5 + "Bottom Rail Height----------:  2 "
                 << at5 + "Box Material Thickness------:  .75"
                 << at5 + "Door Overlay - Sides--------:  .5"
                 << "<enddoc>";
        QCOMPARE(printer.printedLines(), expected);
        QCOMPARE(printer.fontName(), QString("COURIER NEW"));
        QCOMPARE(printer.fontSize(), 12.0);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(uitest::DrawnBorderWidth(Child(screen, "CSTILE")), 1);
        // Printing also ends the cut list: the overhead screen is back without a click on RETURN,
        // with the focus on its first box.
        QCOMPARE(Shown("OVHDSCRN"), screen);
        QVERIFY(!Shown("CUTLIST"));
        QCOMPARE(FocusName(screen), QString("CABID"));
    }

    void elevationOnScreenAndOnPaper()
    {
        QWidget* screen = standardW1();
        QVERIFY(screen);
        Click(screen, "VIEWELEV");
        QWidget* window = WaitShown("BASEELVN");
        QVERIFY(window);
        QVERIFY(!Shown("OVHDSCRN"));
        QCOMPARE(Caption(window, "JOBNAME"), QString("SMITH KITCHEN"));
        QCOMPARE(Caption(window, "CABINETID"), QString("W1"));
        QCOMPARE(Caption(window, "DATE"), orbeny::ShortDateText());

        // 6 pixels an inch: the 30 x 30 frame from (210, 82) to (390, 262),
        // stiles 9 wide, rails 9 and 12 high, the center stile from x = 210 + 9
        // + 6 x 12 1/2 = 294 to 306.
        const QImage picture = elevwintest::ShownPicture(window);
        // In pairs: the left and right edges, the top and bottom, the inner edges of the stiles
        // (210 + 9 and 390 - 9), those of the rails (82 + 9 and 262 - 12), and both sides of the
        // center stile.
        for (const QPoint& p : {QPoint(210, 172), QPoint(390, 172), QPoint(300, 82), QPoint(300, 262),
                                QPoint(219, 172), QPoint(381, 172), QPoint(250, 91), QPoint(250, 250),
                                QPoint(294, 172), QPoint(306, 172)})
            QVERIFY2(IsBlack(picture, p.x(), p.y()), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        // Two points just outside the frame, one within the center stile and one in the left
        // opening: the parts are outlines, not filled areas.
        for (const QPoint& p : {QPoint(205, 172), QPoint(300, 77), QPoint(300, 172), QPoint(250, 172)})
            QVERIFY2(!IsBlack(picture, p.x(), p.y()), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));

        // On paper (a landscape page of 6300 x 4800 pixels): 6300 / 132 gives
        // 48 an inch; the frame 1440 square centred on the page.
        printer.clear();
        orbeny::MessageRecorder messages;
        Click(window, "PRINTELV");
        QVERIFY(messages.texts().isEmpty());
        QStringList lines;
        // Only the line calls are kept, in the order drawn, and the comparison below depends on
        // that order.
        for (const QString& call : printer.calls())
            if (call.startsWith("line ")) lines << call;
        // The left edge is (6300 - 1440) / 2 = 2430 and the top (4800 - 1440) / 2 = 1680. Stiles
        // of 1 1/2 take 72, to 2502 and 3798; an opening of 12 1/2 takes 600, so the center stile
        // runs from 3102 to 3198. The rails end at 1680 + 72 = 1752 and 3120 - 96 = 3024.
        QCOMPARE(lines, (QStringList{
                            "line 2430,1680 3870,1680", "line 2430,1680 2430,3120", "line 3870,1680 3870,3120",
                            "line 2430,3120 3870,3120", "line 2502,1680 2502,3120", "line 3798,1680 3798,3120",
                            "line 3102,1752 3102,3024", "line 3198,1752 3198,3024", "line 2502,1752 3798,1752",
                            "line 2502,3024 3798,3024"}));
        // The header: 13 characters from column (102 - 13) / 2 = 44.5, to the even 44.
        const QStringList printed = printer.printedLines();
        // value() gives an empty string when too few lines were printed, so the check fails
        // instead of reading past the end of the list.
        QCOMPARE(printed.value(0), Pad(43) + "SMITH KITCHEN");
        QCOMPARE(printed.value(1), QString("   Cabinet: W1").leftJustified(82, ' ') + "Date: " + orbeny::ShortDateText());
        QCOMPARE(printer.endDocCount(), 1);

        Click(window, "RETURN");
        QVERIFY(!Shown("BASEELVN"));
        QCOMPARE(Shown("OVHDSCRN"), screen);
        // The windows changed without the quit question; the screen's close
        // box asks it again.
        QVERIFY(!LoadedWindow("QUITDILG"));
        QVERIFY(CloseBox(screen));
        QVERIFY(Shown("QUITDILG"));
    }

    void calculatorAndManualButtons()
    {
        orbeny::RecordingProgramStarter starter;
        // Declared after the starter it points to, so it is destroyed first.
        const orbeny::testsupport::ProgramStarterReplaced byRecorder(&starter);
        QWidget* screen = AcceptOverhead("STANDARD", "S");
        QVERIFY(screen);
        Click(screen, "SSCommand1");
        QCOMPARE(starter.started(), QStringList{"VLCALC.EXE"});
        // The manual opens in a window beside the overhead screen, which stays shown; the cut list
        // and the elevation hide it.
        Click(screen, "SSCommand2");
        QVERIFY(Shown("TXTFILE"));
        QCOMPARE(Shown("OVHDSCRN"), screen);
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(OverheadWindowTest)
#include "ui_ovhd_window.moc"
