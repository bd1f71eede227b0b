// Save Cabinet on the overhead screen: the side the user ticked is the side
// saved, across New Cabinet and returns from the cut list; the files load
// back; a loaded cabinet saved under its original job name builds on the
// record of the screen's last save, which New Cabinet's unloading keeps.
#include <QTest>

#include "common/testsupport/messagerecorder.h"
#include "overheadscreentestutil.h"
#include "programdriver.h"

using namespace ovhdtest;

class OverheadSaveTest : public programdriver::ProgramTest {
    Q_OBJECT

private:
    void save(QWidget* screen, const fs::path& target)
    {
        dialogs.answer(target);
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
    }

private slots:
    void init()
    {
        QVERIFY(startProgram());
        WriteOverheadStandards();
    }
    void cleanup() { program.stop(); }

    void savesTheSideTheUserTicked()
    {
        orbeny::MessageRecorder messages;
        // A corner cabinet put on the right.
        QWidget* screen = AcceptOverhead("STANDARD", "C");
        QVERIFY(screen);
        QVERIFY(EnterCabinet(screen, "C", "W2", "30", "2"));
        QTest::mouseClick(Child<QCheckBox>(screen, "RIGHTCHECK"), Qt::LeftButton);
        QVERIFY(!Ticked(screen, "LEFTCHECK"));
        const QStringList cornerBoxes = BoxTexts(screen, true);
        const fs::path corner = ProgramDir() / "W2.cbd";
        save(screen, corner);
        // Openings (30 - 2 - 1 1/2 - 3) / 2 = 11 3/4, doors 12 3/4.
        QVERIFY(ReadBytes(corner) == SavedOverhead("W2", "C", 30, 2).f(292, 12.75f).raw(287, "R").bytes);

        // The next cabinet, a blind end, starts on the side last saved; the
        // user ticks the left, and neither the cut list's RETURN nor the
        // elevation's brings the saved side back.
        Click(screen, "NEWCAB");
        screen = AcceptOverhead("STANDARD", "BE");
        QVERIFY(screen);
        QVERIFY(Ticked(screen, "RIGHTCHECK"));
        QVERIFY(!Ticked(screen, "LEFTCHECK"));
        QVERIFY(EnterCabinet(screen, "BE", "W3", "48", "2", "24"));
        QTest::mouseClick(Child<QCheckBox>(screen, "LEFTCHECK"), Qt::LeftButton);
        QVERIFY(!Ticked(screen, "RIGHTCHECK"));
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        Click(cut, "RETURN");
        QVERIFY(MakeActive(screen));
        Click(screen, "VIEWELEV");
        QWidget* elevation = WaitShown("BASEELVN");
        QVERIFY(elevation);
        Click(elevation, "RETURN");
        QCOMPARE(Shown("OVHDSCRN"), screen);
        QVERIFY(MakeActive(screen));
        QVERIFY(Ticked(screen, "LEFTCHECK"));
        QVERIFY(!Ticked(screen, "RIGHTCHECK"));
        const QStringList blindBoxes = BoxTexts(screen, true);
        const fs::path blind = ProgramDir() / "W3.cbd";
        save(screen, blind);
        // 48 - 1/2 for the blind end: openings (47 1/2 - 2 - 1 1/2 - 24 - 3) / 2
        // = 8 1/2, doors 9 1/2; the corner depth kept from its box.
        QVERIFY(ReadBytes(blind) ==
                SavedOverhead("W3", "BE", 48, 2).f(292, 9.5f).raw(287, "L").f(199, 24).bytes);
        QVERIFY(messages.texts().isEmpty());

        // Both load back as they were entered, each with its side ticked.
        Click(screen, "NEWCAB");
        screen = vlwinsteps::LoadSavedCabinet(dialogs, corner);
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QString("OVHDSCRN"));
        QCOMPARE(FocusName(screen), QString("PRDCLIST"));
        QCOMPARE(BoxTexts(screen, true), cornerBoxes);
        QVERIFY(Ticked(screen, "RIGHTCHECK"));
        QVERIFY(!Ticked(screen, "LEFTCHECK"));
        Click(screen, "NEWCAB");
        screen = vlwinsteps::LoadSavedCabinet(dialogs, blind);
        QVERIFY(screen);
        QCOMPARE(BoxTexts(screen, true), blindBoxes);
        QCOMPARE(Text(screen, "CCDPTH"), QString(" 24"));
        QVERIFY(Ticked(screen, "LEFTCHECK"));
        QVERIFY(!Ticked(screen, "RIGHTCHECK"));
        QCOMPARE(Caption(screen, "CP"), QString("BLIND-END PLACEMENT"));
    }

    void originalJobNameBuildsOnTheLastSaveAcrossNewCabinet()
    {
        QWidget* screen = AcceptOverhead("STANDARD", "S");
        QVERIFY(screen);
        QVERIFY(EnterCabinet(screen, "S", "W1", "30", "2"));
        const fs::path first = ProgramDir() / "W1.cbd";
        save(screen, first);

        // The base standards file changes; a save under the original job name
        // does not read it, but builds on the record of the last save.
        RecordBytes changed = StandardsRecord();
        changed.t(20, 20, "OTHER JOB").f(94, 99).f(115, 99);
        WriteBytes(ProgramDir() / "BSSTNDRD.DAT", changed.bytes);
        Click(screen, "NEWCAB");
        screen = vlwinsteps::LoadSavedCabinet(dialogs, first);
        QVERIFY(screen);
        QTest::mouseClick(Child(screen, "CABLGTH"), Qt::LeftButton);
        QCOMPARE(TypeAndEnter(screen, "36"), QString("NUMOPENS"));

        // A loaded cabinet's save asks which job name it is saved under.
        QString question;
        OnNextModal([&](QWidget* modal) {
            question = modal->objectName();
            Click(modal, "OVERWRIT");
        });
        const fs::path second = ProgramDir() / "W1 longer.cbd";
        save(screen, second);
        QCOMPARE(question, QString("OLDJOB"));
        // (36 - 5) / 2 = 15 1/2 an opening, doors 16 1/2.
        QVERIFY(ReadBytes(second) == SavedOverhead("W1", "S", 36, 2).f(292, 16.5f).bytes);
        // The cabinet stays on its own job.
        QCOMPARE(JobNameOnCutList(screen), QString("SMITH KITCHEN"));
    }
};

QTEST_MAIN(OverheadSaveTest)
#include "ui_ovhd_save.moc"
