/*
 * Shows the opening window for two seconds and then emits timeUp. The timer and the close box both
 * lead to timerTick, where timeUp_ lets the signal out a single time. A request to quit takes its
 * own way through closeEvent and emits quitRequested instead.
 */
#include "main/frame/splashscreen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

#include "main/frame/pictures.h"
#include "common/platform/fonts.h"
#include "common/platform/scaling.h"
#include "common/widgets/formbuilder.h"
#include "common/platform/windows.h"

namespace vlwin {

using orbeny::TwipsRect;

// The null parent makes this a top-level window, and the hints give it a title and a close box but
// no minimise or maximise button.
SplashScreen::SplashScreen()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("STARTSCRN");
    setWindowTitle("VELLARD  Version 3.2");
    orbeny::SetBackColour(this, {0x00FFFFFF});
    orbeny::SetForeColour(this, {0x00000000});
    orbeny::FixTwipsSize(this, 8400, 4860);

    auto* picture1 = new PictureBox(CabinetFrontPicture, this);
    picture1->setObjectName("Picture1");
    picture1->setGeometry(TwipsRect(360, 360, 3000, 2400));

    auto* picture2 = new PictureBox(ProgramMarkPicture, this);
    picture2->setObjectName("Picture2");
    picture2->setGeometry(TwipsRect(3720, 600, 1200, 1200));

    auto* title = new QLabel("VELLARD", this);
    title->setObjectName("Label2");
    title->setFont(orbeny::ProgramFont("Times New Roman", 24, true));
    title->setGeometry(TwipsRect(5040, 600, 3000, 600));
    auto* version = new QLabel("Version 3.25", this);
    version->setObjectName("Label3");
    version->setFont(orbeny::ProgramFont("Times New Roman", 12, true));
    version->setGeometry(TwipsRect(5040, 1260, 3000, 360));

    auto* note = new QLabel(
        "Before using VELLARD for the first time you should view the README.TXT file that is included. "
        "README.TXT contains any recent  changes that have occured since the manual was written.",
        this);
    note->setObjectName("Label1");
    note->setWordWrap(true);
    note->setFont(orbeny::ProgramFont("MS Sans Serif", 9.75, true));
    note->setGeometry(TwipsRect(360, 3000, 7680, 1500));

    // The two seconds count from construction, not from the moment the window is shown.
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setSingleShot(true);
    timer_->setInterval(2000);
    connect(timer_, &QTimer::timeout, this, &SplashScreen::timerTick);
    timer_->start();
}

// The flag is set before the emit, so a receiver that closes the splash from within the signal
// comes back here and returns at once.
void SplashScreen::timerTick()
{
    if (timeUp_)
        return;
    timeUp_ = true;
    timer_->stop();
    emit timeUp();
}

// An ordinary close is refused even after the time is up, so whoever receives timeUp has to hide
// or delete the window; close() would not remove it.
void SplashScreen::closeEvent(QCloseEvent* event)
{
    if (orbeny::IsQuitRequest(*event)) {
        event->accept();
        emit quitRequested();
        return;
    }
    // Closing the splash only shortens the wait: the program goes on to the
    // selection screen instead of running on with no window at all.
    event->ignore();
    timerTick();
}

} // namespace vlwin
