// SDSCRN's requests and hand-overs: a loaded cabinet saved with its own job
// name over the record kept across New Cabinet or the close box, PRINT CUTLIST
// served by the cabinet-ID box with the sizes typed over the standards, and
// the elevation on screen and on paper.
#include <QPointer>
#include <QTest>

#include "common/platform/clock.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprinter.h"
#include "elevationwindow_testing.h"
#include "programdriver.h"
#include "sdscreentestutil.h"

using namespace sdtest;
using elevwintest::DrawnArea;
using elevwintest::LineCalls;

namespace {

// Cabinet "K9" of job "JONES BATH" as a save that keeps the job name writes
// it from a window that has saved nothing before (every member the save does
// not write is zero): 24" long, no top drawer, four drawers of one height.
// Box 34.5 - 5.5 = 29, stack 27.5: (27.5 - (1.5 + 1.5 x 3)) / 4 - 1 = 4.375.
RecordBytes JonesBathK9()
{
    RecordBytes r;
    r.t(20, 20, "JONES BATH").t(40, 50, "K9").raw(90, "B").t(91, 2, "SD").raw(93, "S")
        .f(94, 24)        // 7 CabinetDepth
        .f(107, 24)       // 11 CabinetLength
        .f(111, 4)        // 12 OpeningCount
        .f(115, 34.5f).f(119, 1.5f).f(123, 1.5f).f(127, 1.5f).f(131, 4).f(135, 3) // 13 to 18
        .f(143, 0.5f).f(147, 0.75f).f(151, 0.5f) // 20 to 22; 19, the top drawer, 0
        .f(159, 3.5f)     // 24 NailerHeight
        .f(163, 1.5f)     // 25 OverheadBottomRailHeight
        .f(167, 1.5f).f(171, 1).f(175, 1).f(179, 0.375f).f(183, 21).f(187, 0.75f) // 26 to 31
        .f(195, 3)        // 33 CornerStileWidth
        .f(259, 1.5f).f(263, 0.375f).f(267, 0.375f).f(271, 0.375f) // 49 to 52; 53, no bottom drawer, 0
        .f(279, 4)        // 54 RemainingDrawerCount
        .f(283, 4.375f)   // 55 RemainingDrawerBoxHeight
        .f(292, 22)       // 58 DoorWidth: 24 - 3 + 1
        .f(300, 0.75f)    // 60 DrawerFrontHeight: 0 + 3/8 + 3/8
        .f(304, 6.125f)   // 61 RemainingDrawerFrontHeight: 4.375 + 1 + 3/4
        .f(308, 1.75f)    // 62 BottomDrawerFrontHeight: no bottom drawer, 0 + 1 + 3/4
        .f(320, 0.25f).f(324, 0.5f); // 65, 66
    return r;
}

// SD1's printout: the heading for job "SMITH KITCHEN" (13 characters: column
// 33), the list, one empty line and the entered data.
QStringList SD1Printout()
{
    QStringList lines = {
        Pad(32) + "SMITH KITCHEN",
        "",
        Pad(3) + "Cabinet: SD1" + Pad(61 - 15) + "Date: " + orbeny::ShortDateText(),
        "",
        "",
        Pad(7) + "Quanity" + Pad(27 - 14) + "Dimension" + Pad(54 - 36) + "Item",
    };
    lines << SD1List();
    const QString at5 = Pad(4);
    lines << ""
          << Pad(10) + "USER ENTERED CABINET DATA"
          << ""
          << at5 + "Cabinet ID------------------:   SD1"
          << at5 + "Cabinet Type----------------:   STACKED DRAWER"
          << ""
          << at5 + "Cabinet Length--------------:  18"
          << at5 + "Cabinet Height--------------:  34.5"
          << at5 + "Cabinet Depth---------------:  24"
          << at5 + "Top Drawer Height-----------:  5.5 "
          << at5 + "Remaining Drawers-----------:  3"
          << at5 + "Bottom Drawer Height--------:  10"
          << at5 + "Stile Width-----------------:  1.5"
          << at5 + "Apron Height----------------:  1.5 "
          << at5 + "Rail Height-----------------:  1.5"
          << at5 + "Bottom Rail Height----------:  1.5"
          << at5 + "Toe Kick Height-------------:  4"
          << at5 + "Box Material Thickness------:  .75 "
          << at5 + "Drawer Front Overlay--------:  .5"
          << ""
          << Pad(16) + "Additional Information"
          << ""
          << at5 + "Remaining Drawer Opening(s) Height---:  3"
          << "<enddoc>";
    return lines;
}

} // namespace

