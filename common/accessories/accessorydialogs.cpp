/*
 * Builds the small modal and modeless windows that save a file into a chosen folder, make a job
 * folder and confirm an exit. Each constructor lays out its controls from a table of rows. A save
 * starts in saveText or saveFile, which set the name source and the writer and then run the
 * window; the SAVE button settles the path, asks before replacing a file, runs the writer and
 * closes. The save window outlives one run, so closing puts its controls back for the next. The
 * exit window differs: it answers by signals instead of a return value.
 */
#include "common/accessories/accessorydialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <cerrno>
#include <filesystem>

#include "common/core/programfolder.h"
#include "common/core/safefile.h"
#include "common/core/textrules.h"
#include "common/platform/focus.h"
#include "common/platform/folderpicker.h"
#include "common/widgets/formbuilder.h"
#include "common/platform/messages.h"
#include "common/platform/scaling.h"
#include "common/platform/text.h"

namespace orbeny {

namespace fs = std::filesystem;
using Kind = ControlKind;

namespace {

constexpr const char* kFileSaved = "FILE SAVED";
constexpr const char* kNotAFolderName = "THE JOB FOLDER NAME IS NOT VALID.";
// %1: the folder's name as the dialog shows it.
constexpr const char* kJobFolderExists = "THE JOB FOLDER %1 ALREADY EXISTS.";
// Here %1 is the name as typed, and WithDiskTrouble works the disk's error into the text.
constexpr const char* kJobFolderNotMade = "THE JOB FOLDER %1 COULD NOT BE MADE.";
constexpr std::string_view kFileNameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A fixed dialog border without minimise and maximise buttons.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

const ControlLook kBoldButton{"Courier New", 9.75, true};

// The typed name of a text file: upper case, only letters and digits.
std::string CleanFileName(std::string typed)
{
    // Capitals come first because kFileNameChars holds no lower case: "plan-7b" becomes "PLAN-7B"
    // and then "PLAN7B". Filtering first would leave only "7". Only a to z are raised; an accented
    // letter stays as it is and is then dropped.
    for (char& c : typed)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return Trimmed(KeepAllowedChars(typed, kFileNameChars));
}

}  // namespace

OverwriteDialog::OverwriteDialog() : ModalDialog(nullptr, kDialogFlags)
{
    setObjectName(QStringLiteral("EXISTS"));
    setWindowTitle(QStringLiteral("FILE ALREADY EXISTS!"));
    SetBackColour(this, {0x00C0C0C0});
    FixTwipsSize(this, 3675, 1185);
    QLabel* picture = nullptr;
    QPushButton* overwrite = nullptr;
    QPushButton* cancel = nullptr;
    // The addresses in the last column are filled in by BuildForm, so the three pointers are null
    // until it has run.
    const FormRow rows[] = {
        {Kind::Label, "Picture1", nullptr, {60, 60, 525, 495}, {}, &picture},
        {Kind::Label, "Label1", "FILE ALREADY EXISTS!", {645, 180, 3045, 300},
         {"Courier New", 12, true, BgrColor{0x00FF0000}}},
        {Kind::Button, "OVERWRIT", "OVERWRITE", {255, 720, 1410, 375}, kBoldButton, &overwrite},
        {Kind::Button, "CANCEL", "CANCEL", {1980, 720, 1410, 375}, kBoldButton, &cancel},
    };
    BuildForm(this, rows);
    // The icon is drawn to the label's own size, so this has to follow BuildForm.
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(picture->size()));
    connect(overwrite, &QPushButton::clicked, this, [this] { finish(Accepted); });
    connect(cancel, &QPushButton::clicked, this, [this] { finish(Rejected); });
}

bool OverwriteDialog::ask() { return runModal() == Accepted; }

