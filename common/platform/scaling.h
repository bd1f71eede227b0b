#pragma once
// Window layouts are given in twips at 15 twips per pixel; Qt's high-DPI
// scaling maps logical pixels to the screen, so a twip layout only needs dividing.
class QFont;
class QWidget;
class QRect;
class QSize;

namespace orbeny {

inline constexpr int kTwipsPerPixel = 15;

// Logical pixels for a length in twips (rounded to the nearest pixel).
constexpr int Twips(int twips) { return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel; }
// A rectangle given in twips (left, top, width, height).
QRect TwipsRect(int left, int top, int width, int height);
// Sets a window's client size from twips.
void ResizeTwips(QWidget* window, int widthTwips, int heightTwips);
// Moves a window so that its frame is centred in the available area of the
// screen it is on (or the primary screen), and kept inside it.
void CentreOnScreen(QWidget* window);
// The load step of every window (WindowSlot runs it). Qt's high-DPI scaling
// draws the logical pixels of a twip layout at the screen's resolution, fonts
// included, so on a screen of 12 twips per pixel (scale factor 1.25) every
// control is a quarter larger than at 15. What is left for the load is the
// window's own size (the laid-out one, or the one its layout asks for when it
// set none) and its place in the centre of its screen's available area (the
// screen less the desktop's panels).
//
// A window whose frame would not fit that area is made smaller as a whole,
// by one factor: its size and size limits, the place and size limits of every
// control it places itself (children of the window and of its plain panels;
// a layout's margins and spacing where a layout places them), every font,
// the pictures of labels, the icons of buttons and lists, and whatever
// controls draw themselves at a size of their own (ScalesWithForm). A window
// that fits is left as laid out.
void ScaleFormToScreen(QWidget* window);
// The largest client size of the window whose frame fits the available
// area of its screen (or the primary screen).
QSize LargestClientSize(const QWidget* window);
// Centres `window` over `over` (used by dialogs that belong to another
// window), kept inside the available area of its screen.
void CentreOver(QWidget* window, const QWidget* over);

// A control that draws at a size of its own, fixed when it was made (a
// button's face, a picture box's drawing, a caption's own font), implements
// this: when its window is made smaller to fit the screen, the load has
// already scaled its place and font and then asks it to scale its own sizes
// by `factor` (below 1) too.
class ScalesWithForm {
public:
    virtual ~ScalesWithForm() = default;
    virtual void scaleWithForm(double factor) = 0;
};

// A place made smaller with its window: controls that touch or line up as
// laid out still do.
QRect ScaledRect(const QRect& rect, double factor);
// The font in `factor` times its size (in points, or pixels where it is set in pixels).
QFont ScaledFont(QFont font, double factor);

}  // namespace orbeny
