/*
 * Keeps a drive list, a folder list, a file list and a path label showing the same folder. Drive
 * choices, folder activations, refreshes and pattern changes go through showFolder, which reads
 * the disk first and touches the widgets only after the read succeeded. Each folder item carries
 * its full path and depth as item data, which openFolderItem and the indenting delegate read back.
 * Errors from a drive choice or a folder activation reach report, while refresh and
 * showCurrentFolder drop them.
 */
#include "common/ui/folderpicker.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyledItemDelegate>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "common/core/diskerrors.h"
#include "common/ui/messages.h"

namespace orbeny {

namespace fs = std::filesystem;

namespace {

// While this holds a value, even an empty list, MountedVolumes returns it instead of asking the
// system.
std::optional<QStringList> g_replacedVolumes;

// An item's text is only the bare name, so the path to open and the depth to indent by are stored
// beside it.
constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 10;

// The folder list shows its items indented by their depth.
class IndentDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        // Only the left edge moves: an item at level 3 starts 30 pixels further right.
        indented.rect.adjust(index.data(kLevelRole).toInt() * kIndentPixels, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width grows by the indent that paint applies, so the list's scroll range covers the
        // shifted text.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(index.data(kLevelRole).toInt() * kIndentPixels, 0);
    }
};

// The folder label: a path too long for it shows its end, the shown folder's own name.
class PathLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (fontMetrics().horizontalAdvance(text()) <= contentsRect().width()) {
            QLabel::paintEvent(event);
            return;
        }
        // QFrame's painting is called instead of QLabel's, which would also draw the text from its
        // start beneath the right-aligned one.
        QFrame::paintEvent(event);  // the border
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignRight | Qt::AlignVCenter, text());
    }
};

// The folder list's pictures: a plain folder in the suite's navy outline,
// open for the shown folder's path and closed for its subfolders. Drawn here
// rather than taken from the desktop's icon theme, whose index takes longer
// to read than the rest of the window takes to make.
QPixmap FolderPicture(int scale, bool open)
{
    QPixmap picture(16 * scale, 16 * scale);
    // The ratio keeps the drawing coordinates at 16 by 16 whatever the scale: scale 2 gives 32 by
    // 32 pixels from the same polygons.
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(20, 20, 80), 1.0));
    g.setBrush(QColor(214, 168, 56));
    g.drawPolygon(QPolygonF{{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}});
    g.setBrush(QColor(250, 214, 108));
    if (open)
        g.drawPolygon(QPolygonF{{4, 7.5}, {15.5, 7.5}, {13, 13.5}, {1.5, 13.5}});
    else
        g.drawRect(QRectF(1.5, 6.5, 13, 7));
    return picture;
}

// 16 pixels square, as the theme's small icons were, on screens of single
// and double density.
QIcon FolderIcon(bool open)
{
    QIcon icon;
    for (int scale : {1, 2})
        icon.addPixmap(FolderPicture(scale, open));
    return icon;
}

