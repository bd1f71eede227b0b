// access: the menu that starts vevora, Tallycut and vlcalc.
#include <QApplication>

#include "common/platform/application.h"
#include "common/platform/windows.h"
#include "launcher/accesswindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!orbeny::InitApplication(app, QStringLiteral("access")))
        return orbeny::NotStartedStatus();
    orbeny::WindowSlot<launcher::AccessWindow> window;  // centred when loaded
    // RETURN and the close box end access at once.
    QObject::connect(window.get(), &launcher::AccessWindow::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    orbeny::ShowAndActivate(window.get());
    return orbeny::RunEventLoop(app);
}
