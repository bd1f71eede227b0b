#pragma once
// A dialog shown modally that stays loaded between questions: its answers
// hide it (the next question finds its boxes as they were), and its close box
// answers as reject() does and unloads it once the question is over
// (orbeny::WindowSlot loads a fresh one for the next use).
#include <QDialog>

namespace orbeny {

class ModalDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    // Shows the dialog modally until it is answered or closed; the result.
    // Each question begins with the focus on `focus`, or on the dialog's
    // first control in tab order (not where the last question left it).
    int runModal(QWidget* focus = nullptr);
    // Ends the question with result; the dialog stays loaded. (QDialog::done
    // would close the window, which unloads it.)
    void finish(int result);
    void reject() override { finish(Rejected); }
    void closeEvent(QCloseEvent* event) override;

private:
    bool closedByCloseBox_ = false;
};

}  // namespace orbeny
