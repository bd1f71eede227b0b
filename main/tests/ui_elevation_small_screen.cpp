// The elevation window on a screen too small for it: vlwin325 started there
// makes the window smaller as a whole as it loads, and the picture box shows
// the whole drawing smaller with it.
#include <QScreen>
#include <QtTest>

#include "elevationwindow_testing.h"
#include "programdriver.h"

using namespace programdriver;
using elevwintest::DrawnArea;
using elevwintest::OutlineMismatch;
using elevwintest::ShownPicture;

namespace {

// The elevation window is laid out 9495 x 7050 twips, 633 x 470 pixels, its
// picture box 599 x 347; the offscreen platform frames a window with 2
// pixels on each side. On a screen 239 pixels high the window fits at half
// its size: (239 - 2 - 2) / 470.
const QSize kScreen(800, 239);

// How dark a line across the picture from x left to right, somewhere between
// y top and bottom, shows at its palest: the darkest grey in each column of
// the band, the lightest of them (0 black, 255 white).
int PalestOfLine(const QImage& picture, int left, int right, int top, int bottom)
{
    int palest = 0;
    for (int x = left; x <= right; ++x) {
        int darkest = 255;
        for (int y = top; y <= bottom; ++y) darkest = qMin(darkest, qGray(picture.pixel(x, y)));
        palest = qMax(palest, darkest);
    }
    return palest;
}

}  // namespace

class ElevationSmallScreenTest : public ProgramTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { program.stop(); }

    void pictureShowsTheWholeDrawingSmaller()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), kScreen);
        // A standard three-door base cabinet 36" long and 34 1/2" high.
        QWidget* screen = vlwinsteps::AcceptCabinet("BASE", "STANDARD", "SCAB");
        QVERIFY(screen);
        TypeInto(screen, "CABID", "B1\r36\r3\r");
        Click(screen, "VIEWELEV");
        QWidget* window = WaitShown("BASEELVN");
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));

        // The picture box's edges at half: x 17 and 616 become 9 and 308, y
        // 95 and 442 become 48 and 221. The drawing's outline, from x 192 to
        // 408 and y 68 to 276 at full size, runs from 96 to 204 and 34 to 138.
        const QImage picture = ShownPicture(window);
        QCOMPARE(picture.size(), QSize(299, 173));
        const QString mismatch = OutlineMismatch(DrawnArea(picture), 96, 34, 204, 138);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // Its lines as the screen draws lines, black to the pixel: the
        // picture is drawn at the box's own pixels, not squeezed into it.
        QCOMPARE(PalestOfLine(picture, 100, 200, 33, 35), 0);
        QCOMPARE(PalestOfLine(picture, 100, 200, 137, 139), 0);
    }
};

int main(int argc, char** argv)
{
    return RunOnScreen<ElevationSmallScreenTest>(argc, argv, kScreen);
}

#include "ui_elevation_small_screen.moc"
