// vlwin325's program folder as users' machines give it, the program started
// as main() starts it and driven from its selection screen: a root given
// relative to the folder the program started in, a root whose path is not
// UTF-8, and an existing root the user may not write into. Root may write
// anywhere, so the test program gives up root before it starts (see main);
// where it cannot, the last two tests are skipped with the reason.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

#include "basecabinettestutil.h"
#include "ordinaryuser.h"
#include "common/testsupport/fixedsystem.h"
#include "main/testsupport/savedcabinets.h"
#include "common/testsupport/messagerecorder.h"
#include "vlwinsteps.h"

using namespace basecabtest;

namespace {

// Why the tests cannot run as an ordinary user; empty when they can.
std::string g_notAnOrdinaryUser;

QString Box(QWidget* screen, const char* name) { return Child<QLineEdit>(screen, name)->text(); }

// The program folder moved to ORBENY in a temporary folder, there but
// read-only for the user, so that VLWIN cannot be made in it; writable again
// when it goes, so that it can be removed.
struct ReadOnlyRoot {
    ReadOnlyRoot()
    {
        fs::create_directory(root);
        ::chmod(root.c_str(), 0555);
    }
    ~ReadOnlyRoot() { ::chmod(root.c_str(), 0755); }
    ReadOnlyRoot(const ReadOnlyRoot&) = delete;
    ReadOnlyRoot& operator=(const ReadOnlyRoot&) = delete;

    QTemporaryDir dir;
    const fs::path folder = fs::path(dir.path().toStdString());
    const fs::path root = folder / "ORBENY";
    const uitest::ProgramFolderMoved moved{root};
};

}  // namespace

class ProgramFolderTest : public QObject {
    Q_OBJECT

private:
    orbeny::ScriptedFileDialogs dialogs;
    orbeny::testsupport::FileDialogsReplaced scripted_{&dialogs};
    orbeny::testsupport::TodayFixed today_{QDate(2026, 12, 17)};
    const fs::path startedIn_ = fs::current_path();

    // Gone first, before the fakes its windows use.
    vlwinsteps::Vlwin325 program;

    // vlwin325 as main() starts it, its splash closed: the selection screen.
    QWidget* startProgram()
    {
        QWidget* selection = program.start();
        if (!selection || !MakeActive(selection))
            qFatal("no selection screen");
        return selection;
    }

private slots:
    void cleanup()
    {
        program.stop();
        dialogs = orbeny::ScriptedFileDialogs();
        fs::current_path(startedIn_);
    }

    // ORBENY_ROOT=relroot: the folder it names where the program started
    // stays the program folder after Load Saved Cabinet Data (even
    // cancelled) has made VLWIN the current folder; no second one is made.
    void aRelativeRootStaysWhereTheProgramStarted()
    {
        QTemporaryDir started;
        const fs::path startFolder = started.path().toStdString();
        fs::current_path(startFolder);
        const uitest::ProgramFolderMoved relative("relroot");
        fs::create_directories(startFolder / "relroot" / "VLWIN");
        WriteBytes(startFolder / "relroot" / "VLWIN" / "BSSTNDRD.DAT", StandardsRecord().bytes);
        orbeny::MessageRecorder messages;
        QWidget* selection = startProgram();

        dialogs.cancel();
        Click(selection, "LOADCAB");
        QCOMPARE(fs::current_path(), startFolder / "relroot" / "VLWIN");
        QWidget* base = vlwinsteps::AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(base);
        QCOMPARE(Box(base, "CABHGT"), QStringLiteral(" 34.5"));
        QCOMPARE(Box(base, "CABDPTH"), QStringLiteral(" 24"));
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(!fs::exists(startFolder / "relroot" / "VLWIN" / "relroot"));
    }

