/*
 * Tries a step that needs a lock at once, then repeats it from a timer inside a local event loop
 * until it succeeds or time runs out.
 */
#include "paneldoors/doorswait.h"

#include <QEventLoop>
#include <QTimer>

#include "common/platform/clock.h"
#include "common/platform/messages.h"
#include "common/platform/windows.h"

namespace vevora {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{100};

}  // namespace

bool RunWhenDoorsFree(QWidget* parent, const std::function<bool()>& step)
{
    if (!step())
        return true;
    const auto until = orbeny::SteadyNow() + kLongestDoorsWait;
    bool held = true;
    {
        // The block ends the wait cursor before any message appears.
        const orbeny::WaitCursor waiting;
        QEventLoop loop;
        QTimer retry;
        QObject::connect(&retry, &QTimer::timeout, &loop, [&] {
            held = step();
            // The step has already run, so a success at the very deadline still counts.
            if (!held || orbeny::SteadyNow() >= until)
                loop.quit();
        });
        retry.start(kRetryEvery);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (held)
        orbeny::ShowMessage(parent, QString::fromLatin1(kDoorsBusyText.data(), qsizetype(kDoorsBusyText.size())));
    return !held;
}

}  // namespace vevora