NewJobDialog::NewJobDialog(TypingFlagRef typingFlag) : ModalDialog(nullptr, kDialogFlags), typingFlag_(typingFlag)
{
    setObjectName(QStringLiteral("NEWJOB"));
    setWindowTitle(QStringLiteral("NEW  JOB"));
    FixTwipsSize(this, 3090, 990);
    // Made before the table below, since a Placed row copies the pointer to an existing widget,
    // while a Button row takes the address of a pointer still to be set.
    name_ = new NumericEntryBox(typingFlag, this);
    name_->setPlainTextMode();
    name_->setTypingLimit(8);
    const ControlLook look{"Courier New", 12, true, {}, {}, true};
    const FormRow rows[] = {
        {Kind::Placed, "JOBNAME", nullptr, {255, 300, 1305, 390}, look, name_},
        {Kind::Button, "OK", "OK", {1800, 120, 1050, 345}, look, &ok_},
        {Kind::Button, "CANCEL", "CANCEL", {1800, 555, 1050, 345}, look, &cancel_},
    };
    BuildForm(this, rows);
    name_->setSuccessor(ok_);
    SetTabOrder({name_, ok_, cancel_});
    connect(ok_, &QPushButton::clicked, this, [this] { finish(Accepted); });
    connect(cancel_, &QPushButton::clicked, this, [this] { finish(Rejected); });
}

// The window is used again, so the last name is cleared first. The typing flag is lowered
// whichever way the window ends. CANCEL gives nullopt and OK on an empty box gives an empty
// string; newJobClicked does nothing for either.
std::optional<std::string> NewJobDialog::ask()
{
    name_->clear();
    const bool ok = runModal(name_) == Accepted;
    typingFlag_.lower();
    if (!ok)
        return std::nullopt;
    return Trimmed(name_->cpText());
}

// The two smaller dialogs are handed over as functions that make them. The typing flag is captured
// by value because such a function may run after this constructor's parameters are gone.
SaveAsTextDialog::SaveAsTextDialog(TypingFlagRef typingFlag, const SaveDialogSettings& settings)
    : ModalDialog(nullptr, kDialogFlags),
      settings_(settings),
      folders_(new FolderPicker(this, {QString::fromLatin1(settings.loadedPattern), QString()})),
      exists_([] { return new OverwriteDialog; }),
      newJobDialog_([typingFlag] { return new NewJobDialog(typingFlag); })
{
    setObjectName(QStringLiteral("CABLOAD"));
    setWindowTitle(QString::fromLatin1(settings.caption));
    SetBackColour(this, {0x00808080});
    FixTwipsSize(this, 6720, 3585);
    name_ = new NumericEntryBox(typingFlag, this);
    name_->setText(QStringLiteral(" "));
    name_->setPlainTextMode(nullptr, CleanFileName);
    name_->setTypingLimit(settings.nameLimit);

    const BgrColor grey{0x00C0C0C0};
    // The colour bytes run blue, green, red from the high end: 0x00C00000 is blue C0 with no green
    // or red.
    const BgrColor blue{0x00C00000};
    const ControlLook heading{"Courier New", 9.75, true, grey, BgrColor{0x00404000}, false, true};
    const ControlLook list{"Courier New", 9.75, true, blue, grey};
    const ControlLook nameLook{"MS Sans Serif", 8.25, false, {}, grey};
    const TwipRect namePlace{210, 390, 2085, 300};
    const FormRow rows[] = {
        {Kind::Label, "Label3", "File Name:", {210, 105, 2085, 285}, heading},
        {Kind::Placed, settings.nameBoxName, nullptr, namePlace, nameLook, name_},
        {Kind::Placed, "File1", nullptr, {210, 750, 2085, 1770}, list, folders_->files()},
        {Kind::Label, "Label4", "File Path:", {2550, 105, 2085, 285}, heading},
        {Kind::Placed, "DIRPATH", nullptr, {2550, 390, 2085, 300}, {"Courier New", 9.75, true, {}, grey, false, true},
         folders_->pathLabel()},
        {Kind::Placed, "Dir1", nullptr, {2550, 750, 2085, 1920}, {"MS Sans Serif", 8.25, false, blue, grey},
         folders_->folders()},
        {Kind::Label, "Label1", "Drives:", {2550, 2738, 2085, 285}, heading},
        {Kind::Placed, "Drive1", nullptr, {2550, 3015, 2085, 360}, {"MS Sans Serif", 8.25, false, blue, grey},
         folders_->drives()},
        {Kind::Button, "LOAD", "SAVE", {5130, 330, 1200, 465}, kBoldButton, &save_},
        {Kind::Button, "CANCEL", "CANCEL", {5130, 1095, 1200, 465}, kBoldButton, &cancel_},
        {Kind::Button, "NEWJOBB", "NEW JOB", {5130, 1860, 1200, 465}, kBoldButton, &newJob_},
    };
    BuildForm(this, rows);
    // With a label name in the settings, label and entry box share one place and only one of them
    // shows at a time. The label shows first. A non-null nameLabel_ later tells the other methods
    // that this pair exists.
    if (settings.nameLabelName) {
        const FormRow label[] = {{Kind::Label, settings.nameLabelName, nullptr, namePlace, nameLook, &nameLabel_}};
        BuildForm(this, label);
        name_->hide();
    }
    name_->setSuccessor(save_);
    SetTabOrder({name_, save_, cancel_, newJob_, folders_->files(), folders_->folders(), folders_->drives()});

    connect(save_, &QPushButton::clicked, this, &SaveAsTextDialog::saveClicked);
    connect(cancel_, &QPushButton::clicked, this, [this] { closeDialog(Rejected); });
    connect(newJob_, &QPushButton::clicked, this, &SaveAsTextDialog::newJobClicked);
}

