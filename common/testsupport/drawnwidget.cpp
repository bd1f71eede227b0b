/*
 * Paints a widget into a device that keeps no pixels, so a test can read the texts and rectangles
 * it drew. DrawingOf makes an empty WidgetDrawing and a device of the widget's size, and QPainter
 * sends each drawing call to the device's engine. The engine maps the call to device pixels and
 * appends it to the drawing, which device and engine hold by reference, so it must outlive them.
 */
#include "common/testsupport/drawnwidget.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QTextItem>

#include <cmath>

namespace uitest {

namespace {

class RecordingEngine : public QPaintEngine {
public:
    // Claiming AllFeatures keeps QPainter from working out transformations itself: shapes and
    // texts arrive in logical coordinates, and the drawing functions below must map them.
    explicit RecordingEngine(WidgetDrawing& drawing) : QPaintEngine(QPaintEngine::AllFeatures), drawing_(drawing) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

    void drawRects(const QRectF* rects, int count) override
    {
        const QTransform t = painter()->combinedTransform();
        const QBrush brush = painter()->brush();
        const QPen pen = painter()->pen();
        for (int i = 0; i < count; ++i) {
            DrawnRect drawn;
            drawn.rect = t.mapRect(rects[i]);
            drawn.fill = brush.style() == Qt::NoBrush ? QColor() : brush.color();
            // The hypotenuse is the length a horizontal unit has after the transformation, so it
            // holds under rotation too: a pen of 2 at scale 1.5 is recorded as 3.
            drawn.pen = pen.style() == Qt::NoPen ? 0 : pen.widthF() * std::hypot(t.m11(), t.m12());
            drawing_.rects.push_back(drawn);
        }
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }

    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QTransform t = painter()->combinedTransform();
        const QFont font = item.font();
        // A font set in points reports a pixel size of -1, so its points are converted at the
        // device's 96 dots an inch: 12 points make 16 pixels.
        const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
        DrawnText text;
        text.text = item.text();
        // The length the painter gives the font's upward side.
        text.pixels = size * std::hypot(t.m21(), t.m22());
        // The position is on the baseline, so the box starts an ascent above it: a baseline at 20
        // with ascent 12 and descent 3 gives 8 to 23.
        text.box = t.mapRect(QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        drawing_.texts.push_back(text);
    }

private:
    WidgetDrawing& drawing_;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QSize size, WidgetDrawing& drawing) : size_(size), engine_(drawing) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // At 96 dots an inch, 960 pixels are 254 mm; whole-number division drops the fraction.
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize size_;
    // Mutable because paintEngine() is const but must hand out a pointer that can be painted
    // through.
    mutable RecordingEngine engine_;
};

}  // namespace

QStringList WidgetDrawing::textList() const
{
    QStringList list;
    for (const DrawnText& text : texts)
        list << text.text;
    return list;
}

WidgetDrawing DrawingOf(QWidget* widget)
{
    WidgetDrawing drawing;
    RecordingDevice device(widget->size(), drawing);
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return drawing;
}

}  // namespace uitest
