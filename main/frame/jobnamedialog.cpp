/*
 * Asks one modal question with three buttons and hands the choice back twice, as a signal and as
 * the return value of ask(). Clicks, Escape and the close box end in answer(), which stores the
 * choice, finishes the dialog and then signals it. ask() waits in the modal run and reads the
 * stored choice afterwards.
 */
#include "main/frame/jobnamedialog.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "common/platform/focus.h"
#include "common/platform/fonts.h"
#include "common/platform/scaling.h"
#include "common/widgets/formbuilder.h"
#include "common/widgets/widgets.h"

namespace vlwin {

using orbeny::TwipsRect;

JobNameDialog::JobNameDialog()
    : ModalDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("OLDJOB");
    setWindowTitle("USE ORIGINAL OR CURRENT JOB NAME?");
    setModal(true);
    orbeny::FixTwipsSize(this, 6900, 1980);

    auto* question = new QLabel("USE ORIGINAL OR CURRENT JOB NAME?", this);
    question->setObjectName("Label1");
    question->setFont(orbeny::ProgramFont("Courier New", 12, true));
    question->setAlignment(Qt::AlignCenter);
    question->setGeometry(TwipsRect(120, 240, 6660, 420));

    // At 1935 twips wide, buttons at 360, 2482 and 4605 stand 187 and 188 twips apart.
    auto button = [&](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFont(orbeny::ProgramFont("Courier New", 9.75, true));
        b->setGeometry(TwipsRect(left, 1020, 1935, 480));
        b->setAutoDefault(false);
        orbeny::TakeFocusOnClick(b);
        return b;
    };
    connect(button("OVERWRIT", "ORIGINAL", 360), &QPushButton::clicked, this, [this] { answer(Answer::Original); });
    connect(button("CANCEL", "CANCEL", 2482), &QPushButton::clicked, this, [this] { reject(); });
    connect(button("CURRENT", "CURRENT", 4605), &QPushButton::clicked, this, [this] { answer(Answer::Current); });
}

void JobNameDialog::answer(Answer answer)
{
    // Stored before finish() ends the modal run, because ask() reads it once runModal() returns.
    last_ = answer;
    finish(answer == Answer::Cancelled ? QDialog::Rejected : QDialog::Accepted);
    emit answered(answer);
}

JobNameDialog::Answer JobNameDialog::ask()
{
    last_ = Answer::Cancelled;
    // If the dialog is deleted during the modal run, the guard turns null and the answer is
    // Cancelled, without reading last_ from freed memory.
    QPointer<JobNameDialog> guard(this);
    runModal();
    return guard ? last_ : Answer::Cancelled;
}

void JobNameDialog::reject()
{
    answer(Answer::Cancelled);
}

void JobNameDialog::closeEvent(QCloseEvent* event)
{
    ModalDialog::closeEvent(event);
    emit closed();
}

} // namespace vlwin
