// Saves onto files the user may not write: the cabinet, the two standards
// files and the cut list as text each leave the file as it is and say that
// the save failed and why; and a cabinet's save whose standards file the user
// may not read names that file. Root may write any file, so the test program
// gives up root before it starts (in a folder of its own that the ordinary
// user owns); where it cannot, every test is skipped with the reason.
#include <QApplication>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "programdriver.h"
#include "ordinaryuser.h"
#include "common/testsupport/messagerecorder.h"

using namespace programdriver;

namespace {

// Why the tests cannot run as an ordinary user; empty when they can.
std::string g_notAnOrdinaryUser;

mode_t Mode(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

void MakeReadOnly(const fs::path& p, const std::string& bytes)
{
    WriteBytes(p, bytes);
    ::chmod(p.c_str(), 0444);
}

const QString kNoPermission = QStringLiteral("\nYOU DO NOT HAVE PERMISSION TO WRITE THERE.");

} // namespace

class ReadOnlySavesTest : public ProgramTest {
    Q_OBJECT

private slots:
    void init()
    {
        if (!g_notAnOrdinaryUser.empty())
            QSKIP(qPrintable("root ignores file permissions and cannot be given up here: " +
                             QString::fromStdString(g_notAnOrdinaryUser)));
        QVERIFY(startProgram());
    }
    void cleanup() { program.stop(); }

    void cabinetSaveLeavesAReadOnlyFile()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        const fs::path target = ProgramDir() / "B1.cbd";
        MakeReadOnly(target, "OLD CABINET");
        dialogs.answer(QString::fromStdString(target.string()));  // the replace question agreed to
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QCOMPARE(messages.texts(), QStringList{"THE CABINET COULD NOT BE SAVED." + kNoPermission});
        QCOMPARE(ReadBytes(target), std::string("OLD CABINET"));
        QCOMPARE(Mode(target), mode_t(0444));

        // Made writable, the same save goes through and the file keeps its mode.
        ::chmod(target.c_str(), 0640);
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QCOMPARE(messages.count(), 1);
        const std::string saved = ReadBytes(target);
        QCOMPARE(saved.size(), std::size_t(336));
        QCOMPARE(saved.substr(40, 50), "B1" + std::string(48, ' '));  // 3 CabinetId
        QCOMPARE(Mode(target), mode_t(0640));
    }

    // The save reads its template, the base standards file, which the user
    // may no longer read: the message names that file, not the folder saved
    // into, which the same save writes once the file can be read.
    void cabinetSaveNamesAStandardsFileItMayNotRead()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        const fs::path standards = ProgramDir() / "BSSTNDRD.DAT";
        ::chmod(standards.c_str(), 0);
        const fs::path target = ProgramDir() / "B1.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QCOMPARE(messages.texts(), QStringList{"THE CABINET COULD NOT BE SAVED.\n"
                                               "THE STANDARDS FILE BSSTNDRD.DAT COULD NOT BE READ.\n"
                                               "YOU DO NOT HAVE PERMISSION TO OPEN IT."});
        QVERIFY(!fs::exists(target));

        ::chmod(standards.c_str(), 0644);
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QCOMPARE(messages.count(), 1);
        QCOMPARE(ReadBytes(target).size(), std::size_t(336));
    }

    void standardsSaveLeavesReadOnlyFiles()
    {
        orbeny::MessageRecorder messages;
        const fs::path base = ProgramDir() / "BSSTNDRD.DAT";
        const fs::path overhead = ProgramDir() / "OHSTNDRD.DAT";
        const std::string baseBytes = StandardsRecord().bytes;
        const std::string overheadBytes = RecordBytes().f(227, 30).bytes;  // 41 OverheadCabinetHeight
        MakeReadOnly(base, baseBytes);
        MakeReadOnly(overhead, overheadBytes);

        QWidget* baseEditor = vlwinsteps::OpenStandardsEditors();
        QVERIFY(baseEditor);
        QWidget* height = Child(baseEditor, "EDITCabinetHght");
        QTest::mouseClick(height, Qt::LeftButton);
        QTest::keyClicks(height, "40");
        Click(baseEditor, "SAVE");
        Click(baseEditor, "OHSTDS");
        QWidget* overheadEditor = WaitShown("OVHDSTDS");
        QVERIFY(overheadEditor);
        Click(overheadEditor, "SAVE");

        QCOMPARE(messages.texts(), (QStringList{"THE STANDARDS FILE COULD NOT BE SAVED." + kNoPermission,
                                                 "THE STANDARDS FILE COULD NOT BE SAVED." + kNoPermission}));
        QVERIFY(ReadBytes(base) == baseBytes);
        QVERIFY(ReadBytes(overhead) == overheadBytes);
        QCOMPARE(Mode(base), mode_t(0444));
        QCOMPARE(Mode(overhead), mode_t(0444));
    }

    void cutListSaveLeavesAReadOnlyFile()
    {
        orbeny::MessageRecorder messages;
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        QWidget* list = CutListOf(screen);
        QVERIFY(list);
        const fs::path target = ProgramDir() / "B1.txt";
        MakeReadOnly(target, "OLD LIST");
        dialogs.answer(QString::fromStdString(target.string()));
        Click(list, "Command2");  // SAVE AS TEXT
        QCOMPARE(messages.texts(), QStringList{"THE CUTLIST COULD NOT BE SAVED." + kNoPermission});
        QCOMPARE(ReadBytes(target), std::string("OLD LIST"));
        QCOMPARE(Mode(target), mode_t(0444));
        QCOMPARE(Shown("CUTLIST"), list);
    }
};

int main(int argc, char** argv)
{
    return ordinaryuser::RunTests<ReadOnlySavesTest>(argc, argv, "readonly-saves", g_notAnOrdinaryUser);
}

#include "ui_readonly_saves.moc"
