/*
 * Multiplies positions and sizes in place, so a second call on the same controls scales them
 * again.
 */
#include "common/core/scaleform.h"

#include <cmath>

namespace orbeny {

void ScaleFormToScreen(std::vector<ControlGeometry>& controls, double twipsPerPixelX,
                       double twipsPerPixelY)
{
    // The negated comparisons also turn away NaN, and an infinite value would make the factor 0
    // and collapse the controls.
    if (!(twipsPerPixelX > 0) || !(twipsPerPixelY > 0) || !std::isfinite(twipsPerPixelX)
        || !std::isfinite(twipsPerPixelY))
        return;
    // At 12 twips per pixel the factor is 1.25, so a left of 100 becomes 125.
    const float sx = static_cast<float>(15.0 / twipsPerPixelX);
    const float sy = static_cast<float>(15.0 / twipsPerPixelY);
    if (sx == 1.0f && sy == 1.0f)
        return;
    for (ControlGeometry& c : controls) {
        c.left *= sx;
        c.top *= sy;
        c.width *= sx;
        if (c.kind == ControlGeometry::DriveList)
            continue; // its height follows its font
        c.height *= sy;
        if (c.kind == ControlGeometry::TextBox || c.kind == ControlGeometry::Label)
            c.fontSize *= sx;
    }
}

} // namespace orbeny
