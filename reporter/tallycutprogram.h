#pragma once
// Tallycut as a whole: its windows, loaded on first use, and how they hand
// over to each other; the program-wide first-key flag of its typed boxes.
#include <QObject>

#include <string>
#include <vector>

#include "common/ui/accessorydialogs.h"
#include "common/ui/helpviewer.h"
#include "common/ui/windows.h"
#include "reporter/masterlistwindow.h"
#include "reporter/selectionwindow.h"

namespace tallycut {

// REPTEXT: the help viewer on "TALLYCUT.TXT"; OK hides it.
orbeny::HelpViewerSettings HelpSettings();

class TallycutProgram : public QObject {
    Q_OBJECT
public:
    TallycutProgram();
    ~TallycutProgram() override;

    // Shows the selection window, the focus in its folder list.
    void start();

signals:
    // YES in the exit question, or no window left: the program ends.
    void finished();

private:
    // The selection window shown (loaded afresh when it was closed), the focus in its job-name box.
    void showSelection();
    void showList(const std::string& jobName, const std::vector<std::string>& lines);
    void showHelp();
    void askExit();
    void exitCancelled();

    std::string typingFlag_;  // TypingFlag: "Y" while the user types in a box
    orbeny::WindowSlot<SelectionWindow> selection_;
    orbeny::WindowSlot<MasterListWindow> masterList_;
    orbeny::WindowSlot<orbeny::SaveAsTextDialog> saveDialog_;
    orbeny::WindowSlot<orbeny::ExitDialog> exit_;
    orbeny::WindowSlot<orbeny::HelpTextViewer> help_;
};

}  // namespace tallycut
