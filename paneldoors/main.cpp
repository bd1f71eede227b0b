// vevora: door and drawer-front parts lists over the saved cabinets of a job
// and doors entered by hand.
#include <QApplication>

#include <cstdlib>

#include "common/platform/application.h"
#include "paneldoors/vevoraprogram.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!orbeny::InitApplication(app, QStringLiteral("vevora")))
        return EXIT_FAILURE;
    vevora::VevoraProgram program;
    QObject::connect(&program, &vevora::VevoraProgram::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    program.start();
    return app.exec();
}
