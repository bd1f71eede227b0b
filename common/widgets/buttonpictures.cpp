/*
 * Draws the two button faces with QPainter, so they need no image files. Each picture starts from
 * a clear square and takes its main measures from a margin that is a fraction of the size; pen
 * widths and small gaps stay in fixed pixels.
 */
#include "common/widgets/buttonpictures.h"

#include <QPainter>

namespace orbeny {

namespace {

QPixmap Blank(int size)
{
    // A pixmap of size 0 is null and cannot be painted on, hence at least 1. A new pixmap's
    // contents are undefined until filled.
    QPixmap p(qMax(1, size), qMax(1, size));
    p.fill(Qt::transparent);
    return p;
}

}  // namespace

QPixmap ManualPicture(int size)
{
    QPixmap p = Blank(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double m = size * 0.12;
    g.setPen(QPen(QColor(20, 20, 80), 1.5));
    g.setBrush(Qt::white);
    QPolygonF leftPage{{m, m * 1.5}, {size / 2.0, m * 2}, {size / 2.0, size - m}, {m, size - m * 1.5}};
    QPolygonF rightPage{{size - m, m * 1.5}, {size / 2.0, m * 2}, {size / 2.0, size - m}, {size - m, size - m * 1.5}};
    g.drawPolygon(leftPage);
    g.drawPolygon(rightPage);
    g.setPen(QPen(QColor(120, 120, 120), 1));
    for (int i = 1; i <= 4; ++i) {
        // Four text lines split the page into five gaps: at size 32, m is 3.84 and y runs from
        // about 11.0 to 21.0.
        const double y = m * 2 + i * (size - m * 4) / 5.0;
        g.drawLine(QPointF(m * 1.8, y), QPointF(size / 2.0 - m * 0.6, y + m * 0.3));
        g.drawLine(QPointF(size / 2.0 + m * 0.6, y + m * 0.3), QPointF(size - m * 1.8, y));
    }
    return p;
}

QPixmap CalculatorPicture(int size)
{
    QPixmap p = Blank(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double m = size * 0.15;
    const QRectF body(m, m * 0.6, size - 2 * m, size - 1.2 * m);
    g.setPen(QPen(Qt::black, 1.5));
    g.setBrush(QColor(60, 60, 60));
    g.drawRoundedRect(body, 3, 3);
    g.setBrush(QColor(170, 210, 170));
    g.drawRect(QRectF(body.left() + 3, body.top() + 3, body.width() - 6, body.height() * 0.22));
    g.setBrush(QColor(220, 220, 220));
    g.setPen(Qt::NoPen);
    const double keysTop = body.top() + body.height() * 0.34;
    // Three columns and rows share what the 3-pixel inset leaves: at size 32 the body is 22.4
    // wide, so kw is about 5.47 and each key is drawn 2 less, leaving gaps.
    const double kw = (body.width() - 6) / 3.0, kh = (body.bottom() - 3 - keysTop) / 3.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.drawRect(QRectF(body.left() + 3 + c * kw + 1, keysTop + r * kh + 1, kw - 2, kh - 2));
    return p;
}

}  // namespace orbeny