// Runs the dialog for a name typed by the user. Where there is a label, the box takes its place
// for this run, and closeDialog swaps them back.
void SaveAsTextDialog::saveText(std::string text)
{
    typedName_ = true;
    // The writer owns the text, so it stays valid while the dialog runs, and it leaves the text
    // unchanged, so SAVE can be pressed again after a failed write.
    write_ = [text = std::move(text)](const fs::path& path) { return WriteFileWhole(path, text); };
    folders_->setFilePattern(QStringLiteral("*.TXT"));
    name_->show();
    if (nameLabel_)
        nameLabel_->hide();
    openInProgramFolder(name_);
}

// Runs the dialog for a name fixed by the caller. It is used as given, without CleanFileName or an
// added ".TXT"; the user picks only the folder.
void SaveAsTextDialog::saveFile(const QString& fileName, FileWriter write)
{
    typedName_ = false;
    fileName_ = fileName;
    write_ = std::move(write);
    if (nameLabel_)
        nameLabel_->setText(fileName);
    openInProgramFolder(save_);
}

// The result of runModal is dropped, so callers of saveText and saveFile are not told whether a
// file was written.
void SaveAsTextDialog::openInProgramFolder(QWidget* focus)
{
    CentreOnScreen(this);
    // A program folder that cannot be read leaves the lists as they were;
    // the first time, they show the current folder.
    if (!folders_->showFolder(ProgramFolder::Vlwin()).ok && folders_->folder().empty())
        folders_->showCurrentFolder();
    runModal(focus);
}

void SaveAsTextDialog::saveClicked()
{
    QString fileName = fileName_;
    if (typedName_) {
        const std::string name = CleanFileName(name_->cpText());
        // A box holding only the space it is built with cleans to nothing; SAVE then leaves the
        // dialog open and writes nothing.
        if (name.empty())
            return;
        fileName = QString::fromLatin1(name.c_str()) + QStringLiteral(".TXT");
    }
    // An existing file of that name in another letter case is the one replaced.
    const fs::path path = ProgramFolder::FindFile(folders_->folder(), QFile::encodeName(fileName).toStdString());
    std::error_code error;
    // The link itself is looked at, not its target, so a link that points nowhere still counts as
    // an existing file and brings up the question. The error argument keeps a failed lookup from
    // throwing.
    if (fs::exists(fs::symlink_status(path, error))) {
        // The writer runs only after OVERWRITE. A failed write returns early and keeps the dialog
        // open for another try.
        if (exists_->ask() && !write(path))
            return;
    } else if (!write(path)) {
        return;
    }
    closeDialog(Accepted);
}

// Runs the stored writer and reports the outcome to the user in both cases; the return value tells
// saveClicked whether it may close. The file list is read again before FILE SAVED appears, so the
// new file can already be seen behind the message.
bool SaveAsTextDialog::write(const std::filesystem::path& path)
{
    const FileResult written = write_(path);
    if (!written.ok) {
        ShowMessage(this, NotSavedText(path, written));
        folders_->refresh();  // away from a folder that is gone
        return false;
    }
    folders_->refresh();
    ShowMessage(this, QString::fromLatin1(kFileSaved));
    return true;
}

