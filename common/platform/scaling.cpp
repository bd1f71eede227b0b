#include "common/platform/scaling.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace orbeny {

QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

void ResizeTwips(QWidget* window, int widthTwips, int heightTwips)
{
    if (window) window->resize(Twips(widthTwips), Twips(heightTwips));
}

namespace {

QScreen* ScreenOf(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The frame the window system has put round a shown window; none before.
QMargins ShownFrame(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle && window->testAttribute(Qt::WA_WState_Created) ? handle->frameMargins() : QMargins();
}

// The frame round the window. A window is placed before its first show, when
// it has none yet: that of another of the program's shown windows stands in,
// else the style's title bar and border.
QMargins FrameMargins(const QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint) return {};
    if (const QMargins frame = ShownFrame(window); !frame.isNull()) return frame;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other->isVisible())
            if (const QMargins frame = ShownFrame(other); !frame.isNull()) return frame;
    const QStyle* style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(border, title + border, border, border);
}

QSize OuterSize(const QWidget* window)
{
    return window->size().grownBy(FrameMargins(window));
}

// Moves the window's frame to `topLeft`, kept inside the available area
// (its top-left corner first where the frame is larger than the area).
void MoveFrameTo(QWidget* window, QPoint topLeft)
{
    const QRect area = ScreenOf(window)->availableGeometry();
    const QSize outer = OuterSize(window);
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.left() + area.width() - outer.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.top() + area.height() - outer.height())));
    // move() places the frame's top-left corner for top-level windows.
    window->move(topLeft);
}

// ---- one factor for the whole window -------------------------------------------

int Scaled(int length, double factor) { return qRound(length * factor); }

QSize Scaled(QSize size, double factor) { return QSize(Scaled(size.width(), factor), Scaled(size.height(), factor)); }

// The size limits of a widget whose size becomes `size`: a limit the widget
// is at (a fixed size) is the new size, any other is scaled; "none" (0,
// QWIDGETSIZE_MAX) stays none.
void ScaleLimits(QWidget* widget, double factor, QSize size)
{
    const auto limit = [factor](int value, int now, int next) {
        if (value == 0 || value >= QWIDGETSIZE_MAX) return value;
        return value == now ? next : Scaled(value, factor);
    };
    const QSize now = widget->size(), low = widget->minimumSize(), high = widget->maximumSize();
    widget->setMinimumSize(limit(low.width(), now.width(), size.width()),
                           limit(low.height(), now.height(), size.height()));
    widget->setMaximumSize(limit(high.width(), now.width(), size.width()),
                           limit(high.height(), now.height(), size.height()));
}

// Panels whose controls the window places (QWidget, QFrame); every other
// control places its own parts (a list its scroll bars, a title band its
// plates) from its size.
bool IsPanel(const QWidget* widget)
{
    const QMetaObject* kind = widget->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject;
}

// The controls of `holder` move and shrink with the window, unless a layout places them.
void ScalePlacedControls(QWidget* holder, double factor)
{
    const bool laidOut = holder->layout() != nullptr;
    for (QObject* child : holder->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow()) continue;
        if (laidOut) {
            ScaleLimits(control, factor, Scaled(control->size(), factor));
        } else {
            const QRect place = ScaledRect(control->geometry(), factor);
            ScaleLimits(control, factor, place.size());
            control->setGeometry(place);
        }
        if (IsPanel(control)) ScalePlacedControls(control, factor);
    }
}

void ScaleForm(QWidget* window, double factor)
{
    std::vector<QWidget*> controls;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->window() == window) controls.push_back(control);

    // The fonts the controls set for themselves are taken before any
    // changes; a control that set none inherits the window's scaled one.
    std::vector<std::pair<QWidget*, QFont>> ownFonts;
    for (QWidget* control : controls)
        if (control->testAttribute(Qt::WA_SetFont)) ownFonts.emplace_back(control, control->font());
    window->setFont(ScaledFont(window->font(), factor));
    for (const auto& [control, font] : ownFonts) control->setFont(ScaledFont(font, factor));

    const QSize size = Scaled(window->size(), factor);
    ScaleLimits(window, factor, size);
    window->resize(size);
    ScalePlacedControls(window, factor);
    for (QLayout* layout : window->findChildren<QLayout*>()) {
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(Scaled(margins.left(), factor), Scaled(margins.top(), factor),
                                   Scaled(margins.right(), factor), Scaled(margins.bottom(), factor));
        if (layout->spacing() > 0) layout->setSpacing(Scaled(layout->spacing(), factor));
    }

    for (QWidget* control : controls) {
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->pixmap().isNull()) {
            const QPixmap picture = label->pixmap();
            label->setPixmap(picture.scaled(Scaled(picture.size(), factor), Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setIconSize(Scaled(button->iconSize(), factor));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
            QSize icons = view->iconSize();
            if (!icons.isValid()) {
                const int side = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
                icons = QSize(side, side);
            }
            view->setIconSize(Scaled(icons, factor));
        }
        if (auto* drawn = dynamic_cast<ScalesWithForm*>(control)) drawn->scaleWithForm(factor);
    }
    if (auto* drawn = dynamic_cast<ScalesWithForm*>(window)) drawn->scaleWithForm(factor);
}

// The factor that makes the window's frame fit the available area, at most 1.
double FitFactor(const QWidget* window)
{
    const QRect area = ScreenOf(window)->availableGeometry();
    const QMargins frame = FrameMargins(window);
    const QSize size = window->size();
    if (size.isEmpty()) return 1.0;
    const double across = double(area.width() - frame.left() - frame.right()) / size.width();
    const double down = double(area.height() - frame.top() - frame.bottom()) / size.height();
    return std::min({1.0, across, down});
}

}  // namespace

QRect ScaledRect(const QRect& r, double factor)
{
    // The edges are scaled rather than the sizes, so that controls that touch
    // or line up as laid out still do.
    const int left = Scaled(r.x(), factor), top = Scaled(r.y(), factor);
    return QRect(left, top, Scaled(r.x() + r.width(), factor) - left, Scaled(r.y() + r.height(), factor) - top);
}

QFont ScaledFont(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

void CentreOnScreen(QWidget* window)
{
    if (!window || !ScreenOf(window)) return;
    const QRect area = ScreenOf(window)->availableGeometry();
    const QSize outer = OuterSize(window);
    MoveFrameTo(window, QPoint(area.x() + (area.width() - outer.width()) / 2,
                               area.y() + (area.height() - outer.height()) / 2));
}

void ScaleFormToScreen(QWidget* window)
{
    if (!window) return;
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    if (ScreenOf(window))
        if (const double factor = FitFactor(window); factor > 0 && factor < 1) ScaleForm(window, factor);
    CentreOnScreen(window);
}

QSize LargestClientSize(const QWidget* window)
{
    const QScreen* screen = ScreenOf(window);
    if (!screen) return window->size();
    return screen->availableGeometry().size().shrunkBy(FrameMargins(window));
}

void CentreOver(QWidget* window, const QWidget* over)
{
    if (!window) return;
    if (!over) {
        CentreOnScreen(window);
        return;
    }
    const QRect target = over->frameGeometry();
    const QSize outer = OuterSize(window);
    MoveFrameTo(window, QPoint(target.x() + (target.width() - outer.width()) / 2,
                               target.y() + (target.height() - outer.height()) / 2));
}

}  // namespace orbeny
