#include "main/frame/elevationsurface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include "common/platform/fonts.h"
#include "common/platform/printer.h"
#include "common/platform/text.h"

namespace vlwin {

QFont ElevationScreenFont()
{
    QFont font = orbeny::ProgramFont(QStringLiteral("Courier New"), 8);
    // A fixed pixel size keeps the captions' columns where the drawing expects
    // them whatever the screen's resolution: 6 pixels a character.
    font.setPixelSize(10);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    return font;
}

PictureSurface::PictureSurface(QSize logicalSize, QSize pixels)
    : size_(logicalSize)
    , image_(pixels, QImage::Format_RGB32)
    , font_(ElevationScreenFont())
{
    image_.fill(Qt::white);
}

void PictureSurface::begin(QPainter& painter)
{
    painter.begin(&image_);
    painter.scale(qreal(image_.width()) / size_.width(), qreal(image_.height()) / size_.height());
}

void PictureSurface::clear()
{
    image_.fill(Qt::white);
}

void PictureSurface::line(float x1, float y1, float x2, float y2)
{
    QPainter painter;
    begin(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // One pixel of the drawing wide, as the picture box draws, and never
    // thinner than one of the screen's: a thinner one would show grey.
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    const QTransform scale = painter.transform();
    pen.setWidthF(std::max(1.0, std::min(scale.m11(), scale.m22())));
    painter.setPen(pen);
    // Pixel coordinates name pixel centres; a line reaches both end pixels.
    const QPointF a(x1, y1), b(x2, y2);
    if (a == b)
        painter.drawPoint(a);
    else
        painter.drawLine(a, b);
}

void PictureSurface::text(int line, int column, const std::string& text)
{
    if (text.empty())
        return;
    QPainter painter;
    begin(painter);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font_, &image_);
    const double columnWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    const double x = (column < 1 ? 0 : column - 1) * columnWidth;
    const double y = line * metrics.height() + metrics.ascent();
    painter.drawText(QPointF(x, y), orbeny::FromCp1252(text));
}

PrinterSurface::PrinterSurface(orbeny::Printer& printer)
    : printer_(printer)
{
}

bool PrinterSurface::step(bool ok)
{
    if (!ok)
        failed_ = true;
    return ok;
}

void PrinterSurface::clear()
{
}

void PrinterSurface::line(float x1, float y1, float x2, float y2)
{
    if (failed_)
        return;
    step(printer_.drawLine(x1, y1, x2, y2));
}

void PrinterSurface::text(int line, int column, const std::string& text)
{
    if (failed_)
        return;
    while (line_ < line) {
        if (!step(printer_.endLine()))
            return;
        ++line_;
    }
    if (!step(printer_.tab(column)))
        return;
    step(printer_.printText(orbeny::FromCp1252(text)));
}

} // namespace vlwin
