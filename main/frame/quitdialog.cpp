/*
 * Builds the quit question and turns each way of leaving it into a signal. YES finishes the dialog
 * as accepted and confirms; NO and Escape go through reject(), which finishes it as rejected and
 * declines. A close is first tested for a desktop quit request, which bypasses reject() and is
 * passed on as its own signal.
 */
#include "main/frame/quitdialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "main/frame/pictures.h"
#include "common/platform/focus.h"
#include "common/platform/fonts.h"
#include "common/platform/scaling.h"
#include "common/widgets/formbuilder.h"
#include "common/platform/windows.h"

namespace vlwin {

using orbeny::TwipsRect;

QuitDialog::QuitDialog()
    : ModalDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("QUITDILG");
    setWindowTitle("QUIT?");
    orbeny::SetBackColour(this, {0x00FFFFFF});
    orbeny::SetForeColour(this, {0x00000000});
    orbeny::FixTwipsSize(this, 7650, 5700);

    // The two pictures mirror each other: 5970 + 1200 leaves 480 twips to the right edge at 7650,
    // the same as on the left.
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(i == 0 ? "Picture1" : "Picture2");
        picture->setGeometry(TwipsRect(i == 0 ? 480 : 5970, 360, 1200, 1500));
        // Drawn after setGeometry, because the drawing takes its size in pixels from the label.
        picture->setPixmap(QuitPicture(picture->width(), picture->height()));
    }
    auto* question = new QLabel("ARE YOU SURE YOU WANT TO QUIT?", this);
    question->setObjectName("Label1");
    question->setFont(orbeny::ProgramFont("Courier New", 12, true));
    question->setAlignment(Qt::AlignCenter);
    question->setWordWrap(true);
    question->setGeometry(TwipsRect(480, 2100, 6690, 900));

    auto* panel = new QFrame(this);
    panel->setObjectName("Frame1");
    panel->setFrameShape(QFrame::Box);
    panel->setGeometry(TwipsRect(1440, 3360, 4770, 1440));

    auto button = [&](const char* name, const char* caption, int left, auto work) {
        // A child of the panel, so positions count from the panel's corner: 480 before YES, and
        // 4770 - 2595 - 1695 = 480 after NO.
        auto* b = new QPushButton(caption, panel);
        b->setObjectName(name);
        b->setFont(orbeny::ProgramFont("Courier New", 12, true));
        b->setGeometry(TwipsRect(left, 420, 1695, 600));
        b->setAutoDefault(false);
        orbeny::TakeFocusOnClick(b);
        connect(b, &QPushButton::clicked, this, work);
        return b;
    };
    button("YES", "&YES", 480, [this] {
        finish(QDialog::Accepted);
        emit quitConfirmed();
    });
    button("NO", "&NO", 2595, [this] { reject(); });
}

void QuitDialog::askModal()
{
    setModal(true);
    runModal();
}

void QuitDialog::reject()
{
    // NO, Escape and the close box.
    finish(QDialog::Rejected);
    emit declined();
}

void QuitDialog::closeEvent(QCloseEvent* event)
{
    // Tested before the base handler, which would answer NO and so emit declined().
    if (orbeny::IsQuitRequest(*event)) {
        event->accept();
        emit quitRequested();
        return;
    }
    // Answers NO (reject) and unloads the dialog.
    ModalDialog::closeEvent(event);
}

} // namespace vlwin
