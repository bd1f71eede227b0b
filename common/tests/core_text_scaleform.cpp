// Scaling a window's controls to the screen's twips per pixel.

#include "common/core/scaleform.h"

#include <gtest/gtest.h>

using orbeny::ControlGeometry;
using orbeny::ScaleFormToScreen;

namespace {

// Checks that ScaleFormToScreen resizes controls in place by 15 divided by the screen's twips per
// pixel, with separate horizontal and vertical factors. Left and width follow the horizontal
// factor, top and height the vertical one. Label and text box fonts scale too, while a drive list
// keeps its height and font and a button keeps its font. The tests compare the results through
// ExpectGeometry.
std::vector<ControlGeometry> SampleWindow()
{
    return {
        {ControlGeometry::Label, 240, 1260, 3030, 255, 9.75},
        {ControlGeometry::DriveList, 2190, 3480, 1905, 315, 8.25},
        {ControlGeometry::Other, 600, 4200, 1215, 495, 9.75}, // a command button
        {ControlGeometry::TextBox, 3360, 1230, 1095, 285, 9.75},
    };
}

void ExpectGeometry(const ControlGeometry& c, double left, double top, double width,
                    double height, double font)
{
    EXPECT_DOUBLE_EQ(c.left, left);
    EXPECT_DOUBLE_EQ(c.top, top);
    EXPECT_DOUBLE_EQ(c.width, width);
    EXPECT_DOUBLE_EQ(c.height, height);
    EXPECT_DOUBLE_EQ(c.fontSize, font);
}

TEST(ScaleFormToScreen, NothingChangesAtFifteenTwipsPerPixel)
{
    std::vector<ControlGeometry> controls = SampleWindow();
    controls.push_back({ControlGeometry::Label, 7, 13, 1, 3, 7.3}); // odd values too
    // Scaling overwrites the vector, so the expected values need a copy taken first.
    const std::vector<ControlGeometry> before = controls;
    ScaleFormToScreen(controls, 15, 15);
    for (std::size_t i = 0; i < controls.size(); ++i)
        ExpectGeometry(controls[i], before[i].left, before[i].top, before[i].width,
                       before[i].height, before[i].fontSize);
}

TEST(ScaleFormToScreen, TwelveTwipsPerPixelScalesByOneAndAQuarter)
{
    std::vector<ControlGeometry> controls = SampleWindow();
    ScaleFormToScreen(controls, 12, 12);
    // 15 / 12 is 1.25: width 3030 becomes 3787.5, so results are not rounded to whole twips.
    ExpectGeometry(controls[0], 300, 1575, 3787.5, 318.75, 12.1875);
    ExpectGeometry(controls[1], 2737.5, 4350, 2381.25, 315, 8.25); // height fixed by its font
    ExpectGeometry(controls[2], 750, 5250, 1518.75, 618.75, 9.75); // a button keeps its font
    ExpectGeometry(controls[3], 4200, 1537.5, 1368.75, 356.25, 12.1875);
}

TEST(ScaleFormToScreen, FactorsAreThirtyTwoBitFloatsAndIndependent)
{
    // 15/9 as a 32-bit float is 1.66666662693023681640625.
    std::vector<ControlGeometry> controls = {{ControlGeometry::Label, 900, 900, 90, 30, 12}};
    ScaleFormToScreen(controls, 9, 15);
    // A double factor would give a left of 1500. The font follows the horizontal factor, while 15
    // / 15 leaves top and height alone.
    ExpectGeometry(controls[0], 1499.999964237213134765625, 900, 149.9999964237213134765625, 30,
                   19.999999523162841796875);
}

TEST(ScaleFormToScreen, UnusableScreenMetricsLeaveTheLayout)
{
    for (double bad : {0.0, -12.0}) {
        std::vector<ControlGeometry> controls = SampleWindow();
        // One bad value stops both directions: top stays 1260, although the vertical 12 alone
        // would make it 1575.
        ScaleFormToScreen(controls, bad, 12);
        ExpectGeometry(controls[0], 240, 1260, 3030, 255, 9.75);
    }
}

} // namespace
