// Save Cabinet on the base screen: the file of each type on the current-job
// path against bytes laid down by hand from the record table, a loaded
// cabinet that keeps its job name, loading the files back, and the refusals.
#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <set>
#include <string>

#include "basecabinettestutil.h"
#include "main/frame/jobnamedialog.h"
#include "common/platform/filedialogs.h"
#include "common/platform/focus.h"
#include "common/testsupport/messagerecorder.h"
#include "common/widgets/widgets.h"

using namespace basecabtest;
using vlwin::Frame;

namespace {

// What a save with the current job name writes for cabinet "B1" typed in on
// the standards path: the standards record with the screen's members over it.
std::string SavedOnCurrentJob(const QString& type)
{
    RecordBytes r = StandardsRecord();
    r.t(40, 50, "B1")          // 3 CabinetId
        .raw(90, "B")          // 4 CabinetOrientation
        .raw(93, "S")          // 6 DataSource
        .f(155, 0)             // 23 TopRailHeight
        .f(163, 1.5f)          // 25 OverheadBottomRailHeight := BRHGT
        .f(191, 0)             // 32 NailerThickness: 0, not the standards' 3/4
        .f(211, 0.375f)        // 37 OverheadDoorOverlayBottom := DoorOverlayBottom
        .f(215, 0.375f)        // 38 OverheadDoorOverlayTop := DoorOverlayTop
        .f(223, 24)            // 40 OverheadCabinetDepth := CABDPTH
        .f(227, 34.5f)         // 41 OverheadCabinetHeight := CABHGT
        .f(231, 1.5f)          // 42 OverheadStileWidth := SWIDTH
        .f(235, 1.5f)          // 43 OverheadCenterStileWidth := CSWIDTH
        .f(243, 0.75f)         // 45 OverheadBoxMaterialThickness
        .f(247, 0.5f)          // 46 OverheadDoorOverlaySides := DOOROVLY
        .f(255, 0)             // 48 DovetailDepth: 0, not the standards' 3/8
        .f(296, 19.75f)        // 59 DoorHeight: 34.5 - 5.5 = 29; 29 - 10 = 19; + 3/4
        .f(300, 6.25f);        // 60 DrawerFrontHeight: 5.5 + 3/8 + 3/8
    if (type == "OC") {
        r.t(91, 2, "OC")
            .f(98, 23.25f)     // 8 OcLeftEndWidth: 24 - 3/4
            .f(102, 22.5f)     // 9 OcRightEndWidth: 24 - 3/4 - 3/4
            .raw(106, "L")     // 10 DrawerPosition
            .f(111, 24)        // 12 OpeningCount := NUMOPENS (the right depth)
            .f(312, 22)        // 63 OcLeftDoorWidth: 1 + (24 - 3)
            .f(316, 22);       // 64 OcRightDoorWidth
        return r.bytes;        // 11 CabinetLength and 58 DoorWidth as before (0)
    }
    if (type == "S" || type == "SS" || type == "SC") {
        // (36 - 3 - 1.5) / 2 = 15.75; + 1
        r.t(91, 2, type.toStdString()).f(107, 36).f(111, 2).f(292, 16.75f);
    } else if (type == "C") {
        // 36 - 1.5 = 34.5; (34.5 - 3 - 1.5) / 2 = 15; + 1
        r.t(91, 2, "C").f(107, 36).f(111, 2).f(292, 16).raw(287, "L");
    } else if (type == "BE") {
        // 35.5 - (1.5 + 24 + 3) = 7; + 1
        r.t(91, 2, "BE").f(107, 36).f(111, 1).f(292, 8).raw(287, "L").f(199, 24).f(251, 24);
    } else if (type == "CBE") {
        // (47.5 - (1.5 + 24 + 6)) / 2 = 8; + 1
        r.t(91, 2, "CB").f(107, 48).f(111, 2).f(292, 9).raw(287, "L").f(199, 24).f(251, 24);
    }
    return r.bytes;
}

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

} // namespace

class BaseSaveTest : public basecabtest::SessionTest {
    Q_OBJECT

private:
    vlwin::BaseScreen* typedCabinet(const QString& type)
    {
        vlwin::BaseScreen* screen = AcceptStandards(*frame, type);
        if (!EnterTypedCabinet(screen, type)) qWarning("Enter walk went astray");
        return screen;
    }

    vlwin::BaseScreen* load(const fs::path& file)
    {
        vlwin::SelectionScreen* sel = frame->selectionScreen();
        dialogs.answer(file);
        Click(sel, "BASE");
        Click(sel, "LOADCAB");
        return screentest::BaseScreenOf(*frame);
    }

