#pragma once
// The drive, folder and file lists of the accessories' selection screens and
// save dialog, kept in step with each other and with the folder label:
//
// - Drive1, the drive list: the mounted volumes, each by its path: the root
//   "/", the home folder, and the media mounted under /media and /run/media.
// - Dir1, the folder list: the shown folder's path from the root down, one
//   item per folder by its bare name ("/" for the root), then the shown
//   folder's subfolders by their bare names. Activating an item (a
//   double-click, Enter) shows that folder.
// - File1, the file list: the shown folder's files whose names match the
//   pattern regardless of case ("*.CBD" lists K01.cbd and k02.CBD), each by
//   its bare name, in name order regardless of case.
// - DIRPATH, the folder label: the shown folder followed by the label's end.
// Names starting with "." are left out, as hidden.
//
// Choosing a drive shows the folder last shown on that drive (its root the
// first time). When a folder cannot be read, every list keeps its folder (the
// drive list goes on showing the chosen drive) and a vanished, not ready,
// full or write-protected disk is reported in a message box with no title of
// its own (common/core/diskerrors.h); any other error passes quietly.
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <system_error>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace orbeny {

// The drive list's volumes, by path: "/", the home folder, the media.
QStringList MountedVolumes();
// Puts volumes in the place of the mounted ones (nullopt puts those back)
// and gives back the ones it replaces.
std::optional<QStringList> ReplaceMountedVolumes(std::optional<QStringList> volumes);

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

    QString folder() const { return folder_; }
    // DIRPATH's text: the folder followed by the label's end.
    QString pathText() const;
    // Shows folder in the lists; on an error they keep what they show.
    std::error_code showFolder(const QString& folder);
    // Shows the program's current folder (the home folder when that cannot be read).
    void showCurrentFolder();
    // Reads the shown folder again (after a file or a folder was made in it);
    // nothing while none is shown.
    void refresh();
    // Lists the shown folder's files of another pattern (vevora's save
    // dialog lists text files or door files by its mode).
    void setFilePattern(const QString& pattern);
    QString filePattern() const { return settings_.filePattern; }

    // The files File1 lists, and the one selected (empty when none is).
    QStringList fileNames() const;
    QString selectedFileName() const;

private:
    void chooseDrive(int index);
    void openFolderItem(QListWidgetItem* item);
    void report(std::error_code error);
    void showDriveOf(const QString& folder);

    QWidget* window_;
    FolderPickerSettings settings_;
    QComboBox* drives_;
    QListWidget* folders_;
    QListWidget* files_;
    QLabel* pathLabel_;
    QIcon openFolder_;
    QIcon closedFolder_;
    QString folder_;  // empty while none is shown
    QHash<QString, QString> lastFolderOnDrive_;
};

}  // namespace orbeny
