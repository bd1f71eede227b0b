// Tallycut's master list window CUTLIST and its save dialogs, driven as a
// user drives them: a list made from saved cabinet files, RETURN, the paged
// printout, and saving the list as a text file.
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "common/core/programfolder.h"
#include "common/platform/clock.h"
#include "common/platform/focus.h"
#include "common/platform/scaling.h"
#include "common/testsupport/captionpicture.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/pdfpages.h"
#include "common/testsupport/printerfailures.h"
#include "reporter/masterlistwindow.h"
#include "reporter/tests/listlines.h"
#include "reporter/tests/tallycutdriver.h"
#include "common/testsupport/core/childprocess.h"
#include "main/testsupport/savedcabinets.h"
#include "common/testsupport/uitest.h"

using namespace uitest;

namespace {

fs::path Fixture(const char* name)
{
    return fs::path(qEnvironmentVariable("ORBENY_TEST_DATA").toStdString()) / "reporter" / "tests" / "fixtures" / name;
}

QStringList Lines(std::initializer_list<std::string> lines)
{
    QStringList out;
    for (const std::string& line : lines)
        out << QString::fromStdString(line);
    return out;
}

// The doors and drawer fronts of B1, B2 (base "S", 36 long, 2 openings) and
// W1 (overhead "S", 30 wide and high, 2 doors), worked out by hand:
//   base: stile 34.5 - (1.5 + 4) = 29; door opening 29 - (5.5 + 1.5 + 1.5 +
//         1.5) = 19, door 19 + 2 x .375 = 19.75; opening width ((36 - 3) -
//         1.5) / 2 = 15.75, door and front width 15.75 + 2 x .5 = 16.75;
//         front height 5.5 + .375 + .375 = 6.25.
//   overhead: door (30 - (1.5 + 2)) + .75 = 27.25 high, (30 - (3 + 1.5)) / 2
//         + 1 = 13.75 wide; its two fronts are 0 high and never print.
const QStringList kDoorList = Lines({
    listlines::Title("MASTER CUTLIST FOR DOORS AND DRAWER FRONTS"),
    listlines::Underline(42),
    listlines::Row(" 4", " 16 3/4 ", " 19 3/4 ", "Doors"),
    listlines::Row(" 2", " 13 3/4 ", " 27 1/4 ", "Doors"),
    "",
    listlines::Row(" 4", " 6 1/4 ", " 16 3/4 ", "Drawer Fronts"),
});

}  // namespace

class MasterListTest : public tallycutdriver::TallycutTest {
    Q_OBJECT

private:
    QWidget* selection = nullptr;

    // The door list of the job, as PRODUCE CUTLIST shows it.
    QWidget* produceDoorList(const QString& jobName = QStringLiteral("SMITH KITCHEN"))
    {
        TypeInto(selection, "NEWJOBNAME", jobName);
        ClickItem(selection, "File1", "B1.cbd");
        Click(selection, "ADDALL");
        Click(selection, "Command2");
        Click(selection, "PROCESS");
        QWidget* list = Shown("CUTLIST");
        if (!list)
            qFatal("no master list shown");
        return list;
    }

    // Opens the save dialog from the master list and runs `work` in it.
    void inSaveDialog(QWidget* list, std::function<void(QWidget*)> work)
    {
        QVERIFY(WorkInModal("CABLOAD", [list] { Click(list, "SAVETEXT"); }, work));
    }

    // Types the name and presses SAVE; `answer` (if any) handles the window that opens.
    static void save(QWidget* dialog, const QString& name, std::function<void(QWidget*)> answer = {})
    {
        TypeInto(dialog, "FILENAME", name);
        if (answer)
            OnNextModal(answer);
        Click(dialog, "LOAD");
    }

private slots:
    void initTestCase() { orbeny::EnterPressesFocusedButtonEverywhere(); }  // as the program's InitApplication does

    void init()
    {
        selection = startAfresh([](const fs::path& job) {
            using namespace savedcabinets;
            WriteCabinet(job / "B1.cbd", BaseCabinet("S", 36, 2));
            WriteCabinet(job / "B2.cbd", BaseCabinet("S", 36, 2));
            WriteCabinet(job / "W1.cbd", OverheadCabinet("S", 30, 2, 30));
        });
        QVERIFY(selection);
    }

