// SIGTERM, as the desktop sends it to end a session, ends each program as
// its quit request does, whatever is open: the program ends normally, having
// written and deleted nothing. So it does while a message of the start is up,
// and the program then starts no window. A save under way when it comes
// finishes first (or is given up): no temporary file is left beside the file,
// which is whole, old or new; Ctrl+C in a terminal (SIGINT) and a closed
// terminal (SIGHUP) end a save the same way, except in a program started to
// ignore them. A program started from another (orbeny-access starting vlcalc) ends
// on them as well. Each program runs as a process of its own.
#include <QtTest>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "common/core/programfolder.h"
#include "common/testsupport/programprocess.h"
#include "common/testsupport/quitrequest.h"
#include "common/testsupport/uitest.h"

using programprocess::ProcessesOf;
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
    {"orbeny-access at its menu", "orbeny-access", {}},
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

const char* const kPrograms[] = {"vlwin325", "tallycut", "vevora", "vlcalc", "orbeny-access"};

// A user the password database does not know, so with no home in it: 0 when
// none is free.
uid_t UnknownUser()
{
    for (uid_t user = 60000; user < 65534; ++user)
        if (!::getpwuid(user))
            return user;
    return 0;
}

QStringList Names(const fs::path& folder)
{
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder))
        names << QString::fromStdString(entry.path().filename().string());
    names.sort();
    return names;
}

// A set of signals from a line of /proc/<pid>/status ("SigBlk:", "SigCgt:"
// ...), bit n-1 for signal n; nullopt once the process has gone.
std::optional<std::uint64_t> SignalSet(pid_t process, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("State:", 0) == 0 && line.find("zombie") != std::string::npos)
            return std::nullopt;
        if (line.rfind(field, 0) == 0)
            return std::stoull(line.substr(field.size()), nullptr, 16);
    }
    return std::nullopt;
}

