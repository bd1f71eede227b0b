// The standards editors BASESTDS and OVHDSTDS with their files, opened from
// the selection screen's Edit Cabinet Standards.
#include <QLineEdit>
#include <QTest>

#include <set>
#include <string>

#include "programdriver.h"
#include "common/testsupport/messagerecorder.h"
#include "common/testsupport/recordingprogramstarter.h"

using namespace programdriver;

namespace {

// "BSSTNDRD.DAT" as SAVE BASE writes it (bytes by hand from the layout table):
// the base members, the job name, the overhead back values in 67 and 68.
RecordBytes BaseFile()
{
    // Text goes in as position, width and string, numbers as position and value. A later call on
    // the same position replaces the earlier value, so a test can state its expected file as this
    // one plus its changes: BaseFile().f(115, 36.25f) is the same record with 34.5 exchanged for
    // 36.25.
    RecordBytes r;
    r.t(20, 20, "SMITH KITCHEN")
        .f(94, 23.25f).f(115, 34.5f).f(119, 1.5f).f(123, 2.0f).f(127, 1.75f).f(131, 4.5f)
        .f(135, 3.0f).f(139, 5.5f).f(143, 0.5f).f(147, 0.75f).f(151, 0.375f).f(159, 4.0f)
        .f(167, 1.5f).f(171, 0.5f).f(175, 0.625f).f(179, 0.1875f).f(183, 21.0f).f(187, 0.8125f)
        .f(191, 0.75f).f(195, 2.5f).f(255, 0.375f).f(259, 1.25f).f(263, 0.4375f).f(267, 0.25f)
        .f(271, 0.3125f).f(288, 0.75f)
        .f(320, 0.25f).f(324, 0.5f)      // 65, 66 base back values
        .f(328, 0.1875f).f(332, 0.375f); // 67, 68 overhead back values
    return r;
}

// "OHSTNDRD.DAT" as SAVE OVERHEAD writes it with no cabinet started (floor 0).
RecordBytes OverheadFile()
{
    // Positions 320 to 332 hold the same four back values as the base file, so a save from either
    // editor has to carry both pairs. 288 is left out here; a test that starts a cabinet first
    // adds it.
    RecordBytes r;
    r.t(20, 20, "")
        .f(155, 2.0f).f(163, 1.5f).f(203, 3.0f).f(207, 2.5f).f(211, 0.25f).f(215, 0.5f)
        .f(219, 0.75f).f(223, 12.0f).f(227, 30.0f).f(231, 1.5f).f(235, 2.0f).f(239, 2.25f)
        .f(243, 0.75f).f(247, 0.375f)
        .f(320, 0.25f).f(324, 0.5f)
        .f(328, 0.1875f).f(332, 0.375f);
    return r;
}

// Names only, without subfolders. The set makes two listings comparable, because
// directory_iterator gives no fixed order.
std::set<std::string> FileNames(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// The order in which Enter moves the focus in BASESTDS. The first entry must be the box focused on
// opening, and the last is the button that leads to the other editor, so 30 names take 29 key
// presses.
const char* const kBaseOrder[] = {
    "EDITCabinetHght", "EDITCabinetDpth", "EDITENDMATTHCK", "FLRTHCK", "EDITTOPTHICKNESS", "EDITKickHght",
    "EDITKICKDEPTH", "EDITTOPBRACEWDTH", "EDITBRCMATTHCK", "EDITStyleWdth", "EDITCStyleWdth", "EDITCORNCABSW",
    "EDITApronWdth", "EDITBASEBRW", "EDITFACEFRAMEMAT", "EDITDrawrOpenHgt", "EDITDRSDCLEAR", "EDITDRHTCLEAR",
    "EDITRUNNERLENGTH", "EDITDMT", "EDITDOVETAILLGTH", "EDITDOOROVERLAY", "EDITDOORTOPOVLY", "EDITDOORBOTOVLY",
    "EDITDRFTTOPOVLY", "EDITDRWFRNTBOTOVLY", "BACKMT", "BACKDAD", "EDITJOB", "OHSTDS"};
// The same for OVHDSTDS, ending on its SAVE button. BACKMT and BACKDAD exist in both windows, so a
// box is looked up by window and name together.
const char* const kOverheadOrder[] = {
    "EDITOHCABHEIGHT", "EDITOHCABDEPTH", "EDITOHENDMATTHCK", "EDITOHTOPBRCWIDTH", "EDITOHBOTBRCWIDTH",
    "EDITOHSTYLEWDTH", "EDITOHCSTYLEWDTH", "EDITOHCORNCABSW", "EDITTopRailWdth", "EDITBOTRAILWDTH",
    "EDITOHFFMATTHCK", "EDITOHDOOROVERLAY", "EDITOHTOPDOOROVLY", "EDITOHBOTDOOROVLY", "BACKMT", "BACKDAD", "SAVE"};

}  // namespace

// Each private slot is one test, run between init and cleanup with a newly started program. The
// tests drive the windows by name and then compare whole files byte for byte, so a stray change
// anywhere in a record fails too.
class FrameStandardsTest : public ProgramTest {
    Q_OBJECT

private:
    // The selection screen of the running program, set anew by init. Tests compare against this
    // pointer to prove that the same window comes back.
    QWidget* sel = nullptr;

