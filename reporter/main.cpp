// Tallycut: master cut lists over the saved cabinets of a job.
#include <QApplication>

#include "common/platform/application.h"
#include "reporter/tallycutprogram.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!orbeny::InitApplication(app, QStringLiteral("tallycut")))
        return orbeny::NotStartedStatus();
    tallycut::TallycutProgram program;
    QObject::connect(&program, &tallycut::TallycutProgram::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    program.start();
    return orbeny::RunEventLoop(app);
}
