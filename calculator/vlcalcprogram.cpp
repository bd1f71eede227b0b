#include "vlcalcprogram.h"

#include <QPushButton>
#include <QTimer>

namespace vlcalc {

orbeny::HelpViewerSettings HelpSettings()
{
    orbeny::HelpViewerSettings s;
    s.objectName = QStringLiteral("hlpfile");
    s.caption = QStringLiteral("CALCULATOR/CONVERTER HELP");
    s.helpFileName = QStringLiteral("VLCALC.TXT");
    s.titleName = QStringLiteral("Label3");
    s.titleText = QStringLiteral("ORBENY");
    s.subtitleName = QStringLiteral("Label4");
    s.subtitleText = QStringLiteral("Software");
    s.printAllCaption = QStringLiteral("PRINT CALCULATOR HELP");
    s.printSelectionCaption = QStringLiteral("PRINT SELECTED TEXT ONLY");
    s.okCaption = QStringLiteral("OK");
    s.okAction = orbeny::HelpViewerSettings::OkAction::Close;
    s.designText = QStringLiteral(" \n");
    s.widthTwips = 7095;
    s.heightTwips = 4935;
    s.fixedSize = true;  // fixed border, no minimise or maximise box
    s.reportPrinterErrors = true;
    return s;
}

VlcalcProgram::VlcalcProgram()
    : help_([] { return new orbeny::HelpTextViewer(HelpSettings()); })
{
}

VlcalcProgram::~VlcalcProgram()
{
    delete calculator_.data();
}

void VlcalcProgram::start()
{
    if (calculator_)
        return;
    auto* window = new CalculatorWindow;
    orbeny::PrepareLoadedWindow(window);  // the close box unloads it; centred, not scaled
    calculator_ = window;
    calculatorOpen_ = true;
    connect(window, &CalculatorWindow::helpRequested, this, &VlcalcProgram::showHelp);
    connect(window, &CalculatorWindow::closing, this, [this] {
        calculatorOpen_ = false;
        checkFinished();
    });
    orbeny::ShowAndActivate(window);
}

void VlcalcProgram::showHelp()
{
    const bool loading = !help_.isLoaded();
    orbeny::HelpTextViewer* help = help_.get();
    if (loading) {
        help->setWindowIcon(CalculatorIcon());
        connect(help, &orbeny::HelpTextViewer::dismissed, this, &VlcalcProgram::helpDismissed);
    }
    orbeny::ShowAndActivate(help);
}

void VlcalcProgram::helpDismissed()
{
    // OK unloads the window; the close box does too (the slot loads a fresh one next time).
    help_.unload();
    if (!calculatorOpen_ || !calculator_) {
        checkFinished();
        return;
    }
    // The calculator gets the focus back now, and once more after the unload.
    QPointer<CalculatorWindow> calc = calculator_;
    calc->activateWindow();
    QTimer::singleShot(0, this, [calc] {
        if (calc && calc->isVisible())
            calc->activateWindow();
    });
}

void VlcalcProgram::checkFinished()
{
    const bool helpOpen = help_.isLoaded() && !help_.loaded()->isHidden();
    if (finished_ || (calculatorOpen_ && calculator_) || helpOpen)
        return;
    finished_ = true;
    emit finished();
}

}  // namespace vlcalc
