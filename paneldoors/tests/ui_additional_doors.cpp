// vevora's additional-doors dialog INDDOOR and the save dialog's door-data
// mode driven as a user drives them: typing a door, ADD and its refusals,
// the listed line and the file in TEMPADD, RETURN, SAVE into a folder with
// its overwrite question, the calculator button, and what the help text
// says of them. ADD and leaving with another user's program holding the
// program folder's lock, and TEMPADD made another user's link.
#include <QtTest>

#include <QSignalSpy>

#include <chrono>
#include <memory>

#include <unistd.h>

#include "common/core/programfolder.h"
#include "common/testsupport/uitest.h"
#include "common/platform/application.h"
#include "common/platform/focus.h"
#include "common/testsupport/core/childprocess.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprogramstarter.h"
#include "paneldoors/doorswait.h"
#include "paneldoors/vevoraprogram.h"

using namespace uitest;

namespace {

// The door k12a: 2 doors 15 wide and 30 high, no fronts, as its 28 bytes:
// the ID padded to 8, the counts 2 and 0 (16-bit), the door height 30 and
// width 15 and the front height and width 0 (32-bit floats, low byte first).
const std::string kDoorK12a = std::string("k12a    ") + std::string("\x02\x00\x00\x00", 4) +
                              std::string("\x00\x00\xF0\x41\x00\x00\x70\x41", 8) + std::string(8, '\0');

QString Text(QWidget* window, const char* box) { return Child<QLineEdit>(window, box)->text(); }

// Types into each box and leaves it with Enter.
void TypeDoor(QWidget* dialog, std::initializer_list<std::pair<const char*, const char*>> boxes)
{
    for (const auto& [box, keys] : boxes)
        TypeInto(dialog, box, QString::fromLatin1(keys) + "\r");
}

// Counts the times a window is drawn.
class Paints : public QObject {
public:
    explicit Paints(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// Runs work once the program waits under the wait cursor and, asked to draw
// window meanwhile, has drawn it: the window is not frozen while it waits.
// True, once it has run.
void WhileWaiting(QWidget* window, std::function<void()> work, bool& ran)
{
    auto* paints = new Paints(window);
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [=, &ran, drawnBefore = -1]() mutable {
        const QCursor* cursor = QApplication::overrideCursor();
        if (!cursor || cursor->shape() != Qt::WaitCursor)
            return;
        if (drawnBefore < 0) {
            drawnBefore = paints->count;
            window->update();
            return;
        }
        if (paints->count == drawnBefore)
            return;
        poll->deleteLater();
        paints->deleteLater();
        work();
        ran = true;
    });
    poll->start(10);
}

// A lock another user's program holds on the program folder, or why the
// test cannot make one (kSkip: a test that skips).
#define HOLD_PROGRAM_FOLDER_LOCK(lock)                                                                    \
    childprocess::FolderLockedByUser lock(childprocess::kOtherUserId, orbeny::ProgramFolder::Root());    \
    if (::geteuid() != 0 || lock.held().rfind(childprocess::kSkip, 0) == 0)                              \
        QSKIP("only root can hold a lock as another user");                                              \
    QVERIFY2(lock.held().empty(), lock.held().c_str())

}  // namespace

class AdditionalDoorsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<vevora::VevoraProgram> program;
    QWidget* selection = nullptr;
    fs::path job;
    orbeny::RecordingProgramStarter starter;
    orbeny::testsupport::ProgramStarterReplaced byRecorder_{&starter};

    // Opens INDDOOR and runs work in it.
    void inDialog(std::function<void(QWidget*)> work)
    {
        QVERIFY(WorkInModal("INDDOOR", [this] { Click(selection, "INDDORDF"); }, work));
    }

    // SAVE in INDDOOR and work in the save dialog it opens.
    static void inSaveDialog(QWidget* doors, std::function<void(QWidget*)> work)
    {
        QVERIFY(WorkInModal("CABLOAD", [doors] { Click(doors, "SAVE"); }, work));
    }

private slots:
    void initTestCase() { orbeny::EnterPressesFocusedButtonEverywhere(); }  // as the program's InitApplication does

