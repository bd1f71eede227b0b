#pragma once
// INDDOOR, "Add Additional Doors and/or Drawer Fronts": doors and drawer
// fronts of no saved cabinet, under an ID of their own. ADD writes them into
// the program's TEMPADD folder (as the program's TemporaryDoors) and lists
// that file for PROCESS; SAVE hands them to the save dialog's door-data mode.
// Modal; RETURN (Escape) hides it with its boxes as they are, the close box
// unloads it.
#include "common/accessories/accessorydialogs.h"
#include "common/widgets/numericbox.h"
#include "paneldoors/core/panelrecords.h"

#include <string>

class QPushButton;

namespace orbeny {
class JobFilePicker;
}  // namespace orbeny

namespace vevora {

class TemporaryDoors;

class AdditionalDoorsDialog : public orbeny::ModalDialog {
    Q_OBJECT
public:
    // ADD keeps its doors in `doors`, which outlives the dialog.
    AdditionalDoorsDialog(orbeny::TypingFlagRef typingFlag, TemporaryDoors& doors);

    // Shows the dialog modally, centred over the window `over`, the focus in
    // the ID box; ADD checks and adds to `files`. Returns when it is left.
    void ask(QWidget* over, orbeny::JobFilePicker& files);
    // The values of the boxes, each stored when its box was left.
    const AdditionalDoorRecord& door() const { return door_; }

signals:
    // SAVE with an ID: the door is to be saved where the user picks.
    void saveRequested(const vevora::AdditionalDoorRecord& door);

private:
    void add();
    void saveClicked();

    TemporaryDoors& doors_;
    AdditionalDoorRecord door_;
    std::string id_;  // the ID box's text, padded to 8
    orbeny::JobFilePicker* files_ = nullptr;
    orbeny::NumericEntryBox* idBox_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace vevora
