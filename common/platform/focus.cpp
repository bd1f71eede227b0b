#include "common/platform/focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace orbeny {

namespace {

const char* const RelayProperty = "orbenyFocusRelay";

// The widget that GiveFocus served directly although Qt will deliver its
// FocusIn later: that FocusIn belongs to the same hand-over and must not run
// the work a second time. Qt itself keeps one such deferred focus at a time.
QPointer<QWidget> g_servedAhead;

// A control that kept the focus it was about to lose (OnLeaving).
struct KeptFocus {
    // Set from the moment it keeps the focus until the focus is back on it;
    // meanwhile no focus work runs anywhere.
    QPointer<QWidget> control;
    // The mouse press that moved the focus, and its release, reach no control
    // (until the control has told why it kept the focus).
    bool dropPress = false;
    bool dropRelease = false;
    // How often a control has kept the focus: a step that moved the focus
    // compares it to see whether the focus stayed.
    int times = 0;
};
KeptFocus g_kept;

// Installs one filter of this kind on the application; false when one is
// installed already or there is no application.
template <class Filter>
bool InstallApplicationFilter()
{
    static QPointer<Filter> filter;
    if (filter || !qApp)
        return false;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
    return true;
}

// ~QWidget clears the focus of a widget deleted while focused; by then the
// widget's own class (and what its works use) is gone.
bool BeingDestroyed(const QObject* object, const QMetaObject* createdAs)
{
    const QMetaObject* now = object->metaObject();
    return now != createdAs && createdAs->inherits(now);
}

class FocusRelay final : public QObject {
public:
    explicit FocusRelay(QWidget* widget)
        : QObject(widget), m_widget(widget), m_createdAs(widget->metaObject())
    {
        widget->installEventFilter(this);
    }

    bool widgetBeingDestroyed() const { return BeingDestroyed(m_widget, m_createdAs); }

    void runGained()
    {
        if (g_kept.control)
            return;  // the focus is only on its way back
        ++gainedRuns;
        run(gained);
    }
    // False when the widget keeps the focus instead.
    bool runLeft()
    {
        if (g_kept.control)
            return true;
        if (keepsFocus())
            return false;
        ++leftRuns;
        run(left);
        return true;
    }

    std::vector<std::function<void()>> gained;
    std::vector<std::function<void()>> left;
    std::function<KeepFocus()> leaving;
    int gainedRuns = 0;
    int leftRuns = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_widget || widgetBeingDestroyed())
            return false;
        if (event->type() == QEvent::FocusIn) {
            if (g_servedAhead == m_widget) {
                g_servedAhead = nullptr;
                return false;
            }
            if (IsOwnFocusChange(static_cast<QFocusEvent*>(event)))
                runGained();
        } else if (event->type() == QEvent::FocusOut) {
            if (g_servedAhead == m_widget)
                g_servedAhead = nullptr;
            if (IsOwnFocusChange(static_cast<QFocusEvent*>(event)))
                runLeft();
        }
        return false;
    }

private:
    bool keepsFocus();

    void run(const std::vector<std::function<void()>>& works)
    {
        // A work may add works or drop this relay; run a copy.
        const auto copy = works;
        QPointer<QObject> alive(this);
        for (const auto& work : copy) {
            if (!alive)
                return;
            work();
        }
    }

    QWidget* m_widget;
    const QMetaObject* m_createdAs;
};

bool BlockedByModal(QWidget* window)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != window && !modal->isAncestorOf(window);
}

// The press that moved the focus away from a control that kept it, and its
// release: they reach no control, so no button acts or stays drawn down.
// Only events sent to widgets are dropped; the window passes them on first.
class DropKeptPress final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!g_kept.dropPress)
                return false;
            g_kept.dropPress = false;
            g_kept.dropRelease = true;
            return true;
        case QEvent::MouseButtonRelease:
            if (!g_kept.dropRelease)
                return false;
            g_kept.dropRelease = false;
            return true;
        default:
            return false;
        }
    }
};

// The focus goes back to the control that keeps it.
void ReturnFocus()
{
    const QPointer<QWidget> control = g_kept.control;
    if (control)
        control->setFocus(Qt::OtherFocusReason);
    g_kept.control = nullptr;
}

