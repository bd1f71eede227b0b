// SIGTERM, as the desktop sends it to end a session, ends each program as
// its quit request does, whatever is open: the program ends normally, having
// written and deleted nothing. A save under way when it comes finishes first
// (or is given up): no temporary file is left beside the file, which is
// whole, old or new. Each program runs as a process of its own.
#include <QtTest>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "common/core/programfolder.h"
#include "common/testsupport/programprocess.h"
#include "common/testsupport/quitrequest.h"
#include "common/testsupport/uitest.h"

using programprocess::RunningProgram;
namespace fs = std::filesystem;

namespace {

// What a situation's steps tell the robot, and what it must answer.
struct Step {
    QStringList command;
    QString answer;
};

struct Situation {
    const char* name;
    const char* program;
    std::vector<Step> steps;
};

const Step kSelectionUp{{"shown", "SELSCRN"}, "ok"};  // vlwin325's splash has gone

const Situation kSituations[] = {
    {"vlwin325 at its splash", "vlwin325", {}},
    {"vlwin325 at the selection screen", "vlwin325", {kSelectionUp}},
    {"tallycut at its selection window", "tallycut", {}},
    {"vevora at its selection window", "vevora", {}},
    {"vlcalc at its window", "vlcalc", {}},
    {"access at its menu", "access", {}},
    {"vlwin325 with a message up", "vlwin325",
     {kSelectionUp, {{"click", "SELSCRN", "ACCEPT"}, "ok"}, {{"modal"}, "MessageBox"}}},
    {"vlwin325 with its save dialog up", "vlwin325",
     {kSelectionUp,
      {{"click", "SELSCRN", "BASE"}, "ok"},
      {{"click", "SELSCRN", "STANDARD"}, "ok"},
      {{"click", "SELSCRN", "SCAB"}, "ok"},
      {{"click", "SELSCRN", "ACCEPT"}, "ok"},
      {{"shown", "BASESCRN"}, "ok"},
      {{"type", "BASESCRN", "CABID", "K1\r"}, "ok"},
      {{"type", "BASESCRN", "CABLGTH", "36\r"}, "ok"},
      {{"type", "BASESCRN", "NUMOPENS", "2\r"}, "ok"},
      {{"click", "BASESCRN", "SAVECAB"}, "ok"},
      {{"modal"}, "SaveFileDialog"}}},
    {"tallycut with its exit question up", "tallycut",
     {{{"click", "REPSELECT", "CANCEL"}, "ok"}, {{"shown", "UNIDILG"}, "ok"}}},
    {"vevora with its additional-doors dialog up", "vevora",
     {{{"click", "PDSELECT", "INDDORDF"}, "ok"}, {{"modal"}, "INDDOOR"}}},
};

// Waits for a file whose name begins with `prefix` to be made in the folder
// that `watch` (an inotify descriptor) watches; its name, or empty.
std::string AwaitCreated(int watch, const std::string& prefix)
{
    const QDeadlineTimer deadline(20000);
    alignas(inotify_event) char events[4096];
    pollfd ready{watch, POLLIN, 0};
    while (!deadline.hasExpired() && ::poll(&ready, 1, int(deadline.remainingTime())) > 0) {
        const ssize_t n = ::read(watch, events, sizeof events);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && std::string(event->name).rfind(prefix, 0) == 0)
                return event->name;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return {};
}

QStringList Names(const fs::path& folder)
{
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder))
        names << QString::fromStdString(entry.path().filename().string());
    names.sort();
    return names;
}

}  // namespace

class TerminationTest : public QObject {
    Q_OBJECT

private:
    programprocess::TestProgramFolder folder{"orbeny-termination"};

private slots:
    void init()
    {
        fs::remove_all(orbeny::ProgramFolder::Root());
        fs::create_directories(orbeny::ProgramFolder::Vlwin());
    }

    void endsLikeTheQuitRequest_data()
    {
        QTest::addColumn<int>("situation");
        for (int i = 0; i < int(std::size(kSituations)); ++i)
            QTest::newRow(kSituations[i].name) << i;
    }

    void endsLikeTheQuitRequest()
    {
        QFETCH(int, situation);
        const Situation& s = kSituations[situation];
        RunningProgram program(QString::fromLatin1(s.program));
        QVERIFY(program.ready());
        for (const Step& step : s.steps)
            QCOMPARE(program.ask(step.command), step.answer);
        const QStringList files = quittest::FolderSnapshot(orbeny::ProgramFolder::Root());

        QCOMPARE(::kill(program.pid(), SIGTERM), 0);
        QCOMPARE(program.end(), QStringLiteral("exit 0"));
        QCOMPARE(quittest::FolderSnapshot(orbeny::ProgramFolder::Root()), files);
    }

    // vevora saves its door standards over a file with a long tail after the
    // record, which the save copies: SIGTERM (twice) comes while the copy is
    // under way.
    void saveUnderWayFinishesFirst()
    {
        const fs::path folder = orbeny::ProgramFolder::Vlwin();
        const fs::path file = folder / "PDSTDS.DAT";
        // The 66-byte record: a door stile 2 1/4 wide (a 32-bit float, low
        // byte first, at 0), rails between stiles for doors and fronts ("R"
        // at 20 and 41), all else 0; then 64 MiB that are no record.
        std::string old = std::string("\x00\x00\x10\x40", 4) + std::string(62, '\0');
        old[20] = old[41] = 'R';
        std::string tail(64 << 20, '\0');
        for (std::size_t i = 0; i < tail.size(); ++i)
            tail[i] = char('a' + i % 23);
        old += tail;
        uitest::WriteBytes(file, old);
        // Saved with the stile 3 wide.
        const std::string saved = std::string("\x00\x00\x40\x40", 4) + old.substr(4);

        RunningProgram program(QStringLiteral("vevora"));
        QVERIFY(program.ready());
        QCOMPARE(program.ask({"click", "PDSELECT", "EDITSTNDS"}), QStringLiteral("ok"));
        QCOMPARE(program.ask({"shown", "PANSTDS"}), QStringLiteral("ok"));
        QCOMPARE(program.ask({"type", "PANSTDS", "SDSW", "3\r"}), QStringLiteral("ok"));

        const int watch = ::inotify_init1(IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(::inotify_add_watch(watch, folder.c_str(), IN_CREATE) >= 0);
        QCOMPARE(program.ask({"click", "PANSTDS", "EDITSTNDS"}), QStringLiteral("ok"));
        const std::string temporary = AwaitCreated(watch, ".PDSTDS.DAT");
        ::close(watch);
        QVERIFY2(!temporary.empty(), "the save made no temporary file");
        // Held while its temporary file is there.
        QCOMPARE(::kill(program.pid(), SIGSTOP), 0);
        QVERIFY2(fs::exists(folder / temporary), "the save ended before it could be held");
        QCOMPARE(::kill(program.pid(), SIGTERM), 0);
        QCOMPARE(::kill(program.pid(), SIGCONT), 0);
        QCOMPARE(::kill(program.pid(), SIGTERM), 0);

        const QString ended = program.end();
        QCOMPARE(Names(folder).filter(QStringLiteral("PDSTDS")), QStringList{"PDSTDS.DAT"});
        const std::string now = uitest::ReadBytes(file);
        QVERIFY2(now == old || now == saved, "PDSTDS.DAT is neither the old file nor the new one");
        QCOMPARE(ended, QStringLiteral("exit 0"));
    }
};

QTEST_GUILESS_MAIN(TerminationTest)
#include "process_termination.moc"