constexpr std::uint64_t Bit(int signal) { return std::uint64_t(1) << (signal - 1); }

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

    void aStartUpMessageEndsOnTheQuitRequest_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("homeless");
        for (const char* program : kPrograms) {
            QTest::addRow("%s, program folder under a plain file", program) << QString::fromLatin1(program) << false;
            QTest::addRow("%s, no home", program) << QString::fromLatin1(program) << true;
        }
    }

    void aStartUpMessageEndsOnTheQuitRequest()
    {
        QFETCH(QString, program);
        QFETCH(bool, homeless);
        programprocess::StartAs how;
        if (homeless) {
            // HOME, XDG_DATA_HOME and ORBENY_ROOT unset, and a user the
            // password database gives no home.
            if (::geteuid() != 0)
                QSKIP("needs root to start a program as a user the password database does not know");
            const uid_t user = UnknownUser();
            if (user == 0)
                QSKIP("every user id is in the password database");
            for (const char* name : {"HOME", "XDG_DATA_HOME", "ORBENY_ROOT"})
                how.environment.remove(QString::fromLatin1(name));
            how.inChild = [user] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(user)) != 0 || ::setuid(user) != 0)
                    ::_exit(126);
            };
        } else {
            const fs::path file = orbeny::ProgramFolder::Root() / "PLAIN";
            uitest::WriteBytes(file, "a file, not a folder");
            how.environment.insert(QStringLiteral("ORBENY_ROOT"), QString::fromStdString((file / "ORBENY").string()));
        }
        RunningProgram running(program, how);
        QVERIFY(running.ready());
        QCOMPARE(running.ask({"modal"}), QStringLiteral("MessageBox"));
        QCOMPARE(running.ask({"watch"}), QStringLiteral("ok"));

        QCOMPARE(::kill(running.pid(), SIGTERM), 0);
        QCOMPARE(running.end(), QStringLiteral("exit 0"));
        QCOMPARE(running.rest(), QStringList());  // no window shown
    }

    void saveUnderWayFinishesFirst_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM, the desktop's request") << int(SIGTERM);
        QTest::newRow("SIGINT, Ctrl+C in the terminal") << int(SIGINT);
        QTest::newRow("SIGHUP, the terminal closed") << int(SIGHUP);
    }

    // vevora saves its door standards over a file with a long tail after the
    // record, which the save copies: the signal (twice) comes while the copy
    // is under way.
    void saveUnderWayFinishesFirst()
    {
        QFETCH(int, signal);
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
        QCOMPARE(::kill(program.pid(), signal), 0);
        QCOMPARE(::kill(program.pid(), SIGCONT), 0);
        QCOMPARE(::kill(program.pid(), signal), 0);

        const QString ended = program.end();
        QCOMPARE(Names(folder).filter(QStringLiteral("PDSTDS")), QStringList{"PDSTDS.DAT"});
        const std::string now = uitest::ReadBytes(file);
        QVERIFY2(now == old || now == saved, "PDSTDS.DAT is neither the old file nor the new one");
        QCOMPARE(ended, QStringLiteral("exit 0"));
    }

    // The launcher starts vlcalc: vlcalc runs with none of the quit signals held
    // back (the launcher holds them while it starts a program) and ends on SIGTERM
    // as the desktop sends it; the launcher goes on.
    void aStartedProgramEndsOnTheQuitRequest()
    {
        RunningProgram access(QStringLiteral("orbeny-access"));
        QVERIFY(access.ready());
        const std::set<pid_t> before = ProcessesOf("vlcalc");
        QCOMPARE(access.ask({"click", "ACCESS", "Command4"}), QStringLiteral("ok"));
        auto started = [&] {
            for (const pid_t process : ProcessesOf("vlcalc"))
                if (!before.contains(process)) return process;
            return pid_t(0);
        };
        pid_t vlcalc = 0;
        QTRY_VERIFY_WITH_TIMEOUT((vlcalc = started()) > 0, 10000);
        struct Ended {
            pid_t process;
            ~Ended() { ::kill(process, SIGKILL); }  // when the test fails before it ends
        } ended{vlcalc};
        const std::uint64_t quitSignals = Bit(SIGTERM) | Bit(SIGINT) | Bit(SIGHUP);
        // Once vlcalc has set up its own quit request.
        QTRY_VERIFY_WITH_TIMEOUT(SignalSet(vlcalc, "SigCgt:").value_or(0) & Bit(SIGTERM), 10000);
        QCOMPARE(SignalSet(vlcalc, "SigBlk:").value_or(~0ull) & quitSignals, 0ull);

        QCOMPARE(::kill(vlcalc, SIGTERM), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!SignalSet(vlcalc, "SigBlk:"), 10000);
        QCOMPARE(access.ask({"shown", "ACCESS"}), QStringLiteral("ok"));
        QCOMPARE(::kill(access.pid(), SIGTERM), 0);
        QCOMPARE(access.end(), QStringLiteral("exit 0"));
    }

    // Started by nohup: the terminal closing does not end it.
    void aHangUpIgnoredAtStartStaysIgnored()
    {
        programprocess::StartAs how;
        how.inChild = [] { ::signal(SIGHUP, SIG_IGN); };
        RunningProgram program(QStringLiteral("vlcalc"), how);
        QVERIFY(program.ready());
        QCOMPARE(::kill(program.pid(), SIGHUP), 0);
        // Two answers: a quit request would have ended the program by the second.
        QCOMPARE(program.ask({"shown", "vlcalc"}), QStringLiteral("ok"));
        QCOMPARE(program.ask({"shown", "vlcalc"}), QStringLiteral("ok"));
        QCOMPARE(::kill(program.pid(), SIGTERM), 0);
        QCOMPARE(program.end(), QStringLiteral("exit 0"));
    }
};

QTEST_GUILESS_MAIN(TerminationTest)
#include "process_termination.moc"