// Watches each change of the application's focus widget.
void WatchFocusChanges()
{
    static bool connected = false;
    if (connected || !qApp)
        return;
    connected = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        // Focus went elsewhere: Qt dropped the deferred focus too.
        if (now && g_servedAhead && now != g_servedAhead)
            g_servedAhead = nullptr;
        // In an active window Qt has sent FocusOut to the control that keeps
        // the focus and FocusIn to the next one when it says the focus
        // changed: the focus goes back from there.
        if (g_kept.control && now != g_kept.control)
            ReturnFocus();
    });
}

// A control being hidden or disabled, or in a window being hidden, lets the
// focus go: the user could no longer correct it.
bool CanKeepFocus(const QWidget* widget)
{
    return widget->isVisibleTo(widget->window()) && widget->isEnabled() && !widget->window()->isHidden();
}

FocusRelay* RelayOf(QWidget* widget)
{
    if (!widget)
        return nullptr;
    return static_cast<FocusRelay*>(widget->property(RelayProperty).value<QObject*>());
}

bool FocusRelay::keepsFocus()
{
    if (!leaving || !CanKeepFocus(m_widget))
        return false;
    KeepFocus tell = leaving();
    if (!tell)
        return false;
    g_kept.control = m_widget;
    g_kept.dropPress = true;
    ++g_kept.times;
    WatchFocusChanges();
    InstallApplicationFilter<DropKeptPress>();
    // After the event that moved the focus, outside Qt's focus change. The
    // user goes on in the control's window, whatever the telling showed.
    QTimer::singleShot(0, qApp, [widget = QPointer<QWidget>(m_widget), tell = std::move(tell)] {
        g_kept.dropPress = false;
        g_kept.dropRelease = false;
        if (widget)
            tell();
        QWidget* window = widget ? widget->window() : nullptr;
        if (window && window->isVisible() && !window->isActiveWindow() && !BlockedByModal(window))
            window->activateWindow();
    });
    return true;
}

// Qt sends no FocusOut and no FocusIn when the focus child of a window that
// is not active changes: the user's click into another window (the press
// reaches the control before the window system activates its window), or the
// program's setFocus on a hidden window. The window's focusObjectChanged
// still comes, within that setFocus: before the pressed control sees the
// press, so before a button's clicked handler.
class InactiveWindowFocus final : public QObject {
public:
    InactiveWindowFocus(QWidget* window, QWindow* handle)
        : QObject(handle), m_window(window), m_createdAs(window->metaObject()), m_focus(window->focusWidget())
    {
        connect(handle, &QWindow::focusObjectChanged, this, &InactiveWindowFocus::focusChildMayHaveChanged);
    }

private:
    void focusChildMayHaveChanged()
    {
        if (BeingDestroyed(m_window, m_createdAs))
            return;
        QPointer<QWidget> left = m_focus;
        QPointer<QWidget> gained = m_window->focusWidget();
        if (left == gained)
            return;
        m_focus = gained;
        if (m_window->isActiveWindow())
            return;  // Qt sends FocusOut and FocusIn itself
        if (FocusRelay* relay = RelayOf(left); relay && !relay->widgetBeingDestroyed() && !relay->runLeft()) {
            ReturnFocus();
            return;
        }
        if (FocusRelay* relay = RelayOf(gained); relay && m_focus == gained)
            relay->runGained();
    }

    QWidget* m_window;
    const QMetaObject* m_createdAs;
    QPointer<QWidget> m_focus;
};

void WatchInactiveFocus(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (handle && !handle->findChild<InactiveWindowFocus*>(QString(), Qt::FindDirectChildrenOnly))
        new InactiveWindowFocus(window, handle);
}

// Watches every window of the application as it is shown.
class WatchShownWindows final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow())
                WatchInactiveFocus(widget);
        return false;
    }
};

void WatchAllWindows()
{
    if (InstallApplicationFilter<WatchShownWindows>())
        for (QWidget* window : QApplication::topLevelWidgets())
            WatchInactiveFocus(window);
}

