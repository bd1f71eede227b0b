#pragma once
// The faces of the 3-D picture buttons every program has: the manual (an
// open book; the help buttons) and the calculator.
#include <QPixmap>

namespace orbeny {

// Square pictures of size pixels.
QPixmap ManualPicture(int size);
QPixmap CalculatorPicture(int size);

}  // namespace orbeny
