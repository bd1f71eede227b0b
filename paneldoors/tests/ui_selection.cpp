// vevora's selection window PDSELECT driven as a user drives it: the files
// it lists, ADD and ADD ALL, the door and drawer-front options, the job name,
// EXIT with the temporary door files, the close box and Help.
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "common/core/programfolder.h"
#include "common/testsupport/captionpicture.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/uitest.h"
#include "paneldoors/vevoraprogram.h"

using namespace uitest;

namespace {

// ADD, ADD ALL, REMOVE, REMOVE ALL; the door, front and automatic options.
const char* const kListButtons[] = {"ADDSINGLE", "ADDALL", "REMSINGLE", "REMALL"};
const char* const kOptions[] = {"DOOROPT", "DOOROPT2", "DRWFRNTOPT", "DRWFRNTOPT2", "AUTOOPT"};

}  // namespace

class SelectionWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<vevora::VevoraProgram> program;
    QWidget* window = nullptr;
    fs::path job;

private slots:
    void init()
    {
        job = FreshJobFolder();
        for (const char* name : {"B1.CBD", "b2.cbd", "K12.CDD", "k13.cdd", "NOTES.TXT", "B3.CBDX"})
            WriteBytes(job / name, "");
        program = std::make_unique<vevora::VevoraProgram>();
        program->start();
        window = Shown("PDSELECT");
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanup()
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startsInTheCurrentFolderWithCabinetAndDoorFiles()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Vellard   Vevora Door Accessory v1.0"));
        QCOMPARE(Items(window, "File1"), (QStringList{"B1.CBD", "b2.cbd", "K12.CDD", "k13.cdd"}));
        QCOMPARE(Caption(window, "DIRPATH"), Q(job) + "/");
        QCOMPARE(FocusName(window), QStringLiteral("Dir1"));
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("0000"));
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT2 DRWFRNTOPT AUTOOPT"));
        QVERIFY(Child<QWidget>(window, "MASK")->isHidden());

        // ADD keeps the focus: pressed twice it lists the file twice.
        ClickItem(window, "File1", "k13.cdd");
        Click(window, "ADDSINGLE");
        QCOMPARE(FocusName(window), QStringLiteral("ADDSINGLE"));
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("1100"));
        Click(window, "ADDSINGLE");
        const QString k13 = Q(job / "k13.cdd");
        QCOMPARE(Items(window, "TOPROCESS"), (QStringList{k13, k13}));
        Click(window, "ADDALL");
        QCOMPARE(Items(window, "TOPROCESS").size(), 6);
    }

    void optionCaptionsInvertTheirOptions()
    {
        // "Vevora Doors" set: its caption clears both door options; again sets it alone.
        Click(window, "DOORS2");
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DRWFRNTOPT AUTOOPT"));
        Click(window, "DOORS");
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT DRWFRNTOPT AUTOOPT"));
        Click(window, "DRWFRNTS2");
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT DRWFRNTOPT2 AUTOOPT"));
        // The centring caption turns it off; the option itself only on.
        Click(window, "AUTOMATIC");
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT DRWFRNTOPT2"));
        Click(window, "AUTOOPT");
        Click(window, "AUTOOPT");
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT DRWFRNTOPT2 AUTOOPT"));
        // A click on DOOROPT leaves it set.
        Click(window, "DOOROPT");
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT DRWFRNTOPT2 AUTOOPT"));
    }

    // Tab all round the window: the focus passes every option and changes
    // none (the job stays with panel doors); Space selects the focused one.
    void movingTheFocusKeepsTheOptions()
    {
        const TabRound round = TabAllRound(window, [this] { return CheckedOptions(window, kOptions); });
        QCOMPARE(round.states, QStringList{"DOOROPT2 DRWFRNTOPT AUTOOPT"});
        for (const char* option : {"DOOROPT", "DOOROPT2", "DRWFRNTOPT", "DRWFRNTOPT2", "AUTOOPT"})
            QVERIFY2(round.passed.contains(QLatin1String(option)), option);
        Child<QWidget>(window, "CANCEL")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(window), QStringLiteral("DOOROPT"));
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT2 DRWFRNTOPT AUTOOPT"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DOOROPT DRWFRNTOPT AUTOOPT"));
    }

    // A double click or Enter on a file adds it, as ADD does.
    void doubleClickOrEnterOnAFileAddsIt()
    {
        DoubleClickItem(window, "File1", "K12.CDD");
        QCOMPARE(Items(window, "TOPROCESS"), QStringList{Q(job / "K12.CDD")});
        QCOMPARE(FocusName(window), QStringLiteral("File1"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Down);
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        QCOMPARE(Items(window, "TOPROCESS"), (QStringList{Q(job / "K12.CDD"), Q(job / "k13.cdd")}));
        QCOMPARE(EnabledButtons(window, kListButtons), QStringLiteral("1100"));
    }

    // The shown folder deleted under the window: ADD ALL says so, adds
    // nothing, and the lists show the folder above it.
    void addingFromAFolderThatIsGoneAddsNothing()
    {
        fs::create_directory(job / "SUB");
        WriteBytes(job / "SUB" / "S1.CBD", "");
        DoubleClickItem(window, "Dir1", "SMITH");  // reads the folder again
        DoubleClickItem(window, "Dir1", "SUB");
        ClickItem(window, "File1", "S1.CBD");
        fs::remove_all(job / "SUB");
        orbeny::MessageRecorder messages;
        Click(window, "ADDALL");
        QCOMPARE(messages.texts(), QStringList{"THE FOLDER NO LONGER EXISTS."});
        QCOMPARE(Items(window, "TOPROCESS"), QStringList());
        QCOMPARE(Caption(window, "DIRPATH"), Q(job) + "/");
        QCOMPARE(Items(window, "File1"), (QStringList{"B1.CBD", "b2.cbd", "K12.CDD", "k13.cdd"}));
    }

    // A folder path too long for DIRPATH shows "…" and the end that fits
    // (16 of the letters of its font, 7.2 pixels each, in its 122 pixels),
    // the folder's own name whole, and the whole path as its tool tip.
    void aLongFolderPathShowsItsEnd()
    {
        const fs::path deep = job / "CUSTOMER ORDERS 2027" / "KITCHENS";
        fs::create_directories(deep);
        OpenFolders(window, {"SMITH", "CUSTOMER ORDERS 2027", "KITCHENS"});  // SMITH read again
        QCOMPARE(FolderLabelAsSeen(window, Q(deep) + "/"), (QStringList{"… 2027/KITCHENS/", Q(deep) + "/"}));
    }

    void jobNameBoxComesAfterTheCentringOptionInTheTabOrder()
    {
        Child<QWidget>(window, "AUTOOPT")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(window), QStringLiteral("NEWJOBNAME"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(window), QStringLiteral("SSCommand1"));
    }

    void jobNameIsTrimmedAndEnterGoesToTheFolders()
    {
        TypeInto(window, "NEWJOBNAME", "  SMITH KITCHEN  \r");
        QCOMPARE(FocusName(window), QStringLiteral("Dir1"));
        QCOMPARE(Child<QLineEdit>(window, "NEWJOBNAME")->text(), QStringLiteral("SMITH KITCHEN"));
        TypeInto(window, "NEWJOBNAME", "J");
        QCOMPARE(Child<QLineEdit>(window, "NEWJOBNAME")->text(), QStringLiteral("J"));
    }

    void yesRemovesTheTemporaryDoorFiles()
    {
        const fs::path tempAdd = orbeny::ProgramFolder::TempAdd();
        for (const char* name : {"K1.CDD", "k2.cdd", "NOTES.TXT"})
            WriteBytes(tempAdd / name, "x");
        QSignalSpy finished(program.get(), &vevora::VevoraProgram::finished);

        // Cancel: nothing is deleted, the same window comes back with its list.
        ClickItem(window, "File1", "B1.CBD");
        Click(window, "ADDSINGLE");
        Click(window, "CANCEL");
        QWidget* exit = Shown("UNIDILG");
        QVERIFY(exit);
        QCOMPARE(FocusName(exit), QStringLiteral("OK"));
        Click(exit, "CANCEL");
        QTRY_VERIFY(!Shown("UNIDILG"));
        QCOMPARE(Shown("PDSELECT"), window);
        QCOMPARE(Items(window, "TOPROCESS").size(), 1);
        QCOMPARE(FocusName(window), QStringLiteral("NEWJOBNAME"));
        QVERIFY(fs::exists(tempAdd / "K1.CDD"));

        // YES: the door files go, the folder stays for the other file; the program ends.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(Shown("UNIDILG"));
        Click(Shown("UNIDILG"), "OK");
        QCOMPARE(finished.count(), 1);
        QVERIFY(!fs::exists(tempAdd / "K1.CDD"));
        QVERIFY(!fs::exists(tempAdd / "k2.cdd"));
        QVERIFY(fs::exists(tempAdd / "NOTES.TXT"));
    }

    void closedWindowComesBackAsItWas()
    {
        ClickItem(window, "File1", "B1.CBD");
        Click(window, "ADDSINGLE");
        Click(window, "DOORS2");
        TypeInto(window, "NEWJOBNAME", "SMITH\r");
        QSignalSpy finished(program.get(), &vevora::VevoraProgram::finished);
        CloseBox(window);
        QVERIFY(Shown("UNIDILG"));
        QVERIFY(!Shown("PDSELECT"));
        Click(Shown("UNIDILG"), "CANCEL");
        QTRY_VERIFY(!Shown("UNIDILG"));
        QCOMPARE(Shown("PDSELECT"), window);
        QCOMPARE(Items(window, "TOPROCESS"), QStringList{Q(job / "B1.CBD")});
        QCOMPARE(CheckedOptions(window, kOptions), QStringLiteral("DRWFRNTOPT AUTOOPT"));
        QCOMPARE(Child<QLineEdit>(window, "NEWJOBNAME")->text(), QStringLiteral("SMITH"));
        QCOMPARE(finished.count(), 0);
    }

    void helpShowsTheHelpText()
    {
        WriteBytes(orbeny::ProgramFolder::Vlwin() / "VEVORA.TXT", "VEVORA HELP\r\n");
        Click(window, "SSCommand1");
        QWidget* help = Shown("PDTEXT");
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("MANUAL.TXT"));
        QCOMPARE(Child<QPlainTextEdit>(help, "Text1")->toPlainText(), QStringLiteral("VEVORA HELP\n"));
        QCOMPARE(Caption(help, "Label4"), QStringLiteral("HELP"));
        Click(help, "OK");
        QVERIFY(!Shown("PDTEXT"));
    }
};

QTEST_MAIN(SelectionWindowTest)
#include "ui_selection.moc"
