#include "common/platform/windows.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHash>

namespace orbeny {

namespace {

const char* const kProgramWindowProperty = "orbenyProgramWindow";

bool IsProgramWindow(const QObject* object)
{
    return object && object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow() &&
           object->property(kProgramWindowProperty).toBool();
}

// Tells the program's windows apart from message boxes, file dialogs and other
// applications: an activation counts only when it moves between program windows.
class ActivationTracker : public QObject {
public:
    static ActivationTracker& instance()
    {
        static ActivationTracker* tracker = [] {
            auto* t = new ActivationTracker(qApp);
            qApp->installEventFilter(t);
            return t;
        }();
        return *tracker;
    }

    void add(QWidget* window, std::function<void()> handler)
    {
        if (!handlers_.contains(window))
            connect(window, &QObject::destroyed, this, [this, window] { handlers_.remove(window); });
        handlers_[window] = std::move(handler);
    }

    // `window` is now the program's active window: its handler runs when another
    // window (or none) was active before.
    void activated(QWidget* window)
    {
        if (lastActive_ == window) return;
        lastActive_ = window;
        const auto it = handlers_.constFind(window);
        if (it != handlers_.constEnd() && *it) {
            const std::function<void()> handler = *it;  // the handler may replace itself
            handler();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && IsProgramWindow(watched)) {
            activated(static_cast<QWidget*>(watched));
        } else if (event->type() == QEvent::Hide && watched == lastActive_.data()) {
            // A window hidden and shown again is activated anew.
            lastActive_.clear();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
    QHash<QWidget*, std::function<void()>> handlers_;
    QPointer<QWidget> lastActive_;
};

}  // namespace

void PrepareLoadedWindow(QWidget* window)
{
    if (!window) return;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setProperty(kProgramWindowProperty, true);
    ActivationTracker::instance();
    ScaleFormToScreen(window);
}

void OnActivate(QWidget* window, std::function<void()> handler)
{
    if (!window) return;
    window->setProperty(kProgramWindowProperty, true);
    ActivationTracker::instance().add(window, std::move(handler));
}

void ShowAndActivate(QWidget* window)
{
    if (!window) return;
    window->setProperty(kProgramWindowProperty, true);
    ActivationTracker::instance();
    window->show();
    window->raise();
    window->activateWindow();
    // The program has made it its active window whether or not the window
    // system follows; the activation it delivers later finds nothing to do.
    ActivationTracker::instance().activated(window);
}

bool IsQuitRequest(const QCloseEvent& event)
{
    return !event.spontaneous();
}

}  // namespace orbeny
