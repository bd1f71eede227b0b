// Save Cabinet on the base screen, from the selection screen on: the file of
// each type on the current-job path against bytes laid down by hand from the
// record table, a loaded cabinet that keeps its job name, loading the files
// back, and the refusals. The job name in force is the one the next cut list
// shows.
#include <QCheckBox>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <set>
#include <string>

#include "programdriver.h"
#include "common/testsupport/messagerecorder.h"

using namespace programdriver;
using vlwinsteps::LoadSavedCabinet;

namespace {

// A cabinet saved earlier for job "JONES BATH": a 30" standard cabinet, one
// opening. As a save that keeps the job name writes it from a window that
// has saved nothing before: every member the save does not write is zero.
RecordBytes JonesBathK7()
{
    RecordBytes r;
    r.t(20, 20, "JONES BATH").t(40, 50, "K7").raw(90, "B").t(91, 2, "S").raw(93, "S")
        .f(94, 24).f(107, 30).f(111, 1).f(115, 34.5f).f(119, 1.5f).f(123, 1.5f).f(127, 1.5f)
        .f(131, 4).f(135, 3).f(139, 5.5f).f(143, 0.5f).f(147, 0.75f).f(151, 0.5f)
        .f(159, 3.5f).f(163, 1.5f).f(167, 1.5f).f(171, 1).f(175, 1).f(179, 0.375f).f(183, 21)
        .f(187, 0.75f).f(195, 3).f(211, 0.375f).f(215, 0.375f).f(223, 24).f(227, 34.5f)
        .f(231, 1.5f).f(235, 1.5f).f(243, 0.75f).f(247, 0.5f).f(259, 1.5f).f(263, 0.375f)
        .f(267, 0.375f).f(271, 0.375f).f(288, 0.75f)
        .f(292, 28)            // 58 DoorWidth: 30 - 3 = 27 for one opening; + 1
        .f(296, 19.75f).f(300, 6.25f).f(320, 0.25f).f(324, 0.5f);
    return r;
}

const char* const kNotSaved = "THE CABINET COULD NOT BE SAVED.";

// The names in the program folder: the standards file, the help texts the
// program installed as it started, and what the test and the saves put there.
std::set<std::string> ProgramFolderNames()
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(ProgramDir())) names.insert(entry.path().filename().string());
    return names;
}

} // namespace

class BaseSaveTest : public ProgramTest {
    Q_OBJECT

private:
    static int saveMark(QWidget* screen) { return uitest::DrawnBorderWidth(Child(screen, "APRON")); }

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void savesEachTypeOnTheCurrentJob_data() { AddTypeRows(); }

    void savesEachTypeOnTheCurrentJob()
    {
        QFETCH(QString, type);
        orbeny::MessageRecorder messages;
        QWidget* screen = TypedStandardCabinet(type);
        QVERIFY(screen);
        const QStringList boxes = ShownBoxes(screen);
        const fs::path target = ProgramDir() / "B1.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(dialogs.requests().size(), 1);
        const auto& request = dialogs.requests()[0];
        QVERIFY(request.save);
        QCOMPARE(request.title, QString("Save Cabinet"));
        QCOMPARE(request.filter, QString("Cabinets (*.cbd)|*.cbd"));
        QCOMPARE(request.defaultName, QString("B1"));
        QCOMPARE(request.defaultSuffix, QString("cbd"));
        QVERIFY(request.confirmOverwrite);
        QCOMPARE(QDir(request.startDir).canonicalPath(),
                 QDir(QString::fromStdString(ProgramDir().string())).canonicalPath());

        const std::string expected = SavedOnCurrentJob(type);
        QCOMPARE(ReadBytes(target).size(), expected.size());
        QVERIFY(ReadBytes(target) == expected);
        QCOMPARE(saveMark(screen), 1);
        QCOMPARE(FocusName(screen), QString("CABID"));
        // The job name is now the template's, all 20 characters.
        QCOMPARE(JobNameOnCutList(screen), QString("SMITH KITCHEN       "));

        // Back through the selection screen, loaded again: the same boxes.
        Click(screen, "NEWCAB");
        QWidget* loaded = LoadSavedCabinet(dialogs, target);
        QVERIFY(loaded);
        QCOMPARE(ShownBoxes(loaded), boxes);
        QVERIFY(messages.texts().isEmpty());
    }

