#pragma once
// REPSELECT, Tallycut's start window: the job's saved cabinets picked into
// the To Be Processed list (common/accessories/jobfilepicker.h), the job name, the
// list kind, PRODUCE CUTLIST, CUTTING DIAGRAMS, EXIT and Help.
//
// CUTTING DIAGRAMS lays the listed cabinets' sheet and board parts out on
// the stock the settings file holds (reporter/core/stocksettings.h),
// refusing what PRODUCE CUTLIST refuses (no list kind is needed): the
// refusal is shown here, the job handed on.
#include <optional>
#include <string>
#include <vector>

#include "common/accessories/accessoryselection.h"
#include "reporter/core/cuttingjob.h"
#include "reporter/core/producecutlist.h"

namespace orbeny {
class OptionButton;
class OptionGroup;
}  // namespace orbeny

namespace tallycut {

class SelectionWindow : public orbeny::AccessorySelectionWindow {
    Q_OBJECT
public:
    // The job-name box shares the program's first-key flag. RETURN of the
    // master list and Cancel of the exit question come back to it.
    explicit SelectionWindow(orbeny::TypingFlagRef typingFlag);

signals:
    // A master list was made of the listed cabinets.
    void listProduced(const std::string& jobName, const std::vector<std::string>& lines);
    // The listed cabinets were laid out on the stock of the settings.
    void diagramsProduced(const std::string& jobName, const std::vector<std::string>& listed,
                          const tallycut::CuttingSettings& settings, const tallycut::CuttingJob& job);

private:
    // The list kind the options choose, if any.
    std::optional<ListKind> listKind() const;
    // PRODUCE CUTLIST: a refusal is shown here, a list handed on.
    void produceCutList();
    // CUTTING DIAGRAMS.
    void produceDiagrams();

    orbeny::OptionButton* boxes_ = nullptr;   // DOOROPT
    orbeny::OptionButton* frames_ = nullptr;  // DOOROPT2
    orbeny::OptionButton* drawers_ = nullptr; // AUTOOPT
    orbeny::OptionButton* doors_ = nullptr;   // Option1
    orbeny::OptionGroup* kinds_ = nullptr;
};

}  // namespace tallycut