FocusRelay* EnsureRelay(QWidget* widget)
{
    if (FocusRelay* relay = RelayOf(widget))
        return relay;
    WatchAllWindows();
    auto* relay = new FocusRelay(widget);
    widget->setProperty(RelayProperty, QVariant::fromValue<QObject*>(relay));
    return relay;
}

// A button pressed by its shortcut takes the focus first, as a click would.
class ShortcutFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut) {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            const auto* shortcut = static_cast<QShortcutEvent*>(event);
            if (button && button->isEnabled() && !shortcut->isAmbiguous()
                && (button->focusPolicy() & Qt::ClickFocus)) {
                const int kept = g_kept.times;
                button->setFocus(Qt::ShortcutFocusReason);
                return g_kept.times != kept;  // the focus stayed: the button is not pressed
            }
        }
        return false;
    }
};

ShortcutFocus* ShortcutFilter()
{
    static QPointer<ShortcutFocus> filter;
    if (!filter)
        filter = new ShortcutFocus(qApp);
    return filter;
}

// Sees every key press of the application before its receiver does, and so
// again for each parent the key is passed on to: it presses the focused
// button only when the key reaches one of the button's parents.
class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        auto* receiver = qobject_cast<QWidget*>(watched);
        if (!button || !receiver || receiver == button || !receiver->isAncestorOf(button) || !button->isEnabled())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

}  // namespace

bool IsOwnFocusChange(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool IsOwnFocusChange(const QFocusEvent* event)
{
    return event && IsOwnFocusChange(event->reason());
}

void OnFocusGained(QWidget* widget, std::function<void()> work)
{
    if (widget && work)
        EnsureRelay(widget)->gained.push_back(std::move(work));
}

void OnFocusLeft(QWidget* widget, std::function<void()> work)
{
    if (widget && work)
        EnsureRelay(widget)->left.push_back(std::move(work));
}

void OnLeaving(QWidget* widget, std::function<KeepFocus()> check)
{
    if (widget)
        EnsureRelay(widget)->leaving = std::move(check);
}

void DropFocusWork(QWidget* widget)
{
    if (FocusRelay* relay = RelayOf(widget)) {
        relay->gained.clear();
        relay->left.clear();
        relay->leaving = nullptr;
    }
}

void GiveFocus(QWidget* widget)
{
    if (!widget)
        return;
    WatchFocusChanges();

    QWidget* window = widget->window();
    QPointer<QWidget> target(widget);
    QPointer<QWidget> previous(window->focusWidget());
    if (previous == target)
        previous = nullptr;
    QPointer<FocusRelay> previousRelay(RelayOf(previous));
    const int previousLeftRuns = previousRelay ? previousRelay->leftRuns : 0;
    QPointer<FocusRelay> relay(RelayOf(widget));
    const int gainedRuns = relay ? relay->gainedRuns : 0;

    g_servedAhead = nullptr;
    const int kept = g_kept.times;
    widget->setFocus(Qt::OtherFocusReason);
    if (g_kept.times != kept)
        return;  // the control that had the focus kept it

    // The old focus child of an inactive window gets no FocusOut from Qt; a
    // shown window's watch has run its leaving work already, a window never
    // shown has none.
    if (previousRelay && previous && window->focusWidget() != previous && !previous->hasFocus()
        && previousRelay->leftRuns == previousLeftRuns && !previousRelay->runLeft()) {
        ReturnFocus();
        return;
    }

    if (relay && target) {
        // Qt records the focus and delivers FocusIn when the window becomes
        // active or the widget is shown; that event must find nothing to do.
        // The work has run when a FocusIn came now or the window's watch ran it.
        const bool ran = relay->gainedRuns != gainedRuns;
        if (target->isEnabled() && !target->hasFocus())
            g_servedAhead = target;
        if (!ran)
            relay->runGained();
    }

    if (target && window->isVisible() && !window->isActiveWindow() && !BlockedByModal(window))
        window->activateWindow();
}

void TakeFocusOnClick(QAbstractButton* button)
{
    if (!button)
        return;
    button->setFocusPolicy(Qt::FocusPolicy(button->focusPolicy() | Qt::ClickFocus));
    button->installEventFilter(ShortcutFilter());
}

void EnterPressesFocusedButtonEverywhere() { InstallApplicationFilter<EnterPressesButton>(); }

}  // namespace orbeny
