#include "paneldoors/vevoraprogram.h"

#include "common/ui/clock.h"
#include "common/ui/focus.h"
#include "common/ui/folderpicker.h"
#include "common/ui/jobfilepicker.h"
#include "common/ui/text.h"
#include "paneldoors/core/additionaldoors.h"
#include "paneldoors/core/cabinetlist.h"
#include "paneldoors/core/masterlist.h"

namespace vevora {

orbeny::HelpViewerSettings HelpSettings()
{
    orbeny::HelpViewerSettings s;
    s.objectName = QStringLiteral("PDTEXT");
    s.caption = QStringLiteral("MANUAL.TXT");
    s.helpFileName = QStringLiteral("VEVORA.TXT");
    s.titleName = QStringLiteral("Label3");
    s.titleText = QStringLiteral("Vevora Door");
    s.subtitleName = QStringLiteral("Label4");
    s.subtitleText = QStringLiteral("HELP");
    s.printAllCaption = QStringLiteral("PRINT VEVORA DOOR HELP");
    s.printSelectionCaption = QStringLiteral("PRINT SELECTED TEXT ONLY");
    s.okCaption = QStringLiteral("&OK");
    s.okAction = orbeny::HelpViewerSettings::OkAction::Hide;
    s.designText = QStringLiteral(" \n");
    s.widthTwips = 9495;
    s.heightTwips = 6810;
    return s;
}

orbeny::SaveDialogSettings SaveSettings()
{
    orbeny::SaveDialogSettings s;
    s.nameBoxName = "FILENAME2";
    s.nameLimit = 0;
    s.caption = "SAVE DOOR DATA";
    s.nameLabelName = "FILENAME";
    s.loadedPattern = "*.CDD";
    s.closedPattern = "*.CBD;*.CDD";
    return s;
}

VevoraProgram::VevoraProgram()
    : selection_([this] {
          auto* window = new SelectionWindow(typingFlag_);
          connect(window, &SelectionWindow::jobProcessed, this, &VevoraProgram::processed);
          connect(window, &SelectionWindow::standardsRequested, this, &VevoraProgram::showStandards);
          connect(window, &SelectionWindow::additionalDoorsRequested, this, &VevoraProgram::addDoors);
          connect(window, &SelectionWindow::helpRequested, this, &VevoraProgram::showHelp);
          connect(window, &SelectionWindow::exitRequested, this, [this] { exit_->ask(); });
          return window;
      }),
      parts_([this] {
          auto* window = new PartsWindow;
          connect(window, &PartsWindow::masterListRequested, this, &VevoraProgram::showMasterList);
          connect(window, &PartsWindow::cabinetListRequested, this, &VevoraProgram::showCabinetList);
          connect(window, &PartsWindow::saveRequested, this,
                  [this](const std::string& text) { saveDialog_->saveText(text); });
          connect(window, &PartsWindow::returned, this, &VevoraProgram::showSelection);
          return window;
      }),
      standards_([this] {
          auto* editor = new StandardsEditor(typingFlag_);
          connect(editor, &StandardsEditor::returned, this, &VevoraProgram::standardsReturned);
          connect(editor, &StandardsEditor::helpRequested, this, &VevoraProgram::showHelp);
          return editor;
      }),
      additionalDoors_([this] {
          auto* dialog = new AdditionalDoorsDialog(typingFlag_);
          connect(dialog, &AdditionalDoorsDialog::saveRequested, this, &VevoraProgram::saveDoor);
          return dialog;
      }),
      saveDialog_([this] { return new orbeny::SaveAsTextDialog(typingFlag_, SaveSettings()); }),
      exit_([this] {
          auto* dialog = new orbeny::ExitDialog;
          connect(dialog, &orbeny::ExitDialog::yes, this, &VevoraProgram::exitConfirmed);
          connect(dialog, &orbeny::ExitDialog::cancelled, this, &VevoraProgram::exitCancelled);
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

VevoraProgram::~VevoraProgram() = default;

void VevoraProgram::start()
{
    orbeny::ShowAndActivate(selection_.get());
}

void VevoraProgram::showSelection()
{
    SelectionWindow* window = selection_.get();
    orbeny::ShowAndActivate(window);
    window->focusJobName();
}

void VevoraProgram::processed(const ProcessedJob& job)
{
    job_ = job;
    showCabinetList();
}

void VevoraProgram::showCabinetList()
{
    if (!job_)
        return;
    // The job name as the selection window holds it now; a closed one holds none.
    const SelectionWindow* selection = selection_.loaded();
    parts_->showCabinetList(selection ? selection->jobName() : std::string(), orbeny::ShortDateText(),
                            BuildCabinetPartsList(*job_));
}

void VevoraProgram::showMasterList()
{
    if (job_)
        parts_->showMasterList(BuildMasterPartsList(*job_));
}

void VevoraProgram::showStandards()
{
    standards_->showEditor();
}

void VevoraProgram::standardsReturned()
{
    SelectionWindow* window = selection_.get();
    orbeny::ShowAndActivate(window);
    window->focusToProcess();
}

void VevoraProgram::addDoors()
{
    SelectionWindow* window = selection_.get();
    window->setMasked(true);
    additionalDoors_->ask(window, window->files());
    window->setMasked(false);
    window->files().folders().refresh();
}

void VevoraProgram::saveDoor(const AdditionalDoorRecord& door)
{
    saveDialog_->saveFile(orbeny::FromCp1252(AdditionalDoorFileName(door)),
                          [door](const std::filesystem::path& path) { return WriteAdditionalDoor(path, door); });
}

void VevoraProgram::showHelp()
{
    orbeny::ShowAndActivate(help_.get());
}

void VevoraProgram::exitConfirmed()
{
    RemoveTemporaryDoors();
    emit finished();
}

void VevoraProgram::exitCancelled()
{
    exit_.unload();
    showSelection();
}

}  // namespace vevora
