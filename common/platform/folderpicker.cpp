#include "common/platform/folderpicker.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "common/core/diskerrors.h"
#include "common/platform/foldercontent.h"
#include "common/platform/messages.h"
#include "common/platform/text.h"
#include "common/platform/volumes.h"

namespace orbeny {

namespace fs = std::filesystem;

namespace {

constexpr int kPathRole = Qt::UserRole;  // the bytes of a folder's path, of a file's name
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 10;

// The folder list shows its items indented by their depth.
class IndentDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        indented.rect.adjust(index.data(kLevelRole).toInt() * kIndentPixels, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(index.data(kLevelRole).toInt() * kIndentPixels, 0);
    }
};

// The folder label: a path too long for it gives up its start to "…", so
// that its end, the shown folder's own name, shows whole. Shortened as it is
// drawn, it fits the label at whatever size the window is scaled to.
class PathLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        const QRect room = textRoom(align);
        if (fontMetrics().horizontalAdvance(text()) <= room.width()) {
            QLabel::paintEvent(event);
            return;
        }
        QFrame::paintEvent(event);  // the border
        QPainter painter(this);
        style()->drawItemText(&painter, room, int(align), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideLeft, room.width()), foregroundRole());
    }

private:
    // Where a label draws its text: inside its frame and margin, and, in a
    // frame, half an "x" in from the side it is aligned to.
    QRect textRoom(Qt::Alignment align) const
    {
        QRect room = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
        const int in = indent() < 0 && frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin()
                                                         : indent();
        if (in > 0) {
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + in);
            if (align & Qt::AlignRight)
                room.setRight(room.right() - in);
        }
        return room;
    }
};

// The folder list's pictures: a plain folder in the suite's navy outline,
// open for the shown folder's path and closed for its subfolders. Drawn here
// rather than taken from the desktop's icon theme, whose index takes longer
// to read than the rest of the window takes to make.
QPixmap FolderPicture(int scale, bool open)
{
    QPixmap picture(16 * scale, 16 * scale);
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

QByteArray Bytes(const fs::path& path) { return QByteArray::fromStdString(path.native()); }
fs::path PathOf(const QVariant& bytes) { return fs::path(bytes.toByteArray().toStdString()); }

bool Gone(const fs::path& folder)
{
    std::error_code error;
    return fs::status(folder, error).type() == fs::file_type::not_found;
}

// folder made absolute, without "." and ".." and with no "/" at its end but the root's.
fs::path Cleaned(const fs::path& folder)
{
    std::error_code error;
    fs::path cleaned = fs::absolute(folder, error).lexically_normal();
    if (!cleaned.has_filename() && cleaned != cleaned.root_path())
        cleaned = cleaned.parent_path();
    return cleaned;
}

}  // namespace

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
    connect(drives_, &QComboBox::activated, this, &FolderPicker::chooseDrive);
    connect(folders_, &QListWidget::itemActivated, this, &FolderPicker::openFolderItem);
}

void FolderPicker::showCurrentFolder()
{
    // A current folder that cannot be read (removed meanwhile) gives way to the home folder.
    std::error_code error;
    const fs::path current = fs::current_path(error);
    for (const fs::path& start : {current, fs::path(qgetenv("HOME").toStdString()), fs::path("/")})
        if (!start.empty() && showFolder(start).ok)
            break;
}

QString FolderPicker::pathText() const { return ShownPath(folder_) + settings_.pathLabelEnd; }

