#pragma once
// The desktop's quit request in window tests: the three ways it reaches a
// program (to be told apart from the user's close box, uitest::CloseBox),
// the program's event loop run until it ends (a watchdog turns a hang into a
// failure), the windows shown meanwhile and the files left behind.
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>

namespace quittest {

// "close all windows", "quit event" (what the session manager sends at
// logout) and "quit".
QStringList Requests();

void RequestQuit(const QString& request);

// Counts the windows shown from the moment it is switched on.
class ShowCounter : public QObject {
public:
    ShowCounter();
    bool on = false;
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The files below a folder with their sizes and times, to show that nothing
// was written or deleted.
QStringList FolderSnapshot(const std::filesystem::path& folder);

// The program's event loop run as main() runs it, until the program ends, or
// the steps of main() given in its place (those that end with the loop). A
// loop that never comes back (windows that keep reopening as Qt closes them,
// a request that was lost) ends the test run with a message instead of
// spinning until it is killed.
int RunProgramLoop(const std::function<int()>& steps = &QCoreApplication::exec);

// The request made while the program's loop runs, as main() runs it: at once,
// or while the modal window that `opensModal` opens is up. The loop must come
// back with 0 (a watchdog turns a hang into a failure), no window may be shown
// meanwhile and nothing below `folder` written or deleted.
void CheckRequestEndsProgram(const QString& request, const std::filesystem::path& folder,
                             std::function<void()> opensModal = {});

}  // namespace quittest
