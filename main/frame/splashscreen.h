#pragma once
// STARTSCRN: the window the program opens first; its timer Timer1 hands over
// to the selection screen once, 2000 ms after the window was loaded.
#include <QWidget>

class QTimer;

namespace vlwin {

class Frame;

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(Frame& frame);
    QTimer* timer() const { return timer_; }
    // Timer1's tick: the selection screen shown and focused, the splash unloaded.
    void timerTick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Frame& frame_;
    QTimer* timer_;
    bool handedOver_ = false;
};

} // namespace vlwin
