// vevora: door and drawer-front parts lists over the saved cabinets of a job
// and doors entered by hand.
#include <QApplication>

#include "common/platform/application.h"
#include "paneldoors/vevoraprogram.h"

int main(int argc, char** argv)
{
    const orbeny::StartedProgram started = orbeny::StartProgram(
        argc, argv, {"vevora", "Parts lists of a job's panel doors, slab doors and drawer fronts."});
    if (!started.app)
        return started.status;
    vevora::VevoraProgram program;
    QObject::connect(&program, &vevora::VevoraProgram::finished, started.app.get(), &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return orbeny::RunEventLoop(*started.app);
}
