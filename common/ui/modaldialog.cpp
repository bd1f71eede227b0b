#include "common/ui/modaldialog.h"

#include <QCloseEvent>
#include <QPointer>

namespace orbeny {

int ModalDialog::runModal()
{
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
