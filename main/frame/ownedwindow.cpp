/*
 * Accepts every close, then signals either a quit request or a plain close, never both.
 */
#include "main/frame/ownedwindow.h"

#include <QCloseEvent>

#include "common/platform/windows.h"

namespace vlwin {

void OwnedWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (orbeny::IsQuitRequest(*event))
        emit quitRequested();
    else
        emit closed();
}

} // namespace vlwin
