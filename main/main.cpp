// vlwin325: the cabinet planner.
#include <QApplication>

#include "main/frame/frame.h"
#include "common/platform/application.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!orbeny::InitApplication(app, "vlwin325"))
        return orbeny::NotStartedStatus();
    vlwin::Frame frame;
    frame.start();
    return orbeny::RunEventLoop(app);
}
