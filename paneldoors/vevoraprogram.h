#pragma once
// vevora as a whole: its windows, loaded on first use, how they hand over to
// each other, the job of the last PROCESS that both parts lists are built
// from, and the program-wide first-key flag of its typed boxes.
#include <QObject>

#include <optional>

#include "common/core/onechar.h"
#include "common/ui/accessorydialogs.h"
#include "common/ui/helpviewer.h"
#include "common/ui/windows.h"
#include "paneldoors/additionaldoorsdialog.h"
#include "paneldoors/core/job.h"
#include "paneldoors/partswindow.h"
#include "paneldoors/selectionwindow.h"
#include "paneldoors/standardseditor.h"

namespace vevora {

// PDTEXT: the help viewer on "VEVORA.TXT"; OK hides it.
orbeny::HelpViewerSettings HelpSettings();
// CABLOAD as vevora has it: the name box FILENAME2 without a limit, the name
// label FILENAME of door-data mode, "SAVE DOOR DATA" in both modes.
orbeny::SaveDialogSettings SaveSettings();

class VevoraProgram : public QObject {
    Q_OBJECT
public:
    VevoraProgram();
    ~VevoraProgram() override;

    // Shows the selection window, the focus in its folder list.
    void start();

signals:
    // YES in the exit question (after the temporary door files went), or no
    // window left: the program ends.
    void finished();

private:
    // The selection window shown (loaded afresh when it was closed), the focus in its job-name box.
    void showSelection();
    void processed(const ProcessedJob& job);
    // IPARTSLIST and MPARTSLIST: the lists of the last PROCESS.
    void showCabinetList();
    void showMasterList();
    void showStandards();
    void standardsReturned();
    void addDoors();
    void saveDoor(const AdditionalDoorRecord& door);
    void showHelp();
    void exitConfirmed();
    void exitCancelled();

    orbeny::OneCharText typingFlag_;  // TypingFlag: "Y" while the user types in a box
    std::optional<ProcessedJob> job_;
    orbeny::WindowSlot<SelectionWindow> selection_;
    orbeny::WindowSlot<PartsWindow> parts_;
    orbeny::WindowSlot<StandardsEditor> standards_;
    orbeny::WindowSlot<AdditionalDoorsDialog> additionalDoors_;
    orbeny::WindowSlot<orbeny::SaveAsTextDialog> saveDialog_;
    orbeny::WindowSlot<orbeny::ExitDialog> exit_;
    orbeny::WindowSlot<orbeny::HelpTextViewer> help_;
};

}  // namespace vevora
