// vlwin325: the cabinet planner.
#include <QApplication>

#include "common/platform/application.h"
#include "main/frame/frame.h"
#include "main/inputscreens.h"

int main(int argc, char* argv[])
{
    const orbeny::StartedProgram started = orbeny::StartProgram(
        argc, argv, {"vlwin325", "The cabinet planner: a cabinet's cut list and front elevation, printed and saved."});
    // Without an application object there is nothing to run, so the start's status becomes the
    // exit code.
    if (!started.app)
        return started.status;
    // Qt widgets need the application object to exist first.
    vlwin::Frame frame(vlwin::InputScreens());
    frame.start();
    return orbeny::RunEventLoop(*started.app);
}
