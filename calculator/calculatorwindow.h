#pragma once
// vlcalc's calculator window: the buttons and displays over the calculator core.
#include <map>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "calculator/core/calculator.h"
#include "common/platform/scaling.h"

class QPushButton;

namespace vlcalc {

// The wood grain behind the keys: 439 by 277 pixels, larger than the client area.
QImage WoodGrain();

// A display: a label that reports clicks while it is enabled.
class DisplayLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

class CalculatorWindow : public QWidget, public orbeny::ScalesWithForm {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    // A window made smaller to fit the screen shows the grain smaller too.
    void scaleWithForm(double factor) override;

signals:
    // HELP was clicked.
    void helpRequested();
    // The window is closing (off or the close box).
    void closing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* addButton(const char* name, const QString& caption, int left, int top, int width, int height,
                           const QFont& font);
    void addKey(Key key, const char* name, const QString& caption, int left, int top, int width, int height,
                const QFont& font);
    DisplayLabel* addDisplay(const char* name, int top, int width, const QColor& colour);
    void press(Key key);
    void refresh();

    Calculator calculator_;
    std::map<Key, QPushButton*> buttons_;
    DisplayLabel* fracs_ = nullptr;
    DisplayLabel* decimal_ = nullptr;
    DisplayLabel* mm_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* off_ = nullptr;
    QPixmap background_;
};

}  // namespace vlcalc
