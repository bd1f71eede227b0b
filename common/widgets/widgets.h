#pragma once
// Controls the windows share: a 3-D command button with a picture, a caption
// that shows its whole text, a shape (rectangle, oval, line) whose border
// width can also serve as a mark, and the filling of a parts list.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "common/platform/scaling.h"

class QListWidget;

namespace orbeny {

class PictureButton : public QPushButton, public ScalesWithForm {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);
    explicit PictureButton(const QString& caption, QWidget* parent = nullptr);
    // The picture is drawn beside (or, without a caption, in place of) the
    // caption. Beside a caption it is drawn smaller where the button is too
    // narrow for both, so the caption always shows whole.
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    // A window made smaller to fit the screen draws the picture smaller too.
    void scaleWithForm(double factor) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitPicture();

    QPixmap picture_;
    double pictureScale_ = 1.0;
};

// A caption that always shows its whole text. A text that fits its place is
// shown as a plain label shows it: on one line, in the label's font. A longer
// one takes what it needs of the room its window gives it, wider across its
// row (centred on its place where the room allows) and in more lines growing
// downward, at the largest size of the font at which it fits. Lines break at
// blanks, or within a word where that lets the text be larger.
class FittingLabel : public QLabel, public ScalesWithForm {
    Q_OBJECT
public:
    explicit FittingLabel(QWidget* parent = nullptr);

    // The label's place as laid out and the room, holding it, that a long
    // text may take (an empty room: the place alone). The label sets its
    // own geometry from them.
    void setPlace(const QRect& place, const QRect& room);
    // The text (QLabel::setText), shown whole.
    void setText(const QString& text);
    // A window made smaller to fit the screen makes the place and the room
    // smaller with it (its fonts are already smaller).
    void scaleWithForm(double factor) override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A text too long for the place, as it is shown.
    struct Fitted {
        QFont font;
        QStringList lines;
    };

    void fit();
    QMargins inset() const;

    QRect place_;
    QRect room_;
    std::optional<Fitted> fitted_;
};

class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, Line };
    explicit Shape(QWidget* parent = nullptr);
    Shape(Kind kind, QWidget* parent);

    // Border width in pixels (1 as laid out); 0 draws no border.
    void setBorderWidth(int width);
    void setBorderColor(const QColor& colour);
    // An opaque shape fills its inside with the back colour.
    void setBackColor(const QColor& colour);
    void setOpaque(bool opaque);
    // A hatch drawn over the inside (Qt::BDiagPattern, Qt::FDiagPattern ...);
    // Qt::NoBrush draws none.
    void setFill(Qt::BrushStyle style, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_ = Kind::Rectangle;
    int borderWidth_ = 1;
    QColor borderColor_ = Qt::black;
    QColor backColor_ = Qt::white;
    bool opaque_ = false;
    Qt::BrushStyle fillStyle_ = Qt::NoBrush;
    QColor fillColor_ = Qt::black;
};

// Fills a list anew: rows (windows-1252) in place of what it held, shown from
// the first row at the left edge, however far the user had scrolled the list
// before. (A list emptied while hidden keeps its old scroll position until it
// is laid out again, and would open the new rows there.)
void FillList(QListWidget* list, const std::vector<std::string>& rows);

}  // namespace orbeny
