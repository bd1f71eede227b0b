// vlwin325: the cabinet planner.
#include <QApplication>

#include <cstdlib>

#include "main/frame/frame.h"
#include "common/platform/application.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!orbeny::InitApplication(app, "vlwin325"))
        return EXIT_FAILURE;
    vlwin::Frame frame;
    frame.start();
    return app.exec();
}
