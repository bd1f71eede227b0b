#include "calculator/vlcalcprogram.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "common/platform/scaling.h"

namespace vlcalc {

namespace {

// The calculator's help window is narrower than the suite's: the shared row of
// three buttons leaves the print captions touching their borders, so its
// controls take fixed places of their own (the window is not resizable).
void PlaceHelpControls(orbeny::HelpTextViewer* help)
{
    delete help->layout();  // its sub-layouts go with it; the widgets stay
    help->titleBand()->setGeometry(0, 0, help->width(), orbeny::Twips(615));
    help->textBox()->setGeometry(orbeny::TwipsRect(60, 690, 6945, 3225));
    auto place = [](QPushButton* button, int left, int top, int width, int height) {
        button->setMinimumSize(0, 0);
        button->setGeometry(orbeny::TwipsRect(left, top, width, height));
    };
    place(help->printAllButton(), 75, 4080, 3135, 255);
    place(help->printSelectionButton(), 75, 4530, 3135, 255);
    place(help->okButton(), 4800, 4250, 855, 330);
}

}  // namespace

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
    return s;
}

VlcalcProgram::VlcalcProgram()
    : help_([] {
          auto* help = new orbeny::HelpTextViewer(HelpSettings());
          PlaceHelpControls(help);
          return help;
      })
{
}

VlcalcProgram::~VlcalcProgram() = default;

void VlcalcProgram::start()
{
    if (calculator_.isLoaded())
        return;
    CalculatorWindow* window = calculator_.get();  // the close box unloads it; centred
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
    if (loading)
        connect(help, &orbeny::HelpTextViewer::dismissed, this, &VlcalcProgram::helpDismissed);
    orbeny::ShowAndActivate(help);
}

void VlcalcProgram::helpDismissed()
{
    // OK unloads the window; the close box does too (the slot loads a fresh one next time).
    help_.unload();
    if (!calculatorOpen_ || !calculator_.isLoaded()) {
        checkFinished();
        return;
    }
    // The calculator gets the focus back now, and once more after the unload.
    QPointer<CalculatorWindow> calc = calculator_.loaded();
    calc->activateWindow();
    QTimer::singleShot(0, this, [calc] {
        if (calc && calc->isVisible())
            calc->activateWindow();
    });
}

void VlcalcProgram::checkFinished()
{
    const bool helpOpen = help_.isLoaded() && !help_.loaded()->isHidden();
    if (finished_ || (calculatorOpen_ && calculator_.isLoaded()) || helpOpen)
        return;
    finished_ = true;
    emit finished();
}

}  // namespace vlcalc
