#pragma once
// Scaling a window laid out at 15 twips per pixel to the screen's resolution.

#include <vector>

namespace orbeny {

struct ControlGeometry {
    enum Kind { DriveList, TextBox, Label, Other };
    Kind kind = Other;
    double left = 0, top = 0, width = 0, height = 0; // twips
    double fontSize = 0; // points
};

// The factors are 15 / twips per pixel, each rounded to a 32-bit float. When
// both are exactly 1 nothing is touched. A drive list keeps its height (its
// font fixes it); every other control is moved and sized by both factors, and
// text boxes and labels also get their font size times the across factor.
// Twips per pixel of 0 or less (no usable screen metrics) leave the controls as
// laid out.
void ScaleFormToScreen(std::vector<ControlGeometry>& controls, double twipsPerPixelX,
                       double twipsPerPixelY);

} // namespace orbeny
