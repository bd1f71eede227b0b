#pragma once
// vevora as a whole: its windows, loaded on first use, how they hand over to
// each other (the selection window, the exit question and the help viewer as
// every accessory has them: common/accessories/accessoryprogram.h), the job of the
// last PROCESS that both parts lists are built from, and the program-wide
// first-key flag of its typed boxes.
#include <optional>

#include "common/accessories/accessorydialogs.h"
#include "common/accessories/accessoryprogram.h"
#include "common/accessories/listwindow.h"
#include "common/platform/windows.h"
#include "paneldoors/additionaldoorsdialog.h"
#include "paneldoors/core/additionaldoors.h"
#include "paneldoors/core/job.h"
#include "paneldoors/standardseditor.h"
#include "paneldoors/vevoraselection.h"

namespace vevora {

// CABLOAD as vevora has it: the name box FILENAME2 without a limit, the name
// label FILENAME of door-data mode, "SAVE DOOR DATA" in both modes.
orbeny::SaveDialogSettings SaveSettings();

class VevoraProgram : public orbeny::AccessoryProgram {
    Q_OBJECT
public:
    // The help viewer is PDTEXT, on "VEVORA.TXT".
    VevoraProgram();
    ~VevoraProgram() override;

protected:
    SelectionWindow* selection() override { return selection_.get(); }
    bool isSelectionLoaded() const override { return selection_.isLoaded(); }
    // YES removes the temporary door files first (those of another running
    // vevora stay), waiting for the program folder's lock as ADD does
    // (doorswait.h): when the wait runs out the program goes on as Cancel
    // leaves it. TEMPADD reached only through a link a save would not follow
    // is told, naming the link, and the program ends.
    void exitConfirmed() override;

private:
    void processed(const ProcessedJob& job);
    // IPARTSLIST and MPARTSLIST: the lists of the last PROCESS.
    void showCabinetList();
    void showMasterList();
    void showStandards();
    void standardsReturned();
    void addDoors();
    void saveDoor(const AdditionalDoorRecord& door);

    bool typingStarted_ = false;  // the boxes' typing flag: typing has started in the focused box
    TemporaryDoors temporaryDoors_;  // before the windows: the additional-doors dialog adds to it
    std::optional<ProcessedJob> job_;
    orbeny::WindowSlot<SelectionWindow> selection_;
    orbeny::WindowSlot<orbeny::ListWindow> parts_;
    orbeny::WindowSlot<StandardsEditor> standards_;
    orbeny::WindowSlot<AdditionalDoorsDialog> additionalDoors_;
    orbeny::WindowSlot<orbeny::SaveAsTextDialog> saveDialog_;
};

}  // namespace vevora
