#pragma once
// The program's own small pictures, drawn rather than loaded from files.
#include <QPixmap>
#include <QWidget>

#include "common/widgets/buttonpictures.h"

namespace vlwin {

// The splash's two pictures: a cabinet front and the program's mark.
QPixmap CabinetFrontPicture(int width, int height);
QPixmap ProgramMarkPicture(int width, int height);
// The faces of the 3-D picture buttons.
using orbeny::CalculatorPicture;
using orbeny::ManualPicture;
// QUITDILG's pictures: a door sign.
QPixmap QuitPicture(int width, int height);

// A picture box whose picture is drawn, at the box's size, when the box is
// first painted rather than when it is made. A picture with text in it needs
// the fonts, and loading them takes longer than all the rest of the splash;
// the window's first paint loads them for its captions anyway, so the splash
// can come up first.
class PictureBox : public QWidget {
public:
    using Drawing = QPixmap (*)(int width, int height);
    PictureBox(Drawing drawing, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing drawing_;
    QPixmap picture_;
};

} // namespace vlwin
