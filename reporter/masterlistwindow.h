#pragma once
// CUTLIST, "MATER CUTLISTS": the master list that PRODUCE CUTLIST made, under
// its date and job name. PRINT CUTLIST prints it in pages of 59 lines (a
// failed printout shows the printer error once), SAVE
// AS TEXT hands its text file on to the save dialog, RETURN empties it and
// goes back to the selection window.
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace orbeny {
class FittingLabel;
}

namespace tallycut {

class MasterListWindow : public QWidget {
    Q_OBJECT
public:
    MasterListWindow();

    // Fills the labels and the list MCUTLIST (windows-1252 texts), shows the
    // window and puts the focus on RETURN.
    void showList(const std::string& jobName, const QString& date, const std::vector<std::string>& lines);

    void print();
    void saveAsText();
    void returnToSelection();

signals:
    // SAVE AS TEXT: the master form of the list's text file, to be saved.
    void saveRequested(const std::string& text);
    // RETURN: the window is hidden with an empty list.
    void returned();

private:
    std::string jobName_;
    QString date_;
    std::vector<std::string> lines_;
    QLabel* dateLabel_ = nullptr;
    orbeny::FittingLabel* jobLabel_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* return_ = nullptr;
};

}  // namespace tallycut
