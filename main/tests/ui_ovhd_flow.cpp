// An overhead cabinet driven as a user would, from the selection screen to New
// Cabinet: the boxes ACCEPT fills, the Enter walk, the cut list in CUTLIST2,
// RETURN, the save through the save dialog and the bytes written, and the
// window that New Cabinet unloads; a box material thickness left empty on a
// custom screen after a cabinet from the standards.
#include <QPointer>
#include <QTest>

#include <string>

#include "common/core/cabinetrecord.h"
#include "common/platform/clock.h"
#include "common/testsupport/messagerecorder.h"
#include "cabinetoutcome.h"
#include "overheadscreentestutil.h"
#include "programdriver.h"

using namespace ovhdtest;

class OverheadFlowTest : public programdriver::ProgramTest {
    Q_OBJECT

private:
    // OVERHEAD, CUSTOM, STANDARD: W1's dimensions typed into the boxes, the
    // box material thickness passed over; the cabinet listed, viewed and saved.
    cabinetoutcome::Outcome customCabinetWithoutBoxMaterial()
    {
        QWidget* screen = AcceptOverhead("CUSTOM", "S");
        if (!screen) return {};
        cabinetoutcome::TypeIntoBoxes(screen, {{"CABID", "W9"}, {"CABLGTH", "30"}, {"CABHGT", "30"},
                                               {"CABDPTH", "12"}, {"NUMOPENS", "2"}, {"SWIDTH", "1.5"},
                                               {"CSWIDTH", "2"}, {"TRHGT", "1.5"}, {"BRHGT", "2"},
                                               {"DOOROVLY", ".5"}});
        return cabinetoutcome::ListViewAndSave(dialogs, screen, ProgramDir() / "W9.cbd");
    }

    void startWithOverheadStandards()
    {
        QVERIFY(startProgram());
        WriteOverheadStandards();
    }

private slots:
    void init() { startWithOverheadStandards(); }
    void cleanup() { program.stop(); }

