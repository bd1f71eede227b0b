/*
 * Builds the controls for picking job files on a window and keeps the list of files to process.
 * Focus decides which buttons work: the file, folder, drive and process lists each report gaining
 * it, and the handlers switch the buttons and clear the opposite selection. Adding joins the shown
 * folder and a file name into one path, whose bytes are stored in the line's data while its text
 * is only for reading. paths() hands those bytes back, and a delegate shortens long lines as they
 * are painted without touching what is stored.
 */
#include "common/accessories/jobfilepicker.h"

#include <QComboBox>
#include <QLabel>
#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "common/platform/focus.h"
#include "common/platform/folderpicker.h"
#include "common/platform/text.h"
#include "common/widgets/formbuilder.h"

namespace orbeny {

namespace {

// A line of To Be Processed too long for the list gives up the middle of its
// folder, never its file name, so that two files of one deep folder still
// look different.
class PathLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text is shortened after initStyleOption() has filled in the line's text and font, and
    // the style's own eliding is switched off so that it cannot cut the file name afterwards.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        shown.text = ElidedPathLine(shown.text, shown.fontMetrics, TextWidth(shown));
        shown.textElideMode = Qt::ElideNone;
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, view);
    }

    // As wide as the list shows, so that it never scrolls sideways.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {0, QStyledItemDelegate::sizeHint(option, index).height()};
    }

private:
    static int TextWidth(const QStyleOptionViewItem& option)
    {
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        return style->subElementRect(QStyle::SE_ItemViewItemText, &option, view).width();
    }
};

constexpr int kPathRole = Qt::UserRole;  // the bytes of a line's path

// What a line holds before a file's name: DIRPATH's folder and its "/".
std::string LineFolder(const FolderPicker& folders) { return folders.folder().native() + '/'; }

}  // namespace

// With ten pixels to each character, the ellipsis included, /jobs/kitchen/upper/DOOR1.CBD needs
// 290. Given 200, the name takes 90 and the 20-character folder is elided into the other 110.
// Given 100, only 10 are left, less than the 20 of an ellipsis and a slash, so the result is those
// two and the name, 110 wide: the name stays whole even when it overruns width.
QString ElidedPathLine(const QString& line, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    // Without a slash lastIndexOf() gives -1, which makes name the whole line and folder empty.
    const qsizetype slash = line.lastIndexOf(QLatin1Char('/'));
    const QString name = line.mid(slash + 1);
    const QString folder = line.left(slash + 1);
    const int folderWidth = width - metrics.horizontalAdvance(name);
    const QString ellipsis(QChar(0x2026));
    if (folder.isEmpty() || folderWidth < metrics.horizontalAdvance(ellipsis + QLatin1Char('/')))
        return folder.isEmpty() ? name : ellipsis + QLatin1Char('/') + name;
    return metrics.elidedText(folder, Qt::ElideMiddle, folderWidth) + name;
}