    void init()
    {
        job = FreshJobFolder();
        fs::remove_all(orbeny::ProgramFolder::Root() / "TEMPADD");
        for (const auto& entry : fs::directory_iterator(ProgramDir()))
            fs::remove_all(entry.path());
        starter.clear();
        program = std::make_unique<vevora::VevoraProgram>();
        program->start();
        selection = Shown("PDSELECT");
        QVERIFY(selection);
        QVERIFY(QTest::qWaitForWindowExposed(selection));
    }

    void cleanup()
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void addWritesTheDoorAndListsIt()
    {
        const fs::path file = orbeny::ProgramFolder::Root() / "TEMPADD" / "k12a.CDD";
        inDialog([&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Additional Doors and/or Drawer Fronts"));
            QVERIFY(!Child<QWidget>(selection, "MASK")->isHidden());
            QCOMPARE(FocusName(dialog), QStringLiteral("DOORID"));
            // The ID keeps its letters and digits, padded to eight; Enter goes down the boxes.
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("k-12 a"));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            QCOMPARE(Text(dialog, "DOORID"), QStringLiteral("k12a    "));
            QCOMPARE(FocusName(dialog), QStringLiteral("NUMDOORS"));
            TypeDoor(dialog, {{"NUMDOORS", "2.5"}, {"INDWIDTH", "15"}, {"INDHEIGHT", "30"}, {"NUMFRONTS", "0"},
                              {"INDFHEIGHT", "6"}});
            // 2.5 doors round to the even 2.
            QCOMPARE(Text(dialog, "NUMDOORS"), QStringLiteral(" 2"));
            QCOMPARE(FocusName(dialog), QStringLiteral("INDFWIDTH"));
            TypeInto(dialog, "INDFHEIGHT", "0");
            TypeInto(dialog, "INDFWIDTH", "0\r");
            QCOMPARE(FocusName(dialog), QStringLiteral("ADDIND"));

            orbeny::MessageRecorder messages;
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            QCOMPARE(messages.texts(), QStringList{"ADDITIONAL DOOR(S) AND FRONT(S) ADDED"});
            QCOMPARE(messages.messages().first().title, QCoreApplication::applicationName());
            QCOMPARE(ReadBytes(file), kDoorK12a);
            QCOMPARE(Items(selection, "TOPROCESS"), QStringList{Q(file)});
            QCOMPARE(FocusName(dialog), QStringLiteral("SAVE"));
            Click(dialog, "CANCEL");
        });
        // RETURN uncovers the selection window; the dialog keeps its boxes.
        QVERIFY(!Shown("INDDOOR"));
        QVERIFY(Child<QWidget>(selection, "MASK")->isHidden());
        inDialog([](QWidget* dialog) {
            QCOMPARE(Text(dialog, "INDWIDTH"), QStringLiteral(" 15"));
            Click(dialog, "CANCEL");
        });

