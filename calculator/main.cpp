// vlcalc: the inch / decimal / millimetre calculator.
#include <QApplication>

#include "common/platform/application.h"
#include "calculator/vlcalcprogram.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!orbeny::InitApplication(app, QStringLiteral("vlcalc")))
        return orbeny::NotStartedStatus();
    vlcalc::VlcalcProgram program;
    QObject::connect(&program, &vlcalc::VlcalcProgram::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    program.start();
    return orbeny::RunEventLoop(app);
}