    // Static, so that the lambda in init can call them without capturing the test object.
    static fs::path basePath() { return ProgramDir() / "BSSTNDRD.DAT"; }
    static fs::path overheadPath() { return ProgramDir() / "OHSTNDRD.DAT"; }

    // OVERHEAD STANDARDS clicked in BASESTDS: OVHDSTDS.
    static QWidget* switchToOverhead(QWidget* base)
    {
        // A function that returns a value cannot use QVERIFY, which returns without one, so the
        // window goes back to the caller for checking.
        Click(base, "OHSTDS");
        return WaitShown("OVHDSTDS");
    }

private slots:
    // Both standards files as the saves write them.
    void init()
    {
        // Rewriting both files here lets a test overwrite or delete them without affecting the
        // next one. If the check below fails, Qt Test skips the test function.
        sel = startProgram([] {
            WriteBytes(basePath(), BaseFile().bytes);
            WriteBytes(overheadPath(), OverheadFile().bytes);
        });
        QVERIFY(sel);
    }
    // Runs after a failed check as well, where the test function has returned early with its
    // windows still open.
    void cleanup() { program.stop(); }

    void editorsShowStoredValues()
    {
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        QVERIFY(!Shown("SELSCRN"));
        QCOMPARE(base->windowTitle(), QString("BASE CABINET STANDARDS"));
        QCOMPARE(Text(base, "EDITCabinetHght"), QString("34.5"));
        QCOMPARE(Text(base, "EDITENDMATTHCK"), QString("0.75"));
        QCOMPARE(Text(base, "EDITRUNNERLENGTH"), QString("21"));
        QCOMPARE(Text(base, "EDITFACEFRAMEMAT"), QString("0.8125"));
        QCOMPARE(Text(base, "BACKDAD"), QString("0.5"));
        // The name shows with the padding of its 20 character field: 13 characters and 7 spaces.
        QCOMPARE(Text(base, "EDITJOB"), QString("SMITH KITCHEN       "));
        // Focus arrives with window activation, which needs the event loop, hence the retrying
        // compare.
        QTRY_COMPARE(FocusName(), QString("EDITCabinetHght"));
        QWidget* overhead = LoadedWindow("OVHDSTDS");  // filled too, hidden
        QVERIFY(overhead && overhead->isHidden());

        // The same pointer proves that the button shows the window filled on opening and does not
        // load a second one.
        QCOMPARE(switchToOverhead(base), overhead);
        QVERIFY(!Shown("BASESTDS"));
        QCOMPARE(overhead->windowTitle(), QString("OVERHEAD CABINET STANDARDS"));
        QCOMPARE(Text(overhead, "EDITOHCABHEIGHT"), QString("30"));
        QCOMPARE(Text(overhead, "EDITOHCORNCABSW"), QString("2.25"));
        // This BACKMT is the overhead value from 328. The box of the same name in BASESTDS belongs
        // to 320, which holds 0.25.
        QCOMPARE(Text(overhead, "BACKMT"), QString("0.1875"));
        QTRY_COMPARE(FocusName(), QString("EDITOHCABHEIGHT"));
        Click(overhead, "BSTDS");
        QCOMPARE(Shown("BASESTDS"), base);
        QVERIFY(!Shown("OVHDSTDS"));
        QTRY_COMPARE(FocusName(), QString("EDITCabinetHght"));
    }

