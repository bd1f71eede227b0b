#pragma once
// orbeny-access: the menu window ACCESS that starts the accessory programs.
#include <QWidget>

namespace launcher {

class AccessWindow : public QWidget {
    Q_OBJECT
public:
    explicit AccessWindow(QWidget* parent = nullptr);

signals:
    // RETURN or the close box: the launcher ends.
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace launcher
