#pragma once
// Controls the windows share: a 3-D command button with a picture, and a shape
// (rectangle, oval, line) whose border width can also serve as a mark.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "common/platform/scaling.h"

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

// A caption on one line that always shows its whole text: a text wider than
// the label is shown in a smaller size of the label's font, the same size
// again once a text fits.
class FittingLabel : public QLabel, public ScalesWithForm {
    Q_OBJECT
public:
    // `font`: the label's font for every text that fits.
    FittingLabel(const QFont& font, QWidget* parent);

    // The text (QLabel::setText), in a font that shows it whole.
    void setText(const QString& text);
    // A window made smaller to fit the screen makes the label's font smaller too.
    void scaleWithForm(double factor) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QFont font_;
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

}  // namespace orbeny
