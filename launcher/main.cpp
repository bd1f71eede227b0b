// access: the menu that starts vevora, Tallycut and vlcalc.
#include <QApplication>

#include "launcher/accesswindow.h"
#include "common/ui/application.h"
#include "common/ui/scaling.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    orbeny::InitApplication(app, QStringLiteral("access"));
    launcher::AccessWindow window;
    // RETURN and the close box end access at once.
    QObject::connect(&window, &launcher::AccessWindow::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    orbeny::CentreOnScreen(&window);
    window.show();
    window.activateWindow();
    return app.exec();
}
