#pragma once
// BASEELVN ("BASE ELEVATION"): the front elevation of the cabinet on the
// owning input screen (BASESCRN, SDSCRN or OVHDSCRN by the owning-screen
// rule). The frame hands it the screen's drawing for the picture box BELEVATN
// with its captions JOBNAME, CABINETID and DATE (showDrawing); PRINT ELEVATION
// asks the frame to print (printRequested), and print() asks the screen for
// the drawing for the printer's page; RETURN and the close box go back to the
// screen.
//
// Loaded on first use through Frame::elevationWindow(); the close box unloads
// it (its drawing goes with it).

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/platform/scaling.h"
#include "main/frame/core/elevation.h"
#include "main/frame/ownedwindow.h"

class QPushButton;

namespace orbeny {
class FittingLabel;
}

namespace vlwin {

class PictureSurface;

// BELEVATN: a white picture of fixed size that keeps its drawing across
// repaints, covering and hiding; pixels of the box as laid out are the
// drawing's units (a window made smaller to fit the screen shows the drawing
// smaller, whole).
class ElevationPicture : public QWidget, public orbeny::ScalesWithForm {
    Q_OBJECT
public:
    explicit ElevationPicture(QWidget* parent = nullptr);
    ~ElevationPicture() override;

    ElevationSurface& surface();
    // The drawing's size in its units: the box as laid out.
    QSize drawingSize() const;
    void clear();
    // Drawn smaller from here on, as sharp as the screen shows it.
    void scaleWithForm(double factor) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The box's size in the screen's pixels.
    QSize shownPixels() const;

    std::unique_ptr<PictureSurface> surface_;
};

class ElevationWindow : public OwnedWindow {
    Q_OBJECT
public:
    // JOBNAME shows `jobName` as stored until the first drawing comes.
    explicit ElevationWindow(const std::string& jobName);
    ~ElevationWindow() override;

    // The screen's drawing for the picture box with its captions; a cabinet
    // too large for its screen scale is drawn smaller, whole (FitToPicture).
    void showDrawing(const ElevationDrawing& drawing);

    // The screen's drawing for the printer, asked for once the page is set up
    // (landscape, pixels, the header's font); nothing when a check refused it.
    using PrinterDrawing = std::function<std::optional<ElevationDrawing>()>;
    // The elevation print: the page set up, the drawing's captions shown
    // again and the drawing printed, the document ended. A failure at any
    // step is reported once, as a printer error.
    void print(const PrinterDrawing& drawForPrinter);

signals:
    // PRINT ELEVATION: the frame prints the owning screen's elevation (print()).
    void printRequested();
    // RETURN (the window hidden, the printer back to portrait, the picture
    // cleared): the owning screen comes back, as after the close box (closed()).
    void returned();

private:
    // PRINTELV, RETURN as their buttons run them.
    void printElevation();
    void returnToScreen();
    // The product name on its decorative panel, as on the other windows.
    void buildTitle();
    void setCaptions(const ElevationDrawing& drawing);

    ElevationPicture* picture_ = nullptr;
    orbeny::FittingLabel* jobName_ = nullptr;
    orbeny::FittingLabel* cabinetId_ = nullptr;
    orbeny::FittingLabel* date_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* return_ = nullptr;
};

} // namespace vlwin
