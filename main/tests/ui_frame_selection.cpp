// The start-up, the selection screen's options, its quit question and ACCEPT.
// Each test starts vlwin325 as main() does and works its windows as the user
// does; what the options chose shows in what ACCEPT starts, what the screens
// show, list and save.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include "main/frame/pictures.h"
#include "programdriver.h"
#include "common/testsupport/quitrequest.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprogramstarter.h"

using namespace programdriver;
using vlwinsteps::AcceptCabinet;

namespace {

const char* const kOrientationMsg = "YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'ORIENTATION'.";
const char* const kSourceMsg = "YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'DATA SOURCE'.";
const char* const kTypeMsg = "YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'TYPE'.";

const char* const kOptionButtons[] = {"STANDARD", "CUSTOM", "BASE", "OVERHEAD", "SCAB", "SCCAB",
                                      "SSICAB", "CCAB", "BECAB", "OCCAB", "CBECAB", "SDCAB"};

// The base standards as a shop would keep them (record bytes by hand).
RecordBytes BaseStandards(const std::string& jobName = "SMITH KITCHEN")
{
    RecordBytes r;
    r.t(20, 20, jobName)
        .f(94, 23.25f)    // 7 CabinetDepth
        .f(115, 34.5f)    // 13 CabinetHeight
        .f(119, 1.5f)     // 14 StileWidth
        .f(123, 2.0f)     // 15 CenterStileWidth
        .f(127, 1.75f)    // 16 ApronHeight
        .f(131, 4.5f)     // 17 KickHeight
        .f(135, 3.0f)     // 18 KickDepth
        .f(139, 5.5f)     // 19 DrawerOpeningHeight
        .f(143, 0.5f)     // 20 DrawerMaterialThickness
        .f(147, 0.75f)    // 21 BoxMaterialThickness
        .f(151, 0.375f)   // 22 DoorOverlaySides
        .f(159, 4.0f)     // 24 NailerHeight
        .f(167, 1.5f)     // 26 CounterTopThickness
        .f(171, 0.5f)     // 27 DrawerSideClearance
        .f(175, 0.625f)   // 28 DrawerHeightClearance
        .f(179, 0.1875f)  // 29 DrawerFrontOverlayTop
        .f(183, 21.0f)    // 30 DrawerBoxDepth
        .f(187, 0.8125f)  // 31 FaceMaterialThickness
        .f(191, 0.75f)    // 32 NailerThickness
        .f(195, 2.5f)     // 33 CornerStileWidth
        .f(255, 0.375f)   // 48 DovetailDepth
        .f(259, 1.25f)    // 49 BottomRailHeight
        .f(263, 0.4375f)  // 50 DrawerFrontOverlayBottom
        .f(267, 0.25f)    // 51 DoorOverlayTop
        .f(271, 0.3125f)  // 52 DoorOverlayBottom
        .f(288, 0.75f)    // 57 FloorThickness
        .f(320, 0.25f)    // 65 BackThickness
        .f(324, 0.5f);    // 66 BackOverlayEnds
    return r;
}

RecordBytes OverheadStandards()
{
    RecordBytes r;
    r.t(20, 20, "")
        .f(155, 2.0f)    // 23 TopRailHeight
        .f(163, 1.5f)    // 25 OverheadBottomRailHeight
        .f(203, 3.0f)    // 35 UpperNailerHeight
        .f(207, 2.5f)    // 36 LowerNailerHeight
        .f(211, 0.25f)   // 37 OverheadDoorOverlayBottom
        .f(215, 0.5f)    // 38 OverheadDoorOverlayTop
        .f(219, 0.75f)   // 39 OverheadFaceMaterialThickness
        .f(223, 12.0f)   // 40 OverheadCabinetDepth
        .f(227, 30.0f)   // 41 OverheadCabinetHeight
        .f(231, 1.5f)    // 42 OverheadStileWidth
        .f(235, 2.0f)    // 43 OverheadCenterStileWidth
        .f(239, 3.0f)    // 44 OverheadCornerStileWidth
        .f(243, 0.75f)   // 45 OverheadBoxMaterialThickness
        .f(247, 0.5f)    // 46 OverheadDoorOverlaySides
        .f(320, 0.25f)   // 65
        .f(324, 0.5f);   // 66
    return r;
}

void WriteStandardsFiles()
{
    WriteBytes(ProgramDir() / "BSSTNDRD.DAT", BaseStandards().bytes);
    WriteBytes(ProgramDir() / "OHSTNDRD.DAT", OverheadStandards().bytes);
}

QStringList LitOptions(QWidget* selection)
{
    QStringList lit;
    for (const char* option : kOptionButtons)
        if (Lit(selection, option)) lit << option;
    return lit;
}

void ClickAll(QWidget* window, const QStringList& names)
{
    for (const QString& name : names)
        Click(window, qPrintable(name));
}

// Every box of a custom base cabinet K1 typed from CABID with Enter: 36" by
// 34 1/2" by 24", then the openings and the frame, box and overlay sizes,
// `cornerDepth` ending the walk for a blind end.
void TypeCustomBase(QWidget* screen, const QString& openings, const QString& cornerDepth = QString())
{
    QString keys = "K1\r36\r34.5\r24\r" + openings + "\r1.5\r2\r1.5\r1.5\r4.5\r5.5\r.75\r.5\r";
    if (!cornerDepth.isEmpty()) keys += cornerDepth + "\r";
    TypeInto(screen, "CABID", keys);
}

// The job name the cut list shows for the cabinet on `screen`: Produce
// Cutlist, JOBNAME read, RETURN.
QString CutListJobName(QWidget* screen)
{
    Click(screen, "PRDCLIST");
    QWidget* cutList = WaitShown("CUTLIST");
    if (!cutList) return QStringLiteral("<no cut list>");
    const QString jobName = Caption(cutList, "JOBNAME");
    Click(cutList, "RETURN");
    return jobName;
}

// The four bytes of a float member, as the record's layout stores it.
QByteArray Member(const std::string& record, std::size_t offset)
{
    return QByteArray::fromStdString(record.substr(offset, 4));
}
QByteArray Single(float value) { return QByteArray::fromStdString(RecordBytes().f(0, value).bytes.substr(0, 4)); }

}  // namespace

