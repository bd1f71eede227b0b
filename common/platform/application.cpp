#include "common/platform/application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <unistd.h>

#include "common/core/diskerrors.h"
#include "common/core/programfolder.h"
#include "common/core/safefile.h"
#include "common/core/version.h"
#include "common/platform/focus.h"
#include "common/platform/messages.h"
#include "common/platform/style.h"
#include "common/platform/text.h"

// Resources of a static library must be registered by name at global scope.
static void RegisterHelpResources() { Q_INIT_RESOURCE(help); }

namespace orbeny {

namespace {

void EnsureResources()
{
    static const bool registered = [] {
        RegisterHelpResources();
        return true;
    }();
    (void)registered;
}

// The quit request's self-pipe: the signal handler only writes a byte (all
// it may safely do); the UI thread reads it between events and makes the
// request there.
int g_terminationPipe[2] = {-1, -1};

// Whether the program's event loop runs (RunEventLoop), and whether the quit
// request came before it did: Qt's quit does nothing before the loop runs.
bool g_loopRuns = false;
bool g_quitBeforeLoop = false;

extern "C" void NoteTermination(int)
{
    const int savedErrno = errno;
    const char byte = 0;
    // The write end does not block: a full pipe holds a request already.
    [[maybe_unused]] const ssize_t written = ::write(g_terminationPipe[1], &byte, 1);
    errno = savedErrno;
}

void MakeQuitRequest()
{
    // A request that comes while the windows close asks nothing more; one
    // after a request that a window refused asks again.
    static bool quitting = false;
    if (quitting || g_quitBeforeLoop)
        return;
    quitting = true;
    if (g_loopRuns) {
        QCoreApplication::quit();
    } else {
        // Kept, so that the program does not start (or run) its loop; a
        // window up meanwhile, such as a start-up message, is closed as the
        // request closes it in the loop.
        g_quitBeforeLoop = true;
        QApplication::closeAllWindows();
    }
    quitting = false;
}

void QuitOnTermination(QApplication& app)
{
    if (::pipe2(g_terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // the signals keep their default action
    auto* notifier = new QSocketNotifier(g_terminationPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char bytes[64];
        while (::read(g_terminationPipe[0], bytes, sizeof bytes) > 0) {
        }
        MakeQuitRequest();
    });
    struct sigaction action {};
    action.sa_handler = NoteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a write under way goes on
    // SIGTERM always; Ctrl+C in the terminal and a closed terminal end the
    // program the same way, unless it was started to ignore them (nohup, a
    // shell's background job).
    for (const int signal : kQuitSignals) {
        struct sigaction started {};
        const bool ignoredAtStart = ::sigaction(signal, nullptr, &started) == 0 && started.sa_handler == SIG_IGN;
        if (signal == SIGTERM || !ignoredAtStart)
            ::sigaction(signal, &action, nullptr);
    }
}

const char* const kNoHome = "THE PROGRAM CANNOT START: THIS USER HAS NO HOME FOLDER TO KEEP ITS FILES IN.\n"
                            "SET HOME OR ORBENY_ROOT, THEN START THE PROGRAM AGAIN.";

// Before any window: a terminal shows it too, where there is one.
void TellAtStart(const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(text));
    ShowMessage(nullptr, text);
}

}  // namespace

QStringList ShippedHelpTexts()
{
    return {QStringLiteral("MANUAL.TXT"), QStringLiteral("TALLYCUT.TXT"), QStringLiteral("VEVORA.TXT"),
            QStringLiteral("VLCALC.TXT")};
}

QByteArray ShippedHelpText(const QString& fileName)
{
    EnsureResources();
    for (const QString& name : ShippedHelpTexts()) {
        if (name.compare(fileName, Qt::CaseInsensitive) != 0) continue;
        QFile file(QStringLiteral(":/orbeny/help/") + name);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }
    return {};
}

namespace {

// Why the shipped help text `name` could not be put at path; ok when it is
// there: the user's own file, never replaced, or the shipped one written now.
// Looked at by the walk a read makes: a link on the way that the help
// window would not read through is told.
FileResult HelpTextTrouble(const std::filesystem::path& path, const QString& name)
{
    namespace fs = std::filesystem;
    fs::file_type type = fs::file_type::none;
    if (FileResult looked = TypeAt(path, type); !looked.ok) return looked;
    switch (type) {
    case fs::file_type::regular: return {};
    case fs::file_type::not_found: break;
    case fs::file_type::directory: return {false, "", EISDIR, {}};
    default: return {false, "", kNotRegularFileError, {}};
    }
    const QByteArray text = ShippedHelpText(name);
    return WriteFileWhole(path, std::string_view(text.constData(), size_t(text.size())));
}

}  // namespace

QString InstallHelpTexts()
{
    QStringList troubles;
    const std::filesystem::path folder = ProgramFolder::Vlwin();
    for (const QString& name : ShippedHelpTexts()) {
        const std::filesystem::path path = ProgramFolder::FindFile(folder, name.toStdString());
        if (const FileResult trouble = HelpTextTrouble(path, name); !trouble.ok)
            troubles << WithDiskTrouble(QStringLiteral("THE HELP FILE %1 COULD NOT BE WRITTEN.").arg(ShownPath(path)),
                                        trouble, folder);
    }
    return troubles.join(QStringLiteral("\n\n"));
}

namespace {

// The program's entry on the desktop and its icon, as its install rule
// builds them into it (orbeny_install_program): the resource folder
// :/orbeny/desktop/<the entry's name> holds the icon at each size, each file
// named by its size ("48.png"). Every window without an icon of its own
// shows it, and the desktop finds the entry the windows belong to. A test
// built from the program's libraries has none.
void TakeDesktopIdentity(QApplication& app)
{
    const QDir desktop(QStringLiteral(":/orbeny/desktop"));
    const QStringList entries = desktop.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (entries.size() != 1)
        return;
    app.setDesktopFileName(entries.front());
    const QDir drawn(desktop.filePath(entries.front()));
    QIcon icon;
    for (const QString& file : drawn.entryList(QDir::Files)) {
        const int size = QFileInfo(file).baseName().toInt();
        icon.addFile(drawn.filePath(file), QSize(size, size));
    }
    app.setWindowIcon(icon);
}

bool StartUp(QApplication& app, const QString& programName)
{
    app.setApplicationName(programName);
    TakeDesktopIdentity(app);
    app.setQuitOnLastWindowClosed(false);
    QuitOnTermination(app);
    InstallSuiteStyle(app);
    EnterPressesFocusedButtonEverywhere();
    if (ProgramFolder::PinRoot().empty()) {
        TellAtStart(QString::fromLatin1(kNoHome));
        return false;
    }
    if (const std::string notMade = ProgramFolder::MakeAtStart(); !notMade.empty()) {
        TellAtStart(QString::fromStdString(notMade));
        return true;
    }
    if (const QString notInstalled = InstallHelpTexts(); !notInstalled.isEmpty())
        TellAtStart(notInstalled);
    return true;
}

}  // namespace

bool InitApplication(QApplication& app, const QString& programName)
{
    return StartUp(app, programName) && !g_quitBeforeLoop;
}

namespace {

const char* const kNoDisplay = "THE PROGRAM CANNOT START: THERE IS NO DISPLAY TO OPEN ITS WINDOWS ON.";

std::string UsageText(const ProgramCommand& command)
{
    const std::string name = command.name;
    return "Usage: " + name + " [--help | --version]\n" + command.summary +
           "\n\n"
           "Started without arguments, it opens its window on the desktop's display\n"
           "(DISPLAY or WAYLAND_DISPLAY) and keeps its files in the suite's program\n"
           "folder: $ORBENY_ROOT, else ~/.local/share/orbeny (see orbeny(7)).\n"
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n";
}

enum class Asked { Start, Help, Version };

// The first of --help and --version among the arguments; Qt's own options
// and anything after "--" are not ours.
Asked AskedOf(int argc, char** argv)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return Asked::Help;
        if (std::strcmp(argv[i], "--version") == 0) return Asked::Version;
    }
    return Asked::Start;
}

