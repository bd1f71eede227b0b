#pragma once
// PDSELECT, vevora's start window: saved cabinets and additional-door files
// picked into the To Be Processed list (common/accessories/jobfilepicker.h), the door
// and drawer-front options, the job name, PROCESS, the standards editor, the
// additional doors, EXIT and Help.
#include "common/accessories/accessoryselection.h"
#include "paneldoors/core/job.h"

class QFrame;

namespace orbeny {
class OptionButton;
}  // namespace orbeny

namespace vevora {

class SelectionWindow : public orbeny::AccessorySelectionWindow {
    Q_OBJECT
public:
    // The job-name box shares the program's first-key flag. RETURN of the
    // parts window and Cancel of the exit question come back to the job
    // name; the standards editor's RETURN to the To Be Processed list.
    explicit SelectionWindow(orbeny::TypingFlagRef typingFlag);

    // The grey mask over the window while the additional-doors dialog is up.
    void setMasked(bool masked);

signals:
    // PROCESS read the listed files: the job of this run.
    void jobProcessed(const vevora::ProcessedJob& job);
    void standardsRequested();
    void additionalDoorsRequested();

private:
    // PROCESS: a refusal is shown here, a job handed on.
    void process();

    orbeny::OptionButton* slabDoors_ = nullptr;    // DOOROPT
    orbeny::OptionButton* panelDoors_ = nullptr;   // DOOROPT2
    orbeny::OptionButton* slabFronts_ = nullptr;   // DRWFRNTOPT
    orbeny::OptionButton* panelFronts_ = nullptr;  // DRWFRNTOPT2
    orbeny::OptionButton* autoCenter_ = nullptr;   // AUTOOPT
    QFrame* mask_ = nullptr;
};

}  // namespace vevora
