#pragma once
// QUITDILG ("QUIT?"): "ARE YOU SURE YOU WANT TO QUIT?". Shown modally by the
// EXIT buttons and without being modal by the main screens' close handlers.
#include <QDialog>

namespace vlwin {

class Frame;

class QuitDialog : public QDialog {
    Q_OBJECT
public:
    explicit QuitDialog(Frame& frame);

    void yesClicked();
    void noClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // Ends the question without closing the window: QDialog::done closes it,
    // which would unload a window that the close box unloads.
    void finish(int result)
    {
        setResult(result);
        hide();
    }
    // NO and the close box: the dialog hidden; after a close handler the
    // selection screen comes back with every option unlit.
    void dismiss();

    Frame& frame_;
};

} // namespace vlwin
