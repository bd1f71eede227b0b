// vlwin325: the cabinet planner.
#include <QApplication>

#include "main/frame/frame.h"
#include "common/platform/application.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    orbeny::InitApplication(app, "vlwin325");
    vlwin::Frame frame;
    frame.start();
    return app.exec();
}
