#pragma once
// The file picking of the accessories' selection screens (Tallycut's
// REPSELECT, vevora's PDSELECT): the drive, folder and file lists with the
// folder label (folderpicker.h), the "To Be Processed" list TOPROCESS and its
// buttons ADDSINGLE ("ADD"), ADDALL, REMSINGLE ("REMOVE") and REMALL.
//
// - A line of TOPROCESS is DIRPATH (the folder followed by "/") followed by a
//   file name of File1: the file's full path. A line keeps the bytes of the
//   path, by which the file is read, and shows it as DIRPATH and File1 show
//   names (ShownPath). Lines are kept in the order added; a file added twice
//   is listed twice. A line too long for the list shows its file name whole
//   and the middle of its folder elided (ElidedPathLine); its tooltip is the
//   whole line.
// - The four buttons start disabled and change only when a list gets the
//   focus: File1 enables ADD and ADD ALL, disables the REMOVE buttons and
//   clears TOPROCESS's selection; TOPROCESS does the opposite and clears
//   File1's selection; Dir1 and Drive1 disable all four.
// - ADD adds the selected file (nothing when none is), ADD ALL every file of
//   File1; neither adds anything when the shown folder is gone
//   (FolderPicker::checkShownFolder); REMOVE removes the selected line (nothing when none is), REMOVE
//   ALL every line. Enter or a double click on a file of File1 selects it and
//   does what ADD does.
#include <QObject>
#include <QStringList>

#include <string>
#include <vector>

class QFontMetrics;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace orbeny {

class FolderPicker;

// line as it fits into width: whole when it fits, else its folder part elided
// in the middle before its whole file name (the part after the last "/").
QString ElidedPathLine(const QString& line, const QFontMetrics& metrics, int width);

struct JobFilePickerSettings {
    QString filePattern;  // "*.CBD" (Tallycut), "*.CBD;*.CDD" (vevora)
    // The left edge of the file list and its caption, in twips; the other
    // controls keep their distance from it: 120 (Tallycut), 135 (vevora).
    int leftTwips = 120;
    // Tallycut's ADD hands the focus to Dir1 first (which disables the four
    // buttons until File1 gets the focus again); vevora's leaves it on ADD.
    bool addMovesFocusToFolders = true;
};

class JobFilePicker : public QObject {
    Q_OBJECT
public:
    // Makes and places the controls on window.
    JobFilePicker(QWidget* window, const JobFilePickerSettings& settings);

    FolderPicker& folders() const { return *folders_; }
    QListWidget* toProcess() const { return toProcess_; }

    // The lines of TOPROCESS as file-system paths.
    std::vector<std::string> paths() const;
    // Adds a line, a file-system path; also one made elsewhere (vevora's
    // hand-entered doors).
    void addPath(const std::string& path);

    // The controls in their tab order: Dir1, File1, Drive1, ADD, ADD ALL,
    // REMOVE, REMOVE ALL, TOPROCESS.
    QList<QWidget*> tabOrder() const;

private:
    void setButtons(bool add, bool remove);
    void addSelected();
    void addAll();
    void removeSelected();

    JobFilePickerSettings settings_;
    FolderPicker* folders_;
    QListWidget* toProcess_ = nullptr;
    QPushButton* addSingle_ = nullptr;
    QPushButton* addAll_ = nullptr;
    QPushButton* removeSingle_ = nullptr;
    QPushButton* removeAll_ = nullptr;
};

}  // namespace orbeny
