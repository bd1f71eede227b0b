// Tallycut's selection window REPSELECT driven as a user drives it: picking
// files, the list buttons, the job name, the list kind, the refusals of
// PRODUCE CUTLIST, the drive list, EXIT and Help.
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

#include "common/core/programfolder.h"
#include "common/platform/folderpicker.h"
#include "common/platform/scaling.h"
#include "common/testsupport/captionpicture.h"
#include "common/testsupport/fixedsystem.h"
#include "common/testsupport/messagerecorder.h"
#include "reporter/tests/listlines.h"
#include "reporter/tests/tallycutdriver.h"
#include "main/testsupport/savedcabinets.h"
#include "common/testsupport/uitest.h"

using namespace uitest;

namespace {

// ADD, ADD ALL, REMOVE, REMOVE ALL; the list options.
const char* const kListButtons[] = {"ADDSINGLE", "ADDALL", "REMSINGLE", "REMALL"};
const char* const kOptions[] = {"DOOROPT", "DOOROPT2", "AUTOOPT", "Option1"};

QString Selected(QWidget* window, const char* list)
{
    const QList<QListWidgetItem*> items = Child<QListWidget>(window, list)->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

}  // namespace

class SelectionWindowTest : public tallycutdriver::TallycutTest {
    Q_OBJECT

private:
    QWidget* window = nullptr;

private slots:
    void init()
    {
        window = startAfresh([](const fs::path& job) {
            for (const char* name : {"K01.cbd", "k02.CBD", "K03.Cbd", "notes.txt", "K04.cbdx", ".K05.cbd"})
                WriteBytes(job / name, std::string(336, '\0'));
            fs::create_directory(job / "SUB");
            WriteBytes(job / "SUB" / "S1.CBD", std::string(336, '\0'));
        });
        QVERIFY(window);
    }

    void cleanup() { stopTallycut(); }

    void startsInTheCurrentFolderWithItsCabinetFiles()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Vellard   Master Cutlists Accessory v1.0"));
        // The saved cabinets whatever the case of their names; no other files, none hidden.
        QCOMPARE(Items(window, "File1"), (QStringList{"K01.cbd", "k02.CBD", "K03.Cbd"}));
        QCOMPARE(Caption(window, "DIRPATH"), Q(job) + "/");
        const QStringList folders = Items(window, "Dir1");
        QCOMPARE(folders.first(), QStringLiteral("/"));
        QCOMPARE(folders.mid(folders.size() - 3), (QStringList{"JOBS", "SMITH", "SUB"}));
        QCOMPARE(FocusName(window), QStringLiteral("Dir1"));
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("0000"));
        QCOMPARE(Items(window, "TOPROCESS"), QStringList());
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT"));