class FrameSelectionTest : public ProgramTest {
    Q_OBJECT

private:
    bool ended = false;
    orbeny::RecordingProgramStarter starter;
    orbeny::testsupport::ProgramStarterReplaced byRecorder_{&starter};

private slots:
    // No standards: the tests that need them write their own.
    void init()
    {
        ended = false;
        starter.clear();
        QVERIFY(startProgram(NoFiles, [this] { ended = true; }));
    }
    void cleanup() { program.stop(); }

    // The splash draws its pictures only when it is painted; they show whole,
    // at their boxes' size, on the splash's white.
    void splashShowsItsPictures()
    {
        QWidget* splash = program.startToSplash();
        QVERIFY(splash);
        const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::pair<const char*, vlwin::PictureBox::Drawing> pictures[] = {
            {"Picture1", vlwin::CabinetFrontPicture}, {"Picture2", vlwin::ProgramMarkPicture}};
        for (const auto& [name, drawing] : pictures) {
            const QRect box = Child(splash, name)->geometry();
            QImage expected(box.size(), QImage::Format_RGB32);
            expected.fill(Qt::white);
            QPainter(&expected).drawPixmap(0, 0, drawing(box.width(), box.height()));
            QVERIFY2(shown.copy(box) == expected, name);
        }
    }

    void splashGivesWayToSelectionScreen()
    {
        QWidget* splash = program.startToSplash([this] { ended = true; });
        QVERIFY(splash);
        QCOMPARE(splash->windowTitle(), QString("VELLARD  Version 3.2"));
        QCOMPARE(Child<QTimer>(splash, "Timer1")->interval(), 2000);
        QVERIFY(Child<QTimer>(splash, "Timer1")->isSingleShot());
        QVERIFY(!LoadedWindow("SELSCRN"));
        QTRY_VERIFY_WITH_TIMEOUT(Shown("SELSCRN"), 5000);
        QWidget* sel = Shown("SELSCRN");
        QCOMPARE(sel->windowTitle(), QString("Cabinet Selection Screen"));
        QVERIFY(!LoadedWindow("STARTSCRN"));
        QVERIFY(!LoadedWindow("QUITDILG"));

        // The switch of windows is over: closing the selection screen right
        // after start-up asks the quit question.
        QVERIFY(CloseBox(sel));
        QWidget* quit = Shown("QUITDILG");
        QVERIFY(quit);
        QVERIFY(!quit->isModal());
        Click(quit, "YES");
        QVERIFY(ended);
    }

