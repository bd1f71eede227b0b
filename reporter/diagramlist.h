#pragma once
// SHEETLAYOUT's list of pictures (DIAGRAMS): one picture a sheet or board
// (DIAGRAM1, DIAGRAM2 … from the top, each named by its heading), made by
// the window for the room the list gives a picture at a zoom of 1 (its
// width, and its height: a sheet fills the view), and a note over them
// (NOTE) where the window has something to say in their place.
//
// - The mouse wheel and the arrows scroll; Home and End go to the top and
//   the end; Page Down and Page Up go to the next and the previous picture,
//   its heading at the top (the list leaves room below the last one for it).
// - Ctrl with the wheel zooms, as do zoomBy and zoomToFit (the window's
//   Ctrl+Plus, Ctrl+Minus and Ctrl+0), from kSmallestZoom to kLargestZoom:
//   the pictures are drawn larger or smaller, the point under the mouse (or
//   the middle of the view) kept where it is.
#include <QScrollArea>
#include <QString>

#include <vector>

#include "common/core/picture.h"

class QLabel;

namespace tallycut {

class DiagramList : public QScrollArea {
    Q_OBJECT
public:
    explicit DiagramList(QWidget* parent);

    // A picture and its heading.
    struct Shown {
        orbeny::Picture picture;
        QString heading;
    };

    // No pictures, to be made anew for the room there is now; the note stays.
    void clearPictures();
    // More pictures after those shown.
    void addPictures(std::vector<Shown> pictures);
    std::size_t pictureCount() const { return views_.size(); }
    // The index of the picture at the top of the view.
    std::size_t pictureAtTop() const;
    // The note over the pictures; empty: none.
    void setNote(const QString& note);
    // The room of a picture at a zoom of 1, in pixels.
    double pictureWidth() const;
    double pictureHeight() const;
    // Scrolls to the picture (from 0), its heading at the top.
    void showPicture(std::size_t index);

    double zoom() const { return zoom_; }
    // The zoom set as the window opens: the pictures drawn at it, the view at the top.
    void setZoom(double zoom);
    // Zooms by a number of steps (negative: out), about the point under the
    // mouse where it is over the view, else about the view's middle.
    void zoomBy(double steps);
    // A sheet fills the view again.
    void zoomToFit();

signals:
    // The room a picture has at a zoom of 1 changed: the pictures are to be made anew.
    void roomChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void zoomAbout(double zoom, QPoint anchor);
    // Lays the list out again at the zoom.
    void relayOut();
    // Where the first picture goes: under the note.
    int top() const;
    // The list as wide as its widest picture, and as high as its pictures
    // and the room below the last.
    void fitList();
    // The room of a picture at a zoom of 1, in whole pixels.
    QSize room() const;

    // The note and the pictures one under another, placed by relayOut (a
    // job may have thousands).
    QWidget* list_ = nullptr;
    QLabel* note_ = nullptr;
    std::vector<QWidget*> views_;
    double zoom_ = 1;
    QSize room_;  // the pictures' when they were cleared to be made anew
};

}  // namespace tallycut
