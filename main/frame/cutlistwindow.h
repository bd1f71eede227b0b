#pragma once
// CUTLIST ("CABINET CUTLIST"): the cut list of the cabinet on the owning input
// screen. The frame fills it from the screen's list (setList, setJobName,
// setCabinetId, setDate) and shows it with open(), and hands it the program's
// job name whenever that changes; PRINT CUTLIST asks the frame to have the
// owning screen print it (printRequested), RETURN and the close box to show
// that screen again; SAVE AS TEXT writes the cabinet form of the cut-list text
// file.

#include <filesystem>
#include <string>
#include <vector>

#include "main/frame/ownedwindow.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orbeny {
class FittingLabel;
}

namespace vlwin {

class CutListWindow : public OwnedWindow {
    Q_OBJECT
public:
    CutListWindow();

    // The list CUTLIST2: lines in windows-1252 bytes, replacing what it held,
    // shown from the first.
    void setList(const std::vector<std::string>& lines);
    std::vector<std::string> lines() const;
    void clearList();
    // The labels JOBNAME, CABINETID and DATE above the list. The job name and
    // the cabinet ID are also those SAVE AS TEXT writes (the ID proposed as
    // the file name).
    void setJobName(const std::string& jobName);
    void setCabinetId(const std::string& cabinetId);
    void setDate(const QString& date);
    // CUTLIST2's visibility (the input screens' activation makes it visible).
    void setListVisible(bool visible);

    // The hand-over's show: the window shown and made the active one, with
    // PRINT CUTLIST (first in the tab order) focused every time a new list
    // comes, whatever the user pressed last.
    void open();

signals:
    // PRINT CUTLIST: the owning screen prints the list (the window hides
    // itself once it has).
    void printRequested();
    // RETURN (the list emptied, the window hidden): the owning screen comes
    // back, as after the close box (closed()).
    void returned();

private:
    // PRINT CUTLIST, RETURN, SAVE AS TEXT as their buttons run them.
    void printCutList();
    void returnToScreen();
    void saveAsText();
    // The bytes SAVE AS TEXT writes for the current list (cabinet form).
    std::string textFileContents() const;

    std::string jobName_;   // windows-1252 bytes, as JOBNAME shows them
    std::string cabinetId_; // as the owning screen's CABID box holds it
    QListWidget* list_;
    QPushButton* print_;
    QLabel* jobLabel_;
    orbeny::FittingLabel* cabinetIdLabel_;
    QLabel* dateLabel_;
    std::filesystem::path lastSaveFolder_;
};

} // namespace vlwin