    void closingSelectionAsksNonModallyAndNoBringsFreshScreen()
    {
        QPointer<QWidget> old = Shown("SELSCRN");
        ClickAll(old, {"BASE", "STANDARD", "SCAB"});
        QVERIFY(CloseBox(old));
        QWidget* quit = Shown("QUITDILG");
        QVERIFY(quit);
        QVERIFY(!quit->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(quit->windowTitle(), QString("QUIT?"));
        QCOMPARE(Caption(quit, "Label1"), QString("ARE YOU SURE YOU WANT TO QUIT?"));
        Click(quit, "NO");
        QVERIFY(!Shown("QUITDILG"));
        QTRY_VERIFY(old.isNull());
        QWidget* fresh = Shown("SELSCRN");
        QVERIFY(fresh);
        QVERIFY(LitOptions(fresh).isEmpty());
        QVERIFY(!ended);
        // The codes survive the fresh screen: with BASE still the orientation,
        // S unlights OC though no orientation is lit.
        ClickAll(fresh, {"OCCAB", "SCAB"});
        QCOMPARE(LitOptions(fresh), QStringList{"SCAB"});

        // The question was the close box's: EXIT's NO leaves the screen as it is.
        OnNextModal([](QWidget* modal) { Click(modal, "NO"); });
        Click(fresh, "EXIT");
        QCOMPARE(Shown("SELSCRN"), fresh);
        QCOMPARE(LitOptions(fresh), QStringList{"SCAB"});

        QVERIFY(CloseBox(fresh));
        Click(Shown("QUITDILG"), "YES");
        QVERIFY(ended);
    }

    void quitDialogCloseBoxActsLikeNo()
    {
        QVERIFY(CloseBox(Shown("SELSCRN")));
        QVERIFY(CloseBox(Shown("QUITDILG")));
        QTRY_VERIFY(!LoadedWindow("QUITDILG"));
        QWidget* sel = Shown("SELSCRN");
        QVERIFY(sel);
        QVERIFY(!ended);

        // The close box's question is over: EXIT's NO leaves the options lit.
        ClickAll(sel, {"BASE", "CUSTOM"});
        OnNextModal([](QWidget* modal) { Click(modal, "NO"); });
        Click(sel, "EXIT");
        QCOMPARE(Shown("SELSCRN"), sel);
        QCOMPARE(LitOptions(sel), (QStringList{"CUSTOM", "BASE"}));
    }

    // Each quit question starts on YES, whatever the last one was left on, so
    // the focus mark shows there and Enter answers YES.
    void quitQuestionStartsOnYesAndEnterAnswersIt()
    {
        QString focused, tabbed;
        OnNextModal([&](QWidget* modal) {
            focused = FocusName(modal);
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Tab);
            tabbed = FocusName(modal);
            Click(modal, "NO");
        });
        Click(Shown("SELSCRN"), "EXIT");
        QCOMPARE(focused, QStringLiteral("YES"));
        QCOMPARE(tabbed, QStringLiteral("NO"));  // left on NO
        QVERIFY(!ended);

        OnNextModal([&](QWidget* modal) {
            focused = FocusName(modal);
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
            if (!ended)  // Enter did not answer: end the question so the test can fail
                Click(modal, "NO");
        });
        Click(Shown("SELSCRN"), "EXIT");
        QCOMPARE(focused, QStringLiteral("YES"));
        QVERIFY(ended);
    }

