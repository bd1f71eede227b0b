// vlcalc: the inch / decimal / millimetre calculator.
#include <QApplication>

#include <cstdlib>

#include "common/platform/application.h"
#include "calculator/vlcalcprogram.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!orbeny::InitApplication(app, QStringLiteral("vlcalc")))
        return EXIT_FAILURE;
    vlcalc::VlcalcProgram program;
    QObject::connect(&program, &vlcalc::VlcalcProgram::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    program.start();
    return app.exec();
}