        // The listed door is a job entry like any other.
        Click(selection, "PROCESS");
        QWidget* parts = Shown("CUTLIST");
        QVERIFY(parts);
        QCOMPARE(Items(parts, "ICUTLIST").first(), QStringLiteral("      k12a    "));
    }

    // ADD with the program folder under a plain file: TEMPADD cannot be made,
    // the user is told why, and nothing is listed.
    void addIntoAProgramFolderUnderAFileSaysWhy()
    {
        const fs::path blocker = orbeny::ProgramFolder::Root() / "BLOCKER";
        WriteBytes(blocker, "a file, not a folder");
        const ProgramFolderMoved underAFile(blocker / "ORBENY");
        inDialog([&](QWidget* dialog) {
            TypeDoor(dialog, {{"DOORID", "k12a"}, {"NUMDOORS", "2"}, {"INDWIDTH", "15"}, {"INDHEIGHT", "30"}});
            orbeny::MessageRecorder messages;
            Click(dialog, "ADDIND");
            QCOMPARE(messages.texts(), QStringList{"THE FILE k12a.CDD COULD NOT BE SAVED.\n"
                                                   "THERE IS A FILE WHERE A FOLDER SHOULD BE."});
            Click(dialog, "CANCEL");
        });
        QCOMPARE(Items(selection, "TOPROCESS"), QStringList());
        QCOMPARE(ReadBytes(blocker), std::string("a file, not a folder"));
    }

    // The width typed, a look at another application's window (the
    // calculator), then Add clicked: the file holds the width the box shows.
    void widthTypedBeforeAVisitToAnotherWindowIsWritten()
    {
        const fs::path file = orbeny::ProgramFolder::Root() / "TEMPADD" / "k12a.CDD";
        inDialog([&](QWidget* dialog) {
            TypeDoor(dialog, {{"DOORID", "k12a"}, {"NUMDOORS", "2"}, {"INDHEIGHT", "30"}});
            TypeInto(dialog, "INDWIDTH", "15");
            QWidget elsewhere(nullptr, Qt::Window);
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            QVERIFY(!dialog->isActiveWindow());

            orbeny::MessageRecorder messages;
            Click(dialog, "ADDIND");
            QCOMPARE(messages.texts(), QStringList{"ADDITIONAL DOOR(S) AND FRONT(S) ADDED"});
            QCOMPARE(Text(dialog, "INDWIDTH"), QStringLiteral(" 15"));
            QCOMPARE(ReadBytes(file), kDoorK12a);
            Click(dialog, "CANCEL");
        });
    }

    void addRefusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("doors");
        QTest::addColumn<QString>("fronts");
        QTest::addColumn<QString>("message");
        QTest::newRow("no ID") << "--" << "2" << "0" << "MUST HAVE AN ID TO ADD.";
        QTest::newRow("negative doors") << "K1" << "-1" << "1" << "THE NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE.";
        QTest::newRow("negative fronts") << "K1" << "2" << "-1" << "THE NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE.";
        QTest::newRow("none") << "K1" << "0" << "0" << "NUMBER OF DOORS OR FRONTS MUST BE GREATER THAN ZERO.";
        QTest::newRow("no front size") << "K1" << "2" << "1" << "FRONT HEIGHT AND WIDTH MUST BE GREATER THAN ZERO.";
        // Listed already from another folder, in another case.
        QTest::newRow("listed") << "k7" << "2" << "0" << "THIS ID IS ALREADY IN THE LIST.";
    }

    void addRefusals()
    {
        QFETCH(QString, id);
        QFETCH(QString, doors);
        QFETCH(QString, fronts);
        QFETCH(QString, message);
        WriteBytes(job / "K7.CDD", "");
        DoubleClickItem(selection, "Dir1", "SMITH");
        ClickItem(selection, "File1", "K7.CDD");
        Click(selection, "ADDSINGLE");
        inDialog([&](QWidget* dialog) {
            TypeDoor(dialog, {{"DOORID", id.toLatin1().constData()},
                              {"NUMDOORS", doors.toLatin1().constData()},
                              {"INDWIDTH", "15"},
                              {"INDHEIGHT", "30"},
                              {"NUMFRONTS", fronts.toLatin1().constData()}});
            SeenMessage seen;
            AnswerNextMessage(seen);
            Click(dialog, "ADDIND");
            QCOMPARE(seen.text, message);
            QCOMPARE(seen.title, QCoreApplication::applicationName());
            QVERIFY(seen.exclamation);
        });
        QCOMPARE(Items(selection, "TOPROCESS"), QStringList{Q(job / "K7.CDD")});
        QVERIFY(!fs::exists(orbeny::ProgramFolder::Root() / "TEMPADD"));
    }

    // Another user's program holds a lock on the program folder, as
    // "flock -x" does: ADD waits for it under the wait cursor, the window
    // drawn meanwhile, and adds the door once the lock is let go.
    void addWaitsForTheProgramFoldersLock()
    {
        HOLD_PROGRAM_FOLDER_LOCK(lock);
        const fs::path file = orbeny::ProgramFolder::Root() / "TEMPADD" / "k12a.CDD";
        inDialog([&](QWidget* dialog) {
            TypeDoor(dialog, {{"DOORID", "k12a"}, {"NUMDOORS", "2"}, {"INDWIDTH", "15"}, {"INDHEIGHT", "30"}});
            orbeny::MessageRecorder messages;
            bool waited = false;
            WhileWaiting(dialog, [&] { lock.release(); }, waited);
            Click(dialog, "ADDIND");
            QVERIFY(waited);
            QCOMPARE(messages.texts(), QStringList{"ADDITIONAL DOOR(S) AND FRONT(S) ADDED"});
            QCOMPARE(ReadBytes(file), kDoorK12a);
            QVERIFY(!QApplication::overrideCursor());
            Click(dialog, "CANCEL");
        });
        QCOMPARE(Items(selection, "TOPROCESS"), QStringList{Q(file)});
    }

    // The lock is not let go within the five seconds ADD waits: the user is
    // told, nothing is written or listed, and the dialog keeps what was
    // typed, for ADD to be pressed again.
    void addTellsOfALockThatIsNotLetGo()
    {
        HOLD_PROGRAM_FOLDER_LOCK(lock);
        std::chrono::steady_clock::time_point now{};
        const orbeny::testsupport::SteadyClockReplaced clock([&now] { return now; });
        inDialog([&](QWidget* dialog) {
            TypeDoor(dialog, {{"DOORID", "k12a"}, {"NUMDOORS", "2"}, {"INDWIDTH", "15"}, {"INDHEIGHT", "30"}});
            orbeny::MessageRecorder messages;
            bool waited = false;
            WhileWaiting(dialog, [&] { now += vevora::kLongestDoorsWait; }, waited);
            Click(dialog, "ADDIND");
            QVERIFY(waited);
            QCOMPARE(messages.texts(), QStringList{"ANOTHER PROGRAM IS USING THE ADDITIONAL DOORS. TRY AGAIN."});
            QVERIFY(!fs::exists(orbeny::ProgramFolder::Root() / "TEMPADD" / "k12a.CDD"));
            QCOMPARE(Items(selection, "TOPROCESS"), QStringList());
            QCOMPARE(Text(dialog, "DOORID"), QStringLiteral("k12a    "));
            QCOMPARE(Text(dialog, "INDWIDTH"), QStringLiteral(" 15"));
            QVERIFY(!QApplication::overrideCursor());

            lock.release();
            messages.clear();
            Click(dialog, "ADDIND");
            QCOMPARE(messages.texts(), QStringList{"ADDITIONAL DOOR(S) AND FRONT(S) ADDED"});
            Click(dialog, "CANCEL");
        });
        QCOMPARE(Items(selection, "TOPROCESS").size(), 1);
    }

    // Leaving with YES waits for the lock as ADD does; not let go, the user
    // is told and vevora goes on as Cancel leaves it, its doors kept. YES
    // once the lock is gone deletes them and ends vevora.
    void leavingTellsOfALockThatIsNotLetGo()
    {
        const fs::path file = orbeny::ProgramFolder::Root() / "TEMPADD" / "k12a.CDD";
        inDialog([&](QWidget* dialog) {
            TypeDoor(dialog, {{"DOORID", "k12a"}, {"NUMDOORS", "2"}, {"INDWIDTH", "15"}, {"INDHEIGHT", "30"}});
            orbeny::MessageRecorder messages;
            Click(dialog, "ADDIND");
            Click(dialog, "CANCEL");
        });
        QVERIFY(fs::exists(file));
        HOLD_PROGRAM_FOLDER_LOCK(lock);
        std::chrono::steady_clock::time_point now{};
        const orbeny::testsupport::SteadyClockReplaced clock([&now] { return now; });
        QSignalSpy finished(program.get(), &vevora::VevoraProgram::finished);
        orbeny::MessageRecorder messages;
        Click(selection, "CANCEL");
        QWidget* exit = Shown("UNIDILG");
        QVERIFY(exit);
        bool waited = false;
        WhileWaiting(exit, [&] { now += vevora::kLongestDoorsWait; }, waited);
        Click(exit, "OK");
        QVERIFY(waited);
        QCOMPARE(messages.texts(), QStringList{"ANOTHER PROGRAM IS USING THE ADDITIONAL DOORS. TRY AGAIN."});
        QCOMPARE(finished.count(), 0);
        QTRY_VERIFY(!Shown("UNIDILG"));
        QCOMPARE(Shown("PDSELECT"), selection);
        QCOMPARE(Items(selection, "TOPROCESS"), QStringList{Q(file)});
        QVERIFY(fs::exists(file));

        lock.release();
        Click(selection, "CANCEL");
        QVERIFY(Shown("UNIDILG"));
        Click(Shown("UNIDILG"), "OK");
        QCOMPARE(finished.count(), 1);
        QVERIFY(!fs::exists(file));
        QCOMPARE(messages.count(), 1);
    }

    // Another user made TEMPADD a link of its own to a folder of the user's:
    // leaving deletes nothing there, names the link, and ends vevora.
    void leavingDeletesNothingThroughAnotherUsersLink()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make a link that another user owns");
        const fs::path mine = orbeny::ProgramFolder::Root() / "MINE";
        fs::create_directories(mine);
        WriteBytes(mine / "K1.CDD", "MY DOOR");
        const fs::path link = orbeny::ProgramFolder::Root() / "TEMPADD";
        fs::create_symlink(mine, link);
        QCOMPARE(::lchown(link.c_str(), childprocess::kOtherUserId, childprocess::kGroupId), 0);
        QSignalSpy finished(program.get(), &vevora::VevoraProgram::finished);
        orbeny::MessageRecorder messages;
        Click(selection, "CANCEL");
        QVERIFY(Shown("UNIDILG"));
        Click(Shown("UNIDILG"), "OK");
        QCOMPARE(messages.texts(), QStringList{"THE FILES THAT ADD WROTE COULD NOT BE DELETED.\n"
                                               "THE FOLDER TEMPADD IS A LINK THAT BELONGS TO ANOTHER USER."});
        QCOMPARE(finished.count(), 1);
        QCOMPARE(ReadBytes(mine / "K1.CDD"), std::string("MY DOOR"));
        fs::remove(link);
        fs::remove_all(mine);
    }

    void saveWritesIntoTheChosenFolder()
    {
        WriteBytes(ProgramDir() / "X.CBD", "");
        WriteBytes(ProgramDir() / "Y.CDD", "");
        WriteBytes(ProgramDir() / "Z.TXT", "");
        fs::create_directory(ProgramDir() / "JOB7");
        inDialog([&](QWidget* doors) {
            orbeny::MessageRecorder messages;
            Click(doors, "SAVE");
            QCOMPARE(messages.texts(), QStringList{"MUST HAVE AN ID TO SAVE."});
            TypeDoor(doors, {{"DOORID", "k12a"}, {"NUMDOORS", "2"}, {"INDWIDTH", "15"}, {"INDHEIGHT", "30"}});

            // Door-data mode: the file's name instead of the name box; at first only door files.
            inSaveDialog(doors, [](QWidget* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("SAVE DOOR DATA"));
                QCOMPARE(Caption(dialog, "FILENAME"), QStringLiteral("k12a.CDD"));
                QVERIFY(!Child<QWidget>(dialog, "FILENAME")->isHidden());
                QVERIFY(Child<QWidget>(dialog, "FILENAME2")->isHidden());
                QCOMPARE(Caption(dialog, "DIRPATH"), Q(ProgramDir()));
                QCOMPARE(Items(dialog, "File1"), QStringList{"Y.CDD"});
                DoubleClickItem(dialog, "Dir1", "JOB7");
                Click(dialog, "LOAD");
            });
            QCOMPARE(messages.texts().last(), QStringLiteral("FILE SAVED"));
            QCOMPARE(ReadBytes(ProgramDir() / "JOB7" / "k12a.CDD"), kDoorK12a);
            QVERIFY(doors->isVisible());

            // Opened again: in the program folder, saved cabinets and door files alike.
            WriteBytes(ProgramDir() / "K12A.cdd", "OLD");
            messages.clear();
            inSaveDialog(doors, [](QWidget* dialog) {
                QCOMPARE(Caption(dialog, "DIRPATH"), Q(ProgramDir()));
                QCOMPARE(Items(dialog, "File1"), (QStringList{"K12A.cdd", "X.CBD", "Y.CDD"}));
                // The name is taken in another case: CANCEL writes nothing.
                OnNextModal([](QWidget* exists) { Click(exists, "CANCEL"); });
                Click(dialog, "LOAD");
                QVERIFY(!dialog->isVisible());
            });
            QCOMPARE(ReadBytes(ProgramDir() / "K12A.cdd"), std::string("OLD"));
            QCOMPARE(messages.count(), 0);
            inSaveDialog(doors, [](QWidget* dialog) {
                OnNextModal([](QWidget* exists) { Click(exists, "OVERWRIT"); });
                Click(dialog, "LOAD");
            });
            QCOMPARE(messages.texts(), QStringList{"FILE SAVED"});
            QCOMPARE(ReadBytes(ProgramDir() / "K12A.cdd"), kDoorK12a);
            QVERIFY(!fs::exists(ProgramDir() / "k12a.CDD"));
        });
    }

    void calculatorStartsVlcalc()
    {
        inDialog([&](QWidget* dialog) { Click(dialog, "SSCommand2"); });
        QCOMPARE(starter.started(), QStringList{"VLCALC.EXE"});
    }

    void closeBoxStartsTheNextOpeningEmpty()
    {
        inDialog([](QWidget* dialog) {
            TypeDoor(dialog, {{"DOORID", "K1"}, {"NUMDOORS", "2"}});
            dialog->close();
        });
        QVERIFY(Child<QWidget>(selection, "MASK")->isHidden());
        inDialog([](QWidget* dialog) {
            QCOMPARE(Text(dialog, "DOORID"), QString());
            QCOMPARE(Text(dialog, "NUMDOORS"), QString());
        });
    }

    // The help text tells what each button keeps, and that leaving with YES
    // deletes what Add kept (as yesRemovesTheTemporaryDoorFiles of the
    // selection window's test shows).
    void helpTextSaysWhereTheDoorsAreKept()
    {
        const QString help = QString::fromLatin1(orbeny::ShippedHelpText(QStringLiteral("VEVORA.TXT"))).simplified();
        for (const char* says :
             {"Add writes them as the file <ID>.CDD into the TEMPADD folder beside the program folder and puts that "
              "file on the \"To Be Processed\" list",
              "SAVE writes them as the file <ID>.CDD into a folder you pick (you are asked before an existing file "
              "is replaced). It does not put them on the list",
              "when you leave Vevora with EXIT and YES, every \".CDD\" file that Add wrote for you in the TEMPADD "
              "folder is deleted",
              "Other people's files and any other file stay.",
              "Add and YES wait for it for up to five seconds; if it is busy still, you see \"ANOTHER PROGRAM IS "
              "USING THE ADDITIONAL DOORS. TRY AGAIN.\", nothing is changed",
              "An ID that is on the list already is refused, and so is one that another Vevora, running at the same "
              "time, has added.",
              "is deleted, but for the doors of another Vevora that is still running."})
            QVERIFY2(help.contains(QLatin1String(says)), says);
        QVERIFY(!help.contains(QLatin1String("kept as \".CDD\" files")));
    }
};

QTEST_MAIN(AdditionalDoorsTest)
#include "ui_additional_doors.moc"