void SaveAsTextDialog::newJobClicked()
{
    const std::optional<std::string> typed = newJobDialog_->ask();
    if (typed && !typed->empty()) {
        const QString name = FromCp1252(*typed);
        const std::string folderName = QFile::encodeName(name).toStdString();
        // Checked before the name is joined to the current folder, so that only a plain name ever
        // reaches CreateFolderIn.
        if (!IsPlainFolderName(folderName)) {
            ShowMessage(this, QString::fromLatin1(kNotAFolderName));
        } else {
            // A job's folder already there, in any letter case as the files
            // are matched, is not taken for a new job: the shop would mix
            // two jobs' files. The dialog stays as it was.
            const fs::path folder = ProgramFolder::FindFile(folders_->folder(), folderName);
            // Only inside a folder that is there: one that is gone is not made again.
            const FileResult made = CreateFolderIn(folder);
            std::error_code error;
            // EEXIST also comes back when an ordinary file has that name. Only a real folder gets
            // the "already exists" message; a file in the way falls to the branch below and is
            // reported as a folder that could not be made.
            if (!made.ok && made.errorNumber == EEXIST && fs::is_directory(folder, error)) {
                // Shows the name found on the disk, not the typed one: with JOB12 there, typing
                // "job12" names JOB12.
                ShowMessage(this, QString::fromLatin1(kJobFolderExists).arg(ShownPath(folder.filename())));
            } else {
                if (!made.ok)
                    ShowMessage(this, WithDiskTrouble(QString::fromLatin1(kJobFolderNotMade).arg(name),
                                                      made, folders_->folder()));
                // Reached after success and after failure, so the list matches the disk either
                // way.
                folders_->refresh();
            }
        }
    }
    // Focus goes back to where openInProgramFolder put it for this kind of run, whatever became of
    // the new folder.
    GiveFocus(typedName_ ? static_cast<QWidget*>(name_) : save_);
}

// SAVE and CANCEL both leave through here. Label, box and file pattern go back to their closed
// state before finish ends the run, or the next saveFile would open with the box left by saveText.
void SaveAsTextDialog::closeDialog(int result)
{
    if (nameLabel_) {
        name_->hide();
        nameLabel_->show();
        folders_->setFilePattern(QString::fromLatin1(settings_.closedPattern));
    }
    finish(result);
}

// A plain QDialog rather than a ModalDialog: the buttons emit yes or cancelled and do not close
// the window themselves.
ExitDialog::ExitDialog() : QDialog(nullptr, kDialogFlags)
{
    setObjectName(QStringLiteral("UNIDILG"));
    setWindowTitle(QStringLiteral("EXIT "));
    FixTwipsSize(this, 3750, 1305);
    const ControlLook button{"Courier New", 14.25, true};
    const FormRow rows[] = {
        {Kind::Label, "Label1", "EXIT?", {105, 105, 3525, 525},
         {"Courier New", 24, true, BgrColor{0x00800000}, BgrColor{0x00808080}, true, true}},
        {Kind::Button, "OK", "&YES", {2100, 750, 1530, 450}, button, &yes_},
        {Kind::Button, "CANCEL", "&Cancel", {105, 750, 1530, 450}, button, &cancel_},
    };
    BuildForm(this, rows);
    connect(yes_, &QPushButton::clicked, this, &ExitDialog::yes);
    connect(cancel_, &QPushButton::clicked, this, &ExitDialog::cancelled);
}

// Returns no answer; the caller has to be connected to the signals beforehand. Focus is set after
// showing, so Enter or Space lands on YES.
void ExitDialog::ask()
{
    ShowAndActivate(this);
    GiveFocus(yes_);
}

// Does not pass the event to QDialog, whose own handler would call reject(). A call of close()
// from code comes through here too and emits the same signal, whereas hide() does not.
void ExitDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closedUnanswered();
}

}  // namespace orbeny
