// Tallycut: master cut lists over the saved cabinets of a job.
#include <QApplication>

#include "common/platform/application.h"
#include "reporter/tallycutprogram.h"

int main(int argc, char** argv)
{
    const orbeny::StartedProgram started = orbeny::StartProgram(
        argc, argv, {"tallycut", "Master cut lists and cutting diagrams over a job's saved cabinets."});
    // Without an application there is no loop to run: the status becomes the exit code.
    if (!started.app)
        return started.status;
    tallycut::TallycutProgram program;
    // Queued, so that a finish signalled within start waits for the loop; quit has no effect
    // before it runs.
    QObject::connect(&program, &tallycut::TallycutProgram::finished, started.app.get(), &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return orbeny::RunEventLoop(*started.app);
}
