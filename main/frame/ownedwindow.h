#pragma once
// A window of vlwin325 whose close the frame answers: the selection screen,
// the input screens, the standards editors, the cut-list and elevation
// windows. Closing one closes it (its slot unloads it) and says which close it
// was; what follows is the frame's to decide.
#include <QWidget>

class QCloseEvent;

namespace vlwin {

class OwnedWindow : public QWidget {
    Q_OBJECT
signals:
    // The user's close box.
    void closed();
    // The desktop asks the program to end (orbeny::IsQuitRequest).
    void quitRequested();

protected:
    OwnedWindow() = default;
    void closeEvent(QCloseEvent* event) final;
};

} // namespace vlwin
