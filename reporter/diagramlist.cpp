/*
 * Shows pictures one under another in a scroll area, each in its own child widget and all at one
 * zoom, with an optional note above them. New pictures are appended below the last, while a change
 * of note, zoom or size goes through relayOut, which places everything again and ends in fitList,
 * where the inner widget gets its size. Zooming by wheel or by steps keeps the point under an
 * anchor where it is on screen. clearPictures also records the room there is, and resizeEvent
 * compares against it to tell when the pictures no longer match the window.
 */
#include "reporter/diagramlist.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "common/platform/picturepainter.h"
#include "reporter/core/stocksettings.h"

namespace tallycut {

namespace {

// Room round each picture in the list, in pixels.
constexpr int kPictureMargin = 6;
// Each step of the zoom, and a notch of the wheel, is a quarter larger.
constexpr double kZoomStep = 1.25;
constexpr double kWheelNotch = 120;

// One sheet or board as the list shows it, at the list's zoom.
class PictureView : public QWidget {
public:
    PictureView(orbeny::Picture picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

    void setZoom(double zoom)
    {
        zoom_ = zoom;
        // Rounded up so that a fraction of a pixel isn't cut off: 100.5 wide at zoom 1.25 is
        // 125.625, so 126 pixels.
        setFixedSize(int(std::ceil(picture_.width * zoom_)), int(std::ceil(picture_.height * zoom_)));
        // A small change of zoom can round to the same size, which alone would not repaint.
        update();
    }
    QSizeF pictureSize() const { return QSizeF(picture_.width, picture_.height); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Filled before scaling, as rect() is already in pixels.
        painter.fillRect(rect(), Qt::white);
        painter.scale(zoom_, zoom_);
        orbeny::PaintPicture(painter, picture_);
    }

private:
    orbeny::Picture picture_;
    double zoom_ = 1;
};

// The cast is unchecked: it holds because addPictures puts nothing but PictureViews in views_.
PictureView* ViewOf(QWidget* view) { return static_cast<PictureView*>(view); }

}  // namespace

DiagramList::DiagramList(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("DIAGRAMS"));
    list_ = new QWidget;
    list_->setObjectName(QStringLiteral("PICTURES"));
    note_ = new QLabel(list_);
    note_->setObjectName(QStringLiteral("NOTE"));
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    note_->setMargin(kPictureMargin);
    note_->setAutoFillBackground(true);
    QPalette paper = note_->palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    note_->setPalette(paper);
    QFont bold = note_->font();
    bold.setBold(true);
    note_->setFont(bold);
    // Hidden explicitly, since top and relayOut ask isHidden, which doesn't depend on whether the
    // window itself is showing yet.
    note_->hide();
    // The scroll area takes ownership of list_ here. It isn't told to resize its widget, so the
    // size fitList gives stands.
    setWidget(list_);
    // Always on, so that the width pictureWidth subtracts for it is really taken, however few
    // pictures there are.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Dark);
}

void DiagramList::clearPictures()
{
    for (QWidget* view : views_)
        delete view;
    views_.clear();
    room_ = room();
    relayOut();
}

void DiagramList::addPictures(std::vector<Shown> pictures)
{
    // Placed under those there are: a job may have thousands.
    int y = views_.empty() ? top() : views_.back()->y() + views_.back()->height() + kPictureMargin;
    const std::size_t first = views_.size();
    for (Shown& shown : pictures) {
        auto* view = new PictureView(std::move(shown.picture), list_);
        view->setObjectName(QStringLiteral("DIAGRAM%1").arg(views_.size() + 1));
        view->setAccessibleName(shown.heading);
        view->setZoom(zoom_);
        view->move(kPictureMargin, y);
        y += view->height() + kPictureMargin;
        views_.push_back(view);
    }
    fitList();
    // A child added to a parent already on screen stays hidden until shown; by now each has its
    // place and the list its size.
    for (std::size_t i = first; i < views_.size(); ++i)
        views_[i]->show();
}

QSize DiagramList::room() const { return {int(pictureWidth()), int(pictureHeight())}; }

void DiagramList::setNote(const QString& note)
{
    if (note_->text() == note && note_->isHidden() == note.isEmpty())
        return;
    note_->setText(note);
    note_->setHidden(note.isEmpty());
    relayOut();
}

double DiagramList::pictureWidth() const
{
    // Reckoned from the outer width, not the viewport's, so it holds before the scroll bars have
    // been laid out.
    return width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() - 2 * kPictureMargin;
}

double DiagramList::pictureHeight() const { return height() - 2 * frameWidth() - 2 * kPictureMargin; }

void DiagramList::showPicture(std::size_t index)
{
    if (index < views_.size())
        verticalScrollBar()->setValue(views_[index]->y() - kPictureMargin);
}

void DiagramList::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    relayOut();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void DiagramList::zoomBy(double steps)
{
    QPoint anchor = viewport()->mapFromGlobal(QCursor::pos());
    if (!viewport()->rect().contains(anchor))
        anchor = viewport()->rect().center();
    // Steps multiply: 2 gives 1.5625 times the zoom, -1 gives 0.8 times.
    zoomAbout(zoom_ * std::pow(kZoomStep, steps), anchor);
}

void DiagramList::zoomToFit()
{
    QPoint anchor = viewport()->mapFromGlobal(QCursor::pos());
    if (!viewport()->rect().contains(anchor))
        anchor = QPoint(0, 0);
    zoomAbout(1, anchor);
    // Done even if the zoom was 1 already, so the picture at the top is still brought level with
    // it.
    showPicture(pictureAtTop());
}

void DiagramList::zoomAbout(double zoom, QPoint anchor)
{
    zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    // Compared after clamping, so zooming further at a limit moves nothing.
    if (zoom == zoom_)
        return;
    // The picture under the anchor (the nearest above it between two), and
    // the point of it there, in the picture's own points.
    const QPoint at = list_->mapFrom(viewport(), anchor);
    std::size_t index = 0;
    while (index + 1 < views_.size() && views_[index + 1]->y() <= at.y())
        ++index;
    QPointF point;
    if (!views_.empty()) {
        const PictureView* view = ViewOf(views_[index]);
        // Needs the old zoom, so it comes before zoom_ changes. The margins don't scale, so
        // scaling the scroll position would drift. With a 200-high picture at y 6 and the next at
        // 212, a point 100 down the second is at 312; at zoom 1.25 that picture starts at 262 and
        // the point is at 387.
        point = QPointF(at - view->pos()) / zoom_;
        point.setX(std::clamp(point.x(), 0.0, view->pictureSize().width()));
        point.setY(std::clamp(point.y(), 0.0, view->pictureSize().height()));
    }
    zoom_ = zoom;
    relayOut();
    if (!views_.empty()) {
        const QPointF now = QPointF(views_[index]->pos()) + point * zoom_;
        horizontalScrollBar()->setValue(int(std::lround(now.x())) - anchor.x());
        verticalScrollBar()->setValue(int(std::lround(now.y())) - anchor.y());
    }
}

int DiagramList::top() const
{
    return note_->isHidden() ? kPictureMargin : note_->y() + note_->height() + kPictureMargin;
}

void DiagramList::relayOut()
{
    const int width = std::max(1, int(pictureWidth()));
    if (!note_->isHidden())
        note_->setGeometry(kPictureMargin, kPictureMargin, width, note_->heightForWidth(width));
    int y = top();
    for (QWidget* view : views_) {
        ViewOf(view)->setZoom(zoom_);
        view->move(kPictureMargin, y);
        y += view->height() + kPictureMargin;
    }
    fitList();
}

void DiagramList::fitList()
{
    int widest = int(pictureWidth());
    for (QWidget* view : views_)
        widest = std::max(widest, view->width());
    // Room below the last picture, so that it too can come to the top.
    const int last = views_.empty() ? 0 : views_.back()->height();
    const int bottom = views_.empty() ? top() : views_.back()->y() + last + kPictureMargin;
    // With room for 500 and a last picture 200 high, 300 is added, which makes the largest scroll
    // value just the one showPicture wants for it.
    list_->resize(widest + 2 * kPictureMargin, bottom + std::max(0, int(pictureHeight()) - last));
}

std::size_t DiagramList::pictureAtTop() const
{
    const int top = verticalScrollBar()->value();
    for (std::size_t i = 0; i < views_.size(); ++i)
        if (views_[i]->y() + views_[i]->height() > top)
            return i;
    return views_.empty() ? 0 : views_.size() - 1;
}

void DiagramList::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = verticalScrollBar();
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    // showPicture leaves a picture one margin below the edge, so a picture brought to the top has
    // y equal to this. The strict comparisons below then skip it in both directions.
    const int top = bar->value() + kPictureMargin;
    switch (event->key()) {
    case Qt::Key_Home: bar->setValue(bar->minimum()); break;
    case Qt::Key_End: bar->setValue(bar->maximum()); break;
    case Qt::Key_PageDown: {
        const auto next = std::find_if(views_.begin(), views_.end(), [top](QWidget* v) { return v->y() > top; });
        if (next == views_.end())
            bar->setValue(bar->maximum());
        else
            showPicture(std::size_t(next - views_.begin()));
        break;
    }
    // Partway down a tall picture, this goes to that picture's own top first.
    case Qt::Key_PageUp: {
        const auto before = std::find_if(views_.rbegin(), views_.rend(), [top](QWidget* v) { return v->y() < top; });
        if (before == views_.rend())
            bar->setValue(bar->minimum());
        else
            showPicture(std::size_t(views_.rend() - before - 1));
        break;
    }
    default: QScrollArea::keyPressEvent(event);
    }
}

void DiagramList::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // May be a fraction on fine wheels and touchpads: a delta of 60 is half a notch, about 1.118
    // times the zoom.
    const double notches = event->angleDelta().y() / kWheelNotch;
    if (notches != 0)
        zoomAbout(zoom_ * std::pow(kZoomStep, notches), event->position().toPoint());
    event->accept();
}

void DiagramList::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    relayOut();
    // room_ is not updated here, so this repeats at each resize until clearPictures records the
    // new room; going back to the recorded size emits nothing.
    if (!views_.empty() && room() != room_)
        emit roomChanged();
}

}  // namespace tallycut
