/*
 * Shows one job's cut list in a window, with a second list box and a switch button when the
 * settings ask for them. The owner passes a list to open() or showList(); fill() puts its rows on
 * screen and keeps the list in shown_, from which printing and saving later take their data.
 * Switching, saving and returning are reported to the owner by signals, as the window does not
 * fetch lists itself. Returning also empties and hides the window, so a list must be supplied
 * again before anything can be printed or saved.
 */
#include "common/accessories/listwindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/core/cutlisttext.h"
#include "common/core/textrules.h"
#include "common/platform/focus.h"
#include "common/platform/printer.h"
#include "common/platform/sendprintitems.h"
#include "common/platform/text.h"
#include "common/platform/windows.h"
#include "common/widgets/widgets.h"

namespace orbeny {

using Kind = ControlKind;

namespace {

// The job name's second line.
constexpr int kRowDepth = 210;
// The job name's room begins this far right of DATE and reaches as far
// beyond the job name's place on the other side.
constexpr int kRoomAfterDate = 105;

TwipRect Lowered(TwipRect place)
{
    place.top += kRowDepth;
    return place;
}

// The room is centred on the job name's own place. With DATE at 120 and 1200 wide, it starts at
// 120 + 1200 + 105 = 1425; a place at 3000, 3000 wide, gains 1575 on each side and becomes 6150
// wide, ending at 7575. The extra height is for the second line.
TwipRect JobNameRoom(const TwipRect& date, const TwipRect& jobName)
{
    const int left = date.left + date.width + kRoomAfterDate;
    return {left, jobName.top, jobName.width + 2 * (jobName.left - left), jobName.height + kRowDepth};
}

QString Latin1(const char* text) { return QString::fromLatin1(text); }

}  // namespace

ListWindow::ListWindow(const ListWindowSettings& settings)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      second_(settings.second)
{
    setObjectName(QStringLiteral("CUTLIST"));
    setWindowTitle(Latin1(settings.caption));
    SetBackColour(this, {0x00404000});
    FixTwipsSize(this, 9495, 6810 + kRowDepth);
    AddTitleBand(this, "Vellard", settings.subtitle);

    QPushButton* save = nullptr;
    QPushButton* print = nullptr;
    const BgrColor grey{0x00808080};
    const BgrColor white{0x00FFFFFF};
    const ControlLook button{"Courier New", 9.75, true};
    const ControlLook list{"Courier New", 9.75, true, settings.listText, white};
    const TwipRect listPlace = Lowered(settings.listPlace);
    std::vector<FormRow> rows{
        {Kind::Label, "DATE", "DATE", settings.datePlace,
         {"Courier New", 9.75, true, BgrColor{0x00C00000}, grey, true, true}, &dateLabel_},
        {Kind::Caption, "JOBNAME", "JOB NAME", settings.jobNamePlace,
         {"Courier New", 9.75, true, BgrColor{0x00404000}, grey, true, true}, &jobLabel_, nullptr,
         JobNameRoom(settings.datePlace, settings.jobNamePlace)},
        {Kind::Label, "DIMENSION", settings.columns, Lowered(settings.columnsPlace),
         {"Courier New", 9.75, true, BgrColor{0x00800000}, white, false, true}},
        {Kind::List, settings.listName, nullptr, listPlace, list, &first_},
    };
    // Both list boxes have the same place, so only one may be visible at a time; fill() and
    // showEmpty() see to that.
    if (second_)
        rows.push_back({Kind::List, second_->listName, nullptr, listPlace, list, &secondView_});
    rows.push_back({Kind::Button, "RETURN", settings.returnCaption, Lowered(settings.returnPlace), button, &return_});
    if (second_)
        rows.push_back({Kind::Button, second_->switchName, second_->toSecond, Lowered(second_->switchPlace), button,
                        &switch_});
    rows.push_back({Kind::Button, settings.saveName, "SAVE AS TEXT", Lowered(settings.savePlace), button, &save});
    rows.push_back({Kind::Button, "PRINT", "PRINT CUTLIST", Lowered(settings.printPlace), button, &print});
    BuildForm(this, rows);
    // Tab order: RETURN, the switch, SAVE AS TEXT, PRINT CUTLIST, the lists.
    QList<QWidget*> order{return_};
    if (switch_)
        order << switch_;
    order << save << print << first_;
    if (secondView_)
        order << secondView_;
    SetTabOrder(order);
    showEmpty();

    connect(return_, &QPushButton::clicked, this, &ListWindow::returnToSelection);
    if (switch_)
        connect(switch_, &QPushButton::clicked, this, &ListWindow::switchClicked);
    connect(save, &QPushButton::clicked, this, &ListWindow::saveAsText);
    connect(print, &QPushButton::clicked, this, &ListWindow::print);
}

QListWidget* ListWindow::view(ListBox box) const { return box == ListBox::Second ? secondView_ : first_; }

ListBox ListWindow::shownBox() const { return shown_ ? shown_->box : ListBox::First; }

void ListWindow::open(const std::string& jobName, const QString& date, ShownList list)
{
    jobName_ = jobName;
    date_ = date;
    jobLabel_->setText(FromCp1252(jobName_));
    dateLabel_->setText(date_);
    fill(std::move(list));
    ShowAndActivate(this);
    GiveFocus(return_);
}

// The job name and date from the last open() stay in force, for another list of the same job.
void ListWindow::showList(ShownList list)
{
    fill(std::move(list));
    GiveFocus(return_);
}

void ListWindow::fill(ShownList list)
{
    QListWidget* shown = view(list.box);
    // Asking for a box that the settings did not provide ends the program with this message.
    if (!shown)
        qFatal("%s: no second list box", qPrintable(objectName()));
    FillList(shown, list.rows);
    shown->show();
    if (QListWidget* other = view(list.box == ListBox::First ? ListBox::Second : ListBox::First)) {
        other->hide();
        other->clear();
    }
    if (switch_)
        switch_->setText(Latin1(list.box == ListBox::First ? second_->toSecond : second_->toFirst));
    // Moved last, as the lines above still read the rows and the box from list.
    shown_ = std::move(list);
}

void ListWindow::showEmpty()
{
    shown_.reset();
    first_->clear();
    first_->show();
    if (secondView_) {
        secondView_->hide();
        secondView_->clear();
    }
    if (switch_)
        switch_->setText(Latin1(second_->toSecond));
}

void ListWindow::switchClicked()
{
    // Only a request: the shown list and the button's caption stay as they are until the owner
    // supplies the other list. With nothing shown, the first box counts as shown and the second is
    // requested.
    emit listRequested(shownBox() == ListBox::First ? ListBox::Second : ListBox::First);
}

void ListWindow::print()
{
    if (!shown_)
        return;
    Printer& printer = ThePrinter();
    // The trimmed name is for the document's name only; the printout gets the job name as it was
    // given to open().
    printer.setDocumentName(Latin1(shown_->printoutKind), FromCp1252(Trimmed(jobName_)));
    PrintReportingFailure(shown_->printout(jobName_, ToCp1252(date_)), printer, OnPrinterFailure::GoOn, this);
}

void ListWindow::saveAsText()
{
    if (shown_)
        emit saveRequested(MasterCutListTextFile(jobName_, ToCp1252(date_), shown_->rows));
}

void ListWindow::returnToSelection()
{
    // Dropping shown_ here makes print() and saveAsText() do nothing until a new list comes. The
    // window is already hidden when the owner hears returned().
    showEmpty();
    hide();
    emit returned();
}

}  // namespace orbeny