    // A program folder in a home folder named in windows-1252: every file
    // dialog is handed it as its bytes, and Load Saved Cabinet Data makes it
    // the current folder.
    void aRootWhosePathIsNotUtf8GoesToTheDialogsAsItIs()
    {
        const fs::path home = orbeny::ProgramFolder::Root() / "J\xf6rg";
        const fs::path vlwin = home / "ORBENY" / "VLWIN";
        const uitest::ProgramFolderMoved moved(home / "ORBENY");
        QWidget* selection = startProgram();
        WriteStandards();

        dialogs.cancel();
        Click(selection, "LOADCAB");
        QCOMPARE(fs::current_path(), vlwin);
        QWidget* base = vlwinsteps::AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(base && MakeActive(base));
        for (const char* typed : {"B1", "36", "2"}) {
            QTest::keyClicks(base->focusWidget(), QString::fromLatin1(typed));
            QTest::keyClick(base->focusWidget(), Qt::Key_Return);
        }
        dialogs.cancel();
        Click(base, "SAVECAB");
        Click(base, "PRDCLIST");
        QWidget* list = Shown("CUTLIST");
        QVERIFY(list);
        dialogs.cancel();
        Click(list, "Command2");  // SAVE AS TEXT

        QCOMPARE(dialogs.requests().size(), 3);
        for (const orbeny::ScriptedFileDialogs::Request& request : dialogs.requests())
            QCOMPARE(request.startDir, vlwin);
        fs::current_path(startedIn_);
        fs::remove_all(home);
    }

    // A root that is there but read-only for the user: VLWIN cannot be made.
    // The start says so and why, and ACCEPT and the standards editors, which
    // cannot read the standards there, say the same; never that the drive is
    // unavailable.
    void anUnwritableRootIsToldAtStartAndByEachStep()
    {
        if (!g_notAnOrdinaryUser.empty())
            QSKIP(qPrintable("root ignores file permissions and cannot be given up here: " +
                             QString::fromStdString(g_notAnOrdinaryUser)));
        const ReadOnlyRoot readOnly;
        const fs::path& root = readOnly.root;
        orbeny::MessageRecorder messages;
        QWidget* selection = startProgram();
        const QString notMade = "THE PROGRAM FOLDER " + Q(root / "VLWIN") +
                                " COULD NOT BE MADE.\nYOU DO NOT HAVE PERMISSION TO WRITE THERE.";
        QCOMPARE(messages.texts(), QStringList{notMade});
        QCOMPARE(messages.messages()[0].title, QStringLiteral("vlwin325"));

        messages.clear();
        for (const char* button : {"BASE", "STANDARD", "SCAB", "ACCEPT", "STANEDIT"})
            Click(selection, button);
        QCOMPARE(messages.texts(), (QStringList{"THE STANDARDS FILE BSSTNDRD.DAT COULD NOT BE READ.\n" + notMade,
                                                "THE STANDARDS FILE BSSTNDRD.DAT COULD NOT BE READ.\n" + notMade}));
        QVERIFY(!selection->isHidden());
    }

    // The same root: a cabinet loaded from elsewhere and saved there with
    // the current job name cannot read its template, the base standards file
    // in VLWIN. The message names that file and why, never the folder saved
    // into, and nothing is written.
    void aSaveWithoutTheProgramFolderNamesTheStandardsFile()
    {
        if (!g_notAnOrdinaryUser.empty())
            QSKIP(qPrintable("root ignores file permissions and cannot be given up here: " +
                             QString::fromStdString(g_notAnOrdinaryUser)));
        const ReadOnlyRoot readOnly;
        const fs::path& root = readOnly.root;
        const fs::path jobs = readOnly.folder / "JOBS";
        fs::create_directory(jobs);
        savedcabinets::WriteCabinet(jobs / "K1.cbd", savedcabinets::BaseCabinet("S", 36, 2));
        orbeny::MessageRecorder messages;
        startProgram();
        QWidget* base = vlwinsteps::LoadSavedCabinet(dialogs, jobs / "K1.cbd");
        QVERIFY(base);
        messages.clear();

        const fs::path again = jobs / "K1 again.cbd";
        dialogs.answer(again);
        OnNextModal([](QWidget* question) { Click(question, "CURRENT"); });
        QVERIFY(MakeActive(base));
        Click(base, "SAVECAB");
        QCOMPARE(messages.texts(), QStringList{"THE CABINET COULD NOT BE SAVED.\n"
                                               "THE STANDARDS FILE BSSTNDRD.DAT COULD NOT BE READ.\n"
                                               "THE PROGRAM FOLDER " + Q(root / "VLWIN") +
                                               " COULD NOT BE MADE.\nYOU DO NOT HAVE PERMISSION TO WRITE THERE."});
        QVERIFY(!fs::exists(again));
    }
};

int main(int argc, char** argv)
{
    return ordinaryuser::RunTests<ProgramFolderTest>(argc, argv, "program-folder", g_notAnOrdinaryUser);
}

#include "ui_program_folder.moc"