bool NameOrder(const QString& a, const QString& b)
{
    // Names equal but for case, such as "A.cbd" and "a.cbd", are decided by the exact comparison,
    // so their order does not depend on how the disk lists them.
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

struct FolderContent {
    QStringList folders;
    QStringList files;
};

// Failures come back as an error code, not as an exception. When reading breaks off midway,
// content holds the entries found so far, so a caller must check the error before using it.
std::error_code ReadFolder(const QString& folder, const QStringList& patterns, FolderContent& content)
{
    std::error_code error;
    fs::directory_iterator it(fs::path(QFile::encodeName(folder).toStdString()), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const QString name = QFile::decodeName(it->path().filename().string().c_str());
        if (name.startsWith(QLatin1Char('.')))
            continue;
        std::error_code typeError;  // an entry that vanished meanwhile is left out
        // Folders are listed whatever the patterns are; only files are matched. Both tests follow
        // symbolic links, so a link to a folder counts as a folder.
        if (it->is_directory(typeError))
            content.folders << name;
        else if (it->is_regular_file(typeError) && QDir::match(patterns, name))
            content.files << name;
    }
    std::sort(content.folders.begin(), content.folders.end(), NameOrder);
    std::sort(content.files.begin(), content.files.end(), NameOrder);
    return error;
}

// Relative paths are taken from the current folder, and ".." is resolved in the text alone,
// without following links: "/home/ann/../bob/" becomes "/home/bob".
QString Cleaned(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

// Whether folder lies on the volume at root (or is it).
bool OnVolume(const QString& folder, const QString& root)
{
    // The added slash keeps "/media/usb2" off the volume "/media/usb". The root needs its own
    // test, as "/" plus a slash would match no path.
    return root == QLatin1String("/") || folder == root || folder.startsWith(root + QLatin1Char('/'));
}

}  // namespace

QStringList MountedVolumes()
{
    if (g_replacedVolumes)
        return *g_replacedVolumes;
    QStringList volumes{QStringLiteral("/")};
    const QString home = Cleaned(QDir::homePath());
    if (home != QLatin1String("/"))
        volumes << home;
    QStringList media;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/")))
            media << root;
    }
    std::sort(media.begin(), media.end(), NameOrder);
    volumes << media;
    // A medium can be mounted at the home folder's path or listed twice; the first occurrence
    // stays, so "/" and home keep their places at the top.
    volumes.removeDuplicates();
    return volumes;
}

std::optional<QStringList> ReplaceMountedVolumes(std::optional<QStringList> volumes)
{
    // Passing the returned value back in later restores the earlier state, so replacements can
    // nest.
    return std::exchange(g_replacedVolumes, std::move(volumes));
}

FolderPicker::FolderPicker(QWidget* window, const FolderPickerSettings& settings)
    : QObject(window),
      window_(window),
      settings_(settings),
      drives_(new QComboBox(window)),
      folders_(new QListWidget(window)),
      files_(new QListWidget(window)),
      pathLabel_(new PathLabel(window))
{
    folders_->setItemDelegate(new IndentDelegate(folders_));
    for (QListWidget* list : {folders_, files_}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFocusPolicy(Qt::StrongFocus);
    }
    // The activated signal comes from the user's choices only, so setCurrentIndex in this class
    // does not lead back into chooseDrive.
    connect(drives_, &QComboBox::activated, this, &FolderPicker::chooseDrive);
    connect(folders_, &QListWidget::itemActivated, this, &FolderPicker::openFolderItem);
}

// Stops at the first folder that reads, since an error code without an error converts to false.
void FolderPicker::showCurrentFolder()
{
    // A current folder that cannot be read (removed meanwhile) gives way to the home folder.
    for (const QString& start : {QDir::currentPath(), QDir::homePath(), QStringLiteral("/")})
        if (!showFolder(start))
            break;
}

QString FolderPicker::pathText() const { return folder_ + settings_.pathLabelEnd; }

