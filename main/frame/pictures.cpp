/*
 * Draws small pictures with QPainter on transparent pixmaps, taking their proportions from the
 * size asked for. Each drawing starts from Blank() and returns a finished pixmap. PictureBox holds
 * such a drawing as a function pointer, runs it at its first paint and shows the kept pixmap from
 * then on.
 */
#include "main/frame/pictures.h"

#include <QPainter>

namespace vlwin {

namespace {
QPixmap Blank(int w, int h)
{
    // A pixmap with a zero side is null and can't be painted on, so each side is at least 1 pixel.
    QPixmap p(qMax(1, w), qMax(1, h));
    p.fill(Qt::transparent);
    return p;
}
} // namespace

QPixmap CabinetFrontPicture(int width, int height)
{
    QPixmap p = Blank(width, height);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF box(width * 0.08, height * 0.08, width * 0.84, height * 0.8);
    g.setPen(QPen(QColor(90, 50, 20), 2));
    g.setBrush(QColor(196, 150, 96));
    g.drawRect(box);
    // Face frame: stiles, apron, centre stile, kick.
    const double stile = box.width() * 0.08;
    g.setBrush(QColor(170, 120, 70));
    g.drawRect(QRectF(box.left(), box.top(), stile, box.height()));
    g.drawRect(QRectF(box.right() - stile, box.top(), stile, box.height()));
    g.drawRect(QRectF(box.left(), box.top(), box.width(), stile));
    g.drawRect(QRectF(box.center().x() - stile / 2, box.top(), stile, box.height()));
    g.setBrush(QColor(60, 40, 20));
    // Reaches from 0.88 to 0.94 of the height, below the cabinet box.
    g.drawRect(QRectF(box.left() + stile, box.bottom(), box.width() - 2 * stile, height * 0.06));
    // Drawer fronts and doors.
    g.setBrush(QColor(222, 184, 135));
    const double left = box.left() + stile * 1.3, mid = box.center().x();
    // One width serves both sides of the centre stile: at width 100 the stile is 6.72, the left
    // front spans 16.74 to 44.62 and the right one 55.38 to 83.26.
    const double w = mid - stile * 0.8 - left;
    g.drawRect(QRectF(left, box.top() + stile * 1.4, w, box.height() * 0.18));
    g.drawRect(QRectF(mid + stile * 0.8, box.top() + stile * 1.4, w, box.height() * 0.18));
    const double doorTop = box.top() + stile * 1.4 + box.height() * 0.24;
    g.drawRect(QRectF(left, doorTop, w, box.bottom() - doorTop - stile * 0.5));
    g.drawRect(QRectF(mid + stile * 0.8, doorTop, w, box.bottom() - doorTop - stile * 0.5));
    return p;
}

QPixmap ProgramMarkPicture(int width, int height)
{
    QPixmap p = Blank(width, height);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 64, 64), 3));
    g.setBrush(QColor(0, 128, 128));
    // The inset of 4 leaves room for the 3-pixel outline, half of which falls outside the ellipse.
    g.drawEllipse(QRectF(4, 4, width - 8, height - 8));
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(qMax(8, height / 2));
    g.setFont(f);
    g.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, "V");
    return p;
}

QPixmap QuitPicture(int width, int height)
{
    QPixmap p = Blank(width, height);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // An open door.
    g.setPen(QPen(QColor(90, 50, 20), 2));
    g.setBrush(QColor(40, 40, 40));
    const QRectF frame(width * 0.2, height * 0.1, width * 0.6, height * 0.8);
    g.drawRect(frame);
    g.setBrush(QColor(196, 150, 96));
    // The leaf hangs on the frame's left edge; its free edge stands at 55% of the width and is
    // shorter, which makes it look ajar.
    QPolygonF door{{frame.left(), frame.top()}, {frame.left() + frame.width() * 0.55, frame.top() + frame.height() * 0.08},
                   {frame.left() + frame.width() * 0.55, frame.bottom() - frame.height() * 0.04}, {frame.left(), frame.bottom()}};
    g.drawPolygon(door);
    g.setBrush(QColor(230, 200, 40));
    g.drawEllipse(QPointF(frame.left() + frame.width() * 0.45, frame.center().y()), 2.5, 2.5);
    return p;
}

PictureBox::PictureBox(Drawing drawing, QWidget* parent) : QWidget(parent), drawing_(drawing) {}

void PictureBox::paintEvent(QPaintEvent*)
{
    // Drawn once, at the size the box has now; a later resize reuses the same pixmap.
    if (picture_.isNull())
        picture_ = drawing_(width(), height());
    QPainter(this).drawPixmap(0, 0, picture_);
}

} // namespace vlwin
