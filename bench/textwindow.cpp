// A second yardstick of the start-up benchmark: an empty Qt window with one
// line of text, so the cost of loading fonts, which every program with a
// caption pays, shows apart from the programs' own.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("One line of text"));
    window.resize(400, 300);
    window.show();
    return app.exec();
}