    void cleanup() { stopTallycut(); }

    void showsTheListOfTheSavedCabinets()
    {
        QWidget* list = produceDoorList();
        QCOMPARE(list->windowTitle(), QStringLiteral("MATER CUTLISTS"));
        QCOMPARE(Items(list, "MCUTLIST"), kDoorList);
        QCOMPARE(Caption(list, "JOBNAME"), QStringLiteral("SMITH KITCHEN"));
        QCOMPARE(Caption(list, "DATE"), QStringLiteral("12/17/26"));
        QCOMPARE(Caption(list, "DIMENSION"), QStringLiteral("       QUANITY             DIMENSION                ITEM"));
        QCOMPARE(FocusName(list), QStringLiteral("RETURN"));
        // The selection window stays open under it.
        QVERIFY(Shown("REPSELECT"));

        // RETURN empties the list and goes back to the job name.
        Click(list, "RETURN");
        QVERIFY(!Shown("CUTLIST"));
        QCOMPARE(Items(list, "MCUTLIST"), QStringList());
        QCOMPARE(FocusName(selection), QStringLiteral("NEWJOBNAME"));
    }

    // The cabinet-box list scrolled to its end with the scroll bar, RETURN,
    // PRODUCE CUTLIST again: the list opens at its title.
    void aNewListShowsItsFirstRow()
    {
        TypeInto(selection, "NEWJOBNAME", "SMITH KITCHEN");
        ClickItem(selection, "File1", "B1.cbd");
        Click(selection, "ADDALL");
        QCOMPARE(CheckedOptions(selection, std::array{"DOOROPT"}), QStringLiteral("DOOROPT"));
        Click(selection, "PROCESS");
        QWidget* list = Shown("CUTLIST");
        QVERIFY(list);
        DragScrollBarsToEnd(list, "MCUTLIST");
        QVERIFY(ShownStart(list, "MCUTLIST") != "row 0 from the left");  // the list is longer than its box
        Click(list, "RETURN");
        Click(selection, "PROCESS");
        list = Shown("CUTLIST");
        QVERIFY(list);
        QCOMPARE(ShownStart(list, "MCUTLIST"), QStringLiteral("row 0 from the left"));
        QCOMPARE(Items(list, "MCUTLIST").first(), QString::fromStdString(listlines::Title("MASTER CUTLIST FOR BASE CABINET BOXES")));
    }

    void tabGoesRoundTheButtonsAndTheList()
    {
        QWidget* list = produceDoorList();
        QCOMPARE(TabAllRound(list, [] { return QString(); }).passed,
                 (QStringList{"SAVETEXT", "PRINT", "MCUTLIST", "RETURN"}));
    }

    void showsTheJobNameWhole_data() { uitest::ListJobNameRows(); }

    void showsTheJobNameWhole()
    {
        QFETCH(QString, jobName);
        QFETCH(int, words);
        QWidget* list = produceDoorList(jobName);
        QCOMPARE(uitest::ListJobNameFault(list, orbeny::TwipsRect(3135, 690, 3255, 300), words, words == 2), QString());
    }

    void printsPagesOf59Lines()
    {
        std::vector<std::string> lines;
        for (int i = 1; i <= 60; ++i)
            lines.push_back("LINE " + std::to_string(i));
        orbeny::ListWindow window(tallycut::MasterListSettings());
        window.open("  SMITH KITCHEN ", QStringLiteral("12/17/26"), tallycut::MasterList(lines));
        Click(&window, "PRINT");

        // "SMITH KITCHEN" centred on 80 columns starts at column (80 - 13) / 2 = 33.
        const QString title = QString(32, ' ') + "SMITH KITCHEN";
        QStringList expected{
            "",
            title,
            "   Date: 12/17/26" + QString(50, ' ') + "PAGE 1",
            "",
            "",
            "       Quanity" + QString(13, ' ') + "Dimension" + QString(18, ' ') + "Item",
            "",
        };
        for (int i = 1; i <= 59; ++i)
            expected << QStringLiteral("LINE %1").arg(i);
        expected << "<newpage>" << "" << title << "   CONTINUED" + QString(55, ' ') + "PAGE  2 " << "" << ""
                 << "       Quanity" + QString(11, ' ') + "Dimension" + QString(15, ' ') + "Item" << ""
                 << "LINE 60" << "<enddoc>";
        QCOMPARE(printer.printedLines(), expected);
        QCOMPARE(printer.fontName(), QStringLiteral("COURIER NEW"));
        QCOMPARE(printer.fontSize(), 10.0);
        // The printer is to fit a page of 7 heading lines and 59 list lines.
        QCOMPARE(printer.calls().mid(0, 2), QStringList({"font COURIER NEW 10", "pagelines 66"}));
    }

