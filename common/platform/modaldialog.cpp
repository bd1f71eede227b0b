#include "common/platform/modaldialog.h"

#include <QCloseEvent>
#include <QPointer>

#include "common/platform/focus.h"

namespace orbeny {

namespace {

// The first control of window in tab order that can take the focus: enabled,
// shown with the window, taking Tab. nullptr when there is none.
QWidget* FirstInTabOrder(QWidget* window)
{
    if (!window)
        return nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(window))
            return w;
    return nullptr;
}

}  // namespace


int ModalDialog::runModal(QWidget* focus)
{
    if (!focus)
        focus = FirstInTabOrder(this);
    GiveFocus(focus ? focus : this);
    QPointer<ModalDialog> guard(this);
    // exec() would delete a window that unloads on close; the dialog stays
    // loaded and only its close box unloads it.
    const bool unloadOnClose = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    closedByCloseBox_ = false;
    const int result = exec();
    if (guard && unloadOnClose) {
        if (closedByCloseBox_)
            deleteLater();  // without WA_DeleteOnClose its slot counts it unloaded now
        else
            setAttribute(Qt::WA_DeleteOnClose, true);
    }
    return result;
}

void ModalDialog::finish(int result)
{
    setResult(result);
    hide();
}

void ModalDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    closedByCloseBox_ = true;
    reject();
}

}  // namespace orbeny
