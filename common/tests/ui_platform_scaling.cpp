// Windows laid out in twips at 15 twips per pixel, loaded on a screen of 12
// twips per pixel (120 dpi: Qt's scale factor 1.25, set before the
// application starts) of 800 x 800 pixels, 640 x 640 in logical pixels.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QtTest>

#include <memory>

#include "common/platform/fonts.h"
#include "common/platform/scaling.h"
#include "common/platform/windows.h"
#include "common/widgets/widgets.h"

using namespace orbeny;

namespace {

// A window of 4500 x 3000 twips with a label, a text box and a button.
class LaidOutWindow : public QWidget {
public:
    // The children get the window as parent, so it deletes them. The places divide by 15 without
    // remainder, so the tests can expect exact pixels: the label's 240, 1260, 3030 and 255 twips
    // give 16, 84, 202 and 17.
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

// A picture box that draws at a scale it is told.
class DrawnPicture : public QWidget, public ScalesWithForm {
public:
    using QWidget::QWidget;
    // The factors multiply up from 1.0, so scale ends equal to the window's factor only if that
    // factor was applied once; a second call with 0.75 would leave 0.5625.
    void scaleWithForm(double factor) override { scale *= factor; }
    double scale = 1.0;
};

// A window of 12000 x 9000 twips, 800 x 600 pixels: too large for the
// screen. Its controls, with their places in twips.
struct Placed {
    const char* name;
    // Holds four twip numbers, not pixels, measured from the control's own parent: INPANEL counts
    // from the corner of PANEL, not of the window.
    QRect twips;
};
// The one source for both the places the window is built with and the places the test expects.
// Each name must also be the object name of a control in LargeWindow, because the test looks every
// entry up by it and uses the result unchecked.
const Placed kLargeWindowControls[] = {
    {"CAPTION", {240, 240, 3000, 285}},  {"BOX", {3360, 240, 1095, 285}},    {"OK", {600, 7800, 1215, 495}},
    {"PANEL", {6000, 1200, 5400, 6000}}, {"INPANEL", {300, 300, 2400, 285}}, {"HELP", {600, 1200, 900, 720}},
    {"PICTURE", {1800, 1200, 1200, 1200}}, {"DRAWN", {600, 3000, 4800, 3600}},
};

class LargeWindow : public QWidget {
public:
    LargeWindow()
    {
        setFixedSize(Twips(12000), Twips(9000));
        // Names the control and gives it the place listed under that name. A name the table lacks
        // sets no geometry and reports nothing.
        auto place = [](QWidget* control, const char* name) {
            control->setObjectName(QLatin1String(name));
            for (const Placed& p : kLargeWindowControls)
                if (qstrcmp(p.name, name) == 0)
                    control->setGeometry(TwipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
            return control;
        };
        caption = new QLabel("Cabinet Files", this);
        // An explicit font, unlike the OK button, which keeps the application's font; the test
        // checks that both kinds are scaled.
        caption->setFont(ProgramFont("Courier New", 12, true));
        place(caption, "CAPTION");
        place(new QLineEdit(this), "BOX");
        place(new QPushButton("OK", this), "OK");
        auto* panel = new QFrame(this);
        place(panel, "PANEL");
        place(new QLabel("In the panel", panel), "INPANEL");
        help = new PictureButton(this);
        help->setPicture(QPixmap(48, 48));
        place(help, "HELP");
        picture = new QLabel(this);
        picture->setPixmap(QPixmap(80, 80));
        place(picture, "PICTURE");
        drawn = new DrawnPicture(this);
        place(drawn, "DRAWN");
        // Has to follow place(), since it pins the size the control has just been given, 320 x 240
        // pixels. The limits must then shrink along with the control.
        drawn->setFixedSize(drawn->size());
    }
    QLabel* caption = nullptr;
    PictureButton* help = nullptr;
    QLabel* picture = nullptr;
    DrawnPicture* drawn = nullptr;
};

// Rounds the two edges and takes the size from their distance, so controls that touch still touch
// after scaling. The size can differ from the rounded width: x 3 and width 3 at 0.5 give edges 2
// and 3, so width 1, where 1.5 alone would round to 2. x + width is used because QRect::right() is
// one less.
QRect Scaled(const QRect& r, double factor)
{
    const QPoint topLeft(qRound(r.x() * factor), qRound(r.y() * factor));
    const QPoint end(qRound((r.x() + r.width()) * factor), qRound((r.y() + r.height()) * factor));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

QRect Available(const QWidget* window) { return window->screen()->availableGeometry(); }

// Returns false if the window isn't exposed before Qt Test's timeout, so callers wrap it in
// QVERIFY.
bool ShowAndWait(QWidget* window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// A window of the program that the window system has framed.
std::unique_ptr<QWidget> FramedWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(100, 100);
    // Equal geometries mean there is no frame, and the placement tests would then prove nothing
    // about it. qFatal ends the run because QVERIFY returns without a value and can't be used in a
    // function that returns a pointer.
    if (!ShowAndWait(window.get()) || window->frameGeometry() == window->geometry())
        qFatal("the window system framed no window");
    return window;
}

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT
private slots:
    void layoutsGiveAPixelForFifteenTwips_data();
    void layoutsGiveAPixelForFifteenTwips();
    void loadedWindowKeepsItsLayout();
    void loadedWindowIsCentredWithItsFrame();
    void windowWithoutASizeTakesTheOneItsLayoutAsks();
    void twelveTwipsPerPixelDrawsEveryControlAQuarterLarger();
    void windowTooLargeForTheScreenIsMadeSmallerAsAWhole();
    void laidOutWindowTooLargeForTheScreenFitsItToo();
    void dialogCentredOverAWindowStaysOnTheScreen();
};

// Qt Test pairs this with the slot of the same name without _data and runs that slot once for each
// row.
void ScalingTest::layoutsGiveAPixelForFifteenTwips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("whole pixels") << 3030 << 202;
    QTest::newRow("zero") << 0 << 0;
    // 7 / 15 is 0.47 and 8 / 15 is 0.53, the whole twips on either side of half a pixel.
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
    // The fixed 15 and 30 twips must come out as 1 and 2, which shows up a mix-up of y and height.
    QCOMPARE(TwipsRect(twips, 15, twips, 30), QRect(pixels, 1, pixels, 2));
}

void ScalingTest::loadedWindowKeepsItsLayout()
{
    WindowSlot<LaidOutWindow> slot;
    LaidOutWindow* window = slot.get();
    // Sizes here are logical pixels, so the scale factor of 1.25 doesn't enter: 4500 / 15 is 300
    // and 3000 / 15 is 200.
    QCOMPARE(window->size(), QSize(300, 200));
    QCOMPARE(window->label->geometry(), QRect(16, 84, 202, 17));
    QCOMPARE(window->box->geometry(), QRect(224, 82, 73, 19));
    QCOMPARE(window->button->geometry(), QRect(40, 160, 81, 33));
    QCOMPARE(window->label->font().pointSizeF(), QApplication::font().pointSizeF());
}

void ScalingTest::loadedWindowIsCentredWithItsFrame()
{
    // A window is placed before its first show, with the frame the window
    // system gave another window of the program.
    const std::unique_ptr<QWidget> other = FramedWindow();
    WindowSlot<LaidOutWindow> slot;
    LaidOutWindow* window = slot.get();
    QVERIFY(ShowAndWait(window));
    QVERIFY(window->frameGeometry().contains(window->geometry()));
    // It is the frame's centre that must match; a title bar puts the centre of the window's
    // contents lower.
    QCOMPARE(window->frameGeometry().center(), Available(window).center());
}

void ScalingTest::windowWithoutASizeTakesTheOneItsLayoutAsks()
{
    const std::unique_ptr<QWidget> other = FramedWindow();
    WindowSlot<QWidget> slot([] {
        auto* window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        auto* button = new QPushButton("A BUTTON WITH A LONG CAPTION");
        // 240 x 80 pixels, the lower bound checked below for the whole window.
        button->setMinimumSize(Twips(3600), Twips(1200));
        layout->addWidget(button);
        return window;
    });
    QWidget* window = slot.get();
    QVERIFY(window->width() >= 240 && window->height() >= 80);
    QCOMPARE(window->size(), window->sizeHint());
    QVERIFY(ShowAndWait(window));
    QCOMPARE(window->frameGeometry().center(), Available(window).center());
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
    // A grabbed pixmap counts device pixels: 300 x 200 logical pixels times 1.25.
    QCOMPARE(drawn.size(), QSize(375, 250));
}

void ScalingTest::windowTooLargeForTheScreenIsMadeSmallerAsAWhole()
{
    const std::unique_ptr<QWidget> other = FramedWindow();
    WindowSlot<LargeWindow> slot;
    LargeWindow* window = slot.get();
    // The factor is read back from the resulting width, and everything else is measured against
    // it. It must stay below 640 / 800 = 0.8 because the frame needs some of the screen's width
    // too.
    const double factor = window->width() / 800.0;
    QVERIFY2(factor > 0.6 && factor < 0.8, qPrintable(QString::number(factor)));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->height(), qRound(600 * factor));
    for (const Placed& p : kLargeWindowControls) {
        const QRect twips = TwipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height());
        // findChild searches all levels, so INPANEL is found inside PANEL. Its geometry is
        // relative to the panel, so the same scaling holds for it.
        QCOMPARE(window->findChild<QWidget*>(p.name)->geometry(), Scaled(twips, factor));
    }
    // Fonts, the picture of a label and of a button, what a control draws itself.
    QCOMPARE(window->caption->font().pointSizeF(), 12 * factor);
    QCOMPARE(window->findChild<QWidget*>("OK")->font().pointSizeF(), QApplication::font().pointSizeF() * factor);
    QCOMPARE(window->help->iconSize(), QSize(qRound(48 * factor), qRound(48 * factor)));
    QCOMPARE(window->picture->pixmap().size(), QSize(qRound(80 * factor), qRound(80 * factor)));
    QCOMPARE(window->drawn->scale, factor);
    QCOMPARE(window->drawn->minimumSize(), window->drawn->size());

