/*
 * Ties the accessory's windows together: each slot holds a factory that builds its window and
 * connects the window's signals to methods here. A processed job arrives by signal, is copied into
 * job_ and shown as a cabinet list; the parts window can then ask for either list, and both are
 * built from that copy. List text and additional doors go out through one save dialog. On exit the
 * temporary doors are removed before the base class finishes.
 */
#include "paneldoors/vevoraprogram.h"

#include "common/core/diskerrors.h"
#include "common/platform/clock.h"
#include "common/platform/messages.h"
#include "common/platform/focus.h"
#include "common/platform/folderpicker.h"
#include "common/accessories/jobfilepicker.h"
#include "common/platform/text.h"
#include "paneldoors/core/cabinetlist.h"
#include "paneldoors/core/masterlist.h"
#include "paneldoors/doorswait.h"
#include "paneldoors/partswindow.h"

namespace vevora {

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

// The windows are connected inside their factories, so each is wired the moment it is created and
// none has to exist yet when this constructor ends.
VevoraProgram::VevoraProgram()
    : AccessoryProgram(
          orbeny::AccessoryHelpSettings("PDTEXT", "VEVORA.TXT", "Vevora Door", "PRINT VEVORA DOOR HELP")),
      selection_([this] {
          auto* window = new SelectionWindow(typingStarted_);
          connectSelection(window);
          connect(window, &SelectionWindow::jobProcessed, this, &VevoraProgram::processed);
          connect(window, &SelectionWindow::standardsRequested, this, &VevoraProgram::showStandards);
          connect(window, &SelectionWindow::additionalDoorsRequested, this, &VevoraProgram::addDoors);
          return window;
      }),
      parts_([this] {
          auto* window = new orbeny::ListWindow(PartsWindowSettings());
          connect(window, &orbeny::ListWindow::listRequested, this, [this](orbeny::ListBox list) {
              if (list == orbeny::ListBox::First)
                  showCabinetList();
              else
                  showMasterList();
          });
          connect(window, &orbeny::ListWindow::saveRequested, this,
                  [this](const std::string& text) { saveDialog_->saveText(text); });
          connect(window, &orbeny::ListWindow::returned, this, &VevoraProgram::showSelection);
          return window;
      }),
      standards_([this] {
          auto* editor = new StandardsEditor(typingStarted_);
          connect(editor, &StandardsEditor::returned, this, &VevoraProgram::standardsReturned);
          connect(editor, &StandardsEditor::helpRequested, this, &VevoraProgram::showHelp);
          return editor;
      }),
      additionalDoors_([this] {
          // The dialog works on the same temporaryDoors_ that exitConfirmed() empties.
          auto* dialog = new AdditionalDoorsDialog(typingStarted_, temporaryDoors_);
          connect(dialog, &AdditionalDoorsDialog::saveRequested, this, &VevoraProgram::saveDoor);
          return dialog;
      }),
      saveDialog_([this] { return new orbeny::SaveAsTextDialog(typingStarted_, SaveSettings()); })
{
}

VevoraProgram::~VevoraProgram() = default;

void VevoraProgram::processed(const ProcessedJob& job)
{
    // A copy, because the signal's argument is a local of SelectionWindow::process() while the
    // lists are built again on later requests.
    job_ = job;
    showCabinetList();
}

void VevoraProgram::showCabinetList()
{
    if (!job_)
        return;
    // The job name as the selection window holds it now; a closed one holds none.
    const SelectionWindow* selection = selection_.loaded();
    parts_->open(selection ? selection->jobName() : std::string(), orbeny::ShortDateText(),
                 CabinetList(BuildCabinetPartsList(*job_)));
}

void VevoraProgram::showMasterList()
{
    // Passes only the list, where showCabinetList() also hands over the job name and date. Without
    // a job the request does nothing.
    if (job_)
        parts_->showList(MasterList(BuildMasterPartsList(*job_)));
}

void VevoraProgram::showStandards()
{
    standards_->showEditor();
}

void VevoraProgram::standardsReturned()
{
    // get() rather than loaded(), since there must be a window to return to. It is activated
    // before the focus is set, so that typing goes to the focused control.
    SelectionWindow* window = selection_.get();
    orbeny::ShowAndActivate(window);
    window->focusToProcess();
}

void VevoraProgram::addDoors()
{
    SelectionWindow* window = selection_.get();
    // The mask covers the controls while ask() runs; the folders are refreshed afterwards because
    // doors may have been saved in the meantime.
    window->setMasked(true);
    additionalDoors_->ask(window, window->files());
    window->setMasked(false);
    window->files().folders().refresh();
}

void VevoraProgram::saveDoor(const AdditionalDoorRecord& door)
{
    // The lambda keeps its own copy of the door, so the write does not depend on the caller's
    // record still existing once a path is chosen.
    saveDialog_->saveFile(orbeny::FromCp1252(AdditionalDoorFileName(door)),
                          [door](const std::filesystem::path& path) { return WriteAdditionalDoor(path, door); });
}

void VevoraProgram::exitConfirmed()
{
    // May be null: loaded() does not create a window just to carry a message.
    QWidget* over = selection_.loaded();
    LeftDoors left;
    // The callback answers whether the doors are still busy, and left keeps the outcome of its
    // latest run for the check below.
    if (!RunWhenDoorsFree(over, [&] {
            left = temporaryDoors_.removeAll();
            return left.busy;
        })) {
        exitCancelled();  // the doors stay as they were: the user may leave again
        return;
    }
    // A failed deletion is told but does not stop the exit.
    if (!left.removed.ok)
        orbeny::ShowMessage(over, orbeny::WithReason(QStringLiteral("THE FILES THAT ADD WROTE COULD NOT BE DELETED."),
                                                     orbeny::WriteErrorMessage(left.removed)));
    AccessoryProgram::exitConfirmed();
}

}  // namespace vevora
