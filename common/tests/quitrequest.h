#pragma once
// The desktop's quit request in window tests: the three ways it reaches a
// program (to be told apart from the user's close box, uitest::CloseBox),
// the program's event loop run until it ends (a watchdog turns a hang into a
// failure), the windows shown meanwhile and the files left behind.
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "common/testsupport/uitest.h"

namespace quittest {

// "close all windows", "quit event" (what the session manager sends at
// logout) and "quit".
inline QStringList Requests() { return {"close all windows", "quit event", "quit"}; }

inline void RequestQuit(const QString& request)
{
    if (request == QLatin1String("close all windows")) {
        QApplication::closeAllWindows();
    } else if (request == QLatin1String("quit event")) {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    } else {
        QCoreApplication::quit();
    }
}

// Counts the windows shown from the moment it is switched on.
class ShowCounter : public QObject {
public:
    ShowCounter() { qApp->installEventFilter(this); }
    bool on = false;
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (on && event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            shown << watched->objectName();
        return false;
    }
};

// The files below a folder with their sizes and times, to show that nothing
// was written or deleted.
inline QStringList FolderSnapshot(const std::filesystem::path& folder)
{
    QStringList files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files << QString::fromStdString(entry.path().string()) + ' ' +
                     QString::number(entry.is_regular_file() ? entry.file_size() : 0) + ' ' +
                     QString::number(entry.last_write_time().time_since_epoch().count());
    files.sort();
    return files;
}

// The program's event loop run as main() runs it, until the program ends. A
// loop that never comes back (windows that keep reopening as Qt closes them)
// ends the test run with a message instead of spinning until it is killed.
inline int RunProgramLoop()
{
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!returned.wait_for(lock, std::chrono::seconds(20), [&] { return done; }))
            qFatal("the program did not end on the desktop's quit request");
    });
    const int code = QCoreApplication::exec();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    returned.notify_one();
    watchdog.join();
    return code;
}

// The request made while the program's loop runs, as main() runs it: at once,
// or while the modal window that `opensModal` opens is up. The loop must come
// back with 0 (a watchdog turns a hang into a failure), no window may be shown
// meanwhile and nothing below `folder` written or deleted.
inline void CheckRequestEndsProgram(const QString& request, const std::filesystem::path& folder,
                                    std::function<void()> opensModal = {})
{
    const QStringList files = FolderSnapshot(folder);
    ShowCounter counter;
    auto ask = [&] {
        counter.on = true;
        RequestQuit(request);
    };
    QTimer::singleShot(0, qApp, [&] {
        if (!opensModal)
            return ask();
        uitest::OnNextModal([&](QWidget*) { ask(); });
        opensModal();
    });
    QCOMPARE(RunProgramLoop(), 0);
    QCOMPARE(counter.shown, QStringList());
    QCOMPARE(FolderSnapshot(folder), files);
}

}  // namespace quittest
