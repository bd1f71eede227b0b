#include "common/widgets/widgets.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace orbeny {

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent) {}

PictureButton::PictureButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

namespace {

// The part of a picture that is drawn on, without its transparent margin.
QPixmap DrawnPart(const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0) drawn |= QRect(x, y, 1, 1);
    }
    return drawn.isEmpty() ? picture : picture.copy(drawn);
}

} // namespace

void PictureButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    fitPicture();
}

void PictureButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    fitPicture();
}

void PictureButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitPicture();
}

void PictureButton::scaleWithForm(double factor)
{
    pictureScale_ *= factor;
    fitPicture();
}

void PictureButton::fitPicture()
{
    if (picture_.isNull()) {
        setIcon(QIcon());
        return;
    }
    QPixmap shown = picture_;
    QSize size = (QSizeF(shown.size()) * pictureScale_).toSize();
    if (!text().isEmpty()) {
        // The styles centre the picture and the caption together, 4 pixels
        // apart, in the button's contents and cut what does not fit. Where
        // the room is short, the drawn part of the picture is made smaller.
        constexpr int kSpacing = 4;
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const int caption = option.fontMetrics.boundingRect(contents, Qt::TextShowMnemonic, text()).width();
        const int room = qMax(0, qMin(contents.width() - caption - kSpacing, contents.height()));
        if (room < qMax(size.width(), size.height())) {
            shown = DrawnPart(picture_);
            size = (QSizeF(shown.size()) * pictureScale_).toSize();
            if (room < qMax(size.width(), size.height())) size.scale(room, room, Qt::KeepAspectRatio);
        }
    }
    // The icon draws the picture at that size.
    setIcon(QIcon(shown));
    setIconSize(size);
}

FittingLabel::FittingLabel(const QFont& font, QWidget* parent) : QLabel(parent), font_(font)
{
    setFont(font_);
}

void FittingLabel::setText(const QString& text)
{
    QLabel::setText(text);
    fit();
}

void FittingLabel::scaleWithForm(double factor)
{
    font_ = ScaledFont(font_, factor);
    fit();
}

void FittingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void FittingLabel::fit()
{
    const int room = contentsRect().width() - 2 * margin();
    const auto fits = [this, room](const QFont& font) {
        return QFontMetrics(font).horizontalAdvance(text()) <= room;
    };
    QFont fitted = font_;
    if (room > 0 && !fits(fitted)) {
        // Smaller by the share that is too wide, then in quarter points (or
        // pixels) until the text fits.
        const double share = double(room) / QFontMetrics(fitted).horizontalAdvance(text());
        fitted = ScaledFont(font_, share);
        const bool pixels = fitted.pixelSize() > 0;
        while (!fits(fitted)) {
            if (pixels ? fitted.pixelSize() <= 1 : fitted.pointSizeF() <= 1) break;
            if (pixels)
                fitted.setPixelSize(fitted.pixelSize() - 1);
            else
                fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
        }
    }
    if (fitted != font()) setFont(fitted);
}

Shape::Shape(QWidget* parent) : QWidget(parent) {}

Shape::Shape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

void Shape::setBorderWidth(int width)
{
    width = qMax(0, width);
    if (width == borderWidth_) return;
    borderWidth_ = width;
    update();
}

void Shape::setBorderColor(const QColor& colour)
{
    borderColor_ = colour;
    update();
}

void Shape::setBackColor(const QColor& colour)
{
    backColor_ = colour;
    update();
}

void Shape::setOpaque(bool opaque)
{
    opaque_ = opaque;
    update();
}

void Shape::setFill(Qt::BrushStyle style, const QColor& colour)
{
    fillStyle_ = style;
    fillColor_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Rectangle && kind_ != Kind::Line);

    const double inset = borderWidth_ / 2.0;
    QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (kind_ == Kind::Square || kind_ == Kind::Circle) {
        const double side = qMin(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    const double radius = qMin(area.width(), area.height()) / 4;
    auto drawShape = [&] {
        switch (kind_) {
        case Kind::Rectangle:
        case Kind::Square:
            painter.drawRect(area);
            break;
        case Kind::Oval:
        case Kind::Circle:
            painter.drawEllipse(area);
            break;
        case Kind::RoundedRectangle:
            painter.drawRoundedRect(area, radius, radius);
            break;
        case Kind::Line:
            painter.drawLine(area.topLeft(), area.bottomRight());
            break;
        }
    };

    // Back colour, then the hatch over it, then the border on top.
    if (kind_ != Kind::Line) {
        painter.setPen(Qt::NoPen);
        if (opaque_) {
            painter.setBrush(backColor_);
            drawShape();
        }
        if (fillStyle_ != Qt::NoBrush) {
            painter.setBrush(QBrush(fillColor_, fillStyle_));
            drawShape();
        }
    }
    if (borderWidth_ > 0) {
        QPen pen(borderColor_);
        pen.setWidth(borderWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        drawShape();
    }
}

}  // namespace orbeny
