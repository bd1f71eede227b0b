#include "reporter/tallycutprogram.h"

#include "common/ui/clock.h"
#include "common/ui/focus.h"

namespace tallycut {

orbeny::HelpViewerSettings HelpSettings()
{
    orbeny::HelpViewerSettings s;
    s.objectName = QStringLiteral("REPTEXT");
    s.caption = QStringLiteral("MANUAL.TXT");
    s.helpFileName = QStringLiteral("TALLYCUT.TXT");
    s.titleName = QStringLiteral("Label3");
    s.titleText = QStringLiteral("Master Cutlists");
    s.subtitleName = QStringLiteral("Label4");
    s.subtitleText = QStringLiteral("HELP");
    s.printAllCaption = QStringLiteral("PRINT MASTER CUTLIST HELP");
    s.printSelectionCaption = QStringLiteral("PRINT SELECTED TEXT ONLY");
    s.okCaption = QStringLiteral("&OK");
    s.okAction = orbeny::HelpViewerSettings::OkAction::Hide;
    s.designText = QStringLiteral(" \n");
    s.widthTwips = 9495;
    s.heightTwips = 6810;
    return s;
}

TallycutProgram::TallycutProgram()
    : selection_([this] {
          auto* window = new SelectionWindow(typingFlag_);
          connect(window, &SelectionWindow::listProduced, this, &TallycutProgram::showList);
          connect(window, &SelectionWindow::helpRequested, this, &TallycutProgram::showHelp);
          connect(window, &SelectionWindow::exitRequested, this, &TallycutProgram::askExit);
          return window;
      }),
      masterList_([this] {
          auto* window = new MasterListWindow;
          connect(window, &MasterListWindow::returned, this, &TallycutProgram::showSelection);
          connect(window, &MasterListWindow::saveRequested, this,
                  [this](const std::string& text) { saveDialog_->saveText(text); });
          return window;
      }),
      saveDialog_([this] { return new orbeny::SaveAsTextDialog(typingFlag_); }),
      exit_([this] {
          auto* dialog = new orbeny::ExitDialog;
          connect(dialog, &orbeny::ExitDialog::yes, this, &TallycutProgram::finished);
          connect(dialog, &orbeny::ExitDialog::cancelled, this, &TallycutProgram::exitCancelled);
          // Closed unanswered after the selection window was closed: no window is left.
          connect(dialog, &orbeny::ExitDialog::closedUnanswered, this, [this] {
              if (!selection_.isLoaded())
                  emit finished();
          });
          return dialog;
      }),
      help_([] { return new orbeny::HelpTextViewer(HelpSettings()); })
{
}

TallycutProgram::~TallycutProgram() = default;

void TallycutProgram::start()
{
    orbeny::ShowAndActivate(selection_.get());
}

void TallycutProgram::showSelection()
{
    SelectionWindow* window = selection_.get();
    orbeny::ShowAndActivate(window);
    window->focusJobName();
}

void TallycutProgram::showList(const std::string& jobName, const std::vector<std::string>& lines)
{
    masterList_->showList(jobName, orbeny::ShortDateText(), lines);
}

void TallycutProgram::showHelp()
{
    orbeny::ShowAndActivate(help_.get());
}

void TallycutProgram::askExit()
{
    exit_->ask();
}

void TallycutProgram::exitCancelled()
{
    exit_.unload();
    showSelection();
}

}  // namespace tallycut