    // The program's own switches between the selection screen and each input
    // screen ask no quit question; once one is over, the selection screen's
    // close box asks it.
    void windowsChangeWithoutTheQuitQuestion_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("screen");
        QTest::newRow("base") << "BASE" << "SCAB" << "BASESCRN";
        QTest::newRow("stacked drawer") << "BASE" << "SDCAB" << "SDSCRN";
        QTest::newRow("overhead") << "OVERHEAD" << "SCAB" << "OVHDSCRN";
    }

    void windowsChangeWithoutTheQuitQuestion()
    {
        QFETCH(QString, orientation);
        QFETCH(QString, type);
        QFETCH(QString, screen);
        WriteStandardsFiles();
        for (int round = 0; round < 2; ++round) {
            QWidget* shown = AcceptCabinet(qPrintable(orientation), "STANDARD", qPrintable(type));
            QVERIFY(shown);
            QCOMPARE(shown->objectName(), screen);
            QVERIFY(!Shown("SELSCRN"));
            QVERIFY(!LoadedWindow("QUITDILG"));
            Click(shown, "NEWCAB");
            QVERIFY(WaitShown("SELSCRN"));
            QVERIFY(!Shown(qPrintable(screen)));
            QVERIFY(!LoadedWindow("QUITDILG"));
        }
        QVERIFY(CloseBox(Shown("SELSCRN")));
        QVERIFY(Shown("QUITDILG"));
        QVERIFY(!Shown(qPrintable(screen)));
    }

    void exitAsksModallyOverVisibleScreen()
    {
        QWidget* sel = Shown("SELSCRN");
        ClickAll(sel, {"BASE", "CUSTOM"});
        bool sawModal = false;
        OnNextModal([&](QWidget* modal) {
            sawModal = modal->objectName() == "QUITDILG" && Shown("SELSCRN") == sel;
            Click(modal, "NO");
        });
        Click(sel, "EXIT");
        QVERIFY(sawModal);
        QVERIFY(!ended);
        QCOMPARE(Shown("SELSCRN"), sel);
        QCOMPARE(LitOptions(sel), (QStringList{"CUSTOM", "BASE"}));

        OnNextModal([&](QWidget* modal) { Click(modal, "YES"); });
        Click(sel, "EXIT");
        QVERIFY(ended);
    }

    // The desktop's quit request (logout, quit, every window closed at once)
    // ends the program whatever is shown, asking nothing, showing nothing and
    // writing nothing; the user's close box keeps its quit question
    // (closingSelectionAsks..., closingBaseScreenAsks...).
    void desktopQuitRequestEndsTheProgram_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("request");
        for (const QString& request : quittest::Requests())
            for (const char* shown : {"splash", "selection", "base screen", "quit question of the close box",
                                      "quit question of EXIT", "message of ACCEPT", "standards editor"})
                QTest::addRow("%s, %s", shown, qPrintable(request)) << shown << request;
    }

    void desktopQuitRequestEndsTheProgram()
    {
        QFETCH(QString, shown);
        QFETCH(QString, request);
        // The program's own end: the loop returns.
        if (shown == "splash") {
            WriteStandardsFiles();
            QVERIFY(program.startToSplash());
        } else {
            QVERIFY(startProgram(WriteStandardsFiles));
            if (shown == "base screen") {
                QVERIFY(AcceptCabinet("BASE", "STANDARD", "SCAB"));
            } else if (shown == "quit question of the close box") {
                QVERIFY(CloseBox(Shown("SELSCRN")));
                QVERIFY(Shown("QUITDILG"));
            } else if (shown == "standards editor") {
                QVERIFY(vlwinsteps::OpenStandardsEditors());
            }
        }
        // The modal windows come up inside the program's loop.
        const char* opensModal = shown == "quit question of EXIT" ? "EXIT"
                                 : shown == "message of ACCEPT"   ? "ACCEPT"  // nothing lit
                                                                  : nullptr;
        std::function<void()> open;
        if (opensModal)
            open = [&] { Click(Shown("SELSCRN"), opensModal); };
        quittest::CheckRequestEndsProgram(request, ProgramDir(), open);
    }

    void optionSequences_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<bool>("baseOnlyShown");
        QTest::newRow("BASE twice") << QStringList{"BASE", "BASE"} << QStringList{} << true;
        QTest::newRow("BASE, OC, S") << QStringList{"BASE", "OCCAB", "SCAB"} << QStringList{"BASE", "SCAB"} << true;
        QTest::newRow("OC, S without orientation")
            << QStringList{"OCCAB", "SCAB"} << QStringList{"SCAB", "OCCAB"} << true;
        QTest::newRow("OC, S, BASE") << QStringList{"OCCAB", "SCAB", "BASE"} << QStringList{"BASE", "SCAB"} << true;
        QTest::newRow("OC, S, OVERHEAD") << QStringList{"OCCAB", "SCAB", "OVERHEAD"}
                                         << QStringList{"OVERHEAD", "SCAB"} << false;
        QTest::newRow("BE, CBE") << QStringList{"BECAB", "CBECAB"} << QStringList{"CBECAB"} << true;
        QTest::newRow("OC, OVERHEAD") << QStringList{"OCCAB", "OVERHEAD"} << QStringList{"OVERHEAD"} << false;
        QTest::newRow("OVERHEAD twice") << QStringList{"OVERHEAD", "OVERHEAD"} << QStringList{} << true;
        QTest::newRow("STANDARD, CUSTOM") << QStringList{"STANDARD", "CUSTOM"} << QStringList{"CUSTOM"} << true;
        QTest::newRow("STANDARD twice") << QStringList{"STANDARD", "STANDARD"} << QStringList{} << true;
        QTest::newRow("OVERHEAD, BASE") << QStringList{"OVERHEAD", "BASE"} << QStringList{"BASE"} << true;
        QTest::newRow("OC, SD without orientation")
            << QStringList{"OCCAB", "SDCAB"} << QStringList{"OCCAB", "SDCAB"} << true;
        QTest::newRow("BASE, OC, SD") << QStringList{"BASE", "OCCAB", "SDCAB"} << QStringList{"BASE", "SDCAB"} << true;
        QTest::newRow("S, S") << QStringList{"SCAB", "SCAB"} << QStringList{} << true;
        // The orientation code decides what a type unlights: blank again
        // after a second click, BASE after OVERHEAD and BASE.
        QTest::newRow("BASE twice, OC, S")
            << QStringList{"BASE", "BASE", "OCCAB", "SCAB"} << QStringList{"SCAB", "OCCAB"} << true;
        QTest::newRow("OVERHEAD twice, OC, S")
            << QStringList{"OVERHEAD", "OVERHEAD", "OCCAB", "SCAB"} << QStringList{"SCAB", "OCCAB"} << true;
        QTest::newRow("OVERHEAD, BASE, OC, S")
            << QStringList{"OVERHEAD", "BASE", "OCCAB", "SCAB"} << QStringList{"BASE", "SCAB"} << true;
    }

    void optionSequences()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, lit);
        QFETCH(bool, baseOnlyShown);
        QWidget* sel = Shown("SELSCRN");
        ClickAll(sel, clicks);
        QStringList got = LitOptions(sel);
        got.sort();
        lit.sort();
        QCOMPARE(got, lit);
        for (const char* b : {"OCCAB", "CBECAB", "SDCAB"})
            QCOMPARE(!Child(sel, b)->isHidden(), baseOnlyShown);
    }

    // ACCEPT starts what the last clicks of each group chose: the screen of
    // the orientation and type, filled from the standards or left empty.
    void acceptStartsWhatTheLastClicksChose_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        const QString length = "Cabinet Length---------:";
        QTest::newRow("S after OC") << QStringList{"BASE", "OCCAB", "SCAB", "STANDARD"} << "BASESCRN" << "Label5"
                                    << length;
        QTest::newRow("OC after S") << QStringList{"BASE", "SCAB", "OCCAB", "STANDARD"} << "BASESCRN" << "Label5"
                                    << "Drawer Position (L/R)--:";
        QTest::newRow("SD after OC") << QStringList{"BASE", "OCCAB", "SDCAB", "STANDARD"} << "SDSCRN" << "CABHGT"
                                     << " 34.5";
        QTest::newRow("OVERHEAD after OC, S") << QStringList{"OCCAB", "SCAB", "OVERHEAD", "STANDARD"} << "OVHDSCRN"
                                              << "CABHGT" << " 30";
        QTest::newRow("BASE after OVERHEAD") << QStringList{"OVERHEAD", "BASE", "STANDARD", "SCAB"} << "BASESCRN"
                                             << "CABHGT" << " 34.5";
        QTest::newRow("CUSTOM after STANDARD") << QStringList{"STANDARD", "CUSTOM", "BASE", "SCAB"} << "BASESCRN"
                                               << "CABHGT" << "";
        QTest::newRow("STANDARD after CUSTOM") << QStringList{"CUSTOM", "STANDARD", "BASE", "SCAB"} << "BASESCRN"
                                               << "CABHGT" << " 34.5";
        QTest::newRow("overhead CUSTOM") << QStringList{"OVERHEAD", "STANDARD", "CUSTOM", "CCAB"} << "OVHDSCRN"
                                         << "CABHGT" << "";
    }

    void acceptStartsWhatTheLastClicksChose()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, text);
        WriteStandardsFiles();
        orbeny::MessageRecorder messages;
        ClickAll(Shown("SELSCRN"), clicks + QStringList{"ACCEPT"});
        QCOMPARE(messages.texts(), QStringList());
        QWidget* shown = vlwinsteps::WaitInputScreen();
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), screen);
        QCOMPARE(Child(shown, qPrintable(control))->property("text").toString(), text);
    }

    // ACCEPT shows the options unlit and the codes kept: OVERHEAD no longer
    // hides the base-only types, and BASE still decides what a type unlights.
    void acceptLeavesTheOptionsUnlitAndTheCodesKept_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QStringList>("litNext");  // after OC and S are clicked
        QTest::newRow("overhead") << "OVERHEAD" << QStringList{"SCAB", "OCCAB"};
        QTest::newRow("base") << "BASE" << QStringList{"SCAB"};
    }

    void acceptLeavesTheOptionsUnlitAndTheCodesKept()
    {
        QFETCH(QString, orientation);
        QFETCH(QStringList, litNext);
        WriteStandardsFiles();
        QWidget* screen = AcceptCabinet(qPrintable(orientation), "CUSTOM", "BECAB");
        QVERIFY(screen);
        Click(screen, "NEWCAB");
        QWidget* sel = WaitShown("SELSCRN");
        QVERIFY(sel);
        QVERIFY(LitOptions(sel).isEmpty());
        for (const char* b : {"OCCAB", "CBECAB", "SDCAB"})
            QVERIFY2(!Child(sel, b)->isHidden(), b);
        ClickAll(sel, {"OCCAB", "SCAB"});
        QCOMPARE(LitOptions(sel), litNext);
    }

    void acceptChecks_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing lit") << QStringList{} << kOrientationMsg;
        QTest::newRow("source and type only") << QStringList{"STANDARD", "SCAB"} << kOrientationMsg;
        QTest::newRow("no source") << QStringList{"BASE", "SCAB"} << kSourceMsg;
        QTest::newRow("no type") << QStringList{"BASE", "STANDARD"} << kTypeMsg;
        QTest::newRow("BASE shows base-only types unlit") << QStringList{"SDCAB", "BASE", "STANDARD"} << kTypeMsg;
        QTest::newRow("OC hidden by OVERHEAD") << QStringList{"OCCAB", "OVERHEAD", "STANDARD"} << kTypeMsg;
        // The lit type and the code disagree: OC unlit again clears the code
        // while S stays lit.
        QTest::newRow("code cleared, S still lit")
            << QStringList{"OCCAB", "SCAB", "OCCAB", "BASE", "STANDARD"} << kTypeMsg;
    }

    void acceptChecks()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, message);
        WriteStandardsFiles();
        orbeny::MessageRecorder messages;
        QWidget* sel = Shown("SELSCRN");
        ClickAll(sel, clicks);
        const QStringList litBefore = LitOptions(sel);
        Click(sel, "ACCEPT");
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(Shown("SELSCRN"), sel);
        QCOMPARE(LitOptions(sel), litBefore);
        QVERIFY(!LoadedWindow("BASESCRN"));
    }

    void acceptStandardsFillsBaseScreen_data()
    {
        QTest::addColumn<QString>("typeButton");
        QTest::addColumn<QString>("type");   // as the save stores it
        QTest::addColumn<QString>("keys");   // the cabinet typed from CABID
        QTest::newRow("S") << "SCAB" << "S " << "B1\r36\r2\r";
        QTest::newRow("SC") << "SCCAB" << "SC" << "B1\r36\r2\r";
        QTest::newRow("SS") << "SSICAB" << "SS" << "B1\r36\r2\r";
        QTest::newRow("C") << "CCAB" << "C " << "B1\r36\r2\r";
        QTest::newRow("BE") << "BECAB" << "BE" << "B1\r36\r1\r24\r";
        QTest::newRow("CBE") << "CBECAB" << "CB" << "B1\r48\r2\r24\r";
        QTest::newRow("OC") << "OCCAB" << "OC" << "B1\rl\r";
    }

    void acceptStandardsFillsBaseScreen()
    {
        QFETCH(QString, typeButton);
        QFETCH(QString, type);
        QFETCH(QString, keys);
        WriteStandardsFiles();
        orbeny::MessageRecorder messages;
        QWidget* sel = Shown("SELSCRN");
        QWidget* screen = AcceptCabinet("BASE", "STANDARD", qPrintable(typeButton));
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QStringLiteral("BASESCRN"));
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(sel->isHidden());
        QVERIFY(LitOptions(sel).isEmpty());

        const bool oc = typeButton == "OCCAB";
        QCOMPARE(Text(screen, "CABID"), QString());
        QCOMPARE(Text(screen, "CABLGTH"), QString());
        QCOMPARE(Text(screen, "CABHGT"), QString(" 34.5"));
        QCOMPARE(Text(screen, "CABDPTH"), QString(" 23.25"));
        QCOMPARE(Text(screen, "NUMOPENS"), oc ? QString(" 23.25") : QString());
        QCOMPARE(Text(screen, "SWIDTH"), QString(" 1.5"));
        QCOMPARE(Text(screen, "CSWIDTH"), QString(" 2"));
        QCOMPARE(Text(screen, "APRONHGT"), QString(" 1.75"));
        QCOMPARE(Text(screen, "BRHGT"), QString(" 1.25"));
        QCOMPARE(Text(screen, "KICKHGT"), QString(" 4.5"));
        QCOMPARE(Text(screen, "DOHGT"), QString(" 5.5"));
        QCOMPARE(Text(screen, "BMATTHCK"), QString(" .75"));
        QCOMPARE(Text(screen, "DOOROVLY"), QString(" .375"));

        const bool cornerDepth = typeButton == "BECAB" || typeButton == "CBECAB";
        if (typeButton == "CCAB" || cornerDepth) {
            QVERIFY(Child<QCheckBox>(screen, "LEFTCHECK")->isChecked());
            QVERIFY(!Child<QCheckBox>(screen, "RIGHTCHECK")->isChecked());
        }
        if (cornerDepth || typeButton == "CCAB" || oc) {
            QCOMPARE(!Child(screen, "CCDPTH")->isHidden(), cornerDepth);
            QCOMPARE(Child(screen, "CCDPTH")->isEnabled(), cornerDepth);
            QCOMPARE(!Child(screen, "CORNLABEL")->isHidden(), cornerDepth);
        }
        if (cornerDepth)
            QCOMPARE(Text(screen, "CCDPTH"), QString());
        QCOMPARE(Caption(screen, "Label5"), oc ? QString("Drawer Position (L/R)--:") : QString("Cabinet Length---------:"));
        QCOMPARE(Caption(screen, "Label7"), oc ? QString("Left Side Depth--------:") : QString("Cabinet Depth----------:"));
        QCOMPARE(Caption(screen, "Label8"), oc ? QString("Right Side Depth-------:") : QString("Number of Openings-----:"));
        QCOMPARE(Caption(screen, "Label10"), oc ? QString("Rail Height------------:") : QString("Center Stile Width-----:"));
        QTRY_COMPARE(FocusName(), QString("CABID"));

        // The standards' job name heads the cut list; the saved cabinet holds
        // the type and the standards that have no box.
        TypeInto(screen, "CABID", keys);
        QCOMPARE(CutListJobName(screen), QString("SMITH KITCHEN"));
        const std::string record = vlwinsteps::SaveCabinetAs(screen, dialogs, "B1.cbd");
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(record.size(), std::size_t(336));
        QCOMPARE(QString::fromLatin1(record.substr(91, 2).c_str()), type);  // 5 CabinetType
        QCOMPARE(Member(record, 183), Single(21.0f));                         // 30 DrawerBoxDepth
        QCOMPARE(Member(record, 324), Single(0.5f));                          // 66 BackOverlayEnds

        // The switch of windows is over: the close box asks the quit question.
        QVERIFY(CloseBox(screen));
        QVERIFY(Shown("QUITDILG"));
    }

    // A cabinet started after a loaded one is no loaded cabinet: its save
    // asks no job-name question.
    void acceptAfterALoadedCabinetSavesWithoutTheJobNameQuestion()
    {
        WriteStandardsFiles();
        RecordBytes stored = BaseStandards("JONES BATH");
        stored.t(40, 50, "K7").raw(90, "B").t(91, 2, "S").raw(93, "S").f(107, 30.0f).f(111, 2.0f);
        const fs::path file = ProgramDir() / "K7.cbd";
        WriteBytes(file, stored.bytes);
        QWidget* loaded = vlwinsteps::LoadSavedCabinet(dialogs, file);
        QVERIFY(loaded);
        Click(loaded, "NEWCAB");

        QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(screen);
        TypeInto(screen, "CABID", "B1\r36\r2\r");
        dialogs.answer(ProgramDir() / "B1.cbd");
        QCOMPARE(ModalsDuring([&] { Click(screen, "SAVECAB"); }), QStringList());
        QCOMPARE(ReadBytes(ProgramDir() / "B1.cbd").size(), std::size_t(336));
    }

    // CUSTOM empties every box of the screen; the job name stays the run's,
    // the values without a box come from the standards.
    void acceptCustomEmptiesBaseScreen()
    {
        RecordBytes earlier = BaseStandards("EARLIER JOB");
        earlier.f(183, 18.0f).f(288, 0.5f);  // 30 DrawerBoxDepth, 57 FloorThickness
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", earlier.bytes);
        QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(screen);
        TypeInto(screen, "CABID", "K9\r36\r2\r");
        Click(screen, "NEWCAB");
        WriteStandardsFiles();

        orbeny::MessageRecorder messages;
        QCOMPARE(AcceptCabinet("BASE", "CUSTOM", "BECAB"), screen);
        QVERIFY(messages.texts().isEmpty());
        for (QLineEdit* box : screen->findChildren<QLineEdit*>())
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QVERIFY(!Child(screen, "CCDPTH")->isHidden());
        QVERIFY(Child(screen, "CCDPTH")->isEnabled());
        QVERIFY(Child<QCheckBox>(screen, "LEFTCHECK")->isChecked());
        QVERIFY(!Child<QCheckBox>(screen, "RIGHTCHECK")->isChecked());
        QTRY_COMPARE(FocusName(), QString("CABID"));

        TypeCustomBase(screen, "1", "24");
        QCOMPARE(CutListJobName(screen), QString("EARLIER JOB"));
        const std::string record = vlwinsteps::SaveCabinetAs(screen, dialogs, "K1.cbd");
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(Member(record, 183), Single(21.0f));  // 30 DrawerBoxDepth
        QCOMPARE(Member(record, 288), Single(0.75f));  // 57 FloorThickness
    }

    void acceptWithMissingStandardsCreatesThemEmpty()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(screen);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(fs::exists(ProgramDir() / "BSSTNDRD.DAT"));
        QCOMPARE(fs::file_size(ProgramDir() / "BSSTNDRD.DAT"), std::uintmax_t(0));
        QCOMPARE(Text(screen, "CABHGT"), QString(" 0"));
    }

    // A standards file that cannot be read stops ACCEPT before anything
    // changes: the options stay lit and the run's job name stays.
    void acceptReportsUnreadableStandards()
    {
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", BaseStandards("KEPT").bytes);
        QWidget* first = AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(first);
        Click(first, "NEWCAB");
        fs::remove(ProgramDir() / "BSSTNDRD.DAT");
        fs::create_directory(ProgramDir() / "BSSTNDRD.DAT");  // not a file

        orbeny::MessageRecorder messages;
        QWidget* sel = WaitShown("SELSCRN");
        QVERIFY(sel);
        ClickAll(sel, {"BASE", "STANDARD", "SCAB", "ACCEPT"});
        QCOMPARE(messages.texts(), QStringList{"THE STANDARDS FILE BSSTNDRD.DAT COULD NOT BE READ.\n"
                                               "THERE IS A FOLDER WHERE THE FILE SHOULD BE."});
        QCOMPARE(Shown("SELSCRN"), sel);
        QCOMPARE(LitOptions(sel), (QStringList{"STANDARD", "BASE", "SCAB"}));
        QVERIFY(!Shown("BASESCRN"));

        // Nor is a pipe, which is not waited on.
        fs::remove(ProgramDir() / "BSSTNDRD.DAT");
        QCOMPARE(::mkfifo((ProgramDir() / "BSSTNDRD.DAT").c_str(), 0600), 0);
        messages.clear();
        Click(sel, "ACCEPT");
        QCOMPARE(messages.texts(), QStringList{"THE STANDARDS FILE BSSTNDRD.DAT COULD NOT BE READ.\n"
                                               "IT IS NOT AN ORDINARY FILE."});
        QVERIFY(!Shown("BASESCRN"));

        fs::remove(ProgramDir() / "BSSTNDRD.DAT");
        WriteStandardsFiles();
        messages.clear();
        ClickAll(sel, {"CUSTOM", "ACCEPT"});
        QWidget* screen = vlwinsteps::WaitInputScreen();
        QVERIFY(screen);
        TypeCustomBase(screen, "2");
        QCOMPARE(CutListJobName(screen), QString("KEPT"));
        QCOMPARE(messages.texts(), QStringList());
    }

    void acceptNamesWhatStandsInThePlaceOfTheProgramFolder()
    {
        const QByteArray root = qgetenv("ORBENY_ROOT");
        const fs::path file = fs::path(root.toStdString()) / "ORBENY";
        WriteBytes(file, "a file, not a folder");
        qputenv("ORBENY_ROOT", QByteArray::fromStdString(file.string()));
        orbeny::MessageRecorder messages;
        QWidget* sel = Shown("SELSCRN");
        ClickAll(sel, {"OVERHEAD", "CUSTOM", "SCAB", "ACCEPT"});
        qputenv("ORBENY_ROOT", root);
        fs::remove(file);
        QCOMPARE(messages.texts(), QStringList{"THE STANDARDS FILE OHSTNDRD.DAT COULD NOT BE READ.\n"
                                               "THERE IS A FILE WHERE A FOLDER SHOULD BE."});
        QCOMPARE(Shown("SELSCRN"), sel);
        QVERIFY(!LoadedWindow("OVHDSCRN"));
    }

    // An overhead cabinet takes its sizes from the overhead standards and the
    // job name from the base standards; the base screen is not touched.
    void acceptOverheadTakesJobNameFromBaseFile()
    {
        WriteStandardsFiles();
        orbeny::MessageRecorder messages;
        QWidget* screen = AcceptCabinet("OVERHEAD", "STANDARD", "CCAB");
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QStringLiteral("OVHDSCRN"));
        QCOMPARE(Text(screen, "CABHGT"), QString(" 30"));
        QCOMPARE(Text(screen, "CABDPTH"), QString(" 12"));
        QCOMPARE(Text(screen, "TRHGT"), QString(" 2"));
        QVERIFY(!LoadedWindow("BASESCRN"));

        TypeInto(screen, "CABID", "W1\r30\r2\r");
        QCOMPARE(CutListJobName(screen), QString("SMITH KITCHEN"));
        const std::string record = vlwinsteps::SaveCabinetAs(screen, dialogs, "W1.cbd");
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(Member(record, 215), Single(0.5f));  // 38 OverheadDoorOverlayTop
    }

    void closingBaseScreenAsksAndNoBringsSelectionBack()
    {
        WriteStandardsFiles();
        QPointer<QWidget> screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(screen);
        QVERIFY(CloseBox(screen));
        QWidget* quit = Shown("QUITDILG");
        QVERIFY(quit);
        QVERIFY(!quit->isModal());
        Click(quit, "NO");
        QWidget* sel = Shown("SELSCRN");
        QVERIFY(sel);
        QVERIFY(LitOptions(sel).isEmpty());
        QTRY_VERIFY(!LoadedWindow("BASESCRN"));

        // The close box's question is over: EXIT's NO leaves the options lit.
        ClickAll(sel, {"BASE", "CUSTOM"});
        OnNextModal([](QWidget* modal) { Click(modal, "NO"); });
        Click(sel, "EXIT");
        QCOMPARE(Shown("SELSCRN"), sel);
        QCOMPARE(LitOptions(sel), (QStringList{"CUSTOM", "BASE"}));
    }

    void windowStateFollowsSelectionScreen()
    {
        WriteStandardsFiles();
        QWidget* sel = Shown("SELSCRN");
        sel->setWindowState(Qt::WindowMaximized);
        QWidget* screen = AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(screen);
        QVERIFY(screen->windowState() & Qt::WindowMaximized);

        // New Cabinet hands the screen's state to the selection screen; the
        // custom path to the base screen keeps the screen's own state.
        screen->setWindowState(Qt::WindowNoState);
        Click(screen, "NEWCAB");
        QCOMPARE(WaitShown("SELSCRN"), sel);
        QVERIFY(!(sel->windowState() & Qt::WindowMaximized));
        sel->setWindowState(Qt::WindowMaximized);
        QCOMPARE(AcceptCabinet("BASE", "CUSTOM", "SCAB"), screen);
        QVERIFY(!(screen->windowState() & Qt::WindowMaximized));
    }

    void accessoriesStartsLauncher()
    {
        QWidget* sel = Shown("SELSCRN");
        Click(sel, "Accessories");
        QCOMPARE(starter.started(), QStringList{"ACCESS.EXE"});
        starter.setResult(false);
        Click(sel, "Accessories");  // a failed start is passed over
        QCOMPARE(starter.started().size(), 2);
        QCOMPARE(Shown("SELSCRN"), sel);
    }
};

QTEST_MAIN(FrameSelectionTest)
#include "ui_frame_selection.moc"
