// A save that fails says why: the cabinet, each standards file and the cut
// list as text show their own first line and, on a second line, the disk's
// reason (full, write protected, no permission). The file system's answer
// for the existing target is put in by the test; the target keeps its bytes.
#include <QTest>

#include <cerrno>
#include <memory>
#include <vector>

#include "programdriver.h"
#include "common/core/safefile.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/installed.h"

using namespace programdriver;

class SaveFailuresTest : public ProgramTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void eachSaveSaysWhy_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << ENOSPC << "THE DISK IS FULL.";
        QTest::newRow("write protected") << EROFS << "THE DISK IS WRITE PROTECTED.";
        QTest::newRow("no permission") << EACCES << "YOU DO NOT HAVE PERMISSION TO WRITE THERE.";
    }

    void eachSaveSaysWhy()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        orbeny::MessageRecorder messages;
        const fs::path cabinet = ProgramDir() / "B1.cbd";
        const fs::path text = ProgramDir() / "B1.txt";
        const fs::path overhead = ProgramDir() / "OHSTNDRD.DAT";
        WriteBytes(cabinet, "OLD CABINET");
        WriteBytes(text, "OLD LIST");
        WriteBytes(overhead, "OLD OVERHEAD");
        const std::string base = ReadBytes(ProgramDir() / "BSSTNDRD.DAT");
        // Every file there may be read but not written.
        const orbeny::testsupport::WriteAccessReplaced refused([error](const fs::path&) { return error; });

        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        dialogs.answer(QString::fromStdString(cabinet.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        QWidget* list = CutListOf(screen);
        QVERIFY(list);
        dialogs.answer(QString::fromStdString(text.string()));
        Click(list, "Command2");  // SAVE AS TEXT
        Click(list, "RETURN");
        Click(screen, "NEWCAB");

        QWidget* baseEditor = vlwinsteps::OpenStandardsEditors();
        QVERIFY(baseEditor);
        Click(baseEditor, "SAVE");
        Click(baseEditor, "OHSTDS");
        QWidget* overheadEditor = WaitShown("OVHDSTDS");
        QVERIFY(overheadEditor);
        Click(overheadEditor, "SAVE");

        QCOMPARE(messages.texts(), (QStringList{"THE CABINET COULD NOT BE SAVED.\n" + reason,
                                                 "THE CUTLIST COULD NOT BE SAVED.\n" + reason,
                                                 "THE STANDARDS FILE COULD NOT BE SAVED.\n" + reason,
                                                 "THE STANDARDS FILE COULD NOT BE SAVED.\n" + reason}));
        QCOMPARE(ReadBytes(cabinet), std::string("OLD CABINET"));
        QCOMPARE(ReadBytes(text), std::string("OLD LIST"));
        QCOMPARE(ReadBytes(overhead), std::string("OLD OVERHEAD"));
        QVERIFY(ReadBytes(ProgramDir() / "BSSTNDRD.DAT") == base);
    }

    // The cabinet and the cut list saved into a folder that is not there:
    // the second line says so, or that the drive it lay on is unavailable.
    // Nothing is made, the folder neither.
    void aFolderThatIsGoneIsNamed_data()
    {
        QTest::addColumn<bool>("driveGone");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder gone") << false << "THE FOLDER NO LONGER EXISTS.";
        QTest::newRow("drive gone") << true << "THE DRIVE IS UNAVAILABLE.";
    }

    void aFolderThatIsGoneIsNamed()
    {
        QFETCH(bool, driveGone);
        QFETCH(QString, reason);
        const fs::path drive = ProgramDir() / "STICK";
        const orbeny::testsupport::VolumesReplaced volumes(std::vector<fs::path>{"/", drive});
        const fs::path folder = (driveGone ? drive : ProgramDir()) / "JOB";
        orbeny::MessageRecorder messages;

        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        dialogs.answer(folder / "B1.cbd");
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QWidget* list = CutListOf(screen);
        QVERIFY(list);
        dialogs.answer(folder / "B1.txt");
        Click(list, "Command2");  // SAVE AS TEXT

        QCOMPARE(messages.texts(), (QStringList{"THE CABINET COULD NOT BE SAVED.\n" + reason,
                                                 "THE CUTLIST COULD NOT BE SAVED.\n" + reason}));
        QVERIFY(!fs::exists(drive));
        QVERIFY(!fs::exists(ProgramDir() / "JOB"));
    }
};

QTEST_MAIN(SaveFailuresTest)
#include "ui_save_failures.moc"
