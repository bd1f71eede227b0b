#include "main/frame/quitdialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "main/frame/frame.h"
#include "main/frame/pictures.h"
#include "main/frame/selectionscreen.h"
#include "common/platform/focus.h"
#include "common/platform/fonts.h"
#include "common/platform/scaling.h"

namespace vlwin {

using orbeny::TwipsRect;

QuitDialog::QuitDialog(Frame& frame)
    : ModalDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , frame_(frame)
{
    setObjectName("QUITDILG");
    setWindowTitle("QUIT?");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setFixedSize(orbeny::Twips(7650), orbeny::Twips(5700));

    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(i == 0 ? "Picture1" : "Picture2");
        picture->setGeometry(TwipsRect(i == 0 ? 480 : 5970, 360, 1200, 1500));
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

    auto button = [&](const char* name, const char* caption, int left, void (QuitDialog::*work)()) {
        auto* b = new QPushButton(caption, panel);
        b->setObjectName(name);
        b->setFont(orbeny::ProgramFont("Courier New", 12, true));
        b->setGeometry(TwipsRect(left, 420, 1695, 600));
        b->setAutoDefault(false);
        orbeny::TakeFocusOnClick(b);
        connect(b, &QPushButton::clicked, this, work);
        return b;
    };
    button("YES", "&YES", 480, &QuitDialog::yesClicked);
    button("NO", "&NO", 2595, &QuitDialog::noClicked);
}

void QuitDialog::askModal()
{
    setModal(true);
    runModal();
}

void QuitDialog::yesClicked()
{
    finish(QDialog::Accepted);
    frame_.endProgram();
}

void QuitDialog::noClicked()
{
    dismiss();
}

void QuitDialog::reject()
{
    // Escape answers NO.
    dismiss();
}

void QuitDialog::dismiss()
{
    finish(QDialog::Rejected);
    ProgramState& s = frame_.state();
    if (s.QuitAskedByScreen) {
        frame_.resetSelectionOptions();
        Frame::showAndFocus(frame_.selectionScreen());
        s.QuitAskedByScreen = false;
    }
}

void QuitDialog::closeEvent(QCloseEvent* event)
{
    if (frame_.endOnQuitRequest(event))
        return;
    // Answers NO (reject) and unloads the dialog.
    ModalDialog::closeEvent(event);
}

} // namespace vlwin
