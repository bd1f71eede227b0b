#include "common/platform/scaling.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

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

// The frame's size; before the window was first shown it has no frame yet,
// so its client size stands in.
QSize OuterSize(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return frame.isValid() && window->testAttribute(Qt::WA_WState_Created) ? frame.size() : window->size();
}

void MoveFrameTo(QWidget* window, const QPoint& topLeft)
{
    // move() places the frame's top-left corner for top-level windows.
    window->move(topLeft);
}

}  // namespace

void CentreOnScreen(QWidget* window)
{
    if (!window) return;
    QScreen* screen = ScreenOf(window);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = OuterSize(window);
    MoveFrameTo(window, QPoint(area.x() + (area.width() - outer.width()) / 2,
                               area.y() + (area.height() - outer.height()) / 2));
}

void ScaleFormToScreen(QWidget* window)
{
    if (!window) return;
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    CentreOnScreen(window);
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