class StackedDrawerRequestsTest : public programdriver::ProgramTest {
    Q_OBJECT

private:
    orbeny::RecordingPrinter printer;
    orbeny::testsupport::PrinterReplaced byRecorder_{&printer};

    // SD1 typed in on the standards path; nullptr (and a warning) when the
    // screen did not come or the Enter walk went astray.
    QWidget* typedSD1()
    {
        QWidget* screen = AcceptStackedDrawer(true);
        if (!screen || !EnterSD1(screen)) {
            qWarning("Enter walk went astray");
            return nullptr;
        }
        return screen;
    }

private slots:
    void init()
    {
        QVERIFY(startProgram());
        printer.clear();
    }

    void cleanup() { program.stop(); }

    void loadedCabinetKeepsItsJobName_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("New Cabinet") << false;
        QTest::newRow("close box, then NO") << true;
    }

    void loadedCabinetKeepsItsJobName()
    {
        QFETCH(bool, closeBox);
        // A first save reads the standards file as its template...
        QWidget* screen = typedSD1();
        QVERIFY(screen);
        dialogs.answer(ProgramDir() / "SD1.cbd");
        Click(screen, "SAVECAB");
        QVERIFY(ReadBytes(ProgramDir() / "SD1.cbd") == SavedSD1().bytes);
        // ...the window is unloaded, by New Cabinet or by its close box and
        // NO to the quit question...
        QPointer<QWidget> first = screen;
        if (closeBox) {
            QVERIFY(CloseBox(screen));
            QWidget* quit = Shown("QUITDILG");
            QVERIFY(quit);
            Click(quit, "NO");
        } else {
            Click(screen, "NEWCAB");
        }
        QVERIFY(Shown("SELSCRN"));
        QTRY_VERIFY(!first);

        // ...then a loaded cabinet keeps its job name, asked through the
        // question, and reads no template.
        const fs::path source = ProgramDir() / "K9.cbd";
        WriteBytes(source, JonesBathK9().bytes);
        screen = vlwinsteps::LoadSavedCabinet(dialogs, source);
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QString("SDSCRN"));
        QCOMPARE(BoxTexts(screen), QStringList({"CABID=K9", "CABLGTH= 24", "CABHGT= 34.5", "CABDPTH= 24",
                                                "DOHGT= 0", "NUMOPENS= 4", "BDH= 0", "SWIDTH= 1.5",
                                                "APRONHGT= 1.5", "CSWIDTH= 1.5", "BRHGT= 1.5", "KICKHGT= 4",
                                                "BMATTHCK= .75", "DOOROVLY= .5"}));

        const fs::path target = ProgramDir() / "K9 again.cbd";
        dialogs.answer(target);
        QString question;
        OnNextModal([&question](QWidget* modal) {
            question = modal->objectName();
            Click(modal, "OVERWRIT");
        });
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        QCOMPARE(question, QString("OLDJOB"));
        // Built over the record of the first window's save, which its unload
        // did not clear: the members no stacked-drawer save writes (57, 67, 68)
        // are the standards file's.
        RecordBytes expected = JonesBathK9();
        expected.f(288, 0.75f).f(328, 0.25f).f(332, 0.5f);
        QVERIFY(ReadBytes(target) == expected.bytes);
        QCOMPARE(uitest::DrawnBorderWidth(Child(screen, "APRON")), 1);
        // The cabinet stays on its own job.
        QCOMPARE(JobNameOnCutList(screen), QString("JONES BATH"));
    }

    void printCutListPrintsTheListAndTheEnteredData()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = typedSD1();
        QVERIFY(screen);
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);

        Click(cut, "PRINT");
        QVERIFY(!Shown("CUTLIST"));
        QCOMPARE(Shown("SDSCRN"), screen);
        QCOMPARE(FocusName(screen), QString("CABID"));
        QCOMPARE(uitest::DrawnBorderWidth(Child(screen, "RSTILE")), 1);
        QCOMPARE(printer.fontName(), QString("COURIER NEW"));
        QCOMPARE(printer.fontSize(), 10.0);
        QCOMPARE(printer.orientation(), orbeny::PageOrientation::Portrait);
        QCOMPARE(printer.printedLines(), SD1Printout());
        QCOMPARE(printer.endDocCount(), 1);
        QVERIFY(messages.texts().isEmpty());
    }

    void printoutTakesTheTopDrawerApronAndBoxMaterialTyped()
    {
        // These three boxes keep what they are left with for the cabinet: the
        // printout's entered data shows the sizes typed over the standards'.
        QWidget* screen = typedSD1();
        QVERIFY(screen);
        TypeInto(screen, "DOHGT", "6");
        TypeInto(screen, "APRONHGT", "2");
        TypeInto(screen, "BMATTHCK", ".5");
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        Click(cut, "PRINT");
        const QStringList printed = printer.printedLines();
        const QString at5 = Pad(4);
        for (const QString& line : {at5 + "Top Drawer Height-----------:  6 ", at5 + "Apron Height----------------:  2 ",
                                    at5 + "Box Material Thickness------:  .5 "})
            QVERIFY2(printed.contains(line), qPrintable(line));
    }

    void elevationIsShownAndPrinted()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = typedSD1();
        QVERIFY(screen);
        Click(screen, "VIEWELEV");
        QWidget* window = WaitShown("BASEELVN");
        QVERIFY(window);
        QVERIFY(!Shown("SDSCRN"));
        QCOMPARE(Caption(window, "JOBNAME"), QString("SMITH KITCHEN"));
        QCOMPARE(Caption(window, "CABINETID"), QString("SD1"));
        QCOMPARE(Caption(window, "DATE"), orbeny::ShortDateText());

        // 18 x 34.5 at 6 pixels an inch centred on (300, 172): x 246 to 354,
        // y 68.5 to 275.5.
        const QRect drawn = DrawnArea(elevwintest::ShownPicture(window));
        QVERIFY2(qAbs(drawn.left() - 246) <= 1 && qAbs(drawn.right() - 354) <= 1,
                 qPrintable(QStringLiteral("x %1..%2").arg(drawn.left()).arg(drawn.right())));
        QVERIFY2(qAbs(drawn.top() - 68) <= 1 && qAbs(drawn.bottom() - 276) <= 1,
                 qPrintable(QStringLiteral("y %1..%2").arg(drawn.top()).arg(drawn.bottom())));

        Click(window, "PRINTELV");
        const QStringList lines = printer.printedLines();
        QVERIFY(lines.size() >= 2);
        // (102 - 13) / 2 = 44.5, to the even 44.
        QCOMPARE(lines[0], Pad(43) + "SMITH KITCHEN");
        QCOMPARE(lines[1], QString("   Cabinet: SD1").leftJustified(82, ' ') + "Date: " + orbeny::ShortDateText());
        // The landscape page, 6300 x 4800, at 6300 / 11 / 12 = 47.7, so 48
        // pixels an inch: the frame 864 x 1656 from (2718, 1572); between the
        // stiles (72 wide) below the apron (72) the top drawer (264) with its
        // rail, one remaining drawer (3 x 48) with its rail, and above the
        // kick (192) and bottom rail (72) the bottom drawer (480) with its rail.
        const QStringList calls = printer.calls();
        for (const char* line : {"line 2718,1572 3582,1572", "line 2718,1572 2718,3228",
                                 "line 2790,1908 3510,1908", "line 2790,1980 3510,1980",
                                 "line 2790,2124 3510,2124", "line 2790,2196 3510,2196",
                                 "line 2790,2412 3510,2412", "line 2790,2484 3510,2484"})
            QVERIFY2(calls.contains(QLatin1String(line)), line);
        QCOMPARE(LineCalls(calls), 9 + 6);
        QCOMPARE(printer.endDocCount(), 1);

        Click(window, "RETURN");
        QVERIFY(!Shown("BASEELVN"));
        QCOMPARE(Shown("SDSCRN"), screen);
        QVERIFY(elevwintest::PictureBlank(window));
        QVERIFY(messages.texts().isEmpty());
        // The windows changed without the quit question; the screen's close
        // box asks it again.
        QVERIFY(!LoadedWindow("QUITDILG"));
        QVERIFY(CloseBox(screen));
        QVERIFY(Shown("QUITDILG"));
    }
};

QTEST_MAIN(StackedDrawerRequestsTest)
#include "ui_sd_save_print.moc"
