#include "common/platform/picturepainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

#include "common/platform/fonts.h"

namespace orbeny {

namespace {

const QColor kShade(0xd9, 0xd9, 0xd9);

// Texts are shaped at this size and the painter scales them to theirs, so a
// size need not be a whole number of the device's pixels.
constexpr int kShapedPixels = 100;

QFont ShapedFont(bool bold)
{
    QFont font = ProgramFont(QStringLiteral("Courier New"), 10, bold);
    font.setPixelSize(kShapedPixels);
    font.setFixedPitch(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// The width of the device's pixel in the painter's coordinates.
double DevicePixel(const QPainter& painter)
{
    const QTransform& t = painter.deviceTransform();
    const double scale = std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    return scale > 0 ? 1 / scale : 1;
}

QPen LinePen(const QPainter& painter, double width)
{
    QPen pen(Qt::black);
    pen.setWidthF(std::max(width, DevicePixel(painter)));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

void PaintRect(QPainter& painter, const PictureOp& op)
{
    switch (op.fill) {
    case PictureOp::Fill::None: painter.setBrush(Qt::NoBrush); break;
    case PictureOp::Fill::White: painter.setBrush(Qt::white); break;
    case PictureOp::Fill::Shade: painter.setBrush(kShade); break;
    }
    if (op.pen > 0)
        painter.setPen(LinePen(painter, op.pen));
    else
        painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(op.x, op.y, op.width, op.height));
}

// The text centred in a box `across` wide and `down` high whose top-left
// corner is the painter's origin.
void PaintCentredText(QPainter& painter, const PictureOp& op, double across, double down)
{
    const QFont font = ShapedFont(op.bold);
    const QFontMetricsF metrics(font, painter.device());
    const QString text = QString::fromUtf8(op.text);
    const double scale = op.size / kShapedPixels;
    const double width = TextWidth(op.text, op.size);
    const double shaped = metrics.horizontalAdvance(text) * scale;
    // The font's own advance may differ by a hair from the one the picture
    // was made with: the text is made that much narrower, never wider.
    const double squeeze = shaped > width && shaped > 0 ? width / shaped : 1;
    const double high = (metrics.ascent() + metrics.descent()) * scale;
    painter.translate((across - std::min(width, shaped)) / 2, (down - high) / 2 + metrics.ascent() * scale);
    painter.scale(scale * squeeze, scale);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, 0), text);
}

void PaintText(QPainter& painter, const PictureOp& op)
{
    if (op.text.empty() || !(op.size > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (op.turned) {
        // Turned a quarter to the left: the text runs up the box.
        painter.translate(op.x, op.y + op.height);
        painter.rotate(-90);
        PaintCentredText(painter, op, op.height, op.width);
    } else {
        painter.translate(op.x, op.y);
        PaintCentredText(painter, op, op.width, op.height);
    }
    painter.restore();
}

}  // namespace

void PaintPicture(QPainter& painter, const Picture& picture)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const PictureOp& op : picture.ops) {
        switch (op.kind) {
        case PictureOp::Kind::Rect: PaintRect(painter, op); break;
        case PictureOp::Kind::Line:
            painter.setPen(LinePen(painter, op.pen));
            painter.drawLine(QPointF(op.x, op.y), QPointF(op.x + op.width, op.y + op.height));
            break;
        case PictureOp::Kind::Text: PaintText(painter, op); break;
        }
    }
    painter.restore();
}

QByteArray PicturesPdf(QSizeF paperPoints, PageOrientation orientation, const QString& title,
                       const PicturePages& pages)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(int(kPrintDpi));
    writer.setCreator(QCoreApplication::applicationName());
    writer.setTitle(title);
    writer.setPageLayout(PrintedPageLayout(paperPoints, QMarginsF(), orientation));
    const std::vector<Picture> pictures = pages(writer.pageLayout().paintRect(QPageLayout::Point).size());
    QPainter painter(&writer);
    const double pixelsPerPoint = kPrintDpi / kPointsPerInch;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        painter.scale(pixelsPerPoint, pixelsPerPoint);
        PaintPicture(painter, pictures[i]);
        painter.restore();
    }
    painter.end();
    return pdf;
}

}  // namespace orbeny
