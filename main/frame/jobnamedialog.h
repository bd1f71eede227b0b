#pragma once
// OLDJOB: asked by a cabinet save when the cabinet came from a file — keep the
// job name stored with the loaded cabinet or take the current one.
// ask() shows the question modally and returns the answer:
//   Original: keep the stored job name.
//   Current:  take the current job name.
//   Cancelled: CANCEL or the close box — the save that asked must write nothing.
// keepsOriginalJobName() is the last ORIGINAL/CURRENT answer (false when the
// dialog is loaded afresh); every save reads it, asked or not.

#include "common/platform/modaldialog.h"

namespace vlwin {

class JobNameDialog : public orbeny::ModalDialog {
    Q_OBJECT
public:
    enum class Answer { Original, Current, Cancelled };

    JobNameDialog();

    Answer ask();
    bool keepsOriginalJobName() const { return keepsOriginal_; }

protected:
    void reject() override;  // Escape and the close box: as CANCEL

private:
    void answer(bool original);

    bool keepsOriginal_ = false;
    Answer last_ = Answer::Cancelled;
};

} // namespace vlwin
