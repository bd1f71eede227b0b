#pragma once
// What the elevation window's tests read of a drawing: the area drawn in the
// picture box, and the lines sent to the recording printer.
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "common/testsupport/uitest.h"

namespace elevwintest {

// The elevation window's picture box BELEVATN as the screen shows it.
inline QImage ShownPicture(QWidget* window) { return uitest::Child(window, "BELEVATN")->grab().toImage(); }

// The smallest rectangle around every non-white pixel (null when none).
inline QRect DrawnArea(const QImage& image)
{
    QRect area;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((row[x] & 0xffffff) != 0xffffff)
                area |= QRect(x, y, 1, 1);
    }
    return area;
}

// Nothing is drawn in the picture box.
inline bool PictureBlank(QWidget* window) { return DrawnArea(ShownPicture(window)).isNull(); }

// Empty when the drawn area runs from x left to right and y top to bottom, to
// a pixel; otherwise where it runs.
inline QString OutlineMismatch(const QRect& drawn, int left, int top, int right, int bottom)
{
    if (qAbs(drawn.left() - left) <= 1 && qAbs(drawn.right() - right) <= 1 && qAbs(drawn.top() - top) <= 1 &&
        qAbs(drawn.bottom() - bottom) <= 1)
        return {};
    return QStringLiteral("x %1..%2, y %3..%4").arg(drawn.left()).arg(drawn.right()).arg(drawn.top()).arg(drawn.bottom());
}

// How many of the recorded printer calls draw a line.
inline int LineCalls(const QStringList& calls)
{
    int n = 0;
    for (const QString& c : calls)
        if (c.startsWith(QLatin1String("line ")))
            ++n;
    return n;
}

} // namespace elevwintest