        // A double-click enters a folder: the file list and DIRPATH follow.
        DoubleClickItem(window, "Dir1", "SUB");
        QCOMPARE(Items(window, "File1"), QStringList{"S1.CBD"});
        QCOMPARE(Caption(window, "DIRPATH"), Q(job / "SUB") + "/");
        DoubleClickItem(window, "Dir1", "SMITH");
        QCOMPARE(Caption(window, "DIRPATH"), Q(job) + "/");
    }

    void listButtonsFollowTheFocus()
    {
        const QString folder = Q(job) + "/";
        ClickItem(window, "File1", "k02.CBD");
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("1100"));
        // ADD hands the focus to the folder list, which disables all four.
        Click(window, "ADDSINGLE");
        QCOMPARE(Items(window, "TOPROCESS"), QStringList{folder + "k02.CBD"});
        QCOMPARE(FocusName(window), QStringLiteral("Dir1"));
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("0000"));

        // ADD ALL adds every listed file, the same file again too; the focus stays.
        ClickItem(window, "File1", "K01.cbd");
        Click(window, "ADDALL");
        QCOMPARE(Items(window, "TOPROCESS"),
                 (QStringList{folder + "k02.CBD", folder + "K01.cbd", folder + "k02.CBD", folder + "K03.Cbd"}));
        QCOMPARE(FocusName(window), QStringLiteral("ADDALL"));
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("1100"));

        // The To Be Processed list clears the file selection and enables the REMOVE buttons.
        QCOMPARE(Selected(window, "File1"), QStringLiteral("K01.cbd"));
        ClickItem(window, "TOPROCESS", folder + "K01.cbd");
        QCOMPARE(Selected(window, "File1"), QString());
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("0011"));
        Click(window, "REMSINGLE");
        QCOMPARE(Items(window, "TOPROCESS"), (QStringList{folder + "k02.CBD", folder + "k02.CBD", folder + "K03.Cbd"}));

        // Back in the file list: the list's selection goes, REMOVE then finds none.
        ClickItem(window, "TOPROCESS", folder + "K03.Cbd");
        ClickItem(window, "File1", "K03.Cbd");
        QCOMPARE(Selected(window, "TOPROCESS"), QString());
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("1100"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);  // File1 -> Drive1
        QCOMPARE(FocusName(window), QStringLiteral("Drive1"));
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("0000"));

        QTest::mouseClick(Child<QListWidget>(window, "TOPROCESS")->viewport(), Qt::LeftButton, {}, QPoint(5, 170));
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("0011"));
        Click(window, "REMSINGLE");
        QCOMPARE(Items(window, "TOPROCESS").size(), 3);
        Click(window, "REMALL");
        QCOMPARE(Items(window, "TOPROCESS"), QStringList());

        // ADD with no file selected adds nothing.
        QTest::mouseClick(Child<QListWidget>(window, "File1")->viewport(), Qt::LeftButton, {}, QPoint(5, 150));
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("1100"));
        Click(window, "ADDSINGLE");
        QCOMPARE(Items(window, "TOPROCESS"), QStringList());
    }

    // The lists are filled and the job-name box made as the window is shown
    // (not before: that would load the fonts first), before any event is
    // handled, so the window never shows or takes input without them.
    void filledAsTheWindowIsShown()
    {
        stopTallycut();
        program = std::make_unique<tallycut::TallycutProgram>();
        program->start();
        window = Shown("REPSELECT");
        QVERIFY(window);
        QCOMPARE(Items(window, "File1"), (QStringList{"K01.cbd", "k02.CBD", "K03.Cbd"}));
        QCOMPARE(Items(window, "Dir1").last(), QStringLiteral("SUB"));
        QCOMPARE(Caption(window, "DIRPATH"), Q(job) + "/");
        QCOMPARE(Child<QComboBox>(window, "Drive1")->currentText(), QStringLiteral("/"));
        auto* box = Child<QLineEdit>(window, "NEWJOBNAME");
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry(), orbeny::TwipsRect(6360, 4935, 2685, 315));
        // In the tab order after EXIT, before the drawer-box caption.
        Child<QWidget>(window, "CANCEL")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(window), QStringLiteral("NEWJOBNAME"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(window), QStringLiteral("AUTOMATIC"));
    }

    // The user's click into the file list or the To Be Processed list while
    // another window is active gives the list the focus, and the buttons follow.
    void listClickedFromAnotherWindowEnablesItsButtons()
    {
        Click(window, "SSCommand1");
        QVERIFY(QTest::qWaitForWindowActive(Shown("REPTEXT")));
        QVERIFY(!window->isActiveWindow());
        ClickItem(window, "File1", "K03.Cbd");
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("1100"));
        Click(window, "ADDSINGLE");
        QCOMPARE(Items(window, "TOPROCESS"), QStringList{Q(job) + "/K03.Cbd"});

        Shown("REPTEXT")->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Shown("REPTEXT")));
        ClickItem(window, "TOPROCESS", Q(job) + "/K03.Cbd");
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("0011"));
        Click(window, "REMSINGLE");
        QCOMPARE(Items(window, "TOPROCESS"), QStringList());
    }

    // With the keyboard alone: Tab to the file list, a file, Enter adds it as ADD does.
    void enterOnAFileAddsIt()
    {
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(FocusName(window), QStringLiteral("Dir1"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(window), QStringLiteral("File1"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Down);
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        const QString added = Items(window, "TOPROCESS").value(0);
        QVERIFY2(added == Q(job) + "/K01.cbd" || added == Q(job) + "/k02.CBD", qPrintable(added));
        QCOMPARE(FocusName(window), QStringLiteral("Dir1"));  // as after ADD
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("0000"));
        // A double click adds too.
        DoubleClickItem(window, "File1", "K03.Cbd");
        QCOMPARE(Items(window, "TOPROCESS"), (QStringList{added, Q(job) + "/K03.Cbd"}));
    }

    // Two files of one deep folder: the list shows each line shortened (by
    // ElidedPathLine), its tooltip the whole line.
    void deepFolderLinesShowTheirFileNames()
    {
        fs::path deep = job;
        for (const char* part : {"CUSTOMER ORDERS 2026", "SMITH RESIDENCE REMODEL", "KITCHEN AND PANTRY CABINETS"})
            deep /= part;
        fs::create_directories(deep);
        for (const char* name : {"K01.cbd", "K02.cbd"})
            WriteBytes(deep / name, std::string(336, '\0'));
        OpenFolders(window, {"SMITH", "CUSTOMER ORDERS 2026", "SMITH RESIDENCE REMODEL",
                             "KITCHEN AND PANTRY CABINETS"});  // SMITH read again
        ClickItem(window, "File1", "K01.cbd");
        Click(window, "ADDALL");

        auto* list = Child<QListWidget>(window, "TOPROCESS");
        const QStringList lines{Q(deep / "K01.cbd"), Q(deep / "K02.cbd")};
        QCOMPARE(Items(window, "TOPROCESS"), lines);
        QVERIFY(list->fontMetrics().horizontalAdvance(lines[0]) > list->viewport()->width());
        for (int row = 0; row < 2; ++row)
            QCOMPARE(list->item(row)->toolTip(), lines[row]);
    }

    // A folder path too long for DIRPATH shows "…" and the end that fits,
    // the folder's own name whole; resting the mouse on it shows the whole
    // path. DIRPATH's text has 122 pixels (127 less its frame and, in a
    // frame, half an "x" before it) and its 12-pixel fixed-pitch letters take
    // 7.2 pixels each: 16 letters fit, "…" and 15 of the end.
    void aLongFolderPathShowsItsEnd()
    {
        const fs::path deep = job / "CUSTOMER ORDERS 2027" / "KITCHENS";
        fs::create_directories(deep);
        OpenFolders(window, {"SMITH", "CUSTOMER ORDERS 2027", "KITCHENS"});  // SMITH read again
        QCOMPARE(FolderLabelAsSeen(window, Q(deep) + "/"), (QStringList{"… 2027/KITCHENS/", Q(deep) + "/"}));
        // The root's path, and the "/" before a file's name, fit: they show whole.
        OpenFolders(window, {"/"});
        QCOMPARE(FolderLabelAsSeen(window, "//"), (QStringList{"//", "//"}));
    }

    void jobNameTakesTheFirstKeyRule()
    {
        auto* box = Child<QLineEdit>(window, "NEWJOBNAME");
        TypeInto(window, "NEWJOBNAME", "  SMITH KITCHEN  \r");
        // Enter moves on to the folder list; leaving trims the name.
        QCOMPARE(FocusName(window), QStringLiteral("Dir1"));
        QCOMPARE(box->text(), QStringLiteral("SMITH KITCHEN"));
        // Back in the box, the first key replaces the name.
        TypeInto(window, "NEWJOBNAME", "JONES");
        QCOMPARE(box->text(), QStringLiteral("JONES"));
        QTest::keyClick(box, Qt::Key_Tab);
        // Enter as the first key in a filled box empties it and moves on.
        TypeInto(window, "NEWJOBNAME", "\r");
        QCOMPARE(box->text(), QString());
        QCOMPARE(FocusName(window), QStringLiteral("Dir1"));
        // Characters the list's text file cannot hold are not taken as typed.
        TypeInto(window, "NEWJOBNAME", QString::fromUtf8("M\u00FCller \u65E5\u672C \u20AC\r"));
        QCOMPARE(box->text(), QString::fromUtf8("M\u00FCller  \u20AC"));
        QCOMPARE(static_cast<tallycut::SelectionWindow*>(window)->jobName(), std::string("M\xFCller  \x80"));
    }

    void captionsInvertTheirListKind()
    {
        // The caption of the selected kind leaves none selected.
        Click(window, "DOORS");
        QCOMPARE(CheckedOptions(window, kOptions), QString());
        Click(window, "DOORS2");
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT2"));
        Click(window, "Command2");
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("Option1"));
        // A click on an option selects it and never clears it.
        Click(window, "AUTOOPT");
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("AUTOOPT"));
        Click(window, "AUTOOPT");
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("AUTOOPT"));
        Click(window, "DOOROPT");
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT"));
    }

    // Tab all round the window: the focus passes every option and changes
    // none; Space selects the focused one.
    void movingTheFocusKeepsTheListKind()
    {
        const TabRound round = TabAllRound(window, [this] { return CheckedOptions(window, kOptions); });
        QCOMPARE(round.states, QStringList{"DOOROPT"});
        for (const char* option : {"AUTOOPT", "DOOROPT2", "DOOROPT", "Option1"})
            QVERIFY2(round.passed.contains(QLatin1String(option)), option);
        Child<QWidget>(window, "Command2")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(window), QStringLiteral("Option1"));
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("Option1"));
    }

    void produceCutListRefusals_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("clearKind");
        QTest::addColumn<QString>("change");  // done to the listed K01.cbd before PRODUCE CUTLIST
        QTest::addColumn<QString>("text");
        QTest::newRow("no cabinet") << QStringList() << false << QString()
                                    << QStringLiteral("YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.");
        QTest::newRow("no list kind") << QStringList{"K01.cbd"} << true << QString()
                                      << QStringLiteral("YOU MUST SELECT A CUTLIST TYPE.");
        // K01.cbd holds zero bytes: no orientation, no type.
        QTest::newRow("not a cabinet") << QStringList{"K01.cbd"} << false << QString()
                                       << QStringLiteral("THE FILE %1/K01.cbd IS NOT A SAVED CABINET.\n"
                                                         "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD.");
        QTest::newRow("deleted since listed") << QStringList{"K01.cbd"} << false << QStringLiteral("delete")
                                              << QStringLiteral("THE FILE %1/K01.cbd COULD NOT BE READ.\n"
                                                                "THE FILE NO LONGER EXISTS.");
        QTest::newRow("a size no list can show")
            << QStringList{"K01.cbd"} << false << QStringLiteral("huge")
            << QStringLiteral("THE FILE %1/K01.cbd IS NOT A SAVED CABINET.\n"
                              "ONE OF ITS SIZES IS NOT A NUMBER, OR TOO LARGE FOR A LIST.");
    }

    void produceCutListRefusals()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, clearKind);
        QFETCH(QString, change);
        QFETCH(QString, text);
        for (const QString& file : files) {
            ClickItem(window, "File1", file);
            Click(window, "ADDSINGLE");
        }
        if (change == "delete") {
            fs::remove(job / "K01.cbd");
        } else if (change == "huge") {
            orbeny::CabinetFileRecord cabinet = savedcabinets::BaseCabinet("S", 36, 2);
            cabinet.CabinetLength = 1e38f;
            savedcabinets::WriteCabinet(job / "K01.cbd", cabinet);
        }
        if (clearKind)
            Click(window, "DOORS");
        SeenMessage seen;
        AnswerNextMessage(seen);
        Click(window, "PROCESS");
        QCOMPARE(seen.text, text.contains("%1") ? text.arg(Q(job)) : text);
        QCOMPARE(seen.title, QStringLiteral("DATA ERROR"));
        QVERIFY(seen.exclamation);
        QVERIFY(seen.onlyOk);
        QCOMPARE(FocusName(window), QStringLiteral("TOPROCESS"));
        QCOMPARE(Shown("CUTLIST"), nullptr);
    }

    // Files and folders unpacked from an old Windows archive carry
    // windows-1252 names: listed readably, read by the bytes of their names.
    void namesThatAreNotUtf8AreListedAndRead()
    {
        using namespace savedcabinets;
        WriteCabinet(job / "K\xe9.cbd", BaseCabinet("S", 36, 2));
        fs::create_directory(job / "Jos\xe9");
        WriteCabinet(job / "Jos\xe9" / "W\xe9.cbd", OverheadCabinet("S", 30, 2, 30));
        WriteBytes(job / "Jos\xe9" / "N\xe9.cbd", "cut short");
        const QString shownJob = Q(job) + "/";
        const QString shownFolder = shownJob + QString::fromUtf8("Jos\u00e9/");

        DoubleClickItem(window, "Dir1", "SMITH");  // reads the folder again
        QCOMPARE(Items(window, "File1"), (QStringList{"K01.cbd", "k02.CBD", "K03.Cbd", QString::fromUtf8("K\u00e9.cbd")}));
        QVERIFY(Items(window, "Dir1").contains(QString::fromUtf8("Jos\u00e9")));
        ClickItem(window, "File1", QString::fromUtf8("K\u00e9.cbd"));
        Click(window, "ADDSINGLE");
        DoubleClickItem(window, "Dir1", QString::fromUtf8("Jos\u00e9"));
        QCOMPARE(Caption(window, "DIRPATH"), shownFolder);
        QCOMPARE(Items(window, "File1"), (QStringList{QString::fromUtf8("N\u00e9.cbd"), QString::fromUtf8("W\u00e9.cbd")}));
        ClickItem(window, "File1", QString::fromUtf8("W\u00e9.cbd"));
        Click(window, "ADDSINGLE");
        QCOMPARE(Items(window, "TOPROCESS"),
                 (QStringList{shownJob + QString::fromUtf8("K\u00e9.cbd"), shownFolder + QString::fromUtf8("W\u00e9.cbd")}));

        // The doors and fronts of one base cabinet and one overhead cabinet
        // (ui_master_list.cpp works them out).
        orbeny::MessageRecorder messages;
        Click(window, "Command2");  // the doors and drawer fronts
        Click(window, "PROCESS");
        QCOMPARE(messages.texts(), QStringList());
        QWidget* list = Shown("CUTLIST");
        QVERIFY(list);
        const QStringList doors{
            QString::fromStdString(listlines::Title("MASTER CUTLIST FOR DOORS AND DRAWER FRONTS")),
            QString::fromStdString(listlines::Underline(42)),
            QString::fromStdString(listlines::Row(" 2", " 16 3/4 ", " 19 3/4 ", "Doors")),
            QString::fromStdString(listlines::Row(" 2", " 13 3/4 ", " 27 1/4 ", "Doors")),
            "",
            QString::fromStdString(listlines::Row(" 2", " 6 1/4 ", " 16 3/4 ", "Drawer Fronts")),
        };
        QCOMPARE(Items(list, "MCUTLIST"), doors);
        Click(list, "RETURN");

        // A refusal names the file as the list shows it.
        ClickItem(window, "File1", QString::fromUtf8("N\u00e9.cbd"));
        Click(window, "ADDSINGLE");
        Click(window, "PROCESS");
        QCOMPARE(messages.texts().value(0),
                 "THE FILE " + shownFolder + QString::fromUtf8("N\u00e9.cbd IS NOT A SAVED CABINET.\n") +
                     "IT HOLDS 9 OF THE 336 BYTES OF A CABINET.");
    }

    // A .cbd entry that cannot be read is listed with the files, so that ADD
    // ALL takes it and PRODUCE CUTLIST and CUTTING DIAGRAMS name it with why:
    // a job is never read short without a word.
    void anEntryThatCannotBeReadIsListedAndTold_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("why");
        QTest::newRow("a link to nothing") << "nothing" << "IT IS A LINK TO A FILE THAT DOES NOT EXIST.";
        QTest::newRow("links in a loop") << "loop" << "TOO MANY LEVELS OF SYMBOLIC LINKS.";
        QTest::newRow("a pipe") << "pipe" << "IT IS NOT AN ORDINARY FILE.";
    }

    void anEntryThatCannotBeReadIsListedAndTold()
    {
        QFETCH(QString, entry);
        QFETCH(QString, why);
        for (const char* name : {"K01.cbd", "k02.CBD", "K03.Cbd"})
            savedcabinets::WriteCabinet(job / name, savedcabinets::BaseCabinet("S", 36, 2));
        const fs::path bad = job / "K06.cbd";
        if (entry == "nothing")
            fs::create_symlink("GONE.cbd", bad);
        else if (entry == "loop")
            fs::create_symlink("K06.cbd", bad);
        else
            QCOMPARE(::mkfifo(bad.c_str(), 0600), 0);
        DoubleClickItem(window, "Dir1", "SMITH");  // reads the folder again
        QCOMPARE(Items(window, "File1"), (QStringList{"K01.cbd", "k02.CBD", "K03.Cbd", "K06.cbd"}));
        ClickItem(window, "File1", "K01.cbd");
        Click(window, "ADDALL");
        const QString told = "THE FILE " + Q(job) + "/K06.cbd COULD NOT BE READ.\n" + why;
        for (const char* button : {"PROCESS", "SHEETS"}) {
            SeenMessage seen;
            AnswerNextMessage(seen);
            Click(window, button);
            QTRY_COMPARE(seen.text, told);  // CUTTING DIAGRAMS reads the files off the window's thread
            QCOMPARE(seen.title, QStringLiteral("DATA ERROR"));
        }
        QCOMPARE(Shown("CUTLIST"), nullptr);
        QCOMPARE(Shown("SHEETLAYOUT"), nullptr);
    }

    // The shown folder deleted under the window: opening it, ADD and ADD ALL
    // say so, add nothing, and the lists show the folder above it. A folder
    // on a drive that is gone gets the drive's message.
    void aFolderThatIsGoneIsNamedAndLeft_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("driveGone");
        QTest::addColumn<QString>("message");
        const QString folderGone = QStringLiteral("THE FOLDER NO LONGER EXISTS.");
        QTest::newRow("open it") << "open" << false << folderGone;
        QTest::newRow("open a subfolder of it") << "open SUB2" << false << folderGone;
        QTest::newRow("ADD") << "ADD" << false << folderGone;
        QTest::newRow("ADD ALL") << "ADD ALL" << false << folderGone;
        QTest::newRow("drive gone, ADD ALL") << "ADD ALL" << true << "THE DRIVE IS UNAVAILABLE.";
    }

    void aFolderThatIsGoneIsNamedAndLeft()
    {
        QFETCH(QString, action);
        QFETCH(bool, driveGone);
        QFETCH(QString, message);
        // The shown folder is SUB of the job, or one on a drive of its own
        // inside the job (a memory stick, taken out).
        stopTallycut();
        const fs::path drive = job / "STICK";
        const orbeny::testsupport::VolumesReplaced volumes(std::vector<fs::path>{"/", drive});
        const fs::path shown = driveGone ? drive / "SUB" : job / "SUB";
        fs::create_directories(shown / "SUB2");
        WriteBytes(shown / "S2.CBD", std::string(336, '\0'));
        window = startTallycut();
        QVERIFY(window);
        for (const fs::path& part : fs::relative(shown, job))
            DoubleClickItem(window, "Dir1", Q(part));
        QCOMPARE(Caption(window, "DIRPATH"), Q(shown) + "/");
        ClickItem(window, "File1", "S2.CBD");
        fs::remove_all(driveGone ? drive : shown);

        orbeny::MessageRecorder messages;
        if (action == "open")
            DoubleClickItem(window, "Dir1", "SUB");
        else if (action == "open SUB2")
            DoubleClickItem(window, "Dir1", "SUB2");
        else
            Click(window, action == "ADD" ? "ADDSINGLE" : "ADDALL");
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(Items(window, "TOPROCESS"), QStringList());
        QCOMPARE(Caption(window, "DIRPATH"), Q(job) + "/");
        QCOMPARE(Items(window, "File1"), (QStringList{"K01.cbd", "k02.CBD", "K03.Cbd"}));
        QVERIFY(!Items(window, "Dir1").contains(Q(fs::relative(driveGone ? drive : shown, job))));
        QCOMPARE(Child<QComboBox>(window, "Drive1")->currentText(), QStringLiteral("/"));
    }

    void vanishedDriveKeepsTheFolder()
    {
        stopTallycut();
        const orbeny::testsupport::VolumesReplaced withStick(std::vector<fs::path>{"/", job / "STICK"});
        window = startTallycut();
        QVERIFY(window);
        auto* drives = Child<QComboBox>(window, "Drive1");
        QCOMPARE(drives->currentText(), QStringLiteral("/"));
        SeenMessage seen;
        AnswerNextMessage(seen);
        QTest::mouseClick(drives, Qt::LeftButton);  // the focus; its popup may open
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QTest::keyClick(drives, Qt::Key_Down);
        QTRY_COMPARE(seen.text, QStringLiteral("THE DRIVE IS UNAVAILABLE."));
        QCOMPARE(seen.title, QCoreApplication::applicationName());
        QCOMPARE(Caption(window, "DIRPATH"), Q(job) + "/");
        QCOMPARE(Items(window, "File1"), (QStringList{"K01.cbd", "k02.CBD", "K03.Cbd"}));
        QCOMPARE(drives->currentText(), Q(job / "STICK"));

        // Once the medium is there, choosing it shows its root.
        fs::create_directory(job / "STICK");
        QTest::keyClick(drives, Qt::Key_Up);
        QTest::keyClick(drives, Qt::Key_Down);
        QCOMPARE(Caption(window, "DIRPATH"), Q(job / "STICK") + "/");
        QCOMPARE(Items(window, "File1"), QStringList());
    }

    void exitAsksAndCancelReturns()
    {
        ClickItem(window, "File1", "K01.cbd");
        Click(window, "ADDSINGLE");
        QSignalSpy finished(program.get(), &tallycut::TallycutProgram::finished);

        Click(window, "CANCEL");
        QWidget* exit = Shown("UNIDILG");
        QVERIFY(exit);
        QCOMPARE(exit->windowTitle(), QStringLiteral("EXIT "));
        QCOMPARE(Caption(exit, "Label1"), QStringLiteral("EXIT?"));
        QCOMPARE(FocusName(exit), QStringLiteral("OK"));
        // Cancel: the same selection window, as it was, the focus in the job name.
        Click(exit, "CANCEL");
        QTRY_VERIFY(!Shown("UNIDILG"));
        QCOMPARE(Shown("REPSELECT"), window);
        QCOMPARE(Items(window, "TOPROCESS").size(), 1);
        QCOMPARE(FocusName(window), QStringLiteral("NEWJOBNAME"));

        // Escape presses EXIT, and Cancel in the question.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(Shown("UNIDILG"));
        QVERIFY(QTest::qWaitForWindowActive(Shown("UNIDILG")));
        QTest::keyClick(Shown("UNIDILG"), Qt::Key_Escape);
        QTRY_VERIFY(!Shown("UNIDILG"));
        QCOMPARE(finished.count(), 0);

        Click(window, "CANCEL");
        Click(Shown("UNIDILG"), "OK");
        QCOMPARE(finished.count(), 1);
    }

    void closedWindowComesBackAsItWas()
    {
        ClickItem(window, "File1", "K01.cbd");
        Click(window, "ADDSINGLE");
        Click(window, "DOORS2");
        TypeInto(window, "NEWJOBNAME", "SMITH\r");
        DoubleClickItem(window, "Dir1", "SUB");
        QSignalSpy finished(program.get(), &tallycut::TallycutProgram::finished);

        // The close box asks as EXIT does; the window leaves the screen.
        CloseBox(window);
        QVERIFY(Shown("UNIDILG"));
        QVERIFY(!Shown("REPSELECT"));
        Click(Shown("UNIDILG"), "CANCEL");
        QTRY_VERIFY(!Shown("UNIDILG"));
        // Cancel: the same window, its list, kind, job name and folder kept.
        QCOMPARE(Shown("REPSELECT"), window);
        QCOMPARE(Items(window, "TOPROCESS"), QStringList{Q(job) + "/K01.cbd"});
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT2"));
        QCOMPARE(Child<QLineEdit>(window, "NEWJOBNAME")->text(), QStringLiteral("SMITH"));
        QCOMPARE(Caption(window, "DIRPATH"), Q(job / "SUB") + "/");
        QCOMPARE(FocusName(window), QStringLiteral("NEWJOBNAME"));

        // Closing both windows leaves none: the program ends.
        CloseBox(window);
        QVERIFY(CloseBox(Shown("UNIDILG")));
        QCOMPARE(finished.count(), 1);
    }

    void helpShowsTheHelpText()
    {
        const std::string text = "TALLYCUT HELP\r\nSECOND LINE\r\n";
        WriteBytes(orbeny::ProgramFolder::Vlwin() / "TALLYCUT.TXT", text);
        Click(window, "SSCommand1");
        QWidget* help = Shown("REPTEXT");
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("MANUAL.TXT"));
        auto* box = Child<QPlainTextEdit>(help, "Text1");
        QCOMPARE(box->toPlainText(), QStringLiteral("TALLYCUT HELP\nSECOND LINE\n"));
        QCOMPARE(Child<QPushButton>(help, "Command1")->text(), QStringLiteral("PRINT MASTER CUTLIST HELP"));
        QCOMPARE(Caption(help, "Label3"), QStringLiteral("Master Cutlists"));
        QCOMPARE(FocusName(help), QStringLiteral("OK"));
        // OK hides it; shown again, it keeps what the user left in it.
        box->setPlainText(QStringLiteral("EDITED"));
        Click(help, "OK");
        QVERIFY(!Shown("REPTEXT"));
        Click(window, "SSCommand1");
        QCOMPARE(Child<QPlainTextEdit>(Shown("REPTEXT"), "Text1")->toPlainText(), QStringLiteral("EDITED"));
    }
};

QTEST_MAIN(SelectionWindowTest)
#include "ui_selection_window.moc"
