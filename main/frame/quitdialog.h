#pragma once
// QUITDILG ("QUIT?"): "ARE YOU SURE YOU WANT TO QUIT?". Shown modally by the
// EXIT buttons and without being modal by the main screens' close handlers.
#include "common/platform/modaldialog.h"

namespace vlwin {

class Frame;

class QuitDialog : public orbeny::ModalDialog {
    Q_OBJECT
public:
    explicit QuitDialog(Frame& frame);

    // EXIT's question: modal over the calling window until it is answered.
    void askModal();

    void yesClicked();
    void noClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // NO and the close box: the dialog hidden; after a close handler the
    // selection screen comes back with every option unlit.
    void dismiss();

    Frame& frame_;
};

} // namespace vlwin