    void cornerOnTheRightIsSavedSo()
    {
        QWidget* screen = TypedStandardCabinet("C");
        QVERIFY(screen);
        QVERIFY(MakeActive(screen));
        QTest::mouseClick(Child<QCheckBox>(screen, "RIGHTCHECK"), Qt::LeftButton);
        const QStringList boxes = ShownBoxes(screen);
        const fs::path target = ProgramDir() / "B1.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        Click(screen, "SAVECAB");

        std::string expected = SavedOnCurrentJob("C");
        expected[287] = 'R';  // 56 CornerPlacement
        QVERIFY(ReadBytes(target) == expected);

        Click(screen, "NEWCAB");
        QWidget* loaded = LoadSavedCabinet(dialogs, target);
        QVERIFY(loaded);
        QCOMPARE(ShownBoxes(loaded), boxes);
        QVERIFY(Child<QCheckBox>(loaded, "RIGHTCHECK")->isChecked());
        QVERIFY(!Child<QCheckBox>(loaded, "LEFTCHECK")->isChecked());
    }

    void loadedCabinetKeepsItsJobName()
    {
        const fs::path source = ProgramDir() / "K7.cbd";
        RecordBytes stored = JonesBathK7();
        stored.f(328, 0.25f).f(332, 0.5f);  // 67, 68: the overhead back values of the standards
        WriteBytes(source, stored.bytes);
        QWidget* screen = LoadSavedCabinet(dialogs, source);
        QVERIFY(screen);
        const QStringList boxes = ShownBoxes(screen);

        const fs::path target = ProgramDir() / "K7 again.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        QString question;
        OnNextModal([&](QWidget* modal) {
            question = modal->objectName();
            Click(modal, "OVERWRIT");
        });
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        QCOMPARE(question, QString("OLDJOB"));
        // Nothing of the standards file: 67 and 68 as the window's record held them (0).
        QVERIFY(ReadBytes(target) == JonesBathK7().bytes);
        QCOMPARE(JobNameOnCutList(screen), QString("JONES BATH"));
        QCOMPARE(saveMark(screen), 1);

        Click(screen, "NEWCAB");
        QCOMPARE(ShownBoxes(LoadSavedCabinet(dialogs, target)), boxes);
    }

    // A cabinet file with a windows-1252 name (unpacked from an old Windows
    // archive): loaded, and saved under such a name, by the bytes of the names.
    void aNameThatIsNotUtf8IsLoadedAndSavedByItsBytes()
    {
        const fs::path plain = ProgramDir() / "K7.cbd";
        const fs::path source = ProgramDir() / "K7 Jos\xe9.cbd";
        WriteBytes(plain, JonesBathK7().bytes);
        WriteBytes(source, JonesBathK7().bytes);
        const QStringList boxes = ShownBoxes(LoadSavedCabinet(dialogs, plain));
        Click(Shown("BASESCRN"), "NEWCAB");
        orbeny::MessageRecorder messages;
        QWidget* screen = LoadSavedCabinet(dialogs, source);
        QVERIFY(screen);
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(screen);
        QCOMPARE(ShownBoxes(screen), boxes);

        const fs::path target = ProgramDir() / "K7 Jos\xe9 2.cbd";
        dialogs.answer(target);
        OnNextModal([](QWidget* modal) { Click(modal, "OVERWRIT"); });
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(ReadBytes(target) == JonesBathK7().bytes);
        std::set<std::string> cabinets;
        for (const auto& entry : fs::directory_iterator(ProgramDir()))
            if (entry.path().extension() == ".cbd")
                cabinets.insert(entry.path().filename().string());
        QVERIFY(cabinets == (std::set<std::string>{"K7.cbd", "K7 Jos\xe9.cbd", "K7 Jos\xe9 2.cbd"}));

        // The open dialog proposes the file loaded last, by its name as it shows.
        Click(screen, "NEWCAB");
        dialogs.cancel();
        Click(WaitShown("SELSCRN"), "LOADCAB");
        QCOMPARE(dialogs.requests().last().defaultName, QString::fromUtf8("K7 Jos\u00e9.cbd"));
    }

