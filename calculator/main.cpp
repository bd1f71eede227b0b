// vlcalc: the inch / decimal / millimetre calculator.
#include <QApplication>

#include "common/platform/application.h"
#include "calculator/vlcalcprogram.h"

int main(int argc, char** argv)
{
    const orbeny::StartedProgram started = orbeny::StartProgram(
        argc, argv, {"vlcalc", "The calculator in fractional inches, decimal inches and millimetres."});
    // Without an application object there is no event loop to run, so the status from StartProgram
    // becomes the exit code.
    if (!started.app)
        return started.status;
    vlcalc::VlcalcProgram program;
    // Queued, so that a finished signal sent before the event loop runs still ends the program: a
    // direct quit() would have no effect then.
    QObject::connect(&program, &vlcalc::VlcalcProgram::finished, started.app.get(), &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return orbeny::RunEventLoop(*started.app);
}
