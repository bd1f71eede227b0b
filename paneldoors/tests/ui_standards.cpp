// vevora's door standards editor PANSTDS driven as a user drives it: the
// boxes of a file never saved, typing through the Enter order, the
// construction options, SAVE STANDARDS and loading again, a file that cannot
// be read, RETURN and the close box, and the calculator button.
#include <QtTest>

#include <memory>

#include "common/core/programfolder.h"
#include "common/testsupport/uitest.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprogramstarter.h"
#include "paneldoors/core/panelrecords.h"
#include "paneldoors/tests/vevorarecords.h"
#include "paneldoors/vevoraprogram.h"

using namespace uitest;

namespace {

// The boxes in their Enter order.
const char* const kBoxes[] = {"SDSW",  "SDTRW",     "SDBRW",       "SDCSW",    "SDMAXWDTH",  "SDMAXHGT",
                              "SDCRW", "SFSW",      "SFTRW",       "SFBRW",    "SFCSW",      "SFMAXWDTH",
                              "SFMAXHEIGHT", "SFCRW", "SCUTDPTH", "SPANRELIEF"};

QString Text(QWidget* window, const char* box) { return Child<QLineEdit>(window, box)->text(); }

QStringList Texts(QWidget* window)
{
    QStringList texts;
    for (const char* box : kBoxes)
        texts << Text(window, box);
    return texts;
}

const char* const kOptions[] = {"DOOROPT", "DOOROPT2", "FRONTOPT", "FRONTOPT2"};

}  // namespace

class StandardsEditorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<vevora::VevoraProgram> program;
    QWidget* selection = nullptr;
    orbeny::RecordingProgramStarter starter;
    orbeny::testsupport::ProgramStarterReplaced byRecorder_{&starter};

    QWidget* openEditor()
    {
        Click(selection, "EDITSTNDS");
        QWidget* editor = Shown("PANSTDS");
        if (!editor)
            qFatal("no standards editor shown");
        return editor;
    }

