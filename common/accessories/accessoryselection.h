#pragma once
// What the accessories' start windows (Tallycut's REPSELECT, vevora's
// PDSELECT) share: the window with its title band, the file picking into the
// To Be Processed list (jobfilepicker.h), the job-name box, EXIT and Help,
// and how a refusal of PRODUCE CUTLIST or PROCESS is shown.
//
// - The job name follows the first-key rule, Enter moves to the folder list
//   Dir1, leaving it trims its blanks.
// - EXIT, Escape and the close box ask to leave. The close box hides the
//   window, which keeps its lists, job name and options for the question's
//   Cancel to show it again as it was.
//   A close that is the desktop's quit request (orbeny::IsQuitRequest) asks
//   nothing: the window closes and reports it.
// - A refusal is a message box (the listed path in it as the list shows
//   it); the row it is about is selected in the To Be Processed list, which
//   then has the focus.
// - The job-name box is made, and the lists show the program's current
//   folder, as the window is first shown: both measure their text, which
//   loads the fonts, and the window appears sooner when that waits until it
//   has gone to the window system (before it is painted or takes any input).
#include <QList>
#include <QWidget>

#include <string>

#include "common/core/refusal.h"
#include "common/widgets/formbuilder.h"
#include "common/accessories/jobfilepicker.h"
#include "common/widgets/numericbox.h"

class QPushButton;

namespace orbeny {

struct AccessorySelectionSettings {
    const char* objectName;
    const char* caption;
    const char* subtitle;  // under "Vellard" in the title band
    JobFilePickerSettings files;
    TwipRect jobNamePlace;  // NEWJOBNAME
};

class AccessorySelectionWindow : public QWidget {
    Q_OBJECT
public:
    // The job name as typed (windows-1252); none before the window is shown.
    std::string jobName() const { return jobName_ ? jobName_->cpText() : std::string(); }
    JobFilePicker& files() const { return *picker_; }

    void focusJobName();
    void focusToProcess();

    void setVisible(bool visible) override;

signals:
    void helpRequested();
    // EXIT, Escape, or the close box.
    void exitRequested();
    // The window was closed by the desktop's quit request.
    void quitRequested();

protected:
    // The window 9495 x 6540 twips, its title band and the picker's controls.
    AccessorySelectionWindow(const AccessorySelectionSettings& settings, TypingFlagRef typingFlag);

    // The window's EXIT button (Escape presses it too) and help button.
    void connectExitAndHelp(QPushButton* exit, QPushButton* help);
    // The tab order: the picker's controls, then these, the job-name box
    // following jobNameAfter (one of them).
    void setTabOrderAfterFiles(const QList<QWidget*>& controls, QWidget* jobNameAfter);
    void showRefusal(const Refusal& refusal);

    void closeEvent(QCloseEvent* event) override;

    JobFilePicker* picker_;

private:
    TypingFlagRef typingFlag_;
    TwipRect jobNamePlace_;
    QWidget* jobNameAfter_ = nullptr;
    NumericEntryBox* jobName_ = nullptr;  // made when the window is first shown
};

}  // namespace orbeny
