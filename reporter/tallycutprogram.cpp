/*
 * Gives each window slot a lambda that creates the window and connects its signals, so the wiring
 * is there as soon as the window is. Requests leave the selection window as signals and open the
 * list or the layout window, whose returned signal leads back to showSelection.
 */
#include "reporter/tallycutprogram.h"

#include "common/platform/clock.h"
#include "reporter/masterlistwindow.h"

namespace tallycut {

// The lambdas name slots initialised after their own, which works because a slot runs its lambda
// on first use and not during construction.
TallycutProgram::TallycutProgram()
    : AccessoryProgram(orbeny::AccessoryHelpSettings("REPTEXT", "TALLYCUT.TXT", "Master Cutlists",
                                                     "PRINT MASTER CUTLIST HELP")),
      selection_([this] {
          auto* window = new SelectionWindow(typingStarted_);
          connectSelection(window);
          connect(window, &SelectionWindow::listProduced, this, &TallycutProgram::showList);
          connect(window, &SelectionWindow::diagramsRequested, this,
                  [this](const std::string& jobName, const std::vector<std::string>& listed) {
                      // The date is read at each request, so a window opened again on a later day
                      // carries that day.
                      sheetLayout_->open(jobName, orbeny::ShortDateText(), listed);
                  });
          return window;
      }),
      masterList_([this] {
          auto* window = new orbeny::ListWindow(MasterListSettings());
          connect(window, &orbeny::ListWindow::returned, this, &TallycutProgram::showSelection);
          connect(window, &orbeny::ListWindow::saveRequested, this,
                  [this](const std::string& text) { saveDialog_->saveText(text); });
          return window;
      }),
      saveDialog_([this] { return new orbeny::SaveAsTextDialog(typingStarted_); }),
      sheetLayout_([this] {
          auto* window = new SheetLayoutWindow(typingStarted_);
          connect(window, &SheetLayoutWindow::returned, this, &TallycutProgram::showSelection);
          // selection_ is already loaded here, since a layout is opened only by its signal.
          connect(window, &SheetLayoutWindow::refused, this,
                  [this](const orbeny::Refusal& refusal) { selection_->showDiagramsRefusal(refusal); });
          return window;
      })
{
}

TallycutProgram::~TallycutProgram() = default;

// Receives only finished lines: a refused list is shown by the selection window and emits nothing.
void TallycutProgram::showList(const std::string& jobName, const std::vector<std::string>& lines)
{
    masterList_->open(jobName, orbeny::ShortDateText(), MasterList(lines));
}

}  // namespace tallycut
