#pragma once
// Window lifetime as the programs use it: each window has one instance, loaded
// (created) on first use, hidden and shown again, and unloaded (deleted) when
// the user closes it with its close box; its next use loads a fresh one.
// Every program keeps each of its windows in a WindowSlot and shows it with
// ShowAndActivate.
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "common/platform/scaling.h"

class QCloseEvent;

namespace orbeny {

// The load steps every window shares: the close box unloads it (WA_DeleteOnClose),
// it counts as one of the program's windows for OnActivate, and it is scaled
// and centred on the screen (ScaleFormToScreen).
void PrepareLoadedWindow(QWidget* window);

template <class T>
class WindowSlot {
public:
    using Factory = std::function<T*()>;
    WindowSlot() : factory_([] { return new T(); }) {}
    explicit WindowSlot(Factory factory) : factory_(std::move(factory)) {}
    ~WindowSlot() {
        if (window_ && QCoreApplication::instance()) delete window_.data();
    }
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;

    // The window, loaded now when it is not loaded.
    T* get() {
        if (!isLoaded()) {
            T* window = factory_();
            PrepareLoadedWindow(window);
            window_ = window;
        }
        return window_.data();
    }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }
    // The window when it is loaded, else nullptr (loads nothing).
    T* loaded() const { return isLoaded() ? window_.data() : nullptr; }
    // A window closed with its close box counts as unloaded at once, before
    // Qt has got round to deleting it (closing clears WA_DeleteOnClose).
    bool isLoaded() const { return window_ && window_->testAttribute(Qt::WA_DeleteOnClose); }
    // Unloads the window (it is deleted once control returns to the event loop).
    void unload() {
        if (T* window = window_.data()) {
            window_.clear();
            window->hide();
            window->deleteLater();
        }
    }

private:
    Factory factory_;
    QPointer<T> window_;
};

// Calls `handler` each time `window` becomes the program's active window while
// another of the program's windows (or none) was active before; coming back from
// another application to the same window does not call it. The handler is
// dropped with the window.
void OnActivate(QWidget* window, std::function<void()> handler);

// Shows a window, raises it and asks the window system to activate it. The
// window counts as the program's active window at once: its OnActivate
// handler runs here (when another window was active), not again when the
// window system's activation arrives, and also when that never comes.
void ShowAndActivate(QWidget* window);

// Whether a close event asks the whole program to end rather than being the
// user's close box on this one window. The close box (and the window
// manager's close) reaches the window from the window system; the desktop's
// requests (logout, quit, every window closed at once) reach it through Qt
// closing each window in turn. A close handler that answers the close box with
// a question or another window must not do so here: Qt would close that one
// too, and go round for ever.
bool IsQuitRequest(const QCloseEvent& event);

// "Visible" as the programs mean it: the control's own flag, whether or not its window is shown.
inline bool IsShown(const QWidget* widget) { return widget && !widget->isHidden(); }

// The wait cursor over the program's windows while it lives, for work the
// user waits on (a large job laid out).
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace orbeny
