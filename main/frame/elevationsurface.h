#pragma once
// The two surfaces an elevation drawing is replayed on: the picture box of the
// elevation window (a picture that keeps its drawing) and the printer. Both
// work in pixels with x to the right and y downwards; texts stand at print
// lines and character columns of the surface's fixed-pitch font.

#include <QFont>
#include <QImage>

class QPainter;
#include <QSize>

#include <string>

#include "main/frame/core/elevation.h"

namespace orbeny {
class Printer;
}

namespace vlwin {

// The font of the picture box's texts: fixed pitch, so that print columns line
// up as they do on paper.
QFont ElevationScreenFont();

// Draws into a picture of a fixed size in logical pixels, white where nothing
// is drawn, black lines one pixel wide.
class PictureSurface : public ElevationSurface {
public:
    // `pixels`: the picture's size in its own pixels, as many as the screen
    // shows of its box: more on dense screens, fewer in a window made smaller
    // to fit its screen. The drawing is scaled to them on each axis, so the
    // box shows the picture pixel for pixel.
    PictureSurface(QSize logicalSize, QSize pixels);

    void clear() override;
    void line(float x1, float y1, float x2, float y2) override;
    void text(int line, int column, const std::string& text) override;

    // The picture in its own pixels.
    const QImage& image() const { return image_; }
    QSize logicalSize() const { return size_; }

private:
    // A painter on the picture that draws in logical pixels.
    void begin(QPainter& painter);

    QSize size_;
    QImage image_;
    QFont font_;
};

// Draws on the printer in its current units (the elevation print puts it into
// pixels). Texts are placed with the printer's own print position: Tab to the
// column, line ends to reach the line. After the first failed printer call
// nothing more is sent; failed() tells the caller, which reports it once.
class PrinterSurface : public ElevationSurface {
public:
    explicit PrinterSurface(orbeny::Printer& printer);

    void clear() override; // a page cannot be cleared: does nothing
    void line(float x1, float y1, float x2, float y2) override;
    void text(int line, int column, const std::string& text) override;

    bool failed() const { return failed_; }

private:
    bool step(bool ok);

    orbeny::Printer& printer_;
    int line_ = 0; // print line of the printer's position, as the drawing counts them
    bool failed_ = false;
};

} // namespace vlwin
