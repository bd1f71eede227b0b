#include "common/platform/style.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace orbeny {

namespace {

// The focus mark: a dashed ring of blue on white, kRing pixels wide, along
// the inside of the control's edge, clear of its text. Inside the control,
// dashed and blue it cannot be taken for the solid yellow frames that light
// the selection screen's options from outside, and the white between the
// dashes shows it on dark controls as the blue does on light ones.
constexpr int kRing = 2;
constexpr int kDash = 3;  // dashes and gaps, in pixels
const QColor kMarkBlue(0, 0, 255);
const QColor kMarkWhite(255, 255, 255);

class SuiteStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        // A click only selects in a list; a double click or Enter acts on the
        // item (opens a folder, adds a file), whatever the desktop's habit.
        if (hint == SH_ItemView_ActivateItemOnSingleClick)
            return 0;
        if (hint == SH_FocusFrame_Mask && option) {
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(data)) {
                const QRect ring = option->rect;
                mask->region = QRegion(ring) - QRegion(ring.adjusted(kRing, kRing, -kRing, -kRing));
            }
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_FocusFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect ring = option->rect;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        QPen pen(kMarkWhite, kRing, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // A pen of kRing pixels drawn along the middle of the ring.
        const QRectF middle = QRectF(ring).adjusted(kRing / 2.0, kRing / 2.0, -kRing / 2.0, -kRing / 2.0);
        painter->drawRect(middle);
        pen.setColor(kMarkBlue);
        pen.setDashPattern({double(kDash) / kRing, double(kDash) / kRing});
        painter->setPen(pen);
        painter->drawRect(middle);
        painter->restore();
    }
};

// The control the mark goes round: the focus widget, or the spin or combo box
// whose text part it is; nullptr for a control that gets no mark.
QWidget* MarkedControl(QWidget* focus)
{
    if (!focus)
        return nullptr;
    if (auto* parent = focus->parentWidget();
        parent && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)))
        return parent;
    if (qobject_cast<QAbstractButton*>(focus) || qobject_cast<QLineEdit*>(focus)
        || qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QComboBox*>(focus)
        || qobject_cast<QAbstractScrollArea*>(focus))
        return focus;
    return nullptr;
}

// One mark for the application; it follows the focus from control to control
// and from window to window, and is made again when a closed window took it along.
void FollowFocus(QApplication& app)
{
    static QPointer<QFocusFrame> mark;
    QObject::connect(&app, &QApplication::focusChanged, &app, [](QWidget*, QWidget* now) {
        QWidget* control = MarkedControl(now);
        if (!control) {
            if (mark)
                mark->setWidget(nullptr);
            return;
        }
        if (!mark) {
            mark = new QFocusFrame(control);
            mark->setObjectName(QStringLiteral("focusmark"));
        }
        mark->setWidget(control);
    });
}

}  // namespace

void InstallSuiteStyle(QApplication& app)
{
    if (dynamic_cast<SuiteStyle*>(app.style()))
        return;
    app.setStyle(new SuiteStyle);
    FollowFocus(app);
}

}  // namespace orbeny