private slots:
    void init()
    {
        FreshJobFolder();
        fs::remove_all(vevora::PanelDoorStandardsPath());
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

    void savesWhatWasTypedAndLoadsItAgain()
    {
        QWidget* editor = openEditor();
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vellard   Vevora Door Accessory v1.0"));
        QCOMPARE(FocusName(editor), QStringLiteral("SDSW"));
        // Never saved: the limits show plain 0, the widths 0 after a blank; rails between stiles.
        QCOMPARE(Texts(editor), (QStringList{" 0", " 0", " 0", " 0", "0", "0", " 0", " 0", " 0", " 0", " 0", "0", "0",
                                             " 0", " 0", " 0"}));
        QCOMPARE(CheckedOptions(editor, kOptions), QStringLiteral("DOOROPT FRONTOPT"));
        // Opening it made the file, empty.
        QVERIFY(fs::is_regular_file(vevora::PanelDoorStandardsPath()));
        QCOMPARE(fs::file_size(vevora::PanelDoorStandardsPath()), std::uintmax_t(0));

        // Every box in the Enter order; the last one hands on to SAVE STANDARDS.
        const char* const typed[] = {"2.25", "2.25", "2.5", "2", "24", "30", "2.5", "2.25",
                                     "2.25", "2.25", "2.5", "12", "10", "2.5", ".375", "1/8"};
        QTest::keyClicks(editor->focusWidget(), QString::fromLatin1(typed[0]));
        for (std::size_t i = 1; i < std::size(kBoxes); ++i) {
            QTest::keyClick(editor->focusWidget(), Qt::Key_Return);
            QCOMPARE(FocusName(editor), QString::fromLatin1(kBoxes[i]));
            QTest::keyClicks(editor->focusWidget(), QString::fromLatin1(typed[i]));
        }
        QTest::keyClick(editor->focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(editor), QStringLiteral("EDITSTNDS"));
        // Each box shows what it stored: "1/8" is an eighth.
        QCOMPARE(Texts(editor), (QStringList{" 2.25", " 2.25", " 2.5", " 2", " 24", " 30", " 2.5", " 2.25", " 2.25",
                                             " 2.25", " 2.5", " 12", " 10", " 2.5", " .375", " .125"}));

        // The doors' "Stiles Between Rails"; the fronts' options both cleared keep the letter.
        Click(editor, "DOORS2");
        Click(editor, "Command2");
        QCOMPARE(CheckedOptions(editor, kOptions), QStringLiteral("DOOROPT2"));
        orbeny::MessageRecorder messages;
        Click(editor, "EDITSTNDS");
        QCOMPARE(messages.texts(), QStringList{"VEVORA DOOR AND DRAWER FRONT STANDARDS HAVE BEEN SAVED."});
        QCOMPARE(messages.messages().first().title, QCoreApplication::applicationName());

        vevora::PanelDoorStandards expected = vevoratest::WorkedStandards("S", "R");
        expected.FrontConstruction.SetRaw({});  // never chosen, never saved: a zero byte
        QCOMPARE(vevora::ReadPanelDoorStandards(vevora::PanelDoorStandardsPath()).standards, expected);

        // The close box unloads the editor; the next one reads the file.
        QVERIFY(CloseBox(editor));
        QVERIFY(!Shown("PANSTDS"));
        QCOMPARE(FocusName(selection), QStringLiteral("TOPROCESS"));
        editor = openEditor();
        QCOMPARE(Texts(editor), (QStringList{" 2.25", " 2.25", " 2.5", " 2", "24", "30", " 2.5", " 2.25", " 2.25",
                                             " 2.25", " 2.5", "12", "10", " 2.5", " .375", " .125"}));
        QCOMPARE(CheckedOptions(editor, kOptions), QStringLiteral("DOOROPT2 FRONTOPT"));
    }

    void anUnreadableFileIsNamedWithWhy()
    {
        fs::create_directory(vevora::PanelDoorStandardsPath());
        orbeny::MessageRecorder messages;
        QWidget* editor = openEditor();
        QCOMPARE(messages.texts(), QStringList{"THE DOOR STANDARDS FILE PDSTDS.DAT CANNOT BE READ.\n"
                                               "THERE IS A FOLDER WHERE THE FILE SHOULD BE."});
        QCOMPARE(Text(editor, "SDSW"), QStringLiteral(" 0"));
    }

    // The program folder lies under a plain file: neither reading nor saving
    // can make it, and both say why.
    void aProgramFolderUnderAFileIsNamedWithWhy()
    {
        const fs::path blocker = orbeny::ProgramFolder::Root() / "BLOCKER";
        WriteBytes(blocker, "a file, not a folder");
        const ProgramFolderMoved underAFile(blocker / "ORBENY");
        orbeny::MessageRecorder messages;
        QWidget* editor = openEditor();
        Click(editor, "EDITSTNDS");
        QCOMPARE(messages.texts(), (QStringList{"THE DOOR STANDARDS FILE PDSTDS.DAT CANNOT BE READ.\n"
                                                "THERE IS A FILE WHERE A FOLDER SHOULD BE.",
                                                "THE FILE PDSTDS.DAT COULD NOT BE SAVED.\n"
                                                "THERE IS A FILE WHERE A FOLDER SHOULD BE."}));
        QCOMPARE(ReadBytes(blocker), std::string("a file, not a folder"));
    }

    void returnKeepsUnsavedChangesAndTheCloseBoxDropsThem()
    {
        QVERIFY(vevora::WritePanelDoorStandards(vevora::PanelDoorStandardsPath(), vevoratest::WorkedStandards()).ok);
        QWidget* editor = openEditor();
        QCOMPARE(Text(editor, "SDMAXWDTH"), QStringLiteral("24"));
        // The first key empties the box; "-.5" is stored as typed.
        TypeInto(editor, "SDMAXWDTH", "-.5\r");
        QCOMPARE(Text(editor, "SDMAXWDTH"), QStringLiteral("-.5"));
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QTest::keyClick(editor->focusWidget(), Qt::Key_Escape);
        QVERIFY(!Shown("PANSTDS"));
        QCOMPARE(FocusName(selection), QStringLiteral("TOPROCESS"));
        // The file is as it was; the editor shows the change again.
        QCOMPARE(vevora::ReadPanelDoorStandards(vevora::PanelDoorStandardsPath()).standards.DoorMaxWidth, 24.0f);
        QCOMPARE(Text(openEditor(), "SDMAXWDTH"), QStringLiteral("-.5"));

        QVERIFY(CloseBox(Shown("PANSTDS")));
        QCOMPARE(Text(openEditor(), "SDMAXWDTH"), QStringLiteral("24"));
    }

    // Type into SDSW, click into the selection window's job name, come back
    // and click SAVE STANDARDS: the file holds what the box shows.
    void valueTypedBeforeAVisitToAnotherWindowIsSaved()
    {
        QWidget* editor = openEditor();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QCOMPARE(FocusName(editor), QStringLiteral("SDSW"));
        QTest::keyClicks(editor->focusWidget(), QStringLiteral("3"));
        ClickIntoWindow(selection, "NEWJOBNAME");
        QVERIFY(!editor->isActiveWindow());

        orbeny::MessageRecorder messages;
        Click(editor, "EDITSTNDS");
        QCOMPARE(messages.texts(), QStringList{"VEVORA DOOR AND DRAWER FRONT STANDARDS HAVE BEEN SAVED."});
        QCOMPARE(Text(editor, "SDSW"), QStringLiteral(" 3"));
        QCOMPARE(vevora::ReadPanelDoorStandards(vevora::PanelDoorStandardsPath()).standards.DoorStileWidth, 3.0f);
    }

    // Moving the focus over the construction options never changes them; Space does.
    void focusOnAnOptionKeepsTheChoice()
    {
        QWidget* editor = openEditor();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QTest::mouseClick(Child<QWidget>(editor, "SPANRELIEF"), Qt::LeftButton);
        for (const char* next : {"DOOROPT", "DOORS", "DOOROPT2"}) {
            QTest::keyClick(editor->focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusName(editor), QLatin1String(next));
            QCOMPARE(CheckedOptions(editor, kOptions), QStringLiteral("DOOROPT FRONTOPT"));
        }
        QTest::keyClick(editor->focusWidget(), Qt::Key_Space);
        QCOMPARE(CheckedOptions(editor, kOptions), QStringLiteral("DOOROPT2 FRONTOPT"));
        QTest::keyClick(editor->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(editor->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusName(editor), QStringLiteral("DOOROPT"));
        QCOMPARE(CheckedOptions(editor, kOptions), QStringLiteral("DOOROPT2 FRONTOPT"));
    }

    void calculatorAndHelp()
    {
        QWidget* editor = openEditor();
        Click(editor, "SSCommand2");
        QCOMPARE(starter.started(), QStringList{"VLCALC.EXE"});
        Click(editor, "SSCommand1");
        QWidget* help = Shown("PDTEXT");
        QVERIFY(help);
        QCOMPARE(Caption(help, "Label3"), QStringLiteral("Vevora Door"));
        QCOMPARE(Child<QPushButton>(help, "Command1")->text(), QStringLiteral("PRINT VEVORA DOOR HELP"));
    }
};

QTEST_MAIN(StandardsEditorTest)
#include "ui_standards.moc"
