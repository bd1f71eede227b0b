// The start-up, the selection screen's options, its quit question and ACCEPT.
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

#include "main/base/basescreen.h"
#include "main/frame/frame.h"
#include "main/frame/pictures.h"
#include "main/frame/quitdialog.h"
#include "main/frame/selectionscreen.h"
#include "main/frame/splashscreen.h"
#include "main/frame/standardseditors.h"
#include "frametestutil.h"
#include "inputscreentestutil.h"
#include "common/testsupport/quitrequest.h"
#include "common/platform/focus.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprogramstarter.h"
#include "common/widgets/widgets.h"

using namespace frametest;
using vlwin::Frame;
using vlwin::SelectionScreen;

namespace {

const char* const kOrientationMsg = "YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'ORIENTATION'.";
const char* const kSourceMsg = "YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'DATA SOURCE'.";
const char* const kTypeMsg = "YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'TYPE'.";

const char* const kOptionButtons[] = {"STANDARD", "CUSTOM", "BASE", "OVERHEAD", "SCAB", "SCCAB",
                                      "SSICAB", "CCAB", "BECAB", "OCCAB", "CBECAB", "SDCAB"};

// The base standards as a shop would keep them (record bytes by hand).
std::string BaseStandardsBytes()
{
    RecordBytes r;
    r.t(20, 20, "SMITH KITCHEN")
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
    return r.bytes;
}

std::string OverheadStandardsBytes()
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
        .f(320, 0.25f)   // 65
        .f(324, 0.5f);   // 66
    return r.bytes;
}

}  // namespace

class FrameSelectionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Frame> frame;
    bool ended = false;
    orbeny::RecordingProgramStarter starter;
    orbeny::testsupport::ProgramStarterReplaced byRecorder_{&starter};

    SelectionScreen* openSelection()
    {
        SelectionScreen* sel = frame->selectionScreen();
        Frame::showAndFocus(sel);
        if (!QTest::qWaitForWindowExposed(sel))
            qWarning("selection screen not shown");
        return sel;
    }

    QStringList litOptions(SelectionScreen* sel)
    {
        QStringList lit;
        for (const char* option : kOptionButtons)
            if (frametest::Lit(sel, option)) lit << option;
        return lit;
    }

    void clickAll(SelectionScreen* sel, const QStringList& names)
    {
        for (const QString& n : names)
            Click(sel, qPrintable(n));
    }