    QVERIFY(ShowAndWait(window));
    const QRect area = Available(window);
    // The frame fills the area's width and is centred.
    QCOMPARE(window->frameGeometry().left(), area.left());
    // Width is the tighter limit, as 800 pixels exceed the screen's 640 while 600 would fit its
    // height.
    QCOMPARE(window->frameGeometry().right(), area.right());
    QCOMPARE(window->frameGeometry().center(), area.center());
}

void ScalingTest::laidOutWindowTooLargeForTheScreenFitsItToo()
{
    WindowSlot<QWidget> slot([] {
        auto* window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->setSpacing(10);
        auto* list = new QListWidget;
        list->setMinimumSize(700, 500);
        layout->addWidget(list);
        layout->addWidget(new QPushButton("OK"));
        return window;
    });
    QWidget* window = slot.get();
    QVERIFY(ShowAndWait(window));
    QVERIFY(Available(window).contains(window->frameGeometry()));
    const double factor = window->findChild<QListWidget*>()->minimumWidth() / 700.0;
    // The list and the side margins ask for 700 + 2 * 20 = 740 pixels. At 0.9 that is still 666,
    // more than the screen's 640.
    QVERIFY(factor < 0.9);
    QCOMPARE(window->layout()->contentsMargins().left(), qRound(20 * factor));
    QCOMPARE(window->layout()->spacing(), qRound(10 * factor));
}

void ScalingTest::dialogCentredOverAWindowStaysOnTheScreen()
{
    WindowSlot<LaidOutWindow> owner, dialog;
    QVERIFY(ShowAndWait(owner.get()));
    // The user has moved the owner half off the screen's bottom right corner.
    const QRect area = Available(owner.get());
    owner->move(area.right() - 150, area.bottom() - 100);
    // The window system may carry out a move later, so the position is polled; centring before it
    // arrives would use the old place.
    QTRY_COMPARE(owner->pos(), QPoint(area.right() - 150, area.bottom() - 100));
    CentreOver(dialog.get(), owner.get());
    QVERIFY(ShowAndWait(dialog.get()));
    QVERIFY(area.contains(dialog->frameGeometry()));
    // Both windows have the same size, so centring alone would put the dialog half off the screen
    // as well. It is pushed back just far enough for its frame to end in the area's corner.
    QCOMPARE(dialog->frameGeometry().bottomRight(), area.bottomRight());
}

// Written out because QTEST_MAIN would create the application before any code here could set the
// variable.
int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication app(argc, argv);
    ScalingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ui_platform_scaling.moc"
