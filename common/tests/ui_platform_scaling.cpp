// Windows laid out in twips at 15 twips per pixel, loaded on a screen of 12
// twips per pixel (120 dpi: Qt's scale factor 1.25, set before the
// application starts).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QtTest>

#include "common/platform/scaling.h"
#include "common/platform/windows.h"

using namespace orbeny;

namespace {

// A window of 4500 x 3000 twips with a label, a text box and a button.
class LaidOutWindow : public QWidget {
public:
    explicit LaidOutWindow(bool sized = true)
    {
        label = new QLabel("Cabinet Files", this);
        label->setGeometry(TwipsRect(240, 1260, 3030, 255));
        box = new QLineEdit(this);
        box->setGeometry(TwipsRect(3360, 1230, 1095, 285));
        button = new QPushButton("OK", this);
        button->setGeometry(TwipsRect(600, 2400, 1215, 495));
        if (sized)
            ResizeTwips(this, 4500, 3000);
    }
    QLabel* label = nullptr;
    QLineEdit* box = nullptr;
    QPushButton* button = nullptr;
};

QPoint CentreOfAvailableScreen(const QWidget* window)
{
    return window->screen()->availableGeometry().center();
}

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT
private slots:
    void layoutsGiveAPixelForFifteenTwips_data();
    void layoutsGiveAPixelForFifteenTwips();
    void loadedWindowKeepsItsLayoutAndIsCentred();
    void windowWithoutASizeTakesTheOneItsLayoutAsks();
    void twelveTwipsPerPixelDrawsEveryControlAQuarterLarger();
};

void ScalingTest::layoutsGiveAPixelForFifteenTwips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("whole pixels") << 3030 << 202;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("below half a pixel") << 7 << 0;
    QTest::newRow("half a pixel rounds up") << 8 << 1;
    QTest::newRow("negative rounds away from zero") << -8 << -1;
    QTest::newRow("odd length") << 1905 << 127;
}

void ScalingTest::layoutsGiveAPixelForFifteenTwips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(Twips(twips), pixels);
    QCOMPARE(TwipsRect(twips, 15, twips, 30), QRect(pixels, 1, pixels, 2));
}

void ScalingTest::loadedWindowKeepsItsLayoutAndIsCentred()
{
    WindowSlot<LaidOutWindow> slot;
    LaidOutWindow* window = slot.get();
    QCOMPARE(window->size(), QSize(300, 200));
    QCOMPARE(window->label->geometry(), QRect(16, 84, 202, 17));
    QCOMPARE(window->box->geometry(), QRect(224, 82, 73, 19));
    QCOMPARE(window->button->geometry(), QRect(40, 160, 81, 33));
    // Before its first show the window has no frame: its own area is centred.
    QCOMPARE(window->geometry().center(), CentreOfAvailableScreen(window));
}

void ScalingTest::windowWithoutASizeTakesTheOneItsLayoutAsks()
{
    WindowSlot<QWidget> slot([] {
        auto* window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        auto* button = new QPushButton("A BUTTON WITH A LONG CAPTION");
        button->setMinimumSize(Twips(3600), Twips(1200));
        layout->addWidget(button);
        return window;
    });
    QWidget* window = slot.get();
    QVERIFY(window->width() >= 240 && window->height() >= 80);
    QCOMPARE(window->size(), window->sizeHint());
    QCOMPARE(window->geometry().center(), CentreOfAvailableScreen(window));
}

void ScalingTest::twelveTwipsPerPixelDrawsEveryControlAQuarterLarger()
{
    WindowSlot<LaidOutWindow> slot;
    LaidOutWindow* window = slot.get();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->devicePixelRatio(), 1.25);
    // 240, 1260, 3030 x 255 twips at 12 twips per pixel: 20, 105, 252.5 x 21.25 pixels.
    const QRectF label = window->label->geometry().toRectF();
    const qreal ratio = window->devicePixelRatio();
    QCOMPARE(QRectF(label.topLeft() * ratio, label.size() * ratio), QRectF(20, 105, 252.5, 21.25));
    // Every control, text and all, is drawn at that scale.
    const QPixmap drawn = window->grab();
    QCOMPARE(drawn.devicePixelRatio(), 1.25);
    QCOMPARE(drawn.size(), QSize(375, 250));
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication app(argc, argv);
    ScalingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ui_platform_scaling.moc"
