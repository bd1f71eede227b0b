#pragma once
// vlcalc as a whole: the calculator window, its help window, and the end of
// the program once neither is open.
#include <QObject>
#include <QPointer>

#include "calculator/calculatorwindow.h"
#include "common/widgets/helpviewer.h"
#include "common/platform/windows.h"

namespace vlcalc {

// The help window's settings: hlpfile on "VLCALC.TXT"; OK unloads it.
orbeny::HelpViewerSettings HelpSettings();

class VlcalcProgram : public QObject {
    Q_OBJECT
public:
    VlcalcProgram();
    ~VlcalcProgram() override;

    // Loads the calculator window, centres it and shows it.
    void start();

signals:
    // Neither window is open any more: the program ends.
    void finished();

private:
    // HELP: loads the help window when it is not loaded (reading the file), shows it and gives it the focus.
    void showHelp();
    void helpDismissed();
    void checkFinished();

    orbeny::WindowSlot<orbeny::HelpTextViewer> help_;
    // Unloaded first when the program ends.
    orbeny::WindowSlot<CalculatorWindow> calculator_;
    bool calculatorOpen_ = false;
    bool finished_ = false;
};

}  // namespace vlcalc
