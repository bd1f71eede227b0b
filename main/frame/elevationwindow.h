#pragma once
// BASEELVN ("BASE ELEVATION"): the front elevation of the cabinet on the
// owning input screen (BASESCRN, SDSCRN or OVHDSCRN by the owning-screen
// rule). The screen's public VIEWELEV_Click draws into the picture box
// BELEVATN (or on the printer) through drawElevation() and fills the labels
// JOBNAME, CABINETID and DATE; PRINT ELEVATION calls that procedure again with
// the printer as target; RETURN and the close box go back to the screen.
//
// Loaded on first use through Frame::elevationWindow(); the close box unloads
// it (its drawing goes with it).

#include <QImage>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "main/frame/core/elevation.h"

class QLabel;
class QPushButton;

namespace vlwin {

class Frame;
class PictureSurface;

// BELEVATN: a white picture of fixed size that keeps its drawing across
// repaints, covering and hiding; pixels are the drawing's units.
class ElevationPicture : public QWidget {
    Q_OBJECT
public:
    explicit ElevationPicture(QWidget* parent = nullptr);
    ~ElevationPicture() override;

    ElevationSurface& surface();
    // The drawing as it stands, in logical pixels of the picture box.
    QImage image() const;
    bool isBlank() const;
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<PictureSurface> surface_;
};

class ElevationWindow : public QWidget {
    Q_OBJECT
public:
    explicit ElevationWindow(Frame& frame);
    ~ElevationWindow() override;

    // Replays a drawing on its target: the picture box (ElevationOutputMode
    // 2.0; made to fit it, FitToPicture) or the printer (1.0; the print
    // routine ends the document). A failed printer call stops the drawing and
    // is reported once by the print routine.
    void drawElevation(const std::vector<DrawOp>& ops, bool onPrinter);

    // The captions the elevation hand-over fills (texts in windows-1252 bytes).
    void setJobName(const std::string& text);
    void setCabinetId(const std::string& text);
    void setDate(const QString& text);

    ElevationPicture* picture() const { return picture_; }

    // PRINTELV, RETURN as their buttons run them.
    void printElevation();
    void returnToScreen();

protected:
    // The close box: back to the owning screen; the window unloads.
    void closeEvent(QCloseEvent* event) override;

private:
    // The owning screen's VIEWELEV_Click, as the owning-screen rule picks it.
    void callOwningScreenElevation();
    void showOwningScreen();

    Frame& frame_;
    ElevationPicture* picture_ = nullptr;
    QLabel* jobName_ = nullptr;
    QLabel* cabinetId_ = nullptr;
    QLabel* date_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* return_ = nullptr;
    bool printFailed_ = false;
};

} // namespace vlwin
