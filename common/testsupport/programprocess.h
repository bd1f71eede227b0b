#pragma once
// A program of the suite run as a process of its own, as the desktop starts
// it: the built program, in the test's program folder, with the test robot
// put into it (common/testsupport/robot.cpp) to work its windows at the
// test's word. The test's CMake names the folder of the programs
// (ORBENY_PROGRAMS) and the robot (ORBENY_ROBOT). A program still running when
// its RunningProgram goes is killed. In a build with AddressSanitizer, whose
// runtime must be the first library of every program, the runtime the test
// runs with goes before the robot.
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include <link.h>
#include <sys/types.h>
#include <unistd.h>

namespace programprocess {

// ctest gives each test a program folder of its own; run by hand, the test
// takes one in the temporary folder rather than the user's, and removes it
// when it ends.
class TestProgramFolder {
public:
    explicit TestProgramFolder(const std::string& test)
    {
        if (const char* root = std::getenv("ORBENY_ROOT"); root && *root)
            return;
        own_ = std::filesystem::temp_directory_path() / (test + '-' + std::to_string(::getpid()));
        ::setenv("ORBENY_ROOT", own_.c_str(), 1);
    }
    ~TestProgramFolder()
    {
        if (!own_.empty())
            std::filesystem::remove_all(own_);
    }
    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;

private:
    std::filesystem::path own_;
};

// How a program is started: its environment (the test's unless given), and
// steps the new process takes before the program runs in it (as another
// user, with a signal ignored ...).
struct StartAs {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::function<void()> inChild;
};

// The AddressSanitizer runtime among the libraries this process has loaded
// (gcc's libasan, clang's shared runtime); empty when it has none.
inline QString AddressSanitizerRuntime()
{
    std::string runtime;
    ::dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            const std::string_view path = library->dlpi_name ? library->dlpi_name : "";
            const std::string_view name = path.substr(path.rfind('/') + 1);
            if (!name.starts_with("libasan.so") && !name.starts_with("libclang_rt.asan"))
                return 0;
            *static_cast<std::string*>(found) = path;
            return 1;
        },
        &runtime);
    return QString::fromStdString(runtime);
}

class RunningProgram {
public:
    // Starts the program ("vevora", "vlwin325" ...) and waits until its first
    // window is up; ready() tells whether it came. As the desktop starts it,
    // the signals that end a program have their default action in it.
    explicit RunningProgram(const QString& name, StartAs how = {})
    {
        QProcessEnvironment& environment = how.environment;
        const QString sanitizer = AddressSanitizerRuntime();
        environment.insert(QStringLiteral("LD_PRELOAD"), sanitizer.isEmpty()
                                                             ? QStringLiteral(ORBENY_ROBOT)
                                                             : sanitizer + QStringLiteral(":" ORBENY_ROBOT));
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setChildProcessModifier([inChild = std::move(how.inChild)] {
            for (const int signal : {SIGTERM, SIGINT, SIGHUP})
                ::signal(signal, SIG_DFL);
            if (inChild)
                inChild();
        });
        process_.start(QStringLiteral(ORBENY_PROGRAMS "/") + name, {});
        ready_ = readLine() == QLatin1String("ready");
    }
    ~RunningProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool ready() const { return ready_; }
    pid_t pid() const { return pid_t(process_.processId()); }

    // One command of the robot, its words given apart; its answer, or what
    // went wrong.
    QString ask(const QStringList& words)
    {
        process_.write((words.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
        process_.waitForBytesWritten(kWaitMs);
        return readLine();
    }

    // How the program ended: "exit N" or "signal N", or "running" when it has
    // not ended within the time.
    QString end(int waitMs = kWaitMs)
    {
        if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(waitMs))
            return QStringLiteral("running");
        return (process_.exitStatus() == QProcess::NormalExit ? QStringLiteral("exit %1")
                                                                : QStringLiteral("signal %1"))
            .arg(process_.exitCode());
    }

    // The lines the program wrote that answered no command (the robot's
    // watch), once it has ended.
    QStringList rest()
    {
        QStringList lines;
        while (process_.canReadLine())
            lines << QString::fromUtf8(process_.readLine()).chopped(1);
        return lines;
    }

private:
    static constexpr int kWaitMs = 20000;

    QString readLine()
    {
        const QDeadlineTimer deadline(kWaitMs);
        while (!process_.canReadLine()) {
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning ||
                !process_.waitForReadyRead(int(deadline.remainingTime())))
                return process_.canReadLine() ? readLine() : QStringLiteral("no answer (%1)").arg(end(0));
        }
        return QString::fromUtf8(process_.readLine()).chopped(1);
    }

    QProcess process_;
    bool ready_ = false;
};

// The running processes of a built program ("vlcalc" ...), by id: those a
// program of the suite started count too.
inline std::set<pid_t> ProcessesOf(const char* program)
{
    const std::filesystem::path exe = std::filesystem::path(ORBENY_PROGRAMS) / program;
    std::set<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        std::error_code error;
        if (name.find_first_not_of("0123456789") == std::string::npos &&
            std::filesystem::read_symlink(entry.path() / "exe", error) == exe)
            found.insert(pid_t(std::stoi(name)));
    }
    return found;
}

}  // namespace programprocess
