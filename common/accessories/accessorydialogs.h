#pragma once
// The dialogs Tallycut and vevora share: saving a list as a text file, or
// vevora's hand-entered doors as a door file (CABLOAD), with its overwrite
// question (EXISTS) and its new-job-folder dialog (NEWJOB), and the exit
// question (UNIDILG). Load them through an
// orbeny::WindowSlot: buttons hide a dialog and it keeps its boxes between
// uses; its close box unloads it, and the next use loads a fresh one.
#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/core/safefile.h"
#include "common/platform/modaldialog.h"
#include "common/widgets/numericbox.h"
#include "common/platform/windows.h"

class QLabel;
class QPushButton;

namespace orbeny {

class FolderPicker;

// EXISTS, "FILE ALREADY EXISTS!": OVERWRIT or CANCEL (Escape, the close box).
class OverwriteDialog : public ModalDialog {
    Q_OBJECT
public:
    OverwriteDialog();
    // True when the user chose OVERWRITE.
    bool ask();
};

// NEWJOB, "NEW  JOB": the job-folder name box JOBNAME (at most 8
// characters, first-key rule, Enter moves to OK), OK and CANCEL.
class NewJobDialog : public ModalDialog {
    Q_OBJECT
public:
    explicit NewJobDialog(TypingFlagRef typingFlag);
    // Empties the box and asks; the box's text without surrounding blanks on
    // OK (windows-1252), nothing on CANCEL, Escape or the close box. Both
    // lower the typing flag.
    std::optional<std::string> ask();

private:
    TypingFlagRef typingFlag_;
    NumericEntryBox* name_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// What differs between the programs' save dialogs.
struct SaveDialogSettings {
    const char* nameBoxName = "FILENAME";  // vevora: "FILENAME2"
    int nameLimit = 8;                     // characters; vevora: 0, no limit
    // The caption while the dialog is open; vevora: "SAVE DOOR DATA" in both modes.
    const char* caption = "SAVE CUTLIST AS TEXT";
    // vevora's door-data mode: the label that shows the name of the file to
    // be written ("FILENAME"); nullptr: the dialog saves text only.
    const char* nameLabelName = nullptr;
    // The file list's pattern in door-data mode: from loading ("*.CDD"),
    // and after every closing ("*.CBD;*.CDD").
    const char* loadedPattern = "*.TXT";
    const char* closedPattern = "*.TXT";
};

// CABLOAD: the name box (or, in door-data mode, the name label), the file
// list, the folder and drive lists, SAVE (LOAD), CANCEL and NEW JOB (NEWJOBB).
//
// - Text mode lists the "*.TXT" files. The name box follows the first-key
//   rule and Enter moves to SAVE; leaving it upper-cases its text, keeps only
//   the letters A to Z and the digits, and trims it (job-1a becomes JOB1A).
//   It keeps its text between uses. SAVE with an empty name does nothing;
//   otherwise the file is the name followed by ".TXT".
// - Door-data mode shows the file's name in the name label and lists the
//   files of the pattern it was left with.
// - The file goes into the shown folder; when a file of that name (in any
//   letter case) is there, the overwrite question decides, and either answer
//   closes the dialog. A failed write leaves the old file and says so (with
//   the disk's trouble when it is a known one: a folder that is gone too, when
//   the lists then show the nearest folder above it); the dialog then stays
//   open.
//   A written file gives "FILE SAVED".
// - Every closing (SAVE, the overwrite question, CANCEL, Escape) hides the
//   name box, shows the name label and lists the closed pattern's files,
//   when the dialog has a name label.
// - NEW JOB makes a folder inside the shown folder: one plain name (not
//   empty, no "/", not "." or ".."); a name that cannot be made is reported,
//   and a shown folder that is gone is not made again. A folder of that name
//   already there (in any letter case) is told and used for nothing: the
//   dialog stays as it was.
class SaveAsTextDialog : public ModalDialog {
    Q_OBJECT
public:
    SaveAsTextDialog(TypingFlagRef typingFlag, const SaveDialogSettings& settings = {});

    // Opens the dialog modally in the program folder, the focus in the name
    // box, to save text (written unchanged); returns when the dialog closes.
    void saveText(std::string text);

    // Writes the file at the path it is given; the result says whether it did.
    using FileWriter = std::function<FileResult(const std::filesystem::path&)>;
    // Opens the dialog modally in the program folder in door-data mode (the
    // settings name a name label), the focus on SAVE, to save a file of that
    // name with write; returns when the dialog closes.
    void saveFile(const QString& fileName, FileWriter write);

protected:
    void reject() override { closeDialog(Rejected); }

private:
    // Opens the dialog centred, in the program folder, the focus on focus;
    // returns when it closes.
    void openInProgramFolder(QWidget* focus);
    void saveClicked();
    bool write(const std::filesystem::path& path);
    void newJobClicked();
    // CANCEL_Click: ends the question and leaves the dialog in door-data mode.
    void closeDialog(int result);

    bool typedName_ = true;  // text mode: SAVE writes the name typed in the box
    QString fileName_;       // door-data mode: the file SAVE writes, without its folder
    FileWriter write_;
    SaveDialogSettings settings_;
    FolderPicker* folders_;
    NumericEntryBox* name_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* newJob_ = nullptr;
    WindowSlot<OverwriteDialog> exists_;
    WindowSlot<NewJobDialog> newJobDialog_;
};

// UNIDILG, "EXIT ": "EXIT?" with YES (OK) and Cancel (CANCEL, also Escape);
// not modal. The program decides what the answers do.
class ExitDialog : public QDialog {
    Q_OBJECT
public:
    ExitDialog();
    // Shows the question and puts the focus on YES.
    void ask();

signals:
    void yes();
    void cancelled();
    // Closed with the close box: no answer was given.
    void closedUnanswered();

protected:
    void reject() override { emit cancelled(); }
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* yes_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace orbeny
