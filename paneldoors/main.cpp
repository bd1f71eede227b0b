// vevora: door and drawer-front parts lists over the saved cabinets of a job
// and doors entered by hand.
#include <QApplication>

#include "common/platform/application.h"
#include "paneldoors/vevoraprogram.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!orbeny::InitApplication(app, QStringLiteral("vevora")))
        return orbeny::NotStartedStatus();
    vevora::VevoraProgram program;
    QObject::connect(&program, &vevora::VevoraProgram::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    program.start();
    return orbeny::RunEventLoop(app);
}
