#pragma once
// The program's own small pictures, drawn rather than loaded from files.
#include <QPixmap>

#include "common/ui/buttonpictures.h"

namespace vlwin {

// The splash's two pictures: a cabinet front and the program's mark.
QPixmap CabinetFrontPicture(int width, int height);
QPixmap ProgramMarkPicture(int width, int height);
// The faces of the 3-D picture buttons.
using orbeny::CalculatorPicture;
using orbeny::ManualPicture;
// QUITDILG's pictures: a door sign.
QPixmap QuitPicture(int width, int height);

} // namespace vlwin
