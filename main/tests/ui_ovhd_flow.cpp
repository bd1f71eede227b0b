// An overhead cabinet driven as a user would, from the selection screen to New
// Cabinet: the boxes ACCEPT fills, the Enter walk, the cut list in CUTLIST2,
// RETURN, the save through the save dialog and the bytes written, and the
// window that New Cabinet unloads; a box material thickness left empty on a
// custom screen after a cabinet from the standards.
#include <QPointer>
#include <QTest>

#include <memory>
#include <string>

#include "common/core/cabinetrecord.h"
#include "common/platform/clock.h"
#include "common/platform/filedialogs.h"
#include "common/platform/focus.h"
#include "common/testsupport/messagerecorder.h"
#include "main/frame/selectionscreen.h"
#include "cabinetoutcome.h"
#include "overheadscreentestutil.h"

using namespace ovhdtest;
using vlwin::Frame;


class OverheadFlowTest : public basecabtest::SessionTest {
    Q_OBJECT

private:
    // OVERHEAD, CUSTOM, STANDARD: W1's dimensions typed into the boxes, the
    // box material thickness passed over; the cabinet listed, viewed and saved.
    cabinetoutcome::Outcome customCabinetWithoutBoxMaterial()
    {
        vlwin::OverheadScreen* screen = Accept(*frame, "CUSTOM", "S");
        cabinetoutcome::TypeIntoBoxes(screen, {{"CABID", "W9"}, {"CABLGTH", "30"}, {"CABHGT", "30"},
                                               {"CABDPTH", "12"}, {"NUMOPENS", "2"}, {"SWIDTH", "1.5"},
                                               {"CSWIDTH", "2"}, {"TRHGT", "1.5"}, {"BRHGT", "2"},
                                               {"DOOROVLY", ".5"}});
        return cabinetoutcome::ListViewAndSave(*frame, dialogs, screen, ProgramDir() / "W9.cbd");
    }

private slots:
    void initTestCase() { orbeny::EnterPressesFocusedButtonEverywhere(); }  // as the program's InitApplication does
    void init() { StartOverheadSession(frame, dialogs); }
    void cleanup() { EndSession(frame); }

