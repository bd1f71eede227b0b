#pragma once
// OLDJOB: asked by a cabinet save when the cabinet came from a file — keep the
// job name stored with the loaded cabinet or take the current one.
// ask() shows the question modally and returns the answer:
//   Original ("Y", Label2): keep the stored job name; the save mark is raised.
//   Current  ("N"):         take the current job name; the save mark is raised.
//   Cancelled: CANCEL or the close box — the save that asked must write nothing.
// answerText() is Label2 as it stands ("N" after loading, else the last
// ORIGINAL/CURRENT answer).

#include <string>

#include "common/ui/modaldialog.h"

class QLabel;

namespace vlwin {

class Frame;

class JobNameDialog : public orbeny::ModalDialog {
    Q_OBJECT
public:
    enum class Answer { Original, Current, Cancelled };

    explicit JobNameDialog(Frame& frame);

    Answer ask();
    std::string answerText() const;  // "Y" or "N"

protected:
    void reject() override;  // Escape and the close box: as CANCEL

private:
    void answer(bool original);

    Frame& frame_;
    QLabel* label2_;
    Answer last_ = Answer::Cancelled;
};

} // namespace vlwin
