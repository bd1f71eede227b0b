#pragma once
// OLDJOB: asked by a cabinet save when the cabinet came from a file — keep the
// job name stored with the loaded cabinet or take the current one.
// ask() shows the question modally and returns the answer:
//   Original: keep the stored job name.
//   Current:  take the current job name.
//   Cancelled: CANCEL or the close box — the save that asked must write nothing.
// Each answer is also told (answered) before ask() returns; the program keeps
// the last ORIGINAL or CURRENT (ProgramState::KeepsOriginalJobName).

#include "common/platform/modaldialog.h"
#include "main/frame/core/programstate.h"

namespace vlwin {

class JobNameDialog : public orbeny::ModalDialog {
    Q_OBJECT
public:
    using Answer = JobNameAnswer;

    JobNameDialog();

    Answer ask();

signals:
    void answered(vlwin::JobNameAnswer answer);
    // The close box (after its answer, Cancelled).
    void closed();

protected:
    void reject() override;  // Escape and the close box: as CANCEL
    void closeEvent(QCloseEvent* event) override;

private:
    void answer(Answer answer);

    Answer last_ = Answer::Cancelled;
};

} // namespace vlwin
