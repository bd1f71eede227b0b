#pragma once
// CUTLIST ("CABINET CUTLIST"): the cut list of the cabinet on the owning input
// screen. The input screens' Produce Cutlist fills it (setList, setJobName,
// setCabinetId, setDate) and shows it with open(); PRINT CUTLIST
// hands the printing back to the owning screen (print mark + focus on CABID),
// SAVE AS TEXT writes the cabinet form of the cut-list text file.

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace vlwin {

class Frame;

class CutListWindow : public QWidget {
    Q_OBJECT
public:
    explicit CutListWindow(Frame& frame);

    // The list CUTLIST2: lines in windows-1252 bytes, replacing what it held.
    void setList(const std::vector<std::string>& lines);
    std::vector<std::string> lines() const;
    void clearList();
    // The labels JOBNAME, CABINETID and DATE above the list.
    void setJobName(const std::string& jobName);
    void setCabinetId(const std::string& cabinetId);
    void setDate(const QString& date);
    QString dateText() const;
    // CUTLIST2's visibility (the input screens' activation makes it visible).
    void setListVisible(bool visible);

    // The bytes SAVE AS TEXT writes for the current list (cabinet form).
    std::string textFileContents() const;

    // The hand-over's show: the window shown and made the active one, with
    // PRINT CUTLIST (first in the tab order) focused every time a new list
    // comes, whatever the user pressed last.
    void open();

    // PRINT CUTLIST, RETURN, SAVE AS TEXT as their buttons run them.
    void printCutList();
    void returnToScreen();
    void saveAsText();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::string owningCabinetIdText() const;

    Frame& frame_;
    QListWidget* list_;
    QPushButton* print_;
    QLabel* jobLabel_;
    QLabel* cabinetIdLabel_;
    QLabel* dateLabel_;
    QString lastSaveFolder_;
};

} // namespace vlwin
