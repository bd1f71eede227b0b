#pragma once
// What an input screen shows, read as the user sees it: the base screen of a
// frame, the order Tab walks, and the face-frame parts the focused box lights.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusFrame>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include "common/widgets/widgets.h"

namespace screentest {

// The boxes, placement boxes and text buttons in the order Tab walks them
// from CABID, hidden ones included.
inline QStringList TabSequence(QWidget* screen)
{
    auto inSequence = [](QWidget* w) {
        return qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) ||
               (qobject_cast<QPushButton*>(w) && !qobject_cast<orbeny::PictureButton*>(w));
    };
    qsizetype count = 0;
    for (QWidget* w : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) count += inSequence(w);
    QWidget* first = screen->findChild<QWidget*>(QStringLiteral("CABID"));
    QStringList names;
    QWidget* w = first;
    do {
        if (inSequence(w)) names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && names.size() < count);
    return names;
}

// The face-frame parts lit now (drawn light grey where they show white or
// the panel behind them) and the dimension lines shown, by objectName, in
// the order they are laid out: the picture follows the boxes and the
// placement row. The focus mark round the focused control is no part of it.
inline QStringList LitParts(QWidget* screen)
{
    const QList<QWidget*> children = screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qsizetype picture = 0;
    for (qsizetype i = 0; i < children.size(); ++i)
        if (qobject_cast<QLineEdit*>(children[i]) || qobject_cast<QCheckBox*>(children[i])) picture = i + 1;
    const QPixmap grabbed = screen->grab();
    const QImage shown = grabbed.toImage();
    QStringList lit;
    for (qsizetype i = picture; i < children.size(); ++i) {
        QWidget* w = children[i];
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QFocusFrame*>(w) || w->isHidden()) continue;
        const QPoint centre = w->geometry().center() * grabbed.devicePixelRatio();
        if (!qobject_cast<orbeny::Shape*>(w) || (shown.pixel(centre) & 0xffffff) == 0xc0c0c0) lit << w->objectName();
    }
    return lit;
}

}  // namespace screentest