    void typingStartsAfreshInTheRefilledEditor()
    {
        // Typing begun in a box and the editor closed with its close box: the
        // next Edit Cabinet Standards fills the box again, and its first key
        // replaces the text.
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        // No mouse click comes first: the key goes to whichever box opening has focused. The text
        // becomes "2", not "34.52" or "234.5".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QCOMPARE(Text(base, "EDITCabinetHght"), QString("2"));
        QVERIFY(CloseBox(base));
        QCOMPARE(Shown("SELSCRN"), sel);
        base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        QCOMPARE(Text(base, "EDITCabinetHght"), QString("34.5"));
        QTRY_COMPARE(FocusName(), QString("EDITCabinetHght"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        // Had the editor remembered the typing begun before it was closed, the 3 would have been
        // added to "34.5".
        QCOMPARE(Text(base, "EDITCabinetHght"), QString("3"));
    }

    void storedValuesShowAsPlainNumbers_data()
    {
        // Column names and types must match the QFETCH lines of the test function, which runs once
        // for each row.
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 24.0f << "24";
        QTest::newRow("below one") << 0.75f << "0.75";
        QTest::newRow("sixteenths") << 1.0625f << "1.0625";
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("negative") << -0.5f << "-0.5";
        // Seven significant digits are shown, the last one rounded: 1.2345678 becomes 1.234568.
        QTest::newRow("seven digits") << 1.2345678f << "1.234568";
    }

    void storedValuesShowAsPlainNumbers()
    {
        QFETCH(float, stored);
        QFETCH(QString, shown);
        // The program is already running at this point. The new value still shows, because the
        // editors read their files when they are opened.
        WriteBytes(basePath(), BaseFile().f(115, stored).bytes);
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        QCOMPARE(Text(base, "EDITCabinetHght"), shown);
    }

    void missingFilesShowZerosAndAreCreated()
    {
        fs::remove(basePath());
        fs::remove(overheadPath());
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        QCOMPARE(Text(base, "EDITCabinetHght"), QString("0"));
        QCOMPARE(Text(base, "EDITJOB"), QString());
        // Opening alone creates the files, still empty; no save has happened yet. The boxes show
        // "0" without the leading space that a box gets when it is left.
        QCOMPARE(fs::file_size(basePath()), std::uintmax_t(0));
        QCOMPARE(fs::file_size(overheadPath()), std::uintmax_t(0));
        QCOMPARE(Text(switchToOverhead(base), "BACKDAD"), QString("0"));
    }

    void enterWalksTheOrderAndClearsEachBox()
    {
        orbeny::MessageRecorder messages;
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        // The loop sends its keys to the focused widget, so the first box must have the focus
        // before it starts.
        QTRY_COMPARE(FocusName(), QString(kBaseOrder[0]));
        // Starts at 1 because entry 0 already has the focus. Each Enter clears the current box and
        // must move to exactly the next name.
        for (std::size_t i = 1; i < std::size(kBaseOrder); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(FocusName(), QString(kBaseOrder[i]));
        }
        // Enter as the first key clears a box; leaving it writes " 0".
        QCOMPARE(Text(base, "EDITCabinetHght"), QString(" 0"));
        QCOMPARE(Text(base, "BACKMT"), QString(" 0"));
        // The job name is text, so clearing it leaves it empty, with no " 0" written.
        QCOMPARE(Text(base, "EDITJOB"), QString());
        QCOMPARE(Shown("BASESTDS"), base);  // Enter on EDITJOB only moves to OVERHEAD STANDARDS

        // The base back values left at 0 go into the overhead file too.
        QWidget* overhead = switchToOverhead(base);
        QVERIFY(overhead);
        Click(overhead, "SAVE");
        QCOMPARE(messages.texts(), QStringList{"OVERHEAD CABINET STANDARDS HAVE BEEN SAVED."});
        // Only the base pair turns to 0. The overhead pair in 328 and 332 keeps 0.1875 and 0.375,
        // because those boxes have not been touched yet.
        const std::string savedOverhead = OverheadFile().f(320, 0.0f).f(324, 0.0f).bytes;
        QCOMPARE(ReadBytes(overheadPath()), savedOverhead);

        // Qt reports a focus widget only while one of the program's windows is active. The click
        // below then puts the walk at its first box, wherever the SAVE click left the focus.
        QVERIFY(MakeActive(overhead));
        QTest::mouseClick(Child(overhead, kOverheadOrder[0]), Qt::LeftButton);
        QCOMPARE(FocusName(), QString(kOverheadOrder[0]));
        for (std::size_t i = 1; i < std::size(kOverheadOrder); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(FocusName(), QString(kOverheadOrder[i]));
        }
        QCOMPARE(Shown("OVHDSTDS"), overhead);

        // RETURN saves nothing.
        Click(overhead, "RETURN");
        QCOMPARE(Shown("SELSCRN"), sel);
        QVERIFY(!Shown("OVHDSTDS"));
        // By now the boxes of both editors have been cleared, yet the base file is unchanged and
        // the overhead file is still as SAVE left it before the second walk.
        QCOMPARE(ReadBytes(basePath()), BaseFile().bytes);
        QCOMPARE(ReadBytes(overheadPath()), savedOverhead);
    }

    void saveBaseWritesTheRecord()
    {
        orbeny::MessageRecorder messages;
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        // Saving without an edit must give back the same bytes, so reading and writing agree on
        // every position.
        Click(base, "SAVE");
        QCOMPARE(messages.texts(), QStringList{"BASE CABINET STANDARDS HAVE BEEN SAVED."});
        QCOMPARE(ReadBytes(basePath()), BaseFile().bytes);
        QCOMPARE(ReadBytes(overheadPath()), OverheadFile().bytes);

        // Typed values, a long job name and a changed back value.
        QWidget* height = Child(base, "EDITCabinetHght");
        QTest::mouseClick(height, Qt::LeftButton);
        QTest::keyClicks(height, "36.25");
        QTest::keyClick(height, Qt::Key_Return);
        // A box that is left gets its number rewritten with a leading space and, below one,
        // without the zero: " 36.25" here and " .375" further down.
        QCOMPARE(Text(base, "EDITCabinetHght"), QString(" 36.25"));
        QWidget* back = Child(base, "BACKMT");
        QTest::mouseClick(back, Qt::LeftButton);
        QTest::keyClicks(back, "3/8");  // three eighths
        QWidget* job = Child(base, "EDITJOB");
        QTest::mouseClick(job, Qt::LeftButton);
        // 28 characters typed; the record keeps the first 20, "WILLIAMSON RESIDENCE".
        QTest::keyClicks(job, "WILLIAMSON RESIDENCE KITCHEN");
        // Drops the message of the first save, so that the list below holds just the second one.
        messages.clear();
        Click(base, "SAVE");
        QCOMPARE(Text(base, "BACKMT"), QString(" .375"));
        QCOMPARE(messages.texts(), QStringList{"BASE CABINET STANDARDS HAVE BEEN SAVED."});
        QCOMPARE(ReadBytes(basePath()),
                 BaseFile().t(20, 20, "WILLIAMSON RESIDENCE").f(115, 36.25f).f(320, 0.375f).bytes);
    }

    // A value typed, a look at another program's window, then SAVE clicked
    // in the editor (inactive until the window system activates it).
    void valueTypedBeforeAVisitElsewhereIsSaved()
    {
        orbeny::MessageRecorder messages;
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        QWidget* height = Child(base, "EDITCabinetHght");
        QTest::mouseClick(height, Qt::LeftButton);
        QTest::keyClicks(height, "36.25");
        // A second top-level window takes the activation away. Without the wait and the check
        // after it, the editor might still be active and the case would go untested.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QVERIFY(!base->isActiveWindow());
        Click(base, "SAVE");
        // The typed number was taken over although neither Enter nor a click on another box
        // finished the entry.
        QCOMPARE(Text(base, "EDITCabinetHght"), QString(" 36.25"));
        QCOMPARE(messages.texts(), QStringList{"BASE CABINET STANDARDS HAVE BEEN SAVED."});
        QCOMPARE(ReadBytes(basePath()), BaseFile().f(115, 36.25f).bytes);
    }

    void eachSaveWritesOnlyItsOwnMembers()
    {
        // Foreign values in members the editor does not own: the saves write
        // them as zero (zero bytes for the texts) and keep the other file.
        WriteBytes(basePath(), BaseFile().t(40, 50, "K9").raw(90, "B").f(155, 7.0f).f(223, 9.0f).f(251, 4.0f).bytes);
        // 94 and 255 are base members, and 288 is the floor, which is 0 as long as no cabinet has
        // been started.
        WriteBytes(overheadPath(), OverheadFile().t(20, 20, "OLD JOB").f(94, 5.0f).f(255, 6.0f).f(288, 3.0f).bytes);
        orbeny::MessageRecorder messages;
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        Click(base, "SAVE");
        QCOMPARE(ReadBytes(basePath()), BaseFile().bytes);
        Click(switchToOverhead(base), "SAVE");
        QCOMPARE(ReadBytes(overheadPath()), OverheadFile().bytes);
        QCOMPARE(messages.texts(), (QStringList{"BASE CABINET STANDARDS HAVE BEEN SAVED.",
                                                 "OVERHEAD CABINET STANDARDS HAVE BEEN SAVED."}));
    }

    void saveOverheadWritesTheRecord()
    {
        orbeny::MessageRecorder messages;
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        QWidget* overhead = switchToOverhead(base);
        QVERIFY(overhead);
        QWidget* depth = Child(overhead, "EDITOHCABDEPTH");
        QTest::mouseClick(depth, Qt::LeftButton);
        QTest::keyClicks(depth, "13");
        // The 13 is still being typed when SAVE is clicked, and it must reach the file: 223 goes
        // from 12 to 13 and nothing else changes.
        Click(overhead, "SAVE");
        QCOMPARE(messages.texts(), QStringList{"OVERHEAD CABINET STANDARDS HAVE BEEN SAVED."});
        QCOMPARE(ReadBytes(overheadPath()), OverheadFile().f(223, 13.0f).bytes);
        QCOMPARE(ReadBytes(basePath()), BaseFile().bytes);

        // The floor thickness of the cabinet started last goes into the
        // overhead file: a base cabinet from the standards (3/4" floor).
        Click(overhead, "RETURN");
        QWidget* screen = vlwinsteps::AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(screen);
        Click(screen, "NEWCAB");
        overhead = switchToOverhead(vlwinsteps::OpenStandardsEditors());
        QVERIFY(overhead);
        QCOMPARE(Text(overhead, "EDITOHCABDEPTH"), QString("13"));
        Click(overhead, "SAVE");
        // The 0.75 now at 288 is the value BaseFile has at that position. It gets here through the
        // started cabinet, not through a box of this editor.
        QCOMPARE(ReadBytes(overheadPath()), OverheadFile().f(223, 13.0f).f(288, 0.75f).bytes);
    }

    void failedSaveKeepsOldFileAndSaysSo()
    {
        orbeny::MessageRecorder messages;
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        QWidget* height = Child(base, "EDITCabinetHght");
        QTest::mouseClick(height, Qt::LeftButton);
        QTest::keyClicks(height, "40");
        // The program folder is replaced by a plain file: nothing can be written there.
        const fs::path dir = ProgramDir();
        // Taken before the folder is moved, for the comparison at the end.
        const std::set<std::string> before = FileNames(dir);
        const fs::path aside = dir.parent_path() / "VLWIN.aside";
        // A folder left by an interrupted run would make the rename fail.
        fs::remove_all(aside);
        fs::rename(dir, aside);
        WriteBytes(dir, "not a folder");
        Click(base, "SAVE");
        // Switching works without the folder because both editors were filled on opening. No check
        // stands between the two renames: a failing one would return early and leave the program
        // folder moved away.
        Click(switchToOverhead(base), "SAVE");
        fs::remove(dir);
        fs::rename(aside, dir);
        const QString notSaved = "THE STANDARDS FILE COULD NOT BE SAVED.\nTHERE IS A FILE WHERE A FOLDER SHOULD BE.";
        // Each failed save reports for itself, so the same text is expected twice. The old
        // contents can be compared only now that the folder is back.
        QCOMPARE(messages.texts(), (QStringList{notSaved, notSaved}));
        QCOMPARE(ReadBytes(basePath()), BaseFile().bytes);
        QCOMPARE(ReadBytes(overheadPath()), OverheadFile().bytes);
        QCOMPARE(FileNames(dir), before);  // no temporary file left behind
    }

    void unreadableStandardsAreReported()
    {
        fs::remove(overheadPath());
        // A folder under the file's name exists but cannot be read, unlike a missing file, which
        // is created.
        fs::create_directory(overheadPath());
        orbeny::MessageRecorder messages;
        // Clicked directly, since no editor is expected to open.
        Click(sel, "STANEDIT");
        QCOMPARE(messages.texts(), QStringList{"THE STANDARDS FILE OHSTNDRD.DAT COULD NOT BE READ.\n"
                                               "THERE IS A FOLDER WHERE THE FILE SHOULD BE."});
        QCOMPARE(Shown("SELSCRN"), sel);
        // One unreadable file keeps the base editor away too, although its own file is good.
        QVERIFY(!LoadedWindow("BASESTDS"));
    }

    void closeBoxReturnsToSelectionAndRefillsNextTime()
    {
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        QWidget* height = Child(base, "EDITCabinetHght");
        QTest::mouseClick(height, Qt::LeftButton);
        QTest::keyClicks(height, "41");
        QVERIFY(CloseBox(base));
        QCOMPARE(Shown("SELSCRN"), sel);
        // The window may still be loaded just after closing, so this waits. Only a newly loaded
        // editor shows 34.5 again and not the 41 that was typed.
        QTRY_VERIFY(!LoadedWindow("BASESTDS"));
        QCOMPARE(ReadBytes(basePath()), BaseFile().bytes);
        base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        QCOMPARE(Text(base, "EDITCabinetHght"), QString("34.5"));
    }

    void calculatorAndManualButtons()
    {
        // The recorder notes program names in place of a real start. It is declared before the
        // object that holds its address, so it is destroyed after it.
        orbeny::RecordingProgramStarter starter;
        const orbeny::testsupport::ProgramStarterReplaced byRecorder(&starter);
        QWidget* base = vlwinsteps::OpenStandardsEditors();
        QVERIFY(base);
        Click(base, "SSCommand1");
        QCOMPARE(starter.started(), QStringList{"VLCALC.EXE"});
        Click(base, "SSCommand2");
        QVERIFY(WaitShown("TXTFILE"));
        // The text window opens beside the editor, which stays shown.
        QCOMPARE(Shown("BASESTDS"), base);
        // The overhead editor's calculator button starts one more.
        Click(switchToOverhead(base), "SSCommand1");
        // The recorder was not cleared, so the list holds the starts from both editors.
        QCOMPARE(starter.started(), (QStringList{"VLCALC.EXE", "VLCALC.EXE"}));
    }
};

// The class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be included
// below it; without it the test does not link.
QTEST_MAIN(FrameStandardsTest)
#include "ui_frame_standards.moc"