FileResult FolderPicker::showFolder(const fs::path& folder)
{
    const fs::path shown = Cleaned(folder);
    FolderContent content;
    if (FileResult read = ReadFolder(shown, settings_.filePattern.split(QLatin1Char(';'), Qt::SkipEmptyParts), content);
        !read.ok)
        return read;

    if (drives_->count() == 0) {  // read and drawn with the first folder shown
        driveRoots_ = MountedVolumes();
        lastFolderOnDrive_.assign(driveRoots_.size(), fs::path());
        for (const fs::path& root : driveRoots_)
            drives_->addItem(ShownPath(root));
        openFolder_ = FolderIcon(true);
        closedFolder_ = FolderIcon(false);
    }
    folder_ = shown;
    folders_->clear();
    auto addFolder = [&](const QString& name, const fs::path& path, int level, const QIcon& icon) {
        auto* item = new QListWidgetItem(icon, name, folders_);
        item->setData(kPathRole, Bytes(path));
        item->setData(kLevelRole, level);
        return item;
    };
    fs::path path = shown.root_path();
    QListWidgetItem* current = addFolder(QStringLiteral("/"), path, 0, openFolder_);
    int level = 0;
    for (const fs::path& part : shown.relative_path()) {
        path /= part;
        current = addFolder(ShownPath(part), path, ++level, openFolder_);
    }
    for (const FolderEntry& entry : content.folders)
        addFolder(entry.shown, shown / entry.name, level + 1, closedFolder_);
    folders_->setCurrentItem(current);

    files_->clear();
    for (const FolderEntry& entry : content.files)
        (new QListWidgetItem(entry.shown, files_))->setData(kPathRole, QByteArray::fromStdString(entry.name));
    pathLabel_->setText(pathText());
    pathLabel_->setToolTip(pathText());  // the whole path, however the label shortens it
    showDriveOf(shown);
    return {};
}

void FolderPicker::refresh()
{
    if (!folder_.empty() && !showFolder(folder_).ok && Gone(folder_))
        showNearestFolderAbove(folder_);
}

bool FolderPicker::checkShownFolder()
{
    if (folder_.empty() || !Gone(folder_))
        return true;
    report(DiskErrorMessage(ENOENT, {folder_, driveRoots_}));
    showNearestFolderAbove(folder_);
    return false;
}

void FolderPicker::setFilePattern(const QString& pattern)
{
    settings_.filePattern = pattern;
    refresh();
}

std::vector<std::string> FolderPicker::fileNames() const
{
    std::vector<std::string> names;
    for (int i = 0; i < files_->count(); ++i)
        names.push_back(files_->item(i)->data(kPathRole).toByteArray().toStdString());
    return names;
}

std::string FolderPicker::selectedFileName() const
{
    const QList<QListWidgetItem*> selected = files_->selectedItems();
    return selected.isEmpty() ? std::string() : selected.first()->data(kPathRole).toByteArray().toStdString();
}

void FolderPicker::showDriveOf(const fs::path& folder)
{
    const std::optional<std::size_t> drive = DriveOf(folder, driveRoots_);
    if (!drive)
        return;
    lastFolderOnDrive_[*drive] = folder;
    const QSignalBlocker blocker(drives_);
    drives_->setCurrentIndex(int(*drive));
}

void FolderPicker::chooseDrive(int index)
{
    const fs::path& last = lastFolderOnDrive_[std::size_t(index)];
    std::error_code error;
    const fs::path target = !last.empty() && fs::is_directory(last, error) ? last : driveRoots_[std::size_t(index)];
    if (!openFolder(target)) {
        const QSignalBlocker blocker(drives_);
        drives_->setCurrentIndex(index);  // the chosen drive stays shown
    }
}

void FolderPicker::openFolderItem(QListWidgetItem* item) { openFolder(PathOf(item->data(kPathRole))); }

bool FolderPicker::openFolder(const fs::path& folder)
{
    const FileResult shown = showFolder(folder);
    if (shown.ok)
        return true;
    const std::string refused = RefusedPartMessage(shown.errorNumber, shown.refusedName);
    const std::string_view message =
        refused.empty() ? DiskErrorMessage(shown.errorNumber, {folder, driveRoots_}) : std::string_view(refused);
    report(message);
    if (message == kFolderGone)
        showNearestFolderAbove(folder);
    else if (!folder_.empty() && Gone(folder_))
        showNearestFolderAbove(folder_);
    return false;
}

void FolderPicker::showNearestFolderAbove(const fs::path& gone)
{
    for (fs::path folder = Cleaned(gone); folder != folder.root_path();) {
        folder = folder.parent_path();
        if (showFolder(folder).ok)
            return;
    }
}

void FolderPicker::report(std::string_view message)
{
    if (!message.empty())
        ShowMessage(window_, QString::fromLatin1(message.data(), qsizetype(message.size())));
}

}  // namespace orbeny