    void standardCabinetFromSelectionToNewCabinet()
    {
        orbeny::MessageRecorder messages;
        vlwin::OverheadScreen* screen = Accept(*frame, "STANDARD", "S");
        QVERIFY(screen->isVisible());
        QVERIFY(frame->selectionScreen()->isHidden());
        QCOMPARE(screen->windowTitle(), QString("OVERHEAD DATA INPUT SCREEN"));
        QCOMPARE(BoxTexts(screen), (QStringList{"CABID=", "CABLGTH=", "CABHGT= 30", "CABDPTH= 12", "NUMOPENS=",
                                                "SWIDTH= 1.5", "CSWIDTH= 2", "TRHGT= 1.5", "BRHGT= 2",
                                                "BMATTHCK= .75", "DOOROVLY= .5", "CCDPTH="}));
        QVERIFY(Child(screen, "CCDPTH")->isHidden());
        QVERIFY(Child(screen, "LEFTCHECK")->isHidden());
        QCOMPARE(screen->focusWidget()->objectName(), QString("CABID"));

        // The ID, the length, the openings; Enter on Produce Cutlist presses it.
        QCOMPARE(TypeAndEnter(screen, "W1"), QString("CABLGTH"));
        QCOMPARE(TypeAndEnter(screen, "30"), QString("NUMOPENS"));
        QCOMPARE(TypeAndEnter(screen, "2"), QString("PRDCLIST"));
        QCOMPARE(Text(screen, "CABLGTH"), QString(" 30"));
        QTest::keyClick(Child(screen, "PRDCLIST"), Qt::Key_Return);

        vlwin::CutListWindow* cut = frame->cutListWindow();
        QCOMPARE(ListOf(cut), StandardW1List());
        QCOMPARE(Child<QLabel>(cut, "JOBNAME")->text(), QString("SMITH KITCHEN"));
        QCOMPARE(Child<QLabel>(cut, "CABINETID")->text(), QString("W1"));
        QCOMPARE(Child<QLabel>(cut, "DATE")->text(), orbeny::ShortDateText());
        QVERIFY(!cut->isHidden());
        QVERIFY(screen->isHidden());
        QVERIFY(!frame->handingOver());

        Click(cut, "RETURN");
        QVERIFY(cut->isHidden());
        QVERIFY(!screen->isHidden());
        QCOMPARE(ListOf(cut), QStringList());
        QVERIFY(!frame->handingOver());

        const fs::path target = ProgramDir() / "W1.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QCOMPARE(dialogs.requests().size(), 1);
        const auto& request = dialogs.requests()[0];
        QVERIFY(request.save);
        QCOMPARE(request.title, QString("Save Cabinet"));
        QCOMPARE(request.filter, QString("Cabinets (*.cbd)|*.cbd"));
        QCOMPARE(request.defaultName, QString("W1"));
        QCOMPARE(request.defaultSuffix, QString("cbd"));
        QVERIFY(request.confirmOverwrite);
        // Openings of 12 1/2, doors 1" wider; no side was ever set: a zero byte.
        QVERIFY(ReadBytes(target) == SavedOverhead("W1", "S", 30, 2).f(292, 13.5f).bytes);
        QCOMPARE(uitest::DrawnBorderWidth(Child(screen, "TOPRAIL")), 1);
        QVERIFY(messages.texts().isEmpty());

        // New Cabinet from a maximised screen: the window is unloaded, the
        // selection screen comes back normal with its options unlit, and a
        // fresh window waits hidden, empty and as laid out.
        QPointer<vlwin::OverheadScreen> old = screen;
        screen->setWindowState(Qt::WindowMaximized);
        Click(screen, "NEWCAB");
        vlwin::SelectionScreen* sel = frame->selectionScreen();
        QVERIFY(!sel->isHidden());
        QCOMPARE(sel->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized), Qt::WindowNoState);
        QVERIFY(!frametest::Lit(sel, "OVERHEAD"));
        QVERIFY(!frametest::Lit(sel, "SCAB"));
        QVERIFY(!frame->handingOver());
        QTRY_VERIFY(old.isNull());
        vlwin::OverheadScreen* fresh = Screen(*frame);
        QVERIFY(fresh);
        QVERIFY(fresh->isHidden());
        for (const QString& box : BoxTexts(fresh)) QVERIFY2(box.endsWith('='), qPrintable(box));

