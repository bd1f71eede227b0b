#pragma once
// Start-up steps every program shares.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <csignal>
#include <memory>

class QApplication;

namespace orbeny {

// A windowed program as its command line shows it: the command ("vlcalc")
// and what it is, a sentence of --help ("The calculator in fractional
// inches, decimal inches and millimetres.").
struct ProgramCommand {
    const char* name;
    const char* summary;
};

// The program's application on its display, started (InitApplication); none
// when the program ends before its first window, with `status`.
struct StartedProgram {
    std::unique_ptr<QApplication> app;
    int status = 0;
};

// The start of every windowed program's main(). --help and --version (the
// first of them among the arguments) are answered on standard output, with
// no display needed, and end the program (0, or 1 when standard output
// cannot be written). With no display to open a window on, none named
// (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and Qt's -platform and -display
// arguments all missing) or one that cannot be opened, the program says so
// on standard error and ends with 1, not by Qt's abort. Else the application
// is made and started as InitApplication starts it, ending with
// NotStartedStatus() where that refuses. Other arguments are Qt's.
StartedProgram StartProgram(int& argc, char** argv, const ProgramCommand& command);

// Names the application, gives its windows the program's icon and tells the
// desktop the entry they belong to (both as the program's install rule
// builds them in), keeps it running while all its windows are hidden,
// makes the system's request to end (SIGTERM, as the desktop sends at
// logout) the desktop's quit request, and so Ctrl+C in a terminal (SIGINT)
// and a closed terminal (SIGHUP) where the program was not started to ignore
// them, gives it the suite's style (a focus mark that shows) and Enter
// pressing the focused button in every window, makes the program folder
// (made absolute first when given relative, ProgramFolder::PinRoot) and its
// VLWIN, and installs the help texts there.
//
// The signals do not end the program where it stands: the quit request is
// made from the event loop, so a save under way (the programs save on the UI
// thread) finishes first and leaves no temporary file; a modal window open
// then is closed as the desktop's quit request closes it. A further signal
// while the program ends asks nothing more. A request before the program's
// event loop runs (RunEventLoop) is kept: it closes a start-up message, and
// the program ends without starting.
//
// A program folder (or its VLWIN) that cannot be made is reported with why,
// and the program goes on (each later file step reports its own failure,
// naming the folder that could not be made; no help text is installed, so
// none is reported besides). Help texts that cannot be installed are
// reported the same way, in one message (InstallHelpTexts), and the program
// goes on: its help window shows its blank page. False when the program must end
// without starting, with NotStartedStatus(): there is no program folder at all
// (the user has no home: the user has been told), or the quit request came.
// Both messages come before any window, as a message box and on stderr.
bool InitApplication(QApplication& app, const QString& programName);
// The signals InitApplication makes the quit request: a process forked from
// the program must not run its handler, which writes to the program's own
// self-pipe.
inline constexpr std::array<int, 3> kQuitSignals{SIGTERM, SIGINT, SIGHUP};
// The exit status of a program InitApplication did not start: 0 when the quit
// request ended it (as it ends a running program), else EXIT_FAILURE.
int NotStartedStatus();
// Runs the program's event loop and gives the program's exit status. A quit
// request that came after InitApplication while the first windows were made
// ends the program as it would in the loop (0); one that is still to be read
// then is made by the loop.
int RunEventLoop(QApplication& app);

// The help texts shipped with the programs: "MANUAL.TXT", "TALLYCUT.TXT", "VEVORA.TXT", "VLCALC.TXT".
QStringList ShippedHelpTexts();
// A shipped help text as its windows-1252 bytes (empty for an unknown name).
QByteArray ShippedHelpText(const QString& fileName);
// Writes each shipped help text into the program folder when no file of that
// name (in any case) is there; never replaces the user's file. What could not
// be put there, with why: "THE HELP FILE <path> COULD NOT BE WRITTEN." and
// the reason on a line of its own (a folder or something else that is no
// file standing in its place, a full disk ...), each such file in turn with
// a blank line between; empty when every help text is there.
QString InstallHelpTexts();

}  // namespace orbeny