private slots:
    void initTestCase() { orbeny::EnterPressesFocusedButtonEverywhere(); }  // as the program's InitApplication does

    void init()
    {
        ClearProgramDir();
        ended = false;
        frame = std::make_unique<Frame>([this] { ended = true; });
        starter.clear();
    }
    void cleanup()
    {
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The splash draws its pictures only when it is painted; they show whole,
    // at their boxes' size, on the splash's white.
    void splashShowsItsPictures()
    {
        frame->start();
        QWidget* splash = frame->splashScreen();
        const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::pair<const char*, vlwin::PictureBox::Drawing> pictures[] = {
            {"Picture1", vlwin::CabinetFrontPicture}, {"Picture2", vlwin::ProgramMarkPicture}};
        for (const auto& [name, drawing] : pictures) {
            const QRect box = splash->findChild<QWidget*>(name)->geometry();
            QImage expected(box.size(), QImage::Format_RGB32);
            expected.fill(Qt::white);
            QPainter(&expected).drawPixmap(0, 0, drawing(box.width(), box.height()));
            QVERIFY2(shown.copy(box) == expected, name);
        }
    }

    void splashGivesWayToSelectionScreen()
    {
        frame->start();
        vlwin::SplashScreen* splash = frame->splashScreen();
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->windowTitle(), QString("VELLARD  Version 3.2"));
        QCOMPARE(splash->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 2000);
        QVERIFY(splash->findChild<QTimer*>(QStringLiteral("Timer1"))->isSingleShot());
        QVERIFY(!frametest::LoadedWindow("SELSCRN"));
        QTRY_VERIFY_WITH_TIMEOUT(frametest::LoadedWindow("SELSCRN"), 5000);
        QWidget* sel = frametest::LoadedWindow("SELSCRN");
        QVERIFY(sel->isVisible());
        QCOMPARE(sel->windowTitle(), QString("Cabinet Selection Screen"));
        QVERIFY(!frametest::LoadedWindow("STARTSCRN"));
        QVERIFY(!frame->handingOver());

        // Closing the selection screen right after start-up asks the quit question.
        QVERIFY(CloseBox(sel));
        vlwin::QuitDialog* quit = frame->quitDialog();
        QVERIFY(quit->isVisible());
        QVERIFY(!quit->isModal());
        Click(quit, "YES");
        QVERIFY(ended);
    }

    void closingSelectionAsksNonModallyAndNoBringsFreshScreen()
    {
        SelectionScreen* sel = openSelection();
        clickAll(sel, {"BASE", "STANDARD", "SCAB"});
        QPointer<SelectionScreen> old = sel;
        QVERIFY(CloseBox(sel));
        vlwin::QuitDialog* quit = frame->quitDialog();
        QVERIFY(quit->isVisible());
        QVERIFY(!quit->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(quit->windowTitle(), QString("QUIT?"));
        QCOMPARE(Child<QLabel>(quit, "Label1")->text(), QString("ARE YOU SURE YOU WANT TO QUIT?"));
        QCOMPARE(frame->state().QuitAskedByScreen, true);
        Click(quit, "NO");
        QVERIFY(!quit->isVisible());
        QTRY_VERIFY(old.isNull());
        SelectionScreen* fresh = frame->selectionScreen();
        QVERIFY(fresh->isVisible());
        QVERIFY(litOptions(fresh).isEmpty());
        QCOMPARE(frame->state().QuitAskedByScreen, false);
        QVERIFY(!ended);
        // The codes survive the fresh screen.
        QCOMPARE(frame->state().CabinetOrientation, orbeny::Orientation::Base);

        QVERIFY(CloseBox(fresh));
        Click(frame->quitDialog(), "YES");
        QVERIFY(ended);
    }

    void quitDialogCloseBoxActsLikeNo()
    {
        SelectionScreen* sel = openSelection();
        QVERIFY(CloseBox(sel));
        QVERIFY(CloseBox(frame->quitDialog()));
        QTRY_VERIFY(!frametest::LoadedWindow("QUITDILG"));
        QVERIFY(frame->selectionScreen()->isVisible());
        QCOMPARE(frame->state().QuitAskedByScreen, false);
    }

    // Each quit question starts on YES, whatever the last one was left on, so
    // the focus mark shows there and Enter answers YES.
    void quitQuestionStartsOnYesAndEnterAnswersIt()
    {
        SelectionScreen* sel = openSelection();
        QString focused;
        OnNextModal([&](QWidget* modal) {
            focused = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
            Child<QWidget>(modal, "NO")->setFocus(Qt::TabFocusReason);
            Click(modal, "NO");
        });
        Click(sel, "EXIT");
        QCOMPARE(focused, QStringLiteral("YES"));
        QVERIFY(!ended);

        OnNextModal([&](QWidget* modal) {
            focused = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
            if (!ended)  // Enter did not answer: end the question so the test can fail
                Click(modal, "NO");
        });
        Click(frame->selectionScreen(), "EXIT");
        QCOMPARE(focused, QStringLiteral("YES"));
        QVERIFY(ended);
    }

    void closingDuringHandOverAsksNothing()
    {
        SelectionScreen* sel = openSelection();
        {
            const Frame::HandOver handOver = frame->beginHandOver();
            QVERIFY(CloseBox(sel));
        }
        QVERIFY(!frametest::LoadedWindow("QUITDILG"));
    }

    void exitAsksModallyOverVisibleScreen()
    {
        SelectionScreen* sel = openSelection();
        clickAll(sel, {"BASE", "CUSTOM"});
        bool sawModal = false;
        OnNextModal([&](QWidget* modal) {
            sawModal = modal->objectName() == "QUITDILG" && sel->isVisible();
            Click(modal, "NO");
        });
        Click(sel, "EXIT");
        QVERIFY(sawModal);
        QVERIFY(!ended);
        QCOMPARE(frame->selectionScreen(), sel);
        QCOMPARE(litOptions(sel), (QStringList{"CUSTOM", "BASE"}));
        QCOMPARE(frame->state().QuitAskedByScreen, false);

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
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", BaseStandardsBytes());
        WriteBytes(ProgramDir() / "OHSTNDRD.DAT", OverheadStandardsBytes());
        frame.reset();
        frame = std::make_unique<Frame>();  // the program's own end: the loop returns
        if (shown == "splash") {
            frame->start();
        } else {
            SelectionScreen* sel = openSelection();
            if (shown == "base screen") {
                clickAll(sel, {"BASE", "STANDARD", "SCAB"});
                Click(sel, "ACCEPT");
                QVERIFY(screentest::BaseScreenOf(*frame)->isVisible());
            } else if (shown == "quit question of the close box") {
                QVERIFY(CloseBox(sel));
                QVERIFY(frame->quitDialog()->isVisible());
            } else if (shown == "standards editor") {
                Click(sel, "STANEDIT");
                QVERIFY(frame->baseStandards()->isVisible());
            }
        }
        // The modal windows come up inside the program's loop.
        const char* opensModal = shown == "quit question of EXIT" ? "EXIT"
                                 : shown == "message of ACCEPT"   ? "ACCEPT"  // nothing lit
                                                                  : nullptr;
        std::function<void()> open;
        if (opensModal)
            open = [&] { Click(frame->selectionScreen(), opensModal); };
        quittest::CheckRequestEndsProgram(request, ProgramDir(), open);
    }

    void optionSequences_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("baseOnlyShown");
        const QString none = QString(QChar(0));
        QTest::newRow("BASE twice") << QStringList{"BASE", "BASE"} << QStringList{} << " " << none << "" << true;
        QTest::newRow("BASE, OC, S") << QStringList{"BASE", "OCCAB", "SCAB"} << QStringList{"BASE", "SCAB"} << "B"
                                     << none << "S" << true;
        QTest::newRow("OC, S without orientation")
            << QStringList{"OCCAB", "SCAB"} << QStringList{"SCAB", "OCCAB"} << none << none << "S" << true;
        QTest::newRow("OC, S, BASE") << QStringList{"OCCAB", "SCAB", "BASE"} << QStringList{"BASE", "SCAB"} << "B"
                                     << none << "S" << true;
        QTest::newRow("OC, S, OVERHEAD") << QStringList{"OCCAB", "SCAB", "OVERHEAD"}
                                         << QStringList{"OVERHEAD", "SCAB"} << "O" << none << "S" << false;
        QTest::newRow("BE, CBE") << QStringList{"BECAB", "CBECAB"} << QStringList{"CBECAB"} << none << none << "CBE"
                                 << true;
        QTest::newRow("OC, OVERHEAD") << QStringList{"OCCAB", "OVERHEAD"} << QStringList{"OVERHEAD"} << "O" << none
                                      << "OC" << false;
        QTest::newRow("OVERHEAD twice") << QStringList{"OVERHEAD", "OVERHEAD"} << QStringList{} << " " << none << ""
                                        << true;
        QTest::newRow("STANDARD, CUSTOM") << QStringList{"STANDARD", "CUSTOM"} << QStringList{"CUSTOM"} << none << "C"
                                          << "" << true;
        QTest::newRow("STANDARD twice") << QStringList{"STANDARD", "STANDARD"} << QStringList{} << none << " " << ""
                                        << true;
        QTest::newRow("OVERHEAD, BASE") << QStringList{"OVERHEAD", "BASE"} << QStringList{"BASE"} << "B" << none << ""
                                        << true;
        QTest::newRow("OC, SD without orientation")
            << QStringList{"OCCAB", "SDCAB"} << QStringList{"OCCAB", "SDCAB"} << none << none << "SD" << true;
        QTest::newRow("BASE, OC, SD") << QStringList{"BASE", "OCCAB", "SDCAB"} << QStringList{"BASE", "SDCAB"} << "B"
                                      << none << "SD" << true;
        QTest::newRow("S, S") << QStringList{"SCAB", "SCAB"} << QStringList{} << none << none << "" << true;
    }

    void optionSequences()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, lit);
        QFETCH(QString, orientation);
        QFETCH(QString, source);
        QFETCH(QString, type);
        QFETCH(bool, baseOnlyShown);
        SelectionScreen* sel = openSelection();
        clickAll(sel, clicks);
        QStringList got = litOptions(sel);
        got.sort();
        lit.sort();
        QCOMPARE(got, lit);
        const vlwin::ProgramState& s = frame->state();
        QCOMPARE(QString(QChar(char(s.CabinetOrientation))), orientation);
        QCOMPARE(QString(QChar(char(s.DataSource))), source);
        QCOMPARE(s.CabinetType, orbeny::ParseCabinetType(type.toStdString()));
        for (const char* b : {"OCCAB", "CBECAB", "SDCAB"})
            QCOMPARE(!Child(sel, b)->isHidden(), baseOnlyShown);
    }

    void resetKeepsCodes()
    {
        SelectionScreen* sel = openSelection();
        clickAll(sel, {"OVERHEAD", "CUSTOM", "BECAB"});
        frame->resetSelectionOptions();
        QVERIFY(litOptions(sel).isEmpty());
        for (const char* b : {"OCCAB", "CBECAB", "SDCAB"})
            QVERIFY(!Child(sel, b)->isHidden());
        QCOMPARE(frame->state().CabinetOrientation, orbeny::Orientation::Overhead);
        QCOMPARE(frame->state().DataSource, orbeny::DataSource::Custom);
        QCOMPARE(frame->state().CabinetType, orbeny::CabinetType::BlindEnd);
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
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", BaseStandardsBytes());
        orbeny::MessageRecorder messages;
        SelectionScreen* sel = openSelection();
        frame->state().LoadedFromFile = true;  // a refused start leaves it as it was
        clickAll(sel, clicks);
        const QStringList litBefore = litOptions(sel);
        Click(sel, "ACCEPT");
        QCOMPARE(messages.texts(), QStringList{message});
        QVERIFY(sel->isVisible());
        QCOMPARE(litOptions(sel), litBefore);
        QCOMPARE(frame->state().LoadedFromFile, true);
        QVERIFY(!frametest::LoadedWindow("BASESCRN"));
    }

    void acceptStandardsFillsBaseScreen_data()
    {
        QTest::addColumn<QString>("typeButton");
        QTest::addColumn<QString>("type");
        QTest::newRow("S") << "SCAB" << "S";
        QTest::newRow("SC") << "SCCAB" << "SC";
        QTest::newRow("SS") << "SSICAB" << "SS";
        QTest::newRow("C") << "CCAB" << "C";
        QTest::newRow("BE") << "BECAB" << "BE";
        QTest::newRow("CBE") << "CBECAB" << "CBE";
        QTest::newRow("OC") << "OCCAB" << "OC";
    }

    void acceptStandardsFillsBaseScreen()
    {
        QFETCH(QString, typeButton);
        QFETCH(QString, type);
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", BaseStandardsBytes());
        orbeny::MessageRecorder messages;
        SelectionScreen* sel = openSelection();
        frame->state().LoadedFromFile = true;  // as a loaded cabinet leaves it
        clickAll(sel, {"BASE", "STANDARD", typeButton});
        Click(sel, "ACCEPT");
        QVERIFY(messages.texts().isEmpty());
        vlwin::BaseScreen* screen = screentest::BaseScreenOf(*frame);
        QVERIFY(screen->isVisible());
        QVERIFY(sel->isHidden());
        QVERIFY(litOptions(sel).isEmpty());

        const bool oc = type == "OC";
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

        const vlwin::ProgramState& s = frame->state();
        QCOMPARE(s.JobName, std::string("SMITH KITCHEN"));
        QCOMPARE(s.CabinetType, orbeny::ParseCabinetType(type.toStdString()));
        QCOMPARE(s.LoadedFromFile, false);
        QCOMPARE(s.CabinetHeight, 34.5f);
        QCOMPARE(s.DrawerBoxDepth, 21.0f);
        QCOMPARE(s.BackOverlayEnds, 0.5f);
        QVERIFY(!frame->handingOver());  // the hand-over is over

        const bool cornerDepth = type == "BE" || type == "CBE";
        if (type == "C" || cornerDepth) {
            QVERIFY(Child<QCheckBox>(screen, "LEFTCHECK")->isChecked());
            QVERIFY(!Child<QCheckBox>(screen, "RIGHTCHECK")->isChecked());
        }
        if (cornerDepth || type == "C" || oc) {
            QCOMPARE(!Child(screen, "CCDPTH")->isHidden(), cornerDepth);
            QCOMPARE(Child(screen, "CCDPTH")->isEnabled(), cornerDepth);
            QCOMPARE(!Child(screen, "CORNLABEL")->isHidden(), cornerDepth);
        }
        if (cornerDepth)
            QCOMPARE(Text(screen, "CCDPTH"), QString());
        QCOMPARE(Child<QLabel>(screen, "Label5")->text(),
                 oc ? QString("Drawer Position (L/R)--:") : QString("Cabinet Length---------:"));
        QCOMPARE(Child<QLabel>(screen, "Label7")->text(),
                 oc ? QString("Left Side Depth--------:") : QString("Cabinet Depth----------:"));
        QCOMPARE(Child<QLabel>(screen, "Label8")->text(),
                 oc ? QString("Right Side Depth-------:") : QString("Number of Openings-----:"));
        QCOMPARE(Child<QLabel>(screen, "Label10")->text(),
                 oc ? QString("Rail Height------------:") : QString("Center Stile Width-----:"));
        QTRY_COMPARE(FocusName(), QString("CABID"));
    }

    void acceptCustomEmptiesBaseScreen()
    {
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", BaseStandardsBytes());
        vlwin::BaseScreen* screen = screentest::BaseScreenOf(*frame);
        for (QLineEdit* box : screen->findChildren<QLineEdit*>())
            box->setText("99");
        frame->state().JobName = "EARLIER JOB";
        frame->state().CabinetHeight = 31.0f;
        orbeny::MessageRecorder messages;
        SelectionScreen* sel = openSelection();
        clickAll(sel, {"BASE", "CUSTOM", "BECAB"});
        Click(sel, "ACCEPT");
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(screen->isVisible());
        for (QLineEdit* box : screen->findChildren<QLineEdit*>())
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QVERIFY(!Child(screen, "CCDPTH")->isHidden());
        QVERIFY(Child(screen, "CCDPTH")->isEnabled());
        QVERIFY(Child<QCheckBox>(screen, "LEFTCHECK")->isChecked());
        QVERIFY(!Child<QCheckBox>(screen, "RIGHTCHECK")->isChecked());
        const vlwin::ProgramState& s = frame->state();
        QCOMPARE(s.JobName, std::string("EARLIER JOB"));
        QCOMPARE(s.CabinetHeight, 31.0f);       // a dimension: kept
        QCOMPARE(s.DrawerBoxDepth, 21.0f);      // a value without a box: from the standards
        QCOMPARE(s.FloorThickness, 0.75f);
        QTRY_COMPARE(FocusName(), QString("CABID"));
    }

    void acceptWithMissingStandardsCreatesThemEmpty()
    {
        orbeny::MessageRecorder messages;
        SelectionScreen* sel = openSelection();
        clickAll(sel, {"BASE", "STANDARD", "SCAB"});
        Click(sel, "ACCEPT");
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(fs::exists(ProgramDir() / "BSSTNDRD.DAT"));
        QCOMPARE(fs::file_size(ProgramDir() / "BSSTNDRD.DAT"), std::uintmax_t(0));
        QCOMPARE(Text(screentest::BaseScreenOf(*frame), "CABHGT"), QString(" 0"));
        QCOMPARE(frame->state().JobName, std::string());
    }

    void acceptReportsUnreadableStandards()
    {
        fs::create_directory(ProgramDir() / "BSSTNDRD.DAT");  // not a file
        frame->state().JobName = "KEPT";
        frame->state().LoadedFromFile = true;
        orbeny::MessageRecorder messages;
        SelectionScreen* sel = openSelection();
        clickAll(sel, {"BASE", "STANDARD", "SCAB"});
        Click(sel, "ACCEPT");
        QCOMPARE(messages.texts(), QStringList{"THE STANDARDS FILE BSSTNDRD.DAT COULD NOT BE READ.\n"
                                               "THERE IS A FOLDER WHERE THE FILE SHOULD BE."});
        QVERIFY(sel->isVisible());
        QCOMPARE(litOptions(sel), (QStringList{"STANDARD", "BASE", "SCAB"}));
        QCOMPARE(frame->state().JobName, std::string("KEPT"));
        QCOMPARE(frame->state().LoadedFromFile, true);
        QVERIFY(!frametest::LoadedWindow("BASESCRN"));
    }

    void acceptNamesWhatStandsInThePlaceOfTheProgramFolder()
    {
        const QByteArray root = qgetenv("ORBENY_ROOT");
        const fs::path file = fs::path(root.toStdString()) / "ORBENY";
        WriteBytes(file, "a file, not a folder");
        qputenv("ORBENY_ROOT", QByteArray::fromStdString(file.string()));
        orbeny::MessageRecorder messages;
        SelectionScreen* sel = openSelection();
        clickAll(sel, {"OVERHEAD", "CUSTOM", "SCAB"});
        Click(sel, "ACCEPT");
        qputenv("ORBENY_ROOT", root);
        fs::remove(file);
        QCOMPARE(messages.texts(), QStringList{"THE STANDARDS FILE OHSTNDRD.DAT COULD NOT BE READ.\n"
                                               "THERE IS A FILE WHERE A FOLDER SHOULD BE."});
        QVERIFY(sel->isVisible());
        QVERIFY(!frametest::LoadedWindow("OVHDSCRN"));
    }

    void acceptOverheadTakesJobNameFromBaseFile()
    {
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", BaseStandardsBytes());
        WriteBytes(ProgramDir() / "OHSTNDRD.DAT", OverheadStandardsBytes());
        SelectionScreen* sel = openSelection();
        clickAll(sel, {"OVERHEAD", "STANDARD", "CCAB"});
        Click(sel, "ACCEPT");
        const vlwin::ProgramState& s = frame->state();
        QCOMPARE(s.JobName, std::string("SMITH KITCHEN"));
        QCOMPARE(s.CabinetHeight, 30.0f);
        QCOMPARE(s.CabinetDepth, 12.0f);
        QCOMPARE(s.TopRailHeight, 2.0f);
        QCOMPARE(s.DoorOverlayTop, 0.5f);
        QCOMPARE(s.ApronHeight, 0.0f);  // base values the overhead table does not name stay
        QVERIFY(s.OwningScreen() == vlwin::OwningScreenKind::Overhead);
        // BASESCRN's placement boxes are not touched.
        QVERIFY(!frametest::LoadedWindow("BASESCRN"));
    }

    void closingBaseScreenAsksAndNoBringsSelectionBack()
    {
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", BaseStandardsBytes());
        SelectionScreen* sel = openSelection();
        clickAll(sel, {"BASE", "STANDARD", "SCAB"});
        Click(sel, "ACCEPT");
        vlwin::BaseScreen* screen = screentest::BaseScreenOf(*frame);
        QVERIFY(screen->isVisible());
        clickAll(sel, {"BASE", "CUSTOM"});  // lit behind the user's back: NO unlights them
        QVERIFY(CloseBox(screen));
        vlwin::QuitDialog* quit = frame->quitDialog();
        QVERIFY(quit->isVisible());
        QVERIFY(!quit->isModal());
        Click(quit, "NO");
        QVERIFY(frame->selectionScreen()->isVisible());
        QVERIFY(litOptions(frame->selectionScreen()).isEmpty());
        QCOMPARE(frame->state().QuitAskedByScreen, false);
        QTRY_VERIFY(!frametest::LoadedWindow("BASESCRN"));
    }

    void windowStateFollowsSelectionScreen()
    {
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", BaseStandardsBytes());
        SelectionScreen* sel = openSelection();
        sel->setWindowState(Qt::WindowMaximized);
        clickAll(sel, {"BASE", "STANDARD", "SCAB"});
        Click(sel, "ACCEPT");
        QVERIFY(screentest::BaseScreenOf(*frame)->windowState() & Qt::WindowMaximized);

        // The custom path to the base screen keeps the screen's own state.
        screentest::BaseScreenOf(*frame)->setWindowState(Qt::WindowNoState);
        frame->showSelection(screentest::BaseScreenOf(*frame));
        sel->setWindowState(Qt::WindowMaximized);
        clickAll(sel, {"BASE", "CUSTOM", "SCAB"});
        Click(sel, "ACCEPT");
        QVERIFY(screentest::BaseScreenOf(*frame)->isVisible());
        QVERIFY(!(screentest::BaseScreenOf(*frame)->windowState() & Qt::WindowMaximized));
    }

    void accessoriesStartsLauncher()
    {
        SelectionScreen* sel = openSelection();
        Click(sel, "Accessories");
        QCOMPARE(starter.started(), QStringList{"ACCESS.EXE"});
        starter.setResult(false);
        Click(sel, "Accessories");  // a failed start is passed over
        QVERIFY(sel->isVisible());
    }
};

QTEST_MAIN(FrameSelectionTest)
#include "ui_frame_selection.moc"