    void standardCabinetFromSelectionToNewCabinet()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = AcceptOverhead("STANDARD", "S");
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QString("OVHDSCRN"));
        QVERIFY(!Shown("SELSCRN"));
        QCOMPARE(screen->windowTitle(), QString("OVERHEAD DATA INPUT SCREEN"));
        QCOMPARE(BoxTexts(screen), (QStringList{"CABID=", "CABLGTH=", "CABHGT= 30", "CABDPTH= 12", "NUMOPENS=",
                                                "SWIDTH= 1.5", "CSWIDTH= 2", "TRHGT= 1.5", "BRHGT= 2",
                                                "BMATTHCK= .75", "DOOROVLY= .5", "CCDPTH="}));
        QVERIFY(Child(screen, "CCDPTH")->isHidden());
        QVERIFY(Child(screen, "LEFTCHECK")->isHidden());
        QCOMPARE(FocusName(screen), QString("CABID"));

        // The ID, the length, the openings; Enter on Produce Cutlist presses it.
        QCOMPARE(TypeAndEnter(screen, "W1"), QString("CABLGTH"));
        QCOMPARE(TypeAndEnter(screen, "30"), QString("NUMOPENS"));
        QCOMPARE(TypeAndEnter(screen, "2"), QString("PRDCLIST"));
        QCOMPARE(Text(screen, "CABLGTH"), QString(" 30"));
        QTest::keyClick(Child(screen, "PRDCLIST"), Qt::Key_Return);

        QWidget* cut = WaitShown("CUTLIST");
        QVERIFY(cut);
        QCOMPARE(ListOf(cut), StandardW1List());
        QCOMPARE(Caption(cut, "JOBNAME"), QString("SMITH KITCHEN"));
        QCOMPARE(Caption(cut, "CABINETID"), QString("W1"));
        QCOMPARE(Caption(cut, "DATE"), orbeny::ShortDateText());
        QVERIFY(!Shown("OVHDSCRN"));

        Click(cut, "RETURN");
        QVERIFY(!Shown("CUTLIST"));
        QCOMPARE(Shown("OVHDSCRN"), screen);

        const fs::path target = ProgramDir() / "W1.cbd";
        dialogs.answer(target);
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

        // New Cabinet from a maximised screen: the window is unloaded without
        // the quit question, the selection screen comes back normal with its
        // options unlit, and a fresh window waits hidden, empty and as laid out.
        QPointer<QWidget> old = screen;
        screen->setWindowState(Qt::WindowMaximized);
        Click(screen, "NEWCAB");
        QWidget* sel = Shown("SELSCRN");
        QVERIFY(sel);
        QCOMPARE(sel->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized), Qt::WindowNoState);
        QVERIFY(!Lit(sel, "OVERHEAD"));
        QVERIFY(!Lit(sel, "SCAB"));
        QTRY_VERIFY(old.isNull());
        QVERIFY(!LoadedWindow("QUITDILG"));
        QWidget* fresh = LoadedWindow("OVHDSCRN");
        QVERIFY(fresh);
        QVERIFY(fresh->isHidden());
        for (const QString& box : BoxTexts(fresh)) QVERIFY2(box.endsWith('='), qPrintable(box));

        // The next cabinet, a blind end from the standards, starts on the left
        // with an empty corner depth; the length and openings are empty again.
        screen = AcceptOverhead("STANDARD", "BE");
        QCOMPARE(screen, fresh);
        QCOMPARE(Text(screen, "CABLGTH"), QString());
        QCOMPARE(Text(screen, "CCDPTH"), QString());
        QVERIFY(!Child(screen, "CCDPTH")->isHidden());
        QVERIFY(!Child(screen, "CORNLABEL")->isHidden());
        QCOMPARE(Caption(screen, "CP"), QString("BLIND-END PLACEMENT"));
        QVERIFY(Ticked(screen, "LEFTCHECK"));
        QVERIFY(!Ticked(screen, "RIGHTCHECK"));

        // Every switch of windows is over: the screen's close box asks the
        // quit question.
        QVERIFY(!LoadedWindow("QUITDILG"));
        QVERIFY(CloseBox(screen));
        QVERIFY(Shown("QUITDILG"));
    }

    void customCornerCabinetWalksEveryBox()
    {
        QWidget* screen = AcceptOverhead("CUSTOM", "C");
        QVERIFY(screen);
        for (const QString& box : BoxTexts(screen)) QVERIFY2(box.endsWith('='), qPrintable(box));
        QVERIFY(!Child(screen, "LEFTCHECK")->isHidden());
        QCOMPARE(Caption(screen, "CP"), QString("CORNER PLACEMENT"));
        QVERIFY(Ticked(screen, "LEFTCHECK"));
        QVERIFY(!Ticked(screen, "RIGHTCHECK"));

        const QStringList walk = {"W2", "40", "30", "12", "2", "1.5", "2", "1.5", "2", ".75", ".5"};
        const QStringList next = {"CABLGTH", "CABHGT", "CABDPTH", "NUMOPENS", "SWIDTH", "CSWIDTH",
                                  "TRHGT", "BRHGT", "BMATTHCK", "DOOROVLY", "PRDCLIST"};
        for (int i = 0; i < walk.size(); ++i) QCOMPARE(TypeAndEnter(screen, walk[i]), next[i]);
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);

        // 40" long: a partition (longer than 36 and higher than 24); one stile
        // and the 3" corner stile; inside 40 - 3/4 - 3, back 1" wider;
        // openings (40 - 2 - 1 1/2 - 3) / 2 = 16 3/4, doors 17 3/4; rails
        // 40 - 1 1/2; the partition 30 - 2 - 3/4 high.
        QCOMPARE(ListOf(cut), Lines({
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
        program.stop();
        startWithOverheadStandards();
        QWidget* screen = AcceptOverhead("STANDARD", "S");
        QVERIFY(screen);
        QVERIFY(EnterCabinet(screen, "S", "W1", "30", "2"));
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        QCOMPARE(ListOf(cut), StandardW1List());
        Click(cut, "RETURN");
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