std::error_code FolderPicker::showFolder(const QString& folder)
{
    // This is a copy of its own, as refresh passes folder_ itself, which is assigned further down.
    const QString shown = Cleaned(folder);
    FolderContent content;
    if (const std::error_code error =
            ReadFolder(shown, settings_.filePattern.split(QLatin1Char(';'), Qt::SkipEmptyParts), content))
        return error;

    // The volumes must be in the list before showDriveOf looks for one below. A failed first read
    // leaves the list empty, and the next successful one fills it.
    if (drives_->count() == 0) {  // read and drawn with the first folder shown
        for (const QString& volume : MountedVolumes())
            drives_->addItem(volume, volume);
        openFolder_ = FolderIcon(true);
        closedFolder_ = FolderIcon(false);
    }
    folder_ = shown;
    folders_->clear();
    // For "/home/ann" the chain is "home", "ann": the items are "/" at level 0, "home" at 1 and
    // "ann" at 2, and the subfolders follow at 3. The root has an empty chain.
    QStringList chain = shown.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = QStringLiteral("/");
    auto addFolder = [&](const QString& name, const QString& itemPath, int level, const QIcon& icon) {
        // Constructing the item with the list as parent appends it, and the list owns it from then
        // on.
        auto* item = new QListWidgetItem(icon, name, folders_);
        item->setData(kPathRole, itemPath);
        item->setData(kLevelRole, level);
        return item;
    };
    QListWidgetItem* current = addFolder(QStringLiteral("/"), path, 0, openFolder_);
    for (int level = 0; level < chain.size(); ++level) {
        // The root already ends in a slash, so adding another would give "//home".
        path = path == QLatin1String("/") ? path + chain[level] : path + QLatin1Char('/') + chain[level];
        current = addFolder(chain[level], path, level + 1, openFolder_);
    }
    const QString parent = path == QLatin1String("/") ? path : path + QLatin1Char('/');
    for (const QString& name : content.folders)
        addFolder(name, parent + name, int(chain.size()) + 1, closedFolder_);
    // The last item of the chain is the shown folder itself, not one of its subfolders.
    folders_->setCurrentItem(current);

    files_->clear();
    files_->addItems(content.files);
    pathLabel_->setText(pathText());
    pathLabel_->setToolTip(pathText());
    showDriveOf(shown);
    return {};
}

// The file list is filled anew, so its selection is lost. If the folder can no longer be read, the
// old contents stay.
void FolderPicker::refresh()
{
    if (!folder_.isEmpty())
        showFolder(folder_);
}

void FolderPicker::setFilePattern(const QString& pattern)
{
    // Stored even when no folder is shown yet; the next showFolder uses it.
    settings_.filePattern = pattern;
    refresh();
}

QStringList FolderPicker::fileNames() const
{
    QStringList names;
    for (int i = 0; i < files_->count(); ++i)
        names << files_->item(i)->text();
    return names;
}

QString FolderPicker::selectedFileName() const
{
    const QList<QListWidgetItem*> selected = files_->selectedItems();
    // The list allows a single selection, so the first item is the only one.
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void FolderPicker::showDriveOf(const QString& folder)
{
    // The longest volume path the folder lies on.
    int best = -1;
    for (int i = 0; i < drives_->count(); ++i) {
        const QString root = drives_->itemData(i).toString();
        // With "/" and "/home/ann" in the list, "/home/ann/docs" lies on both, and the longer path
        // wins.
        if (OnVolume(folder, root) && (best < 0 || root.size() > drives_->itemData(best).toString().size()))
            best = i;
    }
    if (best < 0)
        return;
    // chooseDrive returns to this folder when the drive is chosen again.
    lastFolderOnDrive_[drives_->itemData(best).toString()] = folder;
    const QSignalBlocker blocker(drives_);
    drives_->setCurrentIndex(best);
}

void FolderPicker::chooseDrive(int index)
{
    const QString root = drives_->itemData(index).toString();
    const QString last = lastFolderOnDrive_.value(root);
    // The remembered folder may have been removed since, and then the drive's root is shown.
    const QString target = !last.isEmpty() && QFileInfo(last).isDir() ? last : root;
    if (const std::error_code error = showFolder(target)) {
        const QSignalBlocker blocker(drives_);
        drives_->setCurrentIndex(index);  // the chosen drive stays shown
        report(error);
    }
}

void FolderPicker::openFolderItem(QListWidgetItem* item)
{
    // The path is copied out of the item first, because showFolder clears the list and deletes the
    // item.
    if (const std::error_code error = showFolder(item->data(kPathRole).toString()))
        report(error);
}

void FolderPicker::report(std::error_code error)
{
    const std::string_view message = DiskErrorMessage(error.value());
    // A string view need not end in a null character, so its size is passed along.
    if (!message.empty())
        ShowMessage(window_, QString::fromLatin1(message.data(), qsizetype(message.size())));
}

}  // namespace orbeny