    int saveMark() { return uitest::DrawnBorderWidth(Child(screentest::BaseScreenOf(*frame), "APRON")); }

private slots:
    void init() { StartSession(frame, dialogs); }
    void cleanup() { EndSession(frame); }

    void savesEachTypeOnTheCurrentJob_data() { AddTypeRows(); }

    void savesEachTypeOnTheCurrentJob()
    {
        QFETCH(QString, type);
        orbeny::MessageRecorder messages;
        vlwin::BaseScreen* screen = typedCabinet(type);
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
        QCOMPARE(saveMark(), 1);
        // The job name is now the template's, all 20 characters.
        QCOMPARE(frame->state().JobName, std::string("SMITH KITCHEN       "));
        QCOMPARE(screen->focusWidget()->objectName(), QString("CABID"));

        // Back through the selection screen, loaded again: the same boxes.
        Click(screen, "NEWCAB");
        vlwin::BaseScreen* loaded = load(target);
        QVERIFY(!loaded->isHidden());
        QCOMPARE(ShownBoxes(loaded), boxes);
        QVERIFY(messages.texts().isEmpty());
    }

    void cornerOnTheRightIsSavedSo()
    {
        vlwin::BaseScreen* screen = typedCabinet("C");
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
        vlwin::BaseScreen* loaded = load(target);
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
        vlwin::BaseScreen* screen = load(source);
        QCOMPARE(frame->state().LoadedFromFile, true);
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
        QCOMPARE(frame->state().JobName, std::string("JONES BATH"));
        QCOMPARE(saveMark(), 1);

        Click(screen, "NEWCAB");
        QCOMPARE(ShownBoxes(load(target)), boxes);
    }

    // A cabinet file with a windows-1252 name (unpacked from an old Windows
    // archive): loaded, and saved under such a name, by the bytes of the names.
    void aNameThatIsNotUtf8IsLoadedAndSavedByItsBytes()
    {
        const fs::path plain = ProgramDir() / "K7.cbd";
        const fs::path source = ProgramDir() / "K7 Jos\xe9.cbd";
        WriteBytes(plain, JonesBathK7().bytes);
        WriteBytes(source, JonesBathK7().bytes);
        const QStringList boxes = ShownBoxes(load(plain));
        Click(screentest::BaseScreenOf(*frame), "NEWCAB");
        orbeny::MessageRecorder messages;
        vlwin::BaseScreen* screen = load(source);
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(!screen->isHidden());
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
        Click(frame->selectionScreen(), "LOADCAB");
        QCOMPARE(dialogs.requests().last().defaultName, QString::fromUtf8("K7 Jos\u00e9.cbd"));
    }

    void keptJobNameStaysInForceForANewCabinet()
    {
        // A loaded cabinet saved with its own job name...
        const fs::path source = ProgramDir() / "K7.cbd";
        WriteBytes(source, JonesBathK7().bytes);
        vlwin::BaseScreen* screen = load(source);
        dialogs.answer(QString::fromStdString((ProgramDir() / "K7 again.cbd").string()));
        OnNextModal([](QWidget* modal) { Click(modal, "OVERWRIT"); });
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");
        QCOMPARE(frame->state().JobName, std::string("JONES BATH"));

        // ...then a new cabinet from the standards: no question, and the record
        // is built over the last save, not over the standards file, so the
        // members a base save never writes (67, 68) are K7's zeros.
        Click(screen, "NEWCAB");
        screen = typedCabinet("S");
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
        QCOMPARE(frame->state().JobName, std::string("SMITH KITCHEN"));
    }

    void templateIsFoundWhateverItsCase()
    {
        vlwin::BaseScreen* screen = typedCabinet("S");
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
        vlwin::BaseScreen* screen = typedCabinet("S");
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
        QCOMPARE(frame->state().JobName, std::string());
    }

    void loadedCabinetOnTheCurrentJob()
    {
        const fs::path source = ProgramDir() / "K7.cbd";
        WriteBytes(source, JonesBathK7().bytes);
        vlwin::BaseScreen* screen = load(source);
        const fs::path target = ProgramDir() / "K7 again.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        OnNextModal([](QWidget* modal) { Click(modal, "CURRENT"); });
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        // The standards record under the cabinet: its job name, 32 and 48 zero, 67 and 68 kept.
        RecordBytes expected = JonesBathK7();
        expected.t(20, 20, "SMITH KITCHEN").f(328, 0.25f).f(332, 0.5f);
        QVERIFY(ReadBytes(target) == expected.bytes);
        QCOMPARE(frame->state().JobName, std::string("SMITH KITCHEN       "));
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
        vlwin::BaseScreen* screen = load(source);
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
        QCOMPARE(saveMark(), 1);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(frame->state().JobName, std::string("JONES BATH"));
    }

