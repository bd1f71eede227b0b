#pragma once
// CUTLIST, "CABINET PARTS LIST": the parts of the last PROCESS, either per
// cabinet (ICUTLIST) or as the master list (MCUTLIST), one shown and the
// other hidden and empty. Command1 asks for the other list; PRINT CUTLIST
// prints the shown one (a failed printout shows the printer error once),
// SAVE AS TEXT hands its text file on to the save dialog, RETURN empties
// both and goes back to the selection window.
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

#include "paneldoors/core/cabinetlist.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orbeny {
class FittingLabel;
}

namespace vevora {

class PartsWindow : public QWidget {
    Q_OBJECT
public:
    PartsWindow();

    // The per-cabinet list under the job name and date (windows-1252 texts)
    // in place of what the window held; Command1 then offers the master
    // list. Shows the window and puts the focus on RETURN.
    void showCabinetList(const std::string& jobName, const QString& date, CabinetPartsList list);
    // The master list in place of the per-cabinet list, under the same job
    // name and date; Command1 then offers the per-cabinet list.
    void showMasterList(std::vector<std::string> lines);

    void print();
    void saveAsText();
    void returnToSelection();

signals:
    // Command1: the caller answers with showMasterList or showCabinetList.
    void masterListRequested();
    void cabinetListRequested();
    // SAVE AS TEXT: the master form of the shown list's text file, to be saved.
    void saveRequested(const std::string& text);
    // RETURN: the window is hidden with both lists empty.
    void returned();

private:
    void switchClicked();
    const std::vector<std::string>& shownRows() const;

    bool masterShown_ = false;
    std::string jobName_;
    QString date_;
    CabinetPartsList cabinetList_;
    std::vector<std::string> masterList_;
    QLabel* dateLabel_ = nullptr;
    orbeny::FittingLabel* jobLabel_ = nullptr;
    QListWidget* cabinetView_ = nullptr;  // ICUTLIST
    QListWidget* masterView_ = nullptr;   // MCUTLIST
    QPushButton* switch_ = nullptr;       // Command1
    QPushButton* return_ = nullptr;
};

}  // namespace vevora
