/*
 * Builds a fixed-layout window around one list widget and lets its lines be printed, saved as a
 * text file or dismissed. The list widget holds the only copy of the lines: setList fills it, and
 * lines() reads them back when text is needed. Text arrives as windows-1252 bytes, becomes QString
 * for display and is turned back into bytes for the file. Printing and returning are only
 * signalled, and the window then hides itself without closing. The setters must have run before a
 * save, since the file is composed from what they left.
 */
#include "main/frame/cutlistwindow.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include "common/core/cutlisttext.h"
#include "common/core/programfolder.h"
#include "common/core/safefile.h"
#include "common/platform/filedialogs.h"
#include "common/platform/focus.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/platform/scaling.h"
#include "common/widgets/formbuilder.h"
#include "common/platform/text.h"
#include "common/widgets/widgets.h"
#include "common/platform/windows.h"

namespace vlwin {

using orbeny::TwipsRect;

namespace {
const char* const kCutListNotSaved = "THE CUTLIST COULD NOT BE SAVED.";

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& r, const QFont& f, Qt::Alignment a)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setFont(f);
    l->setAlignment(a);
    return l;
}
} // namespace

CutListWindow::CutListWindow()
{
    setObjectName("CUTLIST");
    setWindowTitle("CABINET CUTLIST");
    orbeny::SetBackColour(this, {0x00404000});
    orbeny::SetForeColour(this, {0x00FFFFFF});
    orbeny::ResizeTwips(this, 11520, 7200);

    const QFont listFont = orbeny::ProgramFont("Courier New", 9.75, true);
    jobLabel_ = MakeLabel(this, "JOBNAME", TwipsRect(240, 120, 11040, 300), listFont, Qt::AlignCenter);
    cabinetIdLabel_ = new orbeny::FittingLabel(this);
    cabinetIdLabel_->setObjectName("CABINETID");
    cabinetIdLabel_->setFont(listFont);
    cabinetIdLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A cabinet ID of 50 characters fits its place; in a window made smaller
    // for a small screen it may take the row up to DATE.
    cabinetIdLabel_->setPlace(TwipsRect(240, 480, 6000, 300), TwipsRect(240, 480, 7320, 300));
    // DATE starts at 7680 twips, 120 past the 240 + 7320 = 7560 where the widest cabinet ID place
    // ends, so a long ID cannot run into it.
    dateLabel_ = MakeLabel(this, "DATE", TwipsRect(7680, 480, 3600, 300), listFont, Qt::AlignRight | Qt::AlignVCenter);
    auto* heading = MakeLabel(this, "Label1", TwipsRect(240, 900, 11040, 300), listFont, Qt::AlignLeft | Qt::AlignVCenter);
    heading->setText("      QUANITY            DIMENSION                  ITEM");

    list_ = new QListWidget(this);
    list_->setObjectName("CUTLIST2");
    list_->setFont(listFont);
    list_->setGeometry(TwipsRect(240, 1200, 11040, 5040));
    list_->setFocusPolicy(Qt::StrongFocus);

    // With a width of 2400, the lefts 1200, 4560 and 7920 leave gaps of 960 between the buttons
    // and 1200 at both edges of the 11520 wide window.
    auto button = [&](const char* name, const char* caption, int left, void (CutListWindow::*work)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFont(orbeny::ProgramFont("Courier New", 9.75, true));
        b->setGeometry(TwipsRect(left, 6480, 2400, 420));
        b->setAutoDefault(false);
        orbeny::TakeFocusOnClick(b);
        connect(b, &QPushButton::clicked, this, work);
        return b;
    };
    print_ = button("PRINT", "PRINT CUTLIST", 1200, &CutListWindow::printCutList);
    QPushButton* save = button("Command2", "SAVE AS TEXT", 4560, &CutListWindow::saveAsText);
    QPushButton* back = button("RETURN", "RETURN", 7920, &CutListWindow::returnToScreen);
    // PRINT CUTLIST comes first in the tab order.
    setTabOrder(print_, save);
    setTabOrder(save, back);
    setTabOrder(back, list_);

    auto* temp = new QTextEdit(this);
    temp->setObjectName("TEMPTEXT");
    temp->hide();
}

void CutListWindow::setList(const std::vector<std::string>& lines) { orbeny::FillList(list_, lines); }

// Reads the widget in row order, whether or not it is visible; after a clear the result is empty.
std::vector<std::string> CutListWindow::lines() const
{
    std::vector<std::string> out;
    out.reserve(list_->count());
    for (int i = 0; i < list_->count(); ++i)
        out.push_back(orbeny::ToCp1252(list_->item(i)->text()));
    return out;
}

void CutListWindow::clearList() { list_->clear(); }

// The bytes are kept beside the label so that the saved file gets them as handed in, not converted
// back from the display. The date has no such copy and is read from its label.
void CutListWindow::setJobName(const std::string& jobName)
{
    jobName_ = jobName;
    jobLabel_->setText(orbeny::FromCp1252(jobName));
}
void CutListWindow::setCabinetId(const std::string& cabinetId)
{
    cabinetId_ = cabinetId;
    cabinetIdLabel_->setText(orbeny::FromCp1252(cabinetId));
}
void CutListWindow::setDate(const QString& date) { dateLabel_->setText(date); }
void CutListWindow::setListVisible(bool visible) { list_->setHidden(!visible); }

void CutListWindow::open()
{
    orbeny::ShowAndActivate(this);
    orbeny::GiveFocus(print_);
}

std::string CutListWindow::textFileContents() const
{
    return orbeny::CabinetCutListTextFile(jobName_, cabinetId_, orbeny::ToCp1252(dateLabel_->text()), lines());
}

void CutListWindow::saveAsText()
{
    // The text is composed before the dialog opens, so the file holds the list as it stood when
    // the button was pressed.
    const std::string contents = textFileContents();
    const QString proposed = orbeny::FromCp1252(orbeny::ProposedTextFileName(cabinetId_));
    std::error_code error;
    // The error_code overload keeps a vanished or unreachable folder from throwing; the dialog
    // then starts in the program folder, as it does on the first save.
    const bool lastFolderThere = !lastSaveFolder_.empty() && std::filesystem::is_directory(lastSaveFolder_, error);
    const std::filesystem::path startDir = lastFolderThere ? lastSaveFolder_ : orbeny::ProgramFolder::Vlwin();
    const std::optional<std::filesystem::path> chosen = orbeny::TheFileDialogs().saveFile(
        this, "Save Cutlist as Text", "Text (*.txt)|*.txt|", startDir, proposed, true);
    // A cancelled dialog leaves the remembered folder as it was.
    if (!chosen)
        return;
    // Remembered before writing, so the next save starts here even if this one fails, and the
    // failure message below can use the folder.
    lastSaveFolder_ = chosen->parent_path();
    const orbeny::FileResult written = orbeny::WriteFileWhole(*chosen, contents);
    if (!written.ok)
        orbeny::ShowMessage(this, orbeny::WithDiskTrouble(kCutListNotSaved, written, lastSaveFolder_));
}

// The list is left filled, unlike on RETURN, because whoever handles the signal may still read it.
void CutListWindow::printCutList()
{
    emit printRequested();
    hide();
}

void CutListWindow::returnToScreen()
{
    // Emptied before the signal, so its receivers already find no lines here.
    list_->clear();
    emit returned();
    hide();
}

} // namespace vlwin
