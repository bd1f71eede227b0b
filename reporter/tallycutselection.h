#pragma once
// REPSELECT, Tallycut's start window: the job's saved cabinets picked into
// the To Be Processed list (common/accessories/jobfilepicker.h), the job name, the
// list kind, PRODUCE CUTLIST, CUTTING DIAGRAMS, EXIT and Help.
//
// CUTTING DIAGRAMS hands the listed cabinets on to be laid out on the stock
// (no list kind is needed); what PRODUCE CUTLIST refuses is refused, and the
// refusal shown here (showDiagramsRefusal).
#include <optional>
#include <string>
#include <vector>

#include "common/accessories/accessoryselection.h"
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

    // The listed cabinets could not be laid out.
    void showDiagramsRefusal(const orbeny::Refusal& refusal) { showRefusal(refusal); }

signals:
    // A master list was made of the listed cabinets.
    void listProduced(const std::string& jobName, const std::vector<std::string>& lines);
    // CUTTING DIAGRAMS: the listed cabinets to be laid out.
    void diagramsRequested(const std::string& jobName, const std::vector<std::string>& listed);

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
