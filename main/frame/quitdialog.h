#pragma once
// QUITDILG ("QUIT?"): "ARE YOU SURE YOU WANT TO QUIT?". Shown modally by the
// EXIT buttons and without being modal by the main screens' close handlers.
#include "common/platform/modaldialog.h"

namespace vlwin {

class QuitDialog : public orbeny::ModalDialog {
    Q_OBJECT
public:
    QuitDialog();

    // EXIT's question: modal over the calling window until it is answered.
    void askModal();

signals:
    // YES: the program ends.
    void quitConfirmed();
    // NO, Escape and the close box: the dialog hidden, the question over.
    void declined();
    // The desktop asks the program to end (orbeny::IsQuitRequest).
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};

} // namespace vlwin
