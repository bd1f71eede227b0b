#pragma once
// Window layouts are given in twips at 15 twips per pixel; Qt's high-DPI
// scaling maps logical pixels to the screen, so a twip layout only needs dividing.
class QWidget;
class QRect;

namespace orbeny {

inline constexpr int kTwipsPerPixel = 15;

// Logical pixels for a length in twips (rounded to the nearest pixel).
constexpr int Twips(int twips) { return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel; }
// A rectangle given in twips (left, top, width, height).
QRect TwipsRect(int left, int top, int width, int height);
// Sets a window's client size from twips.
void ResizeTwips(QWidget* window, int widthTwips, int heightTwips);
// Moves a window so that its frame is centred on the screen it is on (or the primary screen).
void CentreOnScreen(QWidget* window);
// The load step of every window (WindowSlot runs it). Qt's high-DPI scaling
// draws the logical pixels of a twip layout at the screen's resolution, fonts
// included, so on a screen of 12 twips per pixel (scale factor 1.25) every
// control is a quarter larger than at 15. What is left for the load is the
// window's own size (the laid-out one, or the one its layout asks for when it
// set none) and its place in the centre of its screen.
void ScaleFormToScreen(QWidget* window);
// Centres `window` over `over` (used by dialogs that belong to another window).
void CentreOver(QWidget* window, const QWidget* over);

}  // namespace orbeny