        // The next cabinet, a blind end from the standards, starts on the left
        // with an empty corner depth; the length and openings are empty again.
        screen = Accept(*frame, "STANDARD", "BE");
        QCOMPARE(screen, fresh);
        QCOMPARE(Text(screen, "CABLGTH"), QString());
        QCOMPARE(Text(screen, "CCDPTH"), QString());
        QVERIFY(!Child(screen, "CCDPTH")->isHidden());
        QVERIFY(!Child(screen, "CORNLABEL")->isHidden());
        QCOMPARE(Child<QLabel>(screen, "CP")->text(), QString("BLIND-END PLACEMENT"));
        QVERIFY(Ticked(screen, "LEFTCHECK"));
        QVERIFY(!Ticked(screen, "RIGHTCHECK"));
    }

    void customCornerCabinetWalksEveryBox()
    {
        vlwin::OverheadScreen* screen = Accept(*frame, "CUSTOM", "C");
        for (const QString& box : BoxTexts(screen)) QVERIFY2(box.endsWith('='), qPrintable(box));
        QVERIFY(!Child(screen, "LEFTCHECK")->isHidden());
        QCOMPARE(Child<QLabel>(screen, "CP")->text(), QString("CORNER PLACEMENT"));
        QVERIFY(Ticked(screen, "LEFTCHECK"));
        QVERIFY(!Ticked(screen, "RIGHTCHECK"));

        const QStringList walk = {"W2", "40", "30", "12", "2", "1.5", "2", "1.5", "2", ".75", ".5"};
        const QStringList next = {"CABLGTH", "CABHGT", "CABDPTH", "NUMOPENS", "SWIDTH", "CSWIDTH",
                                  "TRHGT", "BRHGT", "BMATTHCK", "DOOROVLY", "PRDCLIST"};
        for (int i = 0; i < walk.size(); ++i) QCOMPARE(TypeAndEnter(screen, walk[i]), next[i]);
        Click(screen, "PRDCLIST");

        // 40" long: a partition (longer than 36 and higher than 24); one stile
        // and the 3" corner stile; inside 40 - 3/4 - 3, back 1" wider;
        // openings (40 - 2 - 1 1/2 - 3) / 2 = 16 3/4, doors 17 3/4; rails
        // 40 - 1 1/2; the partition 30 - 2 - 3/4 high.
        QCOMPARE(ListOf(frame->cutListWindow()), Lines({
                                                     Row("2     ", " 11 1/4 ", " 30", "Ends"),
                                                     Row("1     ", " 11", " 27 1/4 ", "Partition(s)"),
                                                     Row("2     ", " 11", " 36 1/4 ", "Top and Bottom"),
                                                     Row("1     ", " 3", " 36 1/4 ", "Upper Nailer"),
                                                     Row("1     ", " 2 1/2 ", " 36 1/4 ", "Lower Nailer"),
                                                     Row("1     ", " 30", " 37 1/4 ", "Back"),
                                                     "",
                                                     Row("1     ", " 1 1/2 ", " 30", "Stile"),
                                                     Row("1     ", " 3", " 26 1/2 ", "Corner Stile"),
                                                     Row("1     ", " 2", " 26 1/2 ", "Center Stile(s)"),
                                                     Row("1     ", " 1 1/2 ", " 38 1/2 ", "Top Rail"),
                                                     Row("1     ", " 2", " 38 1/2 ", "Bottom Rail"),
                                                     "",
                                                     Row("2     ", " 17 3/4 ", " 27 1/8 ", "Door(s)"),
                                                 }));
    }

    void emptyBoxMaterialOnACustomScreenIsNoBox()
    {
        orbeny::MessageRecorder messages;
        // Without a box: W1's face frame and doors, its standard list less the box parts.
        const QStringList framesOnly = StandardW1List().mid(6);
        const cabinetoutcome::Outcome fresh = customCabinetWithoutBoxMaterial();
        QCOMPARE(fresh.list, framesOnly);
        QVERIFY(fresh.saved.size() == orbeny::kCabinetRecordSize);
        QVERIFY(fresh.saved.substr(243, 4) == std::string(4, '\0'));  // 45 OverheadBoxMaterialThickness

        // Another run: first a cabinet from the standards, with their 3/4" box.
        EndSession(frame);
        StartOverheadSession(frame, dialogs);
        vlwin::OverheadScreen* screen = Accept(*frame, "STANDARD", "S");
        QVERIFY(EnterCabinet(screen, "S", "W1", "30", "2"));
        Click(screen, "PRDCLIST");
        QCOMPARE(ListOf(frame->cutListWindow()), StandardW1List());
        Click(frame->cutListWindow(), "RETURN");
        Click(screen, "NEWCAB");

        const cabinetoutcome::Outcome after = customCabinetWithoutBoxMaterial();
        QCOMPARE(after.list, framesOnly);
        QVERIFY(after.elevation == fresh.elevation);
        QVERIFY(after.saved == fresh.saved);
        QVERIFY(messages.texts().isEmpty());
    }
};

QTEST_MAIN(OverheadFlowTest)
#include "ui_ovhd_flow.moc"
