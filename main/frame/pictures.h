#pragma once
// The program's own small pictures, drawn rather than loaded from files.
#include <QPixmap>

namespace vlwin {

// The splash's two pictures: a cabinet front and the program's mark.
QPixmap CabinetFrontPicture(int width, int height);
QPixmap ProgramMarkPicture(int width, int height);
// The faces of the 3-D picture buttons: the manual (an open book) and the
// calculator.
QPixmap ManualPicture(int size);
QPixmap CalculatorPicture(int size);
// QUITDILG's pictures: a door sign.
QPixmap QuitPicture(int width, int height);

} // namespace vlwin
