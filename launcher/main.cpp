// orbeny-access: the menu that starts vevora, Tallycut and vlcalc.
#include <QApplication>

#include "common/platform/application.h"
#include "common/platform/windows.h"
#include "launcher/accesswindow.h"

int main(int argc, char** argv)
{
    const orbeny::StartedProgram started = orbeny::StartProgram(
        argc, argv, {"orbeny-access", "The menu that starts the cabinet shop suite's accessories."});
    if (!started.app)
        return started.status;
    orbeny::WindowSlot<launcher::AccessWindow> window;  // centred when loaded
    // RETURN and the close box end it at once.
    QObject::connect(window.get(), &launcher::AccessWindow::finished, started.app.get(), &QApplication::quit,
                     Qt::QueuedConnection);
    orbeny::ShowAndActivate(window.get());
    return orbeny::RunEventLoop(*started.app);
}
