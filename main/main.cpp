// vlwin325: the cabinet planner.
#include <QApplication>

#include "common/platform/application.h"
#include "main/frame/frame.h"
#include "main/inputscreens.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!orbeny::InitApplication(app, "vlwin325"))
        return orbeny::NotStartedStatus();
    vlwin::Frame frame(vlwin::InputScreens());
    frame.start();
    return orbeny::RunEventLoop(app);
}