    void eachPrintedPageFillsOneSheet()
    {
        // 79 lines on Letter paper through the PDF of a computer without a
        // printer: lines 1-59 under page 1's heading, 60-79 under page 2's.
        std::vector<std::string> lines;
        for (int i = 1; i <= 79; ++i)
            lines.push_back("     1     23 1/2 X 4 1/2" + std::string(10, ' ') + "FACE FRAME RAIL " + std::to_string(i));
        orbeny::ListWindow window(tallycut::MasterListSettings());
        window.open("SMITH KITCHEN", QStringLiteral("12/17/26"), tallycut::MasterList(lines));
        const QList<QStringList> pages = pdfpages::PrintedPages([&] { Click(&window, "PRINT"); });

        QList<QStringList> expected{{"SMITH KITCHEN", "Date: 12/17/26 PAGE 1", "Quanity Dimension Item"},
                                    {"SMITH KITCHEN", "CONTINUED PAGE 2", "Quanity Dimension Item"}};
        for (int i = 1; i <= 79; ++i)
            expected[i <= 59 ? 0 : 1] << QStringLiteral("1 23 1/2 X 4 1/2 FACE FRAME RAIL %1").arg(i);
        QCOMPARE(pages, expected);
    }

    void aFailedPrintoutIsReportedOnce()
    {
        QWidget* list = produceDoorList();
        printerfailures::ReportsThePrinterErrorOnce(printer, [list] { Click(list, "PRINT"); });
        printerfailures::ReportsTheUnwrittenPdfOnce("cutlist SMITH KITCHEN", [list] { Click(list, "PRINT"); });
        QVERIFY(Shown("CUTLIST"));
        QCOMPARE(Items(list, "MCUTLIST"), kDoorList);
    }

