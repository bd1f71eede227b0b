#pragma once
// STARTSCRN: the window the program opens first. Its timer Timer1 says the
// splash's time is up once, 2000 ms after the window was loaded; the close
// box only says so sooner.
#include <QWidget>

class QTimer;

namespace vlwin {

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    SplashScreen();

signals:
    // Once: the selection screen follows.
    void timeUp();
    // The desktop asks the program to end (orbeny::IsQuitRequest).
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void timerTick();

    QTimer* timer_;
    bool timeUp_ = false;
};

} // namespace vlwin
