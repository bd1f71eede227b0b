/*
 * Sends a Qt program one of three quit requests while its event loop runs, and checks that the
 * loop returns 0 with no window shown and no file changed. CheckRequestEndsProgram queues the
 * request before it enters RunProgramLoop, so it is delivered inside the loop. A QApplication must
 * already exist, since qApp carries both the event filter and the timer.
 */
#include "common/testsupport/quitrequest.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "common/testsupport/uitest.h"

namespace quittest {

QStringList Requests() { return {"close all windows", "quit event", "quit"}; }

void RequestQuit(const QString& request)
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

ShowCounter::ShowCounter() { qApp->installEventFilter(this); }

bool ShowCounter::eventFilter(QObject* watched, QEvent* event)
{
    // isWidgetType() makes the cast valid, and isWindow() leaves out child widgets, which get Show
    // events of their own.
    if (on && event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        shown << watched->objectName();
    return false;
}

QStringList FolderSnapshot(const std::filesystem::path& folder)
{
    QStringList files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files << QString::fromStdString(entry.path().string()) + ' ' +
                     QString::number(entry.is_regular_file() ? entry.file_size() : 0) + ' ' +
                     QString::number(entry.last_write_time().time_since_epoch().count());
    // Directory iteration has no fixed order, so only sorted lists can be compared.
    files.sort();
    return files;
}

int RunProgramLoop(const std::function<int()>& steps)
{
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // The predicate covers steps that return before this thread waits: the notification is
        // then missed, but `done` is already true.
        if (!returned.wait_for(lock, std::chrono::seconds(20), [&] { return done; }))
            qFatal("the program did not end on the desktop's quit request");
    });
    const int code = steps();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    returned.notify_one();
    watchdog.join();
    return code;
}

void CheckRequestEndsProgram(const QString& request, const std::filesystem::path& folder,
                             std::function<void()> opensModal)
{
    const QStringList files = FolderSnapshot(folder);
    ShowCounter counter;
    auto ask = [&] {
        // Counting starts only here, so the modal window opened beforehand is not counted.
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