    void keptJobNameStaysInForceForANewCabinet()
    {
        // A loaded cabinet saved with its own job name...
        const fs::path source = ProgramDir() / "K7.cbd";
        WriteBytes(source, JonesBathK7().bytes);
        QWidget* screen = LoadSavedCabinet(dialogs, source);
        QVERIFY(screen);
        dialogs.answer(QString::fromStdString((ProgramDir() / "K7 again.cbd").string()));
        OnNextModal([](QWidget* modal) { Click(modal, "OVERWRIT"); });
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QCOMPARE(JobNameOnCutList(screen), QString("JONES BATH"));

        // ...then a new cabinet from the standards: no question, and the record
        // is built over the last save, not over the standards file, so the
        // members a base save never writes (67, 68) are K7's zeros.
        Click(screen, "NEWCAB");
        screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        const fs::path target = ProgramDir() / "B1.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        // Should the question come, its modal loop closes it (and the test fails).
        bool asked = false;
        QTimer closeQuestion;
        closeQuestion.setSingleShot(true);
        connect(&closeQuestion, &QTimer::timeout, [&asked] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                asked = true;
                modal->close();
            }
        });
        QVERIFY(MakeActive(screen));
        closeQuestion.start(0);
        Click(screen, "SAVECAB");
        QVERIFY(!asked);
        RecordBytes expected;
        expected.bytes = SavedOnCurrentJob("S");
        expected.f(328, 0).f(332, 0);
        QVERIFY(ReadBytes(target) == expected.bytes);
        // ACCEPT took the standards' job name trimmed; the save keeps it so.
        QCOMPARE(JobNameOnCutList(screen), QString("SMITH KITCHEN"));
    }

    void templateIsFoundWhateverItsCase()
    {
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        fs::rename(ProgramDir() / "BSSTNDRD.DAT", ProgramDir() / "bSstndrd.dat");
        const fs::path target = ProgramDir() / "B1.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QVERIFY(ReadBytes(target) == SavedOnCurrentJob("S"));
        QVERIFY(!fs::exists(ProgramDir() / "BSSTNDRD.DAT"));
    }

    void missingTemplateReadsAsZeros()
    {
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        fs::remove(ProgramDir() / "BSSTNDRD.DAT");
        const fs::path target = ProgramDir() / "B1.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        orbeny::MessageRecorder messages;
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        QVERIFY(messages.texts().isEmpty());
        // Every member the save writes as before; what only the template gives
        // (the job name, 67, 68) is zero.
        RecordBytes expected;
        expected.bytes = SavedOnCurrentJob("S");
        expected.raw(20, std::string(20, '\0')).f(328, 0).f(332, 0);
        QVERIFY(ReadBytes(target) == expected.bytes);
        // The record keeps the zero bytes; the job name the run shows is empty.
        QCOMPARE(JobNameOnCutList(screen), QString());
    }

    void loadedCabinetOnTheCurrentJob()
    {
        const fs::path source = ProgramDir() / "K7.cbd";
        WriteBytes(source, JonesBathK7().bytes);
        QWidget* screen = LoadSavedCabinet(dialogs, source);
        QVERIFY(screen);
        const fs::path target = ProgramDir() / "K7 again.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        OnNextModal([](QWidget* modal) { Click(modal, "CURRENT"); });
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        // The standards record under the cabinet: its job name, 32 and 48 zero, 67 and 68 kept.
        RecordBytes expected = JonesBathK7();
        expected.t(20, 20, "SMITH KITCHEN").f(328, 0.25f).f(332, 0.5f);
        QVERIFY(ReadBytes(target) == expected.bytes);
        QCOMPARE(JobNameOnCutList(screen), QString("SMITH KITCHEN       "));
    }

    void cancelledJobQuestionWritesNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("CANCEL") << false;
        QTest::newRow("close box") << true;
    }

    void cancelledJobQuestionWritesNothing()
    {
        QFETCH(bool, closeBox);
        const fs::path source = ProgramDir() / "K7.cbd";
        WriteBytes(source, JonesBathK7().bytes);
        QWidget* screen = LoadSavedCabinet(dialogs, source);
        QVERIFY(screen);
        const fs::path target = ProgramDir() / "K7 again.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        OnNextModal([closeBox](QWidget* modal) {
            if (closeBox)
                modal->close();
            else
                Click(modal, "CANCEL");
        });
        orbeny::MessageRecorder messages;
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        QVERIFY(!fs::exists(target));
        QCOMPARE(saveMark(screen), 1);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(JobNameOnCutList(screen), QString("JONES BATH"));
    }

    // Names of 255 bytes, the most a file system takes: a new file made, and
    // a file there replaced.
    void theLongestNamesAreSaved()
    {
        const std::string made = std::string(251, 'N') + ".cbd";
        const std::string replaced = std::string(251, 'R') + ".cbd";
        WriteBytes(ProgramDir() / replaced, std::string(336, 'x'));
        orbeny::MessageRecorder messages;
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        std::set<std::string> expected = ProgramFolderNames();
        expected.insert(made);
        for (const std::string& name : {made, replaced}) {
            dialogs.answer(ProgramDir() / name);
            QVERIFY(MakeActive(screen));
            Click(screen, "SAVECAB");
            QCOMPARE(messages.texts(), QStringList());
            QVERIFY(ReadBytes(ProgramDir() / name) == SavedOnCurrentJob("S"));
        }
        QVERIFY(ProgramFolderNames() == expected);  // no temporary file left
    }

    void unwritableTargetGivesOneMessageAndNoFile()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        // A folder where the file should go.
        const fs::path target = ProgramDir() / "B1.cbd";
        fs::create_directories(target);
        const std::set<std::string> before = ProgramFolderNames();
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        QCOMPARE(messages.texts(), QStringList({QString(kNotSaved) + "\nTHERE IS A FOLDER WHERE THE FILE SHOULD BE."}));
        QVERIFY(fs::is_directory(target));
        QCOMPARE(saveMark(screen), 1);
        QVERIFY(ProgramFolderNames() == before);  // no leftovers
        // The job name is not taken over by a save that failed.
        QCOMPARE(JobNameOnCutList(screen), QString("SMITH KITCHEN"));
    }

    void folderThatCannotBeWrittenIntoGivesOneMessage()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        // The chosen folder is no folder: a file of that name stands there.
        WriteBytes(ProgramDir() / "JOBS", "NOT A FOLDER");
        const std::set<std::string> before = ProgramFolderNames();
        const fs::path target = ProgramDir() / "JOBS" / "B1.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        QCOMPARE(messages.texts(), QStringList({QString(kNotSaved) + "\nTHERE IS A FILE WHERE A FOLDER SHOULD BE."}));
        QCOMPARE(ReadBytes(ProgramDir() / "JOBS"), std::string("NOT A FOLDER"));
        QCOMPARE(saveMark(screen), 1);
        QVERIFY(ProgramFolderNames() == before);  // no leftovers
    }

    void savingOverALongerFileKeepsItsTail()
    {
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        const fs::path target = ProgramDir() / "B1.cbd";
        WriteBytes(target, std::string(336, 'x') + "SECOND RECORD");
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QVERIFY(ReadBytes(target) == SavedOnCurrentJob("S") + "SECOND RECORD");
    }

    void unreadableTemplateLeavesTheOldFile()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        const fs::path target = ProgramDir() / "B1.cbd";
        WriteBytes(target, "OLD CABINET");
        // The standards file cannot be read: a folder stands in its place.
        fs::remove(ProgramDir() / "BSSTNDRD.DAT");
        fs::create_directories(ProgramDir() / "BSSTNDRD.DAT");
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        // The message names the standards file, not the folder saved into.
        QCOMPARE(messages.texts(), QStringList({QString(kNotSaved) +
                                                "\nTHE STANDARDS FILE BSSTNDRD.DAT COULD NOT BE READ."
                                                "\nTHERE IS A FOLDER WHERE THE FILE SHOULD BE."}));
        QCOMPARE(ReadBytes(target), std::string("OLD CABINET"));
        QCOMPARE(saveMark(screen), 1);
    }

    void refusalsAndCancelWriteNothing()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        const std::set<std::string> before = ProgramFolderNames();
        QVERIFY(MakeActive(screen));

        // An ID of blanks only.
        auto* cabid = Child<QLineEdit>(screen, "CABID");
        QTest::mouseClick(cabid, Qt::LeftButton);
        QTest::keyClicks(cabid, "   ");
        Click(screen, "SAVECAB");
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.messages()[0].title, QString("DATA ERROR"));
        QCOMPARE(messages.messages()[0].text, QString("YOU MUST ENTER A CABINET ID TO SAVE."));
        QCOMPARE(FocusName(screen), QString("CABID"));
        QVERIFY(dialogs.requests().isEmpty());

        // No openings: the door width would divide by zero.
        QTest::keyClicks(cabid, "B2");
        auto* openings = Child<QLineEdit>(screen, "NUMOPENS");
        QTest::mouseClick(openings, Qt::LeftButton);
        QTest::keyClicks(openings, "0");
        Click(screen, "SAVECAB");
        QCOMPARE(messages.count(), 2);
        QCOMPARE(messages.messages()[1].text, QString("THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO."));
        QCOMPARE(FocusName(screen), QString("NUMOPENS"));
        QVERIFY(dialogs.requests().isEmpty());

        // The dialog cancelled: the focus on Save Cabinet, nothing pending.
        QTest::keyClicks(openings, "3");
        dialogs.cancel();
        Click(screen, "SAVECAB");
        QCOMPARE(dialogs.requests().size(), 1);
        QCOMPARE(dialogs.requests()[0].defaultName, QString("B2"));
        QCOMPARE(messages.count(), 2);
        QCOMPARE(FocusName(screen), QString("SAVECAB"));
        QCOMPARE(saveMark(screen), 1);
        QVERIFY(ProgramFolderNames() == before);
    }
};

QTEST_MAIN(BaseSaveTest)
#include "ui_basesave_cabinet.moc"
