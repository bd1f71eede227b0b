#include "common/widgets/widgets.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTextOption>

#include "common/platform/text.h"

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

namespace {

// The lines `text` breaks into at `width` pixels in `font`, without the
// blanks a line ends in.
QStringList BrokenLines(const QString& text, const QFont& font, int width, QTextOption::WrapMode mode)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString shown = text.mid(line.textStart(), line.textLength());
        while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
        if (!shown.isEmpty()) lines << shown;
    }
    layout.endLayout();
    return lines;
}

int Widest(const QStringList& lines, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& line : lines) widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A caption's words stay whole on its lines down to this share of the height
// of its font's letters; smaller than that, a word broken where the line is
// full reads better.
constexpr double kWholeWordsDownTo = 0.7;

// How high the font's capitals are drawn, in pixels: what the eye takes for
// its size once it is drawn on the screen's pixels.
int LetterHeight(const QFont& font) { return QFontMetrics(font).tightBoundingRect(QStringLiteral("H")).height(); }

// The font a step smaller (a quarter point, or a pixel where it is set in
// pixels); none below 1.
std::optional<QFont> Smaller(QFont font)
{
    if (font.pixelSize() > 0) {
        if (font.pixelSize() <= 1) return std::nullopt;
        font.setPixelSize(font.pixelSize() - 1);
    } else {
        if (font.pointSizeF() <= 1) return std::nullopt;
        font.setPointSizeF(qMax(1.0, font.pointSizeF() - 0.25));
    }
    return font;
}

}  // namespace

FittingLabel::FittingLabel(QWidget* parent) : QLabel(parent) {}

void FittingLabel::setPlace(const QRect& place, const QRect& room)
{
    place_ = place;
    room_ = room.isEmpty() ? place : room.united(place);
    fit();
}

void FittingLabel::setText(const QString& text)
{
    QLabel::setText(text);
    fit();
}

void FittingLabel::scaleWithForm(double factor)
{
    place_ = ScaledRect(place_, factor);
    room_ = ScaledRect(room_, factor);
    fit();
}

void FittingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) fit();
}

QMargins FittingLabel::inset() const
{
    // As a plain label keeps its text off its frame: half an "x" of its font
    // across, and a pixel down here, where lines may fill the box.
    const int edge = frameWidth() + margin();
    const int across = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const int down = frameWidth() > 0 ? 1 : 0;
    return QMargins(edge + across, edge + down, edge + across, edge + down);
}

void FittingLabel::fit()
{
    fitted_.reset();
    if (place_.isEmpty()) return;
    const QString shown = text();
    if (fontMetrics().horizontalAdvance(shown) <= place_.width() - 2 * (frameWidth() + margin())) {
        setGeometry(place_);
        update();
        return;
    }

    // The largest size at which the text fits the room with its words whole,
    // breaking at blanks only, down to letters kWholeWordsDownTo as high; a
    // text whose words do not fit so (a word longer than a line) is broken
    // within words too, where a line is full, at the largest size that fits.
    // The lines then made as even as their number allows, so the box is no
    // wider than they need.
    const QMargins inset = this->inset();
    const int width = room_.width() - inset.left() - inset.right();
    const int height = room_.height() - inset.top() - inset.bottom();
    QFont font = this->font();
    QStringList lines;
    QTextOption::WrapMode mode = QTextOption::WordWrap;
    // The lines in the font tried, broken so: whether they fit the room.
    const auto fits = [&](const QFont& tried, QTextOption::WrapMode breaking) {
        const QFontMetrics metrics(tried);
        font = tried;
        mode = breaking;
        lines = BrokenLines(shown, tried, width, breaking);
        return lines.size() <= qMax(1, height / metrics.lineSpacing()) && Widest(lines, metrics) <= width;
    };
    const double lowestWhole = LetterHeight(font) * kWholeWordsDownTo;
    bool fitted = false;
    for (std::optional<QFont> next = font; next && !fitted && LetterHeight(*next) >= lowestWhole;
         next = Smaller(*next))
        fitted = fits(*next, QTextOption::WordWrap);
    for (std::optional<QFont> next = this->font(); next && !fitted; next = Smaller(*next))
        fitted = fits(*next, QTextOption::WrapAtWordBoundaryOrAnywhere) || fits(*next, QTextOption::WrapAnywhere);
    // The narrowest width that breaks it into no more lines, searched from the
    // room's width, the one width known to give them: the layout may break
    // its lines at their own widest otherwise.
    const QFontMetrics metrics(font);
    int low = Widest(lines, metrics) / qMax(1, int(lines.size())), high = width;
    while (low < high) {
        const int middle = (low + high) / 2;
        const QStringList tried = BrokenLines(shown, font, middle, mode);
        if (tried.size() <= lines.size() && Widest(tried, metrics) <= middle)
            high = middle;
        else
            low = middle + 1;
    }
    lines = BrokenLines(shown, font, high, mode);
    fitted_ = Fitted{font, lines};

    // Grown from the place: across about its centre (or from its aligned
    // side), down from its top, kept inside the room.
    const QSize size(qMin(room_.width(), qMax(place_.width(), Widest(lines, metrics) + inset.left() + inset.right())),
                     qMin(room_.height(), qMax(place_.height(), int(lines.size()) * metrics.lineSpacing() + inset.top() +
                                                                    inset.bottom())));
    int left = place_.left() + (place_.width() - size.width()) / 2;
    if (alignment() & Qt::AlignLeft) left = place_.left();
    if (alignment() & Qt::AlignRight) left = place_.left() + place_.width() - size.width();
    left = qBound(room_.left(), left, room_.left() + room_.width() - size.width());
    const int top = qBound(room_.top(), place_.top(), room_.top() + room_.height() - size.height());
    setGeometry(QRect(QPoint(left, top), size));
    update();
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    if (!fitted_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fitted_->font);
    const int spacing = QFontMetrics(fitted_->font).lineSpacing();
    const QRect inside = rect().marginsRemoved(inset());
    const int top = inside.top() + (inside.height() - int(fitted_->lines.size()) * spacing) / 2;
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    for (int i = 0; i < fitted_->lines.size(); ++i)
        style()->drawItemText(&painter, QRect(inside.left(), top + i * spacing, inside.width(), spacing),
                              across | Qt::AlignVCenter, palette(), isEnabled(), fitted_->lines[i], foregroundRole());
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

void FillList(QListWidget* list, const std::vector<std::string>& rows)
{
    list->clear();
    for (const std::string& row : rows)
        list->addItem(FromCp1252(row));
    list->scrollToTop();
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->minimum());
}

}  // namespace orbeny
