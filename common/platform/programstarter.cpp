#include "common/platform/programstarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/core/programfolder.h"
#include "common/platform/application.h"

namespace orbeny {

QString ProgramPathFor(const QString& exeName, const QString& programDir)
{
    static const char* const kPrograms[][2] = {
        {"ACCESS.EXE", "orbeny-access"},
        {"VLCALC.EXE", "vlcalc"},
        {"VEVORA.EXE", "vevora"},
        {"TALLYCUT.EXE", "tallycut"},
    };
    const QString name = exeName.trimmed();
    for (const auto& program : kPrograms) {
        if (name.compare(QLatin1String(program[0]), Qt::CaseInsensitive) == 0)
            return QDir(programDir).absoluteFilePath(QLatin1String(program[1]));
    }
    return {};
}

ProgramStarter::~ProgramStarter() = default;

namespace {

// Starts program without arguments, in folder (by the bytes of its name;
// one that cannot be entered leaves the current folder, as the start is still
// worth trying), with no input, detached: in a session of its own, and not
// this program's child, so that nothing waits for it. Qt's detached start
// knows a working folder only by its UTF-8 text. True once the program runs.
bool StartDetachedIn(const std::filesystem::path& program, const std::filesystem::path& folder)
{
    int told[2];  // the started program's errno when it could not be run; closed by the run
    if (::pipe2(told, O_CLOEXEC) != 0) return false;
    const int noInput = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    // The quit signals wait from before the fork until the children have put
    // their default actions back: this program's handler run in a child would
    // write to this program's self-pipe and end it.
    sigset_t quitSignals, mask;
    ::sigemptyset(&quitSignals);
    for (const int signal : kQuitSignals) ::sigaddset(&quitSignals, signal);
    ::pthread_sigmask(SIG_BLOCK, &quitSignals, &mask);
    const pid_t child = ::fork();
    if (child == 0) {
        // Only calls that are safe in the child of a program with threads.
        for (const int signal : kQuitSignals) {
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
                ::sigaction(signal, &defaultAction, nullptr);
        }
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            [[maybe_unused]] const int entered = folder.empty() ? 0 : ::chdir(folder.c_str());
            if (noInput >= 0) ::dup2(noInput, STDIN_FILENO);
            ::sigaction(SIGPIPE, &defaultAction, nullptr);  // Qt may ignore it here; the program must not
            ::sigprocmask(SIG_SETMASK, &mask, nullptr);
            ::execv(program.c_str(), arguments);
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(told[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(grandchild > 0 ? 0 : 1);
    }
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    ::close(told[1]);
    if (noInput >= 0) ::close(noInput);
    int status = 0;
    bool started = child > 0;
    if (started) {
        pid_t waited;
        while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        started = waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    int error = 0;
    ssize_t read;
    while ((read = ::read(told[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(told[0]);
    return started && read == 0;
}

}  // namespace

bool QtProgramStarter::start(const QString& exeName)
{
    const QString path = ProgramPathFor(exeName, QCoreApplication::applicationDirPath());
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable()) return false;
    return StartDetachedIn(QFile::encodeName(info.absoluteFilePath()).toStdString(), ProgramFolder::Vlwin());
}

namespace {
ProgramStarter* g_replacement = nullptr;
}

ProgramStarter& TheProgramStarter()
{
    if (g_replacement) return *g_replacement;
    static QtProgramStarter starter;
    return starter;
}

ProgramStarter* ReplaceProgramStarter(ProgramStarter* starter) { return std::exchange(g_replacement, starter); }

}  // namespace orbeny