JobFilePicker::JobFilePicker(QWidget* window, const JobFilePickerSettings& settings)
    : QObject(window), settings_(settings), folders_(new FolderPicker(window, {settings.filePattern, "/"}))
{
    using Kind = ControlKind;
    const BgrColor white{0x00FFFFFF};
    const ControlLook caption{"Courier New", 9, false, {}, BgrColor{0x00C0C0C0}, true, true};
    const ControlLook list{"MS Sans Serif", 8.25, false, {}, white};
    const ControlLook pathLook{"Courier New", 9, false, {}, BgrColor{0x00E0E0E0}, false, true};
    const ControlLook button{"Courier New", 8.25};
    // A left edge of 120 gives x = 0; 135 gives 15, so each control below moves right by 15 twips.
    const int x = settings.leftTwips - 120;  // the layout below is Tallycut's
    const FormRow rows[] = {
        {Kind::Label, "Label1", "Cabinet Files", {x + 120, 765, 1905, 270}, caption},
        {Kind::Placed, "File1", nullptr, {x + 120, 1005, 1905, 2625}, list, folders_->files()},
        {Kind::Placed, "DIRPATH", nullptr, {x + 2190, 765, 1905, 270}, pathLook, folders_->pathLabel()},
        {Kind::Placed, "Dir1", nullptr, {x + 2190, 1005, 1905, 2280}, list, folders_->folders()},
        {Kind::Placed, "Drive1", nullptr, {x + 2190, 3480, 1905, 315}, list, folders_->drives()},
        {Kind::Button, "ADDSINGLE", "ADD", {x + 4230, 1425, 1200, 290}, button, &addSingle_},
        {Kind::Button, "ADDALL", "ADD ALL", {x + 4230, 1860, 1200, 290}, button, &addAll_},
        {Kind::Button, "REMSINGLE", "REMOVE", {x + 4230, 2280, 1200, 290}, button, &removeSingle_},
        {Kind::Button, "REMALL", "REMOVE ALL", {x + 4230, 2715, 1200, 285}, button, &removeAll_},
        {Kind::Label, "Label5", "To Be Processed", {x + 5520, 765, 3825, 270}, caption},
        {Kind::List, "TOPROCESS", nullptr, {x + 5520, 1005, 3825, 2790}, {"MS Sans Serif", 8.25, false, BgrColor{0x00400000}, white},
         &toProcess_},
    };
    // BuildForm fills in the list and button pointers, so whatever uses them has to follow it.
    BuildForm(window, rows);
    toProcess_->setItemDelegate(new PathLineDelegate(toProcess_));
    toProcess_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setButtons(false, false);

    OnFocusGained(folders_->folders(), [this] { setButtons(false, false); });
    OnFocusGained(folders_->drives(), [this] { setButtons(false, false); });
    // The buttons themselves have no such handler: moving the focus from the file list to ADD
    // leaves ADD enabled to be pressed.
    OnFocusGained(folders_->files(), [this] {
        toProcess_->clearSelection();
        setButtons(true, false);
    });
    OnFocusGained(toProcess_, [this] {
        folders_->files()->clearSelection();
        setButtons(false, true);
    });
    // Enter or a double click on a file adds it, as ADD does: a job can be
    // built with the keyboard alone.
    connect(folders_->files(), &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // addSelected() goes by the selection, and an activated item need not be selected.
        item->setSelected(true);
        addSelected();
    });
    connect(addSingle_, &QPushButton::clicked, this, &JobFilePicker::addSelected);
    connect(addAll_, &QPushButton::clicked, this, &JobFilePicker::addAll);
    connect(removeSingle_, &QPushButton::clicked, this, &JobFilePicker::removeSelected);
    connect(removeAll_, &QPushButton::clicked, toProcess_, &QListWidget::clear);
}

std::vector<std::string> JobFilePicker::paths() const
{
    std::vector<std::string> result;
    // The stored bytes are read, not the line's text, which is the path converted for display.
    for (int i = 0; i < toProcess_->count(); ++i)
        result.push_back(toProcess_->item(i)->data(kPathRole).toByteArray().toStdString());
    return result;
}

void JobFilePicker::addPath(const std::string& path)
{
    const QString line = ShownPath(path);
    auto* item = new QListWidgetItem(line, toProcess_);
    item->setData(kPathRole, QByteArray::fromStdString(path));
    item->setToolTip(line);  // the whole line, however the list shortens it
}

QList<QWidget*> JobFilePicker::tabOrder() const
{
    return {folders_->folders(), folders_->files(), folders_->drives(), addSingle_,
            addAll_,             removeSingle_,     removeAll_,         toProcess_};
}

void JobFilePicker::setButtons(bool add, bool remove)
{
    addSingle_->setEnabled(add);
    addAll_->setEnabled(add);
    removeSingle_->setEnabled(remove);
    removeAll_->setEnabled(remove);
}

void JobFilePicker::addSelected()
{
    // The name is read before the focus moves and the folder is checked, so neither step can
    // change which file is added. Without a selected file the focus still moves, but the folder is
    // not checked.
    const std::string name = folders_->selectedFileName();
    if (settings_.addMovesFocusToFolders)
        GiveFocus(folders_->folders());
    if (!name.empty() && folders_->checkShownFolder())
        addPath(LineFolder(*folders_) + name);
}

void JobFilePicker::addAll()
{
    if (!folders_->checkShownFolder())
        return;
    const std::string folder = LineFolder(*folders_);
    for (const std::string& name : folders_->fileNames())
        addPath(folder + name);
}

void JobFilePicker::removeSelected()
{
    const QList<QListWidgetItem*> selected = toProcess_->selectedItems();
    // takeItem() only detaches the line and hands over its ownership, so it is deleted here.
    if (!selected.isEmpty())
        delete toProcess_->takeItem(toProcess_->row(selected.first()));
}

}  // namespace orbeny
