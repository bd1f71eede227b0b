#pragma once
// REPSELECT, Tallycut's start window: the job's saved cabinets picked into
// the To Be Processed list (common/ui/jobfilepicker.h), the job name, the
// list kind, PRODUCE CUTLIST, EXIT and Help.
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "common/ui/numericbox.h"
#include "reporter/core/producecutlist.h"

class QPushButton;

namespace orbeny {
class JobFilePicker;
class OptionButton;
class OptionGroup;
}  // namespace orbeny

namespace tallycut {

class SelectionWindow : public QWidget {
    Q_OBJECT
public:
    // The job-name box shares the program's first-key flag.
    explicit SelectionWindow(orbeny::TypingFlagRef typingFlag);

    // RETURN of the master list and Cancel of the exit question come back here.
    void focusJobName();

signals:
    // A master list was made of the listed cabinets.
    void listProduced(const std::string& jobName, const std::vector<std::string>& lines);
    void helpRequested();
    // EXIT, Escape, or the close box (which unloads this window).
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The list kind the options choose, if any.
    std::optional<ListKind> listKind() const;
    // PRODUCE CUTLIST: a refusal is shown here, a list handed on.
    void produceCutList();

    orbeny::JobFilePicker* picker_;
    orbeny::NumericEntryBox* jobName_;
    orbeny::OptionButton* boxes_ = nullptr;   // DOOROPT
    orbeny::OptionButton* frames_ = nullptr;  // DOOROPT2
    orbeny::OptionButton* drawers_ = nullptr; // AUTOOPT
    orbeny::OptionButton* doors_ = nullptr;   // Option1
    orbeny::OptionGroup* kinds_ = nullptr;
};

}  // namespace tallycut