// Whether anything names a display or a platform for Qt to open the windows
// on: its variables, or its -platform and -display arguments.
bool DisplayNamed(int argc, char** argv)
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-platform", "--platform", "-display", "--display"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

int Print(const std::string& text)
{
    const bool written = std::fputs(text.c_str(), stdout) >= 0;
    return std::fflush(stdout) == 0 && written ? EXIT_SUCCESS : EXIT_FAILURE;
}

const char* g_command = nullptr;
QtMessageHandler g_qtMessages = nullptr;

void TellNoDisplay(const char* command) { std::fprintf(stderr, "%s: %s\n", command, kNoDisplay); }

// While the application is made: Qt's fatal message there is that no
// display could be opened (its notes before it say why); the program ends
// with the suite's words instead of Qt's abort and its core dump.
void EndWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        g_qtMessages(type, context, message);
        return;
    }
    TellNoDisplay(g_command);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

StartedProgram StartProgram(int& argc, char** argv, const ProgramCommand& command)
{
    StartedProgram started;
    switch (AskedOf(argc, argv)) {
    case Asked::Help: started.status = Print(UsageText(command)); return started;
    case Asked::Version: started.status = Print(VersionText(command.name)); return started;
    case Asked::Start: break;
    }
    if (!DisplayNamed(argc, argv)) {
        TellNoDisplay(command.name);
        started.status = EXIT_FAILURE;
        return started;
    }
    g_command = command.name;
    g_qtMessages = qInstallMessageHandler(EndWithoutDisplay);
    started.app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_qtMessages);
    if (!InitApplication(*started.app, QString::fromLatin1(command.name))) {
        started.status = NotStartedStatus();
        started.app.reset();
    }
    return started;
}

int NotStartedStatus() { return g_quitBeforeLoop ? EXIT_SUCCESS : EXIT_FAILURE; }

int RunEventLoop(QApplication& app)
{
    if (g_quitBeforeLoop)
        return EXIT_SUCCESS;
    g_loopRuns = true;
    return app.exec();
}

}  // namespace orbeny
