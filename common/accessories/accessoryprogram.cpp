/*
 * Runs the program around its selection window. The derived program supplies that window; its
 * help, exit and quit signals are wired here to the help viewer, the exit question and finished().
 * Both dialogs come from slots that build them on demand. YES, a desktop quit, or an exit question
 * closed with no selection window showing each lead to finished().
 */
#include "common/accessories/accessoryprogram.h"

namespace orbeny {

HelpViewerSettings AccessoryHelpSettings(const char* objectName, const char* helpFileName, const char* title,
                                         const char* printAllCaption)
{
    HelpViewerSettings s;
    s.objectName = QString::fromLatin1(objectName);
    s.caption = QStringLiteral("MANUAL.TXT");
    s.helpFileName = QString::fromLatin1(helpFileName);
    s.titleName = QStringLiteral("Label3");
    s.titleText = QString::fromLatin1(title);
    s.subtitleName = QStringLiteral("Label4");
    s.subtitleText = QStringLiteral("HELP");
    s.printAllCaption = QString::fromLatin1(printAllCaption);
    s.okCaption = QStringLiteral("&OK");
    s.designText = QStringLiteral(" \n");
    return s;
}

AccessoryProgram::AccessoryProgram(const HelpViewerSettings& help)
    : exit_([this] {
          // The connections are made in the factory, so a dialog loaded again after unload() is
          // wired like the first.
          auto* dialog = new ExitDialog;
          connect(dialog, &ExitDialog::yes, this, &AccessoryProgram::exitConfirmed);
          connect(dialog, &ExitDialog::cancelled, this, &AccessoryProgram::exitCancelled);
          // Closed unanswered after the selection window was closed: no window is left.
          connect(dialog, &ExitDialog::closedUnanswered, this, [this] {
              // selection() would load a missing window, so the loaded test has to come first.
              if (!isSelectionLoaded() || !IsShown(selection()))
                  emit finished();
          });
          return dialog;
      }),
      help_([help] { return new HelpTextViewer(help); })
{
}

AccessoryProgram::~AccessoryProgram() = default;

void AccessoryProgram::start()
{
    ShowAndActivate(selection());
}

void AccessoryProgram::connectSelection(AccessorySelectionWindow* window)
{
    connect(window, &AccessorySelectionWindow::helpRequested, this, &AccessoryProgram::showHelp);
    connect(window, &AccessorySelectionWindow::exitRequested, this, [this] { exit_->ask(); });
    connect(window, &AccessorySelectionWindow::quitRequested, this, &AccessoryProgram::finished);
}

void AccessoryProgram::showSelection()
{
    AccessorySelectionWindow* window = selection();
    ShowAndActivate(window);
    // The job-name box is made when the window is first shown, so the focus can be given only
    // after that.
    window->focusJobName();
}

void AccessoryProgram::showHelp()
{
    ShowAndActivate(help_.get());
}

void AccessoryProgram::exitConfirmed()
{
    emit finished();
}

void AccessoryProgram::exitCancelled()
{
    exit_.unload();
    showSelection();
}

}  // namespace orbeny
