#pragma once
// What a widget draws, read from its own painting rather than its pixels:
// each text with its size and box in the widget's pixels, each rectangle
// with its fill and outline. A test checks with it how large a text is
// shown and where, exactly, whatever the font's ink looks like.
#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

namespace uitest {

struct DrawnText {
    QString text;
    double pixels = 0;  // the font's size as drawn: its em square's height
    QRectF box;         // the text's line box (its advance by its ascent and descent)
};

struct DrawnRect {
    QRectF rect;
    QColor fill;  // invalid: not filled
    double pen = 0;  // the outline's width, 0: none
};

struct WidgetDrawing {
    std::vector<DrawnText> texts;
    std::vector<DrawnRect> rects;

    // The texts, in the order drawn.
    QStringList textList() const;
};

// The widget's paint event as it draws itself (not its children), in its
// own pixels.
WidgetDrawing DrawingOf(QWidget* widget);

}  // namespace uitest
