#pragma once
// The drive, folder and file lists of the accessories' selection screens and
// save dialog, kept in step with each other and with the folder label:
//
// - Drive1, the drive list: the mounted volumes (volumes.h), each by its path.
// - Dir1, the folder list: the shown folder's path from the root down, one
//   item per folder by its bare name ("/" for the root), then the shown
//   folder's subfolders by their bare names. Activating an item (a
//   double-click, Enter) shows that folder.
// - File1, the file list: the shown folder's files whose names match the
//   pattern regardless of case ("*.CBD" lists K01.cbd and k02.CBD), each by
//   its bare name, in name order regardless of case.
// - DIRPATH, the folder label: the shown folder followed by the label's end;
//   a path too long for the label shows "…" and as much of its end as fits,
//   the whole path as the label's tool tip.
// Names starting with "." are left out, as hidden.
//
// Folders and files are known by the bytes of their names, which need not be
// UTF-8; the lists and the label show them as ShownPath does (text.h): a
// windows-1252 name K\xe9.cbd as "Ké.cbd".
//
// Choosing a drive shows the folder last shown on that drive (its root the
// first time). When a folder cannot be read, the lists keep their folder (the
// drive list goes on showing the chosen drive) and a vanished, not ready,
// full or write-protected disk is reported in a message box with no title of
// its own (common/core/diskerrors.h), and so is a link on the way that a
// save would not follow, by its name (RefusedPartMessage: the folders are
// read by the walk a save makes); any other error passes quietly. A
// folder that is gone from a drive that is there is reported as such
// ("THE FOLDER NO LONGER EXISTS."), and the lists show the nearest folder
// above it that can be read; so they do when the shown folder is found gone
// otherwise.
#include <QIcon>
#include <QObject>
#include <QString>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/safefile.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace orbeny {

struct FolderPickerSettings {
    // Patterns separated by ";": "*.CBD" (Tallycut's selection screen), "*.TXT"
    // (the save dialog's text files), "*.CBD;*.CDD" (vevora's selection screen).
    QString filePattern;
    // What DIRPATH shows after the folder: "/" on the selection screens, where
    // a line of the To Be Processed list is DIRPATH followed by the file name;
    // nothing in the save dialog.
    QString pathLabelEnd;
};

class FolderPicker : public QObject {
    Q_OBJECT
public:
    // The four controls are made as children of window (which places them),
    // empty until a folder is shown: filled, the lists measure their text
    // whenever their font is set, which loads the fonts, and a window shows
    // sooner when it leaves that until it has gone to the window system.
    FolderPicker(QWidget* window, const FolderPickerSettings& settings);

    QComboBox* drives() const { return drives_; }
    QListWidget* folders() const { return folders_; }
    QListWidget* files() const { return files_; }
    QLabel* pathLabel() const { return pathLabel_; }

    // The shown folder; empty while none is.
    const std::filesystem::path& folder() const { return folder_; }
    // DIRPATH's text: the folder followed by the label's end.
    QString pathText() const;
    // Shows folder in the lists; on an error they keep what they show.
    FileResult showFolder(const std::filesystem::path& folder);
    // Shows the program's current folder (the home folder when that cannot be read).
    void showCurrentFolder();
    // Reads the shown folder again (after a file or a folder was made in it);
    // nothing while none is shown. A shown folder that is gone gives way,
    // without a word, to the nearest one above it.
    void refresh();
    // Whether the shown folder is still there. When it is gone, a message
    // says so (or that its drive is unavailable) and the lists show the
    // nearest folder above it.
    bool checkShownFolder();
    // Lists the shown folder's files of another pattern (vevora's save
    // dialog lists text files or door files by its mode).
    void setFilePattern(const QString& pattern);

    // The names (bytes) of the files File1 lists, and of the one selected
    // (empty when none is).
    std::vector<std::string> fileNames() const;
    std::string selectedFileName() const;

private:
    void chooseDrive(int index);
    void openFolderItem(QListWidgetItem* item);
    // Shows folder, or says why not; false when it was not shown.
    bool openFolder(const std::filesystem::path& folder);
    void showNearestFolderAbove(const std::filesystem::path& gone);
    void report(std::string_view message);
    void showDriveOf(const std::filesystem::path& folder);

    QWidget* window_;
    FolderPickerSettings settings_;
    QComboBox* drives_;
    QListWidget* folders_;
    QListWidget* files_;
    QLabel* pathLabel_;
    QIcon openFolder_;
    QIcon closedFolder_;
    std::filesystem::path folder_;  // empty while none is shown
    // The drive list's roots, and the folder last shown on each.
    std::vector<std::filesystem::path> driveRoots_;
    std::vector<std::filesystem::path> lastFolderOnDrive_;
};

}  // namespace orbeny