    void savesTheListAsText()
    {
        QWidget* list = produceDoorList();
        orbeny::MessageRecorder messages;
        inSaveDialog(list, [](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("SAVE CUTLIST AS TEXT"));
            QCOMPARE(Caption(dialog, "DIRPATH"), Q(ProgramDir()));
            QCOMPARE(FocusName(dialog), QStringLiteral("FILENAME"));
            // Leaving the box cleans the name: upper case, letters and digits.
            TypeInto(dialog, "FILENAME", "job-1a\r");
            QCOMPARE(Child<QLineEdit>(dialog, "FILENAME")->text(), QStringLiteral("JOB1A"));
            QCOMPARE(FocusName(dialog), QStringLiteral("LOAD"));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(messages.texts(), QStringList{"FILE SAVED"});
        QVERIFY(!Shown("CABLOAD"));
        QCOMPARE(ReadBytes(ProgramDir() / "JOB1A.TXT"), ReadBytes(Fixture("JOB1A.TXT")));
    }

    void emptyNameSavesNothing()
    {
        QWidget* list = produceDoorList();
        orbeny::MessageRecorder messages;
        inSaveDialog(list, [](QWidget* dialog) {
            save(dialog, "-- ..");
            QCOMPARE(Child<QLineEdit>(dialog, "FILENAME")->text(), QString());
            QVERIFY(dialog->isVisible());
            Click(dialog, "CANCEL");
        });
        QCOMPARE(messages.count(), 0);
        QVERIFY(fs::is_empty(ProgramDir()));
    }

    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo()
    {
        WriteBytes(ProgramDir() / "Job1a.txt", "OLD");
        QWidget* list = produceDoorList();
        orbeny::MessageRecorder messages;
        // The name differs from the file's only in letter case: the question comes.
        inSaveDialog(list, [](QWidget* dialog) {
            save(dialog, "JOB1A", [](QWidget* exists) {
                QCOMPARE(exists->objectName(), QStringLiteral("EXISTS"));
                QCOMPARE(Caption(exists, "Label1"), QStringLiteral("FILE ALREADY EXISTS!"));
                Click(exists, "CANCEL");
            });
        });
        QVERIFY(!Shown("CABLOAD"));
        QCOMPARE(ReadBytes(ProgramDir() / "Job1a.txt"), std::string("OLD"));
        QCOMPARE(messages.count(), 0);

        inSaveDialog(list, [](QWidget* dialog) {
            // The box kept the name; the first key would replace it.
            QCOMPARE(Child<QLineEdit>(dialog, "FILENAME")->text(), QStringLiteral("JOB1A"));
            OnNextModal([](QWidget* exists) { Click(exists, "OVERWRIT"); });
            Click(dialog, "LOAD");
        });
        QVERIFY(!Shown("CABLOAD"));
        QCOMPARE(messages.texts(), QStringList{"FILE SAVED"});
        // The file is replaced under its own name; no second file appears.
        QCOMPARE(ReadBytes(ProgramDir() / "Job1a.txt"), ReadBytes(Fixture("JOB1A.TXT")));
        QCOMPARE(std::distance(fs::directory_iterator(ProgramDir()), fs::directory_iterator()), 1);
    }

    void newJobMakesOneFolderInTheShownFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("made");
        QTest::newRow("plain name") << "JOB7" << QString() << true;
        QTest::newRow("blanks around it") << "  JOB7 " << QString() << true;
        QTest::newRow("existing folder") << "EXISTING" << "THE JOB FOLDER EXISTING ALREADY EXISTS." << false;
        QTest::newRow("existing folder in another letter case")
            << "existing" << "THE JOB FOLDER EXISTING ALREADY EXISTS." << false;
        QTest::newRow("empty") << "   " << QString() << false;
        QTest::newRow("slash") << "A/B" << "THE JOB FOLDER NAME IS NOT VALID." << false;
        QTest::newRow("up") << ".." << "THE JOB FOLDER NAME IS NOT VALID." << false;
        QTest::newRow("a file of that name") << "JOB1A.TX"
                                             << "THE JOB FOLDER JOB1A.TX COULD NOT BE MADE.\n"
                                                "THERE IS A FILE WHERE A FOLDER SHOULD BE."
                                             << false;
    }

    void newJobMakesOneFolderInTheShownFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, made);
        fs::create_directory(ProgramDir() / "EXISTING");
        WriteBytes(ProgramDir() / "EXISTING" / "OLDJOB.TXT", "OLD JOB");
        WriteBytes(ProgramDir() / "JOB1A.TX", "");
        QWidget* list = produceDoorList();
        orbeny::MessageRecorder messages;
        QStringList foldersAfter;
        inSaveDialog(list, [&](QWidget* dialog) {
            OnNextModal([&](QWidget* newJob) {
                QCOMPARE(newJob->objectName(), QStringLiteral("NEWJOB"));
                QCOMPARE(Child<QLineEdit>(newJob, "JOBNAME")->text(), QString());
                TypeInto(newJob, "JOBNAME", typed + "\r");
                QCOMPARE(FocusName(newJob), QStringLiteral("OK"));
                QTest::keyClick(newJob->focusWidget(), Qt::Key_Return);
            });
            Click(dialog, "NEWJOBB");
            foldersAfter = Items(dialog, "Dir1");
            Click(dialog, "CANCEL");
        });
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        const QString name = typed.trimmed();
        QSet<QString> folders;
        for (const auto& entry : fs::directory_iterator(ProgramDir()))
            if (entry.is_directory())
                folders << QString::fromStdString(entry.path().filename().string());
        const QSet<QString> expected = made ? QSet<QString>{"EXISTING", name} : QSet<QString>{"EXISTING"};
        QCOMPARE(folders, expected);
        QCOMPARE(foldersAfter.contains(name), made || name == "EXISTING");
        QCOMPARE(ReadBytes(ProgramDir() / "EXISTING" / "OLDJOB.TXT"), std::string("OLD JOB"));
    }

    // NEW JOB with the name of a job folder already there: told, and the
    // save dialog is left as it was, in the folder the user chose, with the
    // name typed, to save there or choose again.
    void aJobFolderAlreadyThereLeavesTheDialogAsItWas()
    {
        fs::create_directories(ProgramDir() / "JOBS" / "Smith");
        WriteBytes(ProgramDir() / "JOBS" / "Smith" / "S1.TXT", "SMITH");
        QWidget* list = produceDoorList();
        orbeny::MessageRecorder messages;
        inSaveDialog(list, [&](QWidget* dialog) {
            DoubleClickItem(dialog, "Dir1", "JOBS");
            TypeInto(dialog, "FILENAME", "J7");
            OnNextModal([](QWidget* newJob) { TypeInto(newJob, "JOBNAME", "SMITH\r\r"); });
            Click(dialog, "NEWJOBB");
            QCOMPARE(messages.texts(), QStringList{"THE JOB FOLDER Smith ALREADY EXISTS."});
            QVERIFY(dialog->isVisible());
            QCOMPARE(Caption(dialog, "DIRPATH"), Q(ProgramDir() / "JOBS"));
            QCOMPARE(Child<QLineEdit>(dialog, "FILENAME")->text(), QStringLiteral("J7"));
            QCOMPARE(FocusName(dialog), QStringLiteral("FILENAME"));
            Click(dialog, "LOAD");
        });
        QCOMPARE(messages.texts(), (QStringList{"THE JOB FOLDER Smith ALREADY EXISTS.", "FILE SAVED"}));
        QCOMPARE(ReadBytes(ProgramDir() / "JOBS" / "J7.TXT"), ReadBytes(Fixture("JOB1A.TXT")));
        QCOMPARE(ReadBytes(ProgramDir() / "JOBS" / "Smith" / "S1.TXT"), std::string("SMITH"));
        QCOMPARE(std::distance(fs::directory_iterator(ProgramDir() / "JOBS"), fs::directory_iterator()), 2);
    }

    void savesIntoAChosenFolder()
    {
        fs::create_directory(ProgramDir() / "JOB7");
        QWidget* list = produceDoorList();
        orbeny::MessageRecorder messages;
        inSaveDialog(list, [](QWidget* dialog) {
            DoubleClickItem(dialog, "Dir1", "JOB7");
            QCOMPARE(Caption(dialog, "DIRPATH"), Q(ProgramDir() / "JOB7"));
            save(dialog, "J7");
        });
        QCOMPARE(messages.texts(), QStringList{"FILE SAVED"});
        QCOMPARE(ReadBytes(ProgramDir() / "JOB7" / "J7.TXT"), ReadBytes(Fixture("JOB1A.TXT")));
    }

    // The path box DIRPATH shows "…" and the end of a path too long for it,
    // and the whole path as its tool tip. Its text has 133 pixels (139 less
    // its frame and, in a frame, half an "x" before it) and its 13-pixel
    // fixed-pitch letters take 7.8 pixels each: 17 letters fit, "…" and 16
    // of the end.
    void aLongPathShowsItsEndInTheSaveDialog()
    {
        const fs::path deep = ProgramDir() / "CUSTOMER ORDERS 2027" / "KITCHENS";
        fs::create_directories(deep);
        QWidget* list = produceDoorList();
        inSaveDialog(list, [&deep](QWidget* dialog) {
            OpenFolders(dialog, {"CUSTOMER ORDERS 2027", "KITCHENS"});
            QCOMPARE(FolderLabelAsSeen(dialog, Q(deep)), (QStringList{"…RS 2027/KITCHENS", Q(deep)}));
        });
    }

    // A jobs folder shared between accounts (others may write it) where
    // another user put a link under the name saved, leading to a file of
    // the user's own: the save is refused, naming the link and why, and
    // neither the link nor the file changes. The user's own link there is
    // saved through.
    void aLinkOfAnotherUserInASharedFolderIsNotSavedThrough()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make a link that another user owns");
        const fs::path shared = ProgramDir() / "SHARED";
        const fs::path mine = ProgramDir() / "MINE" / "PLANS.TXT";
        fs::create_directories(shared);
        fs::create_directories(mine.parent_path());
        WriteBytes(mine, "MY PLANS");
        ::chmod(shared.c_str(), 01777);
        const fs::path link = shared / "JOB1A.TXT";
        fs::create_symlink(mine, link);
        QCOMPARE(::lchown(link.c_str(), childprocess::kUserId, childprocess::kGroupId), 0);
        QWidget* list = produceDoorList();
        orbeny::MessageRecorder messages;
        inSaveDialog(list, [](QWidget* dialog) {
            DoubleClickItem(dialog, "Dir1", "SHARED");
            save(dialog, "JOB1A", [](QWidget* exists) { Click(exists, "OVERWRIT"); });
            QVERIFY(dialog->isVisible());
            Click(dialog, "CANCEL");
        });
        QCOMPARE(messages.texts(), QStringList{"THE FILE JOB1A.TXT COULD NOT BE SAVED.\n"
                                               "THE FILE JOB1A.TXT IS A LINK THAT BELONGS TO ANOTHER USER."});
        QCOMPARE(ReadBytes(mine), std::string("MY PLANS"));
        QVERIFY(fs::is_symlink(link));
        QCOMPARE(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);

        QCOMPARE(::lchown(link.c_str(), ::geteuid(), ::getegid()), 0);
        inSaveDialog(list, [](QWidget* dialog) {
            DoubleClickItem(dialog, "Dir1", "SHARED");
            save(dialog, "JOB1A", [](QWidget* exists) { Click(exists, "OVERWRIT"); });
        });
        QCOMPARE(messages.texts().size(), 2);
        QCOMPARE(messages.texts().last(), QStringLiteral("FILE SAVED"));
        QCOMPARE(ReadBytes(mine), ReadBytes(Fixture("JOB1A.TXT")));
        QVERIFY(fs::is_symlink(link));
    }

    // Another user linked SMITH in the shared jobs folder to a folder of the
    // user's own, which the dialog lists as a folder: opening it is refused,
    // naming the link and why, and the lists stay where they were.
    void aFolderLinkOfAnotherUserIsNotOpened()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make a link that another user owns");
        const fs::path shared = ProgramDir() / "SHARED";
        const fs::path mine = ProgramDir() / "MINE";
        fs::create_directories(shared);
        fs::create_directories(mine);
        WriteBytes(mine / "JOB1A.TXT", "MY PLANS");
        const fs::path link = shared / "SMITH";
        fs::create_symlink(mine, link);
        QCOMPARE(::lchown(link.c_str(), childprocess::kUserId, childprocess::kGroupId), 0);
        QWidget* list = produceDoorList();
        orbeny::MessageRecorder messages;
        inSaveDialog(list, [&](QWidget* dialog) {
            DoubleClickItem(dialog, "Dir1", "SHARED");
            DoubleClickItem(dialog, "Dir1", "SMITH");
            QCOMPARE(messages.texts(), QStringList{"THE FOLDER SMITH IS A LINK THAT BELONGS TO ANOTHER USER."});
            QCOMPARE(Caption(dialog, "DIRPATH"), Q(shared));
            QCOMPARE(Items(dialog, "File1"), QStringList());
            Click(dialog, "CANCEL");
        });
    }

    // Another user swapped SMITH in the shared jobs folder, which the dialog
    // shows, for a link to a folder of the user's own: a save into it, and a
    // new job in it, are refused, naming the link and why, and nothing
    // changes in the user's folder.
    void aFolderLinkOfAnotherUserIsNotSavedThrough_data()
    {
        QTest::addColumn<bool>("newJob");
        QTest::addColumn<QString>("message");
        QTest::newRow("save") << false
                              << "THE FILE JOB1A.TXT COULD NOT BE SAVED.\n"
                                 "THE FOLDER SMITH IS A LINK THAT BELONGS TO ANOTHER USER.";
        QTest::newRow("new job") << true
                                 << "THE JOB FOLDER JOB9 COULD NOT BE MADE.\n"
                                    "THE FOLDER SMITH IS A LINK THAT BELONGS TO ANOTHER USER.";
    }

    void aFolderLinkOfAnotherUserIsNotSavedThrough()
    {
        QFETCH(bool, newJob);
        QFETCH(QString, message);
        if (::geteuid() != 0)
            QSKIP("only root can make a link that another user owns");
        const fs::path shared = ProgramDir() / "SHARED";
        const fs::path mine = ProgramDir() / "MINE";
        fs::create_directories(shared);
        fs::create_directories(mine);
        WriteBytes(mine / "JOB1A.TXT", "MY PLANS");
        ::chmod(shared.c_str(), 02775);
        const fs::path link = shared / "SMITH";
        fs::create_directories(link);
        WriteBytes(link / "JOB1A.TXT", "THE SHOP'S PLANS");
        QWidget* list = produceDoorList();
        orbeny::MessageRecorder messages;
        inSaveDialog(list, [&](QWidget* dialog) {
            DoubleClickItem(dialog, "Dir1", "SHARED");
            DoubleClickItem(dialog, "Dir1", "SMITH");
            QCOMPARE(Items(dialog, "File1"), QStringList{"JOB1A.TXT"});
            fs::rename(link, shared / "SMITH.OLD");
            fs::create_symlink(mine, link);
            QCOMPARE(::lchown(link.c_str(), childprocess::kUserId, childprocess::kGroupId), 0);
            if (newJob) {
                OnNextModal([](QWidget* newJob) { TypeInto(newJob, "JOBNAME", "JOB9\r\r"); });
                Click(dialog, "NEWJOBB");
            } else {
                save(dialog, "JOB1A", [](QWidget* exists) { Click(exists, "OVERWRIT"); });
            }
            QVERIFY(dialog->isVisible());
            Click(dialog, "CANCEL");
        });
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(ReadBytes(mine / "JOB1A.TXT"), std::string("MY PLANS"));
        QCOMPARE(std::distance(fs::directory_iterator(mine), fs::directory_iterator()), 1);
        QVERIFY(fs::is_symlink(link));
    }

    // A write, or a new job folder, into a folder that vanished under the
    // dialog: the message says so, nothing is made (the folder neither), the
    // dialog stays open and its lists show the folder above.
    void aFolderGoneUnderTheDialogIsNamed_data()
    {
        QTest::addColumn<bool>("newJob");
        QTest::addColumn<QString>("message");
        QTest::newRow("save") << false << "THE FILE JOB1A.TXT COULD NOT BE SAVED.\nTHE FOLDER NO LONGER EXISTS.";
        QTest::newRow("new job") << true << "THE JOB FOLDER JOB9 COULD NOT BE MADE.\nTHE FOLDER NO LONGER EXISTS.";
    }

    void aFolderGoneUnderTheDialogIsNamed()
    {
        QFETCH(bool, newJob);
        QFETCH(QString, message);
        fs::create_directory(ProgramDir() / "GONE");
        WriteBytes(ProgramDir() / "OLD.TXT", "");
        QWidget* list = produceDoorList();
        orbeny::MessageRecorder messages;
        inSaveDialog(list, [&](QWidget* dialog) {
            DoubleClickItem(dialog, "Dir1", "GONE");
            fs::remove(ProgramDir() / "GONE");  // the folder vanishes under the dialog
            if (newJob) {
                OnNextModal([](QWidget* newJob) { TypeInto(newJob, "JOBNAME", "JOB9\r\r"); });
                Click(dialog, "NEWJOBB");
            } else {
                save(dialog, "JOB1A");
            }
            QVERIFY(dialog->isVisible());
            QCOMPARE(Caption(dialog, "DIRPATH"), Q(ProgramDir()));
            QCOMPARE(Items(dialog, "File1"), QStringList{"OLD.TXT"});
            QVERIFY(!Items(dialog, "Dir1").contains("GONE"));
            Click(dialog, "CANCEL");
        });
        QCOMPARE(messages.texts(), QStringList{message});
        QVERIFY(!fs::exists(ProgramDir() / "GONE"));
        QVERIFY(!fs::exists(ProgramDir() / "JOB1A.TXT"));
    }
};

int main(int argc, char** argv)
{
    // The date's short form is the system's; this test's file holds the US form.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    MasterListTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ui_master_list.moc"
