// Each button that starts another program of the suite starts the built
// program by its command, from the folder of the program it is in, in the
// program folder: vlwin325's Accessories the launcher orbeny-access, the
// launcher's buttons vevora, Tallycut and vlcalc. Each runs as a process of
// its own, as the desktop starts it.
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <set>

#include "common/core/programfolder.h"
#include "common/testsupport/programprocess.h"

using programprocess::ProcessesOf;
using programprocess::RunningProgram;
namespace fs = std::filesystem;

class ProgramStartsTest : public QObject {
    Q_OBJECT

private:
    programprocess::TestProgramFolder folder{"orbeny-program-starts"};

private slots:
    void buttonStartsItsProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("started");
        QTest::newRow("vlwin325's Accessories") << "vlwin325" << "SELSCRN" << "Accessories" << "orbeny-access";
        QTest::newRow("the launcher's doors") << "orbeny-access" << "ACCESS" << "Command1(0)" << "vevora";
        QTest::newRow("the launcher's master cut lists") << "orbeny-access" << "ACCESS" << "Command3" << "tallycut";
        QTest::newRow("the launcher's calculator") << "orbeny-access" << "ACCESS" << "Command4" << "vlcalc";
    }

    void buttonStartsItsProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, started);
        const QByteArray command = started.toUtf8();
        // Another test may start the same program meanwhile, in its own program folder.
        const fs::path vlwin = orbeny::ProgramFolder::Vlwin();
        const auto startedHere = [&] {
            std::set<pid_t> here;
            for (const pid_t process : ProcessesOf(command.constData())) {
                std::error_code error;
                if (fs::equivalent(fs::read_symlink("/proc/" + std::to_string(process) + "/cwd", error), vlwin, error))
                    here.insert(process);
            }
            return here;
        };

        RunningProgram running(program);
        QVERIFY(running.ready());
        QCOMPARE(running.ask({"shown", window}), QStringLiteral("ok"));
        const std::set<pid_t> before = startedHere();
        QCOMPARE(running.ask({"click", window, button}), QStringLiteral("ok"));
        pid_t found = 0;
        const auto newOne = [&] {
            for (const pid_t process : startedHere())
                if (!before.contains(process)) return process;
            return pid_t(0);
        };
        QTRY_VERIFY_WITH_TIMEOUT((found = newOne()) > 0, 10000);
        ::kill(found, SIGKILL);
    }
};

QTEST_GUILESS_MAIN(ProgramStartsTest)
#include "process_program_starts.moc"
