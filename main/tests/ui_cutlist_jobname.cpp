// The job name over the cut list follows the program's job name through one
// run, whichever way it changes: ACCEPT with the standards, a load of a saved
// cabinet of another job, and a save of a loaded cabinet after the job-name
// question's CURRENT or ORIGINAL. SAVE AS TEXT heads its file with the name
// the window shows.
#include <QTest>

#include "programdriver.h"
#include "common/testsupport/messagerecorder.h"

using namespace programdriver;

namespace {

// Cabinet K7 of the job JONES BATH, saved on the shop's standards: 30" long
// with one opening (bytes by hand).
std::string JonesBathK7()
{
    RecordBytes r = StandardsRecord();
    r.t(20, 20, "JONES BATH").t(40, 50, "K7").raw(90, "B").t(91, 2, "S").raw(93, "S").f(107, 30).f(111, 1);
    return r.bytes;
}

} // namespace

class CutListJobNameTest : public ProgramTest {
    Q_OBJECT

    // Save Cabinet on the loaded cabinet's screen as `name`, the job-name
    // question answered with `answer`; false when the question did not come.
    bool saveAnswering(QWidget* screen, const char* name, const char* answer)
    {
        dialogs.answer(ProgramDir() / name);
        QString asked;
        OnNextModal([&](QWidget* question) {
            asked = question->objectName();
            Click(question, answer);
        });
        if (!MakeActive(screen)) return false;
        Click(screen, "SAVECAB");
        return asked == "OLDJOB" && fs::exists(ProgramDir() / name);
    }

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void captionFollowsEveryChangeOfTheJobName()
    {
        const fs::path k7 = ProgramDir() / "K7.cbd";
        WriteBytes(k7, JonesBathK7());
        orbeny::MessageRecorder messages;

        // ACCEPT: the standards' job name, trimmed. The window closed with its
        // close box comes back loaded afresh with it too.
        QWidget* screen = TypedStandardCabinet("S");
        QVERIFY(screen);
        QWidget* cut = CutListOf(screen);
        QVERIFY(cut);
        QCOMPARE(Caption(cut, "JOBNAME"), QString("SMITH KITCHEN"));
        QVERIFY(CloseBox(cut));
        QVERIFY(MakeActive(screen));
        QCOMPARE(JobNameOnCutList(screen), QString("SMITH KITCHEN"));

        // A saved cabinet of another job loaded: its job name.
        Click(screen, "NEWCAB");
        screen = vlwinsteps::LoadSavedCabinet(dialogs, k7);
        QVERIFY(screen);
        QCOMPARE(JobNameOnCutList(screen), QString("JONES BATH"));

        // Saved with CURRENT: the standards' job name as the file stores it,
        // all 20 characters.
        QVERIFY(saveAnswering(screen, "K7 current.cbd", "CURRENT"));
        QCOMPARE(JobNameOnCutList(screen), QString("SMITH KITCHEN       "));

        // Loaded again and saved with ORIGINAL: the loaded cabinet's job name stays.
        Click(screen, "NEWCAB");
        screen = vlwinsteps::LoadSavedCabinet(dialogs, k7);
        QVERIFY(screen);
        QVERIFY(saveAnswering(screen, "K7 original.cbd", "OVERWRIT"));
        cut = CutListOf(screen);
        QVERIFY(cut);
        QCOMPARE(Caption(cut, "JOBNAME"), QString("JONES BATH"));

        // SAVE AS TEXT heads the file with it, centred on 80 columns:
        // Int((80 - 10) / 2) = 35 blanks.
        const fs::path text = ProgramDir() / "k7 list.txt";
        dialogs.answer(text);
        Click(cut, "Command2");
        const std::string written = ReadBytes(text);
        QCOMPARE(written.substr(0, written.find('\n') + 1), std::string(35, ' ') + "JONES BATH\n");
        QCOMPARE(messages.texts(), QStringList());
    }
};

QTEST_MAIN(CutListJobNameTest)
#include "ui_cutlist_jobname.moc"