    void unwritableTargetGivesOneMessageAndNoFile()
    {
        orbeny::MessageRecorder messages;
        vlwin::BaseScreen* screen = typedCabinet("S");
        // A folder where the file should go.
        const fs::path target = ProgramDir() / "B1.cbd";
        fs::create_directories(target);
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        QCOMPARE(messages.texts(), QStringList({QString(kNotSaved) + "\nTHERE IS A FOLDER WHERE THE FILE SHOULD BE."}));
        QVERIFY(fs::is_directory(target));
        QCOMPARE(saveMark(), 1);
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(ProgramDir())) ++entries;
        QCOMPARE(entries, 2);  // the standards file and the folder, no leftovers
        // The job name is not taken over by a save that failed.
        QCOMPARE(frame->state().JobName, std::string("SMITH KITCHEN"));
    }

    void folderThatCannotBeWrittenIntoGivesOneMessage()
    {
        orbeny::MessageRecorder messages;
        vlwin::BaseScreen* screen = typedCabinet("S");
        // The chosen folder is no folder: a file of that name stands there.
        WriteBytes(ProgramDir() / "JOBS", "NOT A FOLDER");
        const fs::path target = ProgramDir() / "JOBS" / "B1.cbd";
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        QCOMPARE(messages.texts(), QStringList({QString(kNotSaved) + "\nTHERE IS A FILE WHERE A FOLDER SHOULD BE."}));
        QCOMPARE(ReadBytes(ProgramDir() / "JOBS"), std::string("NOT A FOLDER"));
        QCOMPARE(saveMark(), 1);
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(ProgramDir())) ++entries;
        QCOMPARE(entries, 2);  // the standards file and that file, no leftovers
    }

    void savingOverALongerFileKeepsItsTail()
    {
        vlwin::BaseScreen* screen = typedCabinet("S");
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
        vlwin::BaseScreen* screen = typedCabinet("S");
        const fs::path target = ProgramDir() / "B1.cbd";
        WriteBytes(target, "OLD CABINET");
        // The standards file cannot be read: a folder stands in its place.
        fs::remove(ProgramDir() / "BSSTNDRD.DAT");
        fs::create_directories(ProgramDir() / "BSSTNDRD.DAT");
        dialogs.answer(QString::fromStdString(target.string()));
        QVERIFY(MakeActive(screen));
        Click(screen, "SAVECAB");

        QCOMPARE(messages.texts(), QStringList({QString(kNotSaved) + "\nTHERE IS A FOLDER WHERE THE FILE SHOULD BE."}));
        QCOMPARE(ReadBytes(target), std::string("OLD CABINET"));
        QCOMPARE(saveMark(), 1);
    }

    void refusalsAndCancelWriteNothing()
    {
        orbeny::MessageRecorder messages;
        vlwin::BaseScreen* screen = typedCabinet("S");
        QVERIFY(MakeActive(screen));

        // An ID of blanks only.
        auto* cabid = Child<QLineEdit>(screen, "CABID");
        orbeny::GiveFocus(cabid);
        QTest::keyClicks(cabid, "   ");
        Click(screen, "SAVECAB");
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.messages()[0].title, QString("DATA ERROR"));
        QCOMPARE(messages.messages()[0].text, QString("YOU MUST ENTER A CABINET ID TO SAVE."));
        QCOMPARE(screen->focusWidget()->objectName(), QString("CABID"));
        QVERIFY(dialogs.requests().isEmpty());

        // No openings: the door width would divide by zero.
        QTest::keyClicks(cabid, "B2");
        auto* openings = Child<QLineEdit>(screen, "NUMOPENS");
        orbeny::GiveFocus(openings);
        QTest::keyClicks(openings, "0");
        Click(screen, "SAVECAB");
        QCOMPARE(messages.count(), 2);
        QCOMPARE(messages.messages()[1].text, QString("THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO."));
        QCOMPARE(screen->focusWidget()->objectName(), QString("NUMOPENS"));
        QVERIFY(dialogs.requests().isEmpty());

        // The dialog cancelled: the focus on Save Cabinet, nothing pending.
        QTest::keyClicks(openings, "3");
        dialogs.cancel();
        Click(screen, "SAVECAB");
        QCOMPARE(dialogs.requests().size(), 1);
        QCOMPARE(dialogs.requests()[0].defaultName, QString("B2"));
        QCOMPARE(messages.count(), 2);
        QCOMPARE(screen->focusWidget()->objectName(), QString("SAVECAB"));
        QCOMPARE(saveMark(), 1);
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(ProgramDir())) ++entries;
        QCOMPARE(entries, 1);
    }
};

QTEST_MAIN(BaseSaveTest)
#include "ui_basesave_cabinet.moc"
