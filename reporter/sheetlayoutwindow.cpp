/*
 * Shows a job's cutting diagrams, and lays the job out again when a setting changes. A changed
 * setting is saved and layOut starts a run; its groups gather in soFar_ and, if the run is slow,
 * are shown as they come, until laidOut puts the whole job in job_. shownGroups picks between the
 * two for the summary and the pictures, which makePictures draws from the queue toMake_ in slices.
 * Printing and the PDF need job_ and use jobSettings_, the settings that job was laid out with,
 * not those now in the boxes.
 */
#include "reporter/sheetlayoutwindow.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <variant>

#include "common/core/cp1252.h"
#include "common/core/numbertext.h"
#include "common/core/programfolder.h"
#include "common/core/safefile.h"
#include "common/core/textrules.h"
#include "common/platform/filedialogs.h"
#include "common/platform/focus.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/scaling.h"
#include "common/platform/text.h"
#include "common/widgets/formbuilder.h"
#include "common/widgets/widgets.h"
#include "reporter/cuttingdiagramspdf.h"
#include "reporter/diagramlist.h"

namespace tallycut {

using orbeny::BgrColor;
using orbeny::ControlLook;
using orbeny::FormRow;
using orbeny::Twips;
using Kind = orbeny::ControlKind;

namespace {

// The window as laid out, its smallest size; the settings at its top.
constexpr int kWidthTwips = 9495;
constexpr int kHeightTwips = 9060;
constexpr int kSettingsTwips = 2235;
// The room round the controls below the settings, and between them.
constexpr int kMarginTwips = 120;
constexpr int kGapTwips = 105;
constexpr int kSummaryTwips = 1005;
// The part of the screen's free area the window takes when it opens at a
// size of its own.
constexpr double kOpeningShare = 0.9;
// 1440 twips over 72 points to the inch: 20.
constexpr double kTwipsPerPoint = orbeny::kTwipsPerInch / orbeny::kPointsPerInch;

// A setting's box: its label, which names it with its key, and their places.
struct SizeBox {
    double CuttingSettings::*member;
    const char* name;     // the box's objectName
    const char* caption;  // its label's
    const char* label;    // the label's objectName
    orbeny::TwipRect labelPlace;
    orbeny::TwipRect boxPlace;
};

// The index into this table is shared by sizes_, typed_ and the constructor's labels, and its
// order is the order in which the focus goes from box to box. The & in a caption marks the key
// that, through the label's buddy, reaches the box.
constexpr std::array<SizeBox, 6> kSizeBoxes{{
    {&CuttingSettings::sheetWidth, "SHEETWIDTH", "SHEET &WIDTH", "Label5", {120, 1110, 1800, 300}, {1935, 1110, 900, 300}},
    {&CuttingSettings::sheetLength, "SHEETLENGTH", "SHEET &LENGTH", "Label6", {3195, 1110, 1800, 300}, {5010, 1110, 900, 300}},
    {&CuttingSettings::boardLength, "BOARDLENGTH", "&BOARD LENGTH", "Label7", {6270, 1110, 1800, 300}, {8085, 1110, 900, 300}},
    {&CuttingSettings::kerf, "KERF", "&KERF", "Label8", {120, 1485, 1800, 300}, {1935, 1485, 900, 300}},
    {&CuttingSettings::trim, "TRIM", "T&RIM", "Label9", {3195, 1485, 1800, 300}, {5010, 1485, 900, 300}},
    {&CuttingSettings::drawerBottomThickness, "BOTTOMS", "DRAWER B&OTTOMS", "Label10", {6270, 1485, 1800, 300},
     {8085, 1485, 900, 300}},
}};

// Pictures are made a slice at a time, the window answering between slices:
// a slice of this long, and of no fewer pictures than a job of a few
// cabinets has (which are all made at once).
constexpr std::chrono::milliseconds kPictureSlice{15};
constexpr std::size_t kPicturesASlice = 32;

}  // namespace

SheetLayoutWindow::SheetLayoutWindow(orbeny::TypingFlagRef typingFlag)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("SHEETLAYOUT"));
    setWindowTitle(QStringLiteral("CUTTING DIAGRAMS"));
    orbeny::SetBackColour(this, {0x00404000});

    // The settings keep their place and size at the top, in the middle.
    form_ = new QWidget(this);
    form_->setFixedSize(Twips(kWidthTwips), Twips(kSettingsTwips));
    orbeny::AddTitleBand(form_, "Vellard", "Cutting Diagrams");

    const BgrColor grey{0x00808080};
    const BgrColor white{0x00FFFFFF};
    const ControlLook label{"Courier New", 9, true, BgrColor{0x00400000}, grey, false, true};
    const ControlLook box{"MS Sans Serif", 8.25, false, {}, white};
    const ControlLook button{"Courier New", 9.75, true};

    std::vector<FormRow> rows{
        {Kind::Label, "DATE", "DATE", {585, 690, 1515, 300},
         {"Courier New", 9.75, true, BgrColor{0x00C00000}, grey, true, true}, &dateLabel_, form_},
        {Kind::Caption, "JOBNAME", "JOB NAME", {3135, 690, 3255, 300},
         {"Courier New", 9.75, true, BgrColor{0x00404000}, grey, true, true}, &jobLabel_, form_,
         {2205, 690, 5115, 300}},
    };
    // BuildForm fills these through the pointers put in rows, so they are null until it has run;
    // setBuddy further down depends on that order.
    std::array<QLabel*, kSizeBoxes.size()> labels{};
    for (std::size_t i = 0; i < kSizeBoxes.size(); ++i) {
        sizes_[i] = new orbeny::NumericEntryBox(typingFlag, form_);
        rows.push_back({Kind::Label, kSizeBoxes[i].label, kSizeBoxes[i].caption, kSizeBoxes[i].labelPlace, label,
                        &labels[i], form_});
        rows.push_back({Kind::Placed, kSizeBoxes[i].name, nullptr, kSizeBoxes[i].boxPlace, box, sizes_[i], form_});
    }
    // These are made before the rows that name them, because a row takes the pointer's value at
    // that moment.
    turn_ = new QCheckBox(QStringLiteral("SHEET PARTS MAY &TURN"), form_);
    heads_ = new QWidget(this);
    diagrams_ = new DiagramList(this);
    rows.insert(rows.end(), {
        {Kind::Placed, "TURN", nullptr, {120, 1860, 4500, 300},
         {"Courier New", 9, true, BgrColor{0x00E0E0E0}}, turn_, form_},
        {Kind::Label, "NOSTOCK", nullptr, {120, 2235, 9255, 300},
         {"Courier New", 9, true, BgrColor{0x00FFFFFF}, BgrColor{0x000000A0}, false, true}, &noStock_, heads_},
        {Kind::List, "SUMMARY", nullptr, {120, 2235, 9255, kSummaryTwips},
         {"Courier New", 9, false, BgrColor{0x00400000}, white}, &summary_, heads_},
        {Kind::Button, "RETURN", "RETURN", {315, 8640, 2175, 300}, button, &return_},
        {Kind::Button, "SAVEPDF", "&SAVE AS PDF", {3660, 8640, 2175, 300}, button, &savePdf_},
        {Kind::Button, "PRINT", "&PRINT", {7005, 8640, 2175, 300}, button, &print_},
    });
    orbeny::BuildForm(this, rows);
    turn_->setFocusPolicy(Qt::StrongFocus);

    // Below the settings, what the window shows takes the room it is given.
    noStock_->setTextFormat(Qt::PlainText);
    // Thousands of lines where thousands of parts fit no stock: all alike.
    summary_->setUniformItemSizes(true);
    // An explicit minimum overrides the label's own hint, which is the width of its text: a long
    // line would otherwise keep the window from being made narrow.
    noStock_->setMinimumWidth(1);
    noStock_->hide();
    // The size BuildForm gave each button is pinned before the layout takes it over, which would
    // otherwise stretch or shrink it.
    for (QPushButton* b : {return_, savePdf_, print_})
        b->setFixedSize(b->size());
    body_ = new QVBoxLayout(this);
    // The top margin keeps free the strip where form_ lies: form_ is not in this layout, and
    // resizeEvent moves it.
    body_->setContentsMargins(Twips(kMarginTwips), Twips(kSettingsTwips), Twips(kMarginTwips), Twips(kMarginTwips));
    body_->setSpacing(Twips(kGapTwips));
    // The summary under the parts that fit no stock, as high as the window
    // makes it (fitSummary): neither changes the pictures' room.
    auto* heads = new QVBoxLayout(heads_);
    heads->setContentsMargins(0, 0, 0, 0);
    heads->setSpacing(Twips(kGapTwips) / 2);
    heads->addWidget(noStock_);
    heads->addWidget(summary_, 1);
    heads_->setFixedHeight(Twips(kSummaryTwips));
    body_->addWidget(heads_);
    // The only stretch in the column, so height gained by the window goes to the pictures, apart
    // from the share fitSummary gives to heads_.
    body_->addWidget(diagrams_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(Twips(kGapTwips + kMarginTwips), 0, Twips(kGapTwips + kMarginTwips), 0);
    buttons->addWidget(return_);
    buttons->addStretch();
    buttons->addWidget(savePdf_);
    buttons->addStretch();
    buttons->addWidget(print_);
    body_->addLayout(buttons);
    setMinimumSize(Twips(kWidthTwips), Twips(kHeightTwips));
    resize(minimumSize());

    QList<QWidget*> order;
    for (std::size_t i = 0; i < kSizeBoxes.size(); ++i) {
        labels[i]->setBuddy(sizes_[i]);
        // The value rule below keeps referring to this object for as long as the box lives, so it
        // has to be one that outlasts the loop.
        const StockSize& rule = StockSizeOf(kSizeBoxes[i].member);
        sizes_[i]->setFloat15Mode(&typed_[i], orbeny::SizeReading::OneSize);
        sizes_[i]->setValueRule([this, &rule](double value) -> std::optional<orbeny::Refusal> {
            // settings_ is read when a value is tried, not now, so a size is judged beside the
            // other settings in force at that time. An empty fault means the value is accepted.
            const std::string fault = StockSizeFault(rule, value, settings_);
            if (fault.empty())
                return std::nullopt;
            return orbeny::DataError(fault);
        });
        // The last box hands on to the tick box, as in the tab order.
        sizes_[i]->setSuccessor(i + 1 < kSizeBoxes.size() ? static_cast<QWidget*>(sizes_[i + 1]) : turn_);
        connect(sizes_[i], &orbeny::NumericEntryBox::left, this, [this, i] { sizeTyped(i); });
        order << sizes_[i];
    }
    order << turn_ << summary_ << diagrams_ << print_ << savePdf_ << return_;
    orbeny::SetTabOrder(order);

    runner_ = new LayoutRunner(this);
    connect(runner_, &LayoutRunner::groupLaidOut, this, &SheetLayoutWindow::groupLaidOut);
    connect(runner_, &LayoutRunner::laidOut, this, &SheetLayoutWindow::laidOut);
    connect(runner_, &LayoutRunner::refused, this, &SheetLayoutWindow::layOutRefused);
    pictureTimer_ = new QTimer(this);
    // It has no interval, so it fires as soon as the event loop is reached again; makePictures
    // restarts it while pictures remain to be made.
    pictureTimer_->setSingleShot(true);
    connect(pictureTimer_, &QTimer::timeout, this, &SheetLayoutWindow::makePictures);
    layingOutTimer_ = new QTimer(this);
    layingOutTimer_->setSingleShot(true);
    // A run that ends within this time is never announced: its result simply takes the place of
    // what was shown.
    layingOutTimer_->setInterval(kShownLayingOutAfter);
    connect(layingOutTimer_, &QTimer::timeout, this, &SheetLayoutWindow::showLayingOut);

    connect(turn_, &QCheckBox::toggled, this, &SheetLayoutWindow::turnTicked);
    connect(summary_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { summaryChosen(summary_->row(item)); });
    // Where the platform activates items on a single click both signals come, and the second call
    // scrolls to the same picture again.
    connect(summary_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { summaryChosen(summary_->row(item)); });
    connect(diagrams_, &DiagramList::roomChanged, this, &SheetLayoutWindow::showPictures);
    connect(print_, &QPushButton::clicked, this, &SheetLayoutWindow::print);
    connect(savePdf_, &QPushButton::clicked, this, &SheetLayoutWindow::saveAsPdf);
    connect(return_, &QPushButton::clicked, this, &SheetLayoutWindow::returnToSelection);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes through the button, so it takes the same way out as a click on RETURN.
    connect(escape, &QShortcut::activated, return_, &QPushButton::click);
    // The zoom keys, wherever the focus is: Ctrl with +, = (+ without Shift), - and 0, the keypad's too.
    const auto zoomKeys = [this](std::initializer_list<QKeyCombination> keys, auto zoom) {
        for (QKeyCombination key : keys) {
            auto* shortcut = new QShortcut(QKeySequence(key), this);
            connect(shortcut, &QShortcut::activated, diagrams_, zoom);
        }
    };
    // A key of the keypad arrives with a modifier of its own, so it needs a sequence apart from
    // that of the main keys.
    const Qt::KeyboardModifiers pad = Qt::ControlModifier | Qt::KeypadModifier;
    zoomKeys({Qt::ControlModifier | Qt::Key_Plus, Qt::ControlModifier | Qt::Key_Equal, pad | Qt::Key_Plus},
             [this] { diagrams_->zoomBy(1); });
    zoomKeys({Qt::ControlModifier | Qt::Key_Minus, pad | Qt::Key_Minus}, [this] { diagrams_->zoomBy(-1); });
    zoomKeys({Qt::ControlModifier | Qt::Key_0, pad | Qt::Key_0}, [this] { diagrams_->zoomToFit(); });
}

SheetLayoutWindow::~SheetLayoutWindow() = default;

// May be called while the window is already up: size, zoom and place are then left alone, and only
// the job and settings are replaced. A hidden window is prepared here but not shown; that waits
// for the first result or for layingOutTimer_.
void SheetLayoutWindow::open(const std::string& jobName, const QString& date, std::vector<std::string> listed)
{
    jobName_ = jobName;
    date_ = date;
    listed_ = std::move(listed);
    settings_ = LoadStockSettings();
    jobLabel_->setText(orbeny::FromCp1252(jobName_));
    dateLabel_->setText(date_);
    showSettings();
    if (isHidden()) {
        view_ = LoadDiagramView();
        const QSize room = orbeny::LargestClientSize(this);
        // A width of 0 means that no size was kept. On a free area of 1920 by 1040 the window then
        // opens at 1728 by 936.
        QSize size = view_.width > 0 ? QSize(view_.width, view_.height)
                                     : QSize(int(room.width() * kOpeningShare), int(room.height() * kOpeningShare));
        // The minimum is applied last, so on a screen smaller than it the minimum wins.
        resize(size.boundedTo(room).expandedTo(minimumSize()));
        // Called directly, since a hidden widget gets its resize event only when it is shown, and
        // the room for the pictures is needed before that.
        fitSummary();
        orbeny::CentreOnScreen(this);
        setWindowState(view_.maximised ? Qt::WindowMaximized : Qt::WindowNoState);
        // Gives the list its place now, while still hidden, so that the zoom and the pictures are
        // worked out for the room it will have.
        body_->activate();
        diagrams_->setZoom(view_.zoom);
        // Taken after the size, state and zoom are set: keptView compares with it to tell whether
        // the user has changed the view since.
        opened_ = shownView();
        // Held until the window shows, the run is refused or the window is left.
        opening_.emplace();
    }
    // The earlier job goes before the new run starts, so print and saveAsPdf have nothing to work
    // on until the new one is laid out.
    job_.reset();
    notice_.clear();
    layOut();
}

DiagramView SheetLayoutWindow::shownView() const
{
    // For a maximised window the size it would go back to is kept, not that of the screen.
    const QSize size = isMaximized() ? normalGeometry().size() : this->size();
    return {size.width(), size.height(), isMaximized(), diagrams_->zoom()};
}

// An untouched view gives back view_ as it was loaded, not as it was fitted to this screen. With a
// kept width of 2400 on a screen with room for 1920, opened_ says 1920; if the user changes
// nothing, 2400 is kept for a larger screen. A width of 0 survives in the same way.
DiagramView SheetLayoutWindow::keptView() const
{
    const DiagramView shown = shownView();
    return shown == opened_ ? view_ : shown;
}

void SheetLayoutWindow::showSettings()
{
    for (std::size_t i = 0; i < kSizeBoxes.size(); ++i) {
        typed_[i] = settings_.*kSizeBoxes[i].member;
        sizes_[i]->setCpText(orbeny::NumberTextDigits(typed_[i], 15));
    }
    // Without this, setChecked would emit toggled, and turnTicked would save the settings and
    // start a run just for showing them.
    const QSignalBlocker quiet(turn_);
    turn_->setChecked(settings_.partsMayTurn);
}

void SheetLayoutWindow::sizeTyped(std::size_t box)
{
    double& setting = settings_.*kSizeBoxes[box].member;
    // A box left with its value unchanged neither writes the file nor starts a run.
    if (typed_[box] == setting)
        return;
    setting = typed_[box];
    settingsChanged();
}

void SheetLayoutWindow::turnTicked(bool mayTurn)
{
    settings_.partsMayTurn = mayTurn;
    settingsChanged();
}

void SheetLayoutWindow::settingsChanged()
{
    // A box is left while the focus moves: what goes wrong is told once the
    // move is over.
    const std::optional<QString> unsaved = saveSettings();
    // The text is copied, as unsaved is gone when the timer fires; with the window as context, the
    // call is dropped if the window is destroyed first. The job is laid out with the new setting
    // whether or not it could be saved.
    if (unsaved)
        QTimer::singleShot(0, this, [this, text = *unsaved] { orbeny::ShowMessage(this, text); });
    layOut();
}

std::optional<QString> SheetLayoutWindow::saveSettings()
{
    // The order matters: keptView compares with opened_, so view_ has to be taken before opened_
    // moves on. Both change even if writing fails, so leave does not try again unless the view has
    // changed since.
    view_ = keptView();
    opened_ = shownView();
    const orbeny::FileResult saved = SaveStockSettings(settings_, view_);
    if (saved.ok)
        return std::nullopt;
    return orbeny::NotSavedText(StockSettingsFile(), saved);
}

void SheetLayoutWindow::layOut()
{
    // Kept beside the run, because settings_ may change before it ends; laidOut copies it to
    // jobSettings_ along with the job.
    runSettings_ = settings_;
    soFar_.groups.clear();
    runner_->start(listed_, settings_);
    // If progress is on show already, it starts again from nothing at once. Otherwise what is on
    // the screen stays until the timer fires or the run ends, which avoids a flicker on short
    // runs; starting a running timer begins its wait anew.
    if (layingOutShown_)
        showJob();
    else
        layingOutTimer_->start();
}

void SheetLayoutWindow::groupLaidOut(const MaterialGroup& group)
{
    soFar_.groups.push_back(group);
    // Before progress is shown the groups only gather; showLayingOut then shows them together.
    // Later ones are added singly, the newest at index size - 1.
    if (!layingOutShown_)
        return;
    showSummary();
    makePicturesOf(soFar_.groups.size() - 1);
}

void SheetLayoutWindow::showLayingOut()
{
    // Set before showJob, and job_ emptied too: shownGroups and showSummary prefer job_ and turn
    // to soFar_ only when this flag is set.
    layingOutShown_ = true;
    job_.reset();
    notice_.clear();
    setCursor(Qt::BusyCursor);
    showWindow();
    showJob();
}

void SheetLayoutWindow::runEnded()
{
    // Otherwise the timer could still fire after the result and put the window back to laying out.
    layingOutTimer_->stop();
    layingOutShown_ = false;
    soFar_.groups.clear();
    unsetCursor();
}

void SheetLayoutWindow::laidOut(const CuttingJob& job)
{
    // The groups laid out so far are shown already: the rest follow them.
    const std::size_t shown = layingOutShown_ ? soFar_.groups.size() : 0;
    // Only after the count above is taken, since this empties soFar_ and lowers layingOutShown_.
    runEnded();
    job_ = job;
    jobSettings_ = runSettings_;
    notice_.clear();
    showWindow();
    showSummary();
    // With 3 of 5 groups on show, only groups 3 and 4 are queued. Pairs still in the queue now
    // point into job_, which relies on its groups being in the order in which they were reported.
    // With none shown, the list is made anew, clearing an earlier job's pictures.
    if (shown == 0)
        showPictures();
    else
        makePicturesOf(shown);
}

void SheetLayoutWindow::layOutRefused(const orbeny::Refusal& refusal)
{
    runEnded();
    // A window not yet shown stays hidden, and the refusal is left to whoever listens to the
    // signal.
    if (isHidden()) {
        opening_.reset();
        emit refused(refusal);
        return;
    }
    job_.reset();
    // The text also stands over the empty list, so the reason remains after the message is closed.
    notice_ = QString::fromStdString(refusal.text);
    showJob();
    QTimer::singleShot(0, this, [this, refusal] { orbeny::ShowRefusal(this, refusal); });
}

void SheetLayoutWindow::showWindow()
{
    opening_.reset();
    // Called for each result, but focus moves to RETURN only when the window first appears, so a
    // later run does not take it from a box being typed in.
    if (!isHidden())
        return;
    orbeny::ShowAndActivate(this);
    orbeny::GiveFocus(return_);
}

void SheetLayoutWindow::showJob()
{
    showSummary();
    showPictures();
}

void SheetLayoutWindow::showSummary()
{
    const std::vector<std::string> lines = job_             ? CuttingSummary(*job_, jobSettings_)
                                           : layingOutShown_ ? CuttingSummary(soFar_, runSettings_)
                                                             : std::vector<std::string>();
    // The lines that changed, as it grows group by group (thousands where
    // thousands of parts fit no stock).
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromStdString(lines[i]);
        if (int(i) >= summary_->count())
            summary_->addItem(line);
        else if (summary_->item(int(i))->text() != line)
            summary_->item(int(i))->setText(line);
    }
    // takeItem hands the item over to the caller, so it is deleted here. Going from 7 lines to 4
    // removes the last three, from the end.
    while (summary_->count() > int(lines.size()))
        delete summary_->takeItem(summary_->count() - 1);
    showNoStock();
    // The pictures are made for the room the list has now.
    body_->activate();
    if (layingOutShown_) {
        const QString note = QStringLiteral("LAYING OUT THE JOB …");
        diagrams_->setNote(soFar_.groups.empty()
                               ? note
                               : note + QStringLiteral(" %1 OF ITS MATERIALS LAID OUT SO FAR.").arg(soFar_.groups.size()));
    } else {
        diagrams_->setNote(job_ ? QString() : notice_);
    }
    print_->setEnabled(job_.has_value());
    savePdf_->setEnabled(job_.has_value());
}

const std::vector<MaterialGroup>& SheetLayoutWindow::shownGroups() const
{
    // Gives the reference something lasting to refer to when nothing is shown. All three choices
    // are const objects of one type, so none is copied; the reference holds until job_ or soFar_
    // changes.
    static const std::vector<MaterialGroup> none;
    return job_ ? job_->groups : layingOutShown_ ? soFar_.groups : none;
}

void SheetLayoutWindow::showPictures()
{
    // Read before the list is cleared, so that makePictures can scroll back to the same picture; 0
    // asks for no scrolling.
    topPicture_ = diagrams_->pictureAtTop();
    toMake_.clear();
    diagrams_->clearPictures();
    makePicturesOf(0);
}

// Adds to the end of the queue, behind what still waits. Indices are queued and not the groups
// themselves, so they stay usable when the shown groups pass from soFar_ to job_.
void SheetLayoutWindow::makePicturesOf(std::size_t firstGroup)
{
    const std::vector<MaterialGroup>& groups = shownGroups();
    for (std::size_t group = firstGroup; group < groups.size(); ++group)
        for (std::size_t plan = 0; plan < groups[group].layout.plans.size(); ++plan)
            toMake_.push_back({group, plan});
    makePictures();
}

void SheetLayoutWindow::makePictures()
{
    const std::vector<MaterialGroup>& groups = shownGroups();
    const double width = diagrams_->pictureWidth();
    const double height = diagrams_->pictureHeight();
    std::vector<DiagramList::Shown> made;
    QElapsedTimer slice;
    slice.start();
    // Goes on while fewer than 32 are made, however long they take, and then until 15 ms have
    // passed. If 32 take 4 ms more follow in this slice; if they take 40 ms it ends at 32.
    while (!toMake_.empty() && (made.size() < kPicturesASlice || slice.elapsed() < kPictureSlice.count())) {
        const auto [group, plan] = toMake_.front();
        toMake_.pop_front();
        if (group >= groups.size()) {  // what they were of is shown no more
            toMake_.clear();
            break;
        }
        made.push_back({StockPicture(groups[group], plan, width, height, Medium::Screen),
                        QString::fromStdString(StockHeading(groups[group], plan))});
    }
    diagrams_->addPictures(std::move(made));
    // The picture that was at the top before they were made anew, once it is there.
    if (topPicture_ > 0 && topPicture_ < diagrams_->pictureCount()) {
        // With picture 40 at the top before, a first slice of 32 leaves it waiting, and the slice
        // that brings the count above 40 scrolls to it. Setting it to 0 then keeps later slices
        // from pulling the user back.
        diagrams_->showPicture(topPicture_);
        topPicture_ = 0;
    }
    if (!toMake_.empty())
        pictureTimer_->start();
}

void SheetLayoutWindow::showNoStock()
{
    // Empty while a run is in progress, even if groups are shown: the line is made from a finished
    // job.
    const QString line = job_ ? QString::fromStdString(NoStockLine(*job_)) : QString();
    noStock_->setHidden(line.isEmpty());
    // One line, cut short where it is too long; the summary lists every part.
    // (Only its start is measured: a job may have thousands.)
    const QFontMetrics metrics(noStock_->font());
    const int room = std::max(1, noStock_->contentsRect().width() - 2 * noStock_->margin());
    // In a room of 900 pixels with characters 9 wide on average, the first 102 characters are
    // measured.
    const QString start = line.left(room / std::max(1, metrics.averageCharWidth()) + 2);
    // The mark is added by hand where the line was cut, since elidedText sees only the start and
    // would show it as complete if it happened to fit.
    const QString shown = start.size() < line.size() ? start + QStringLiteral("…") : line;
    noStock_->setText(metrics.elidedText(shown, Qt::ElideRight, room));
}

void SheetLayoutWindow::summaryChosen(int row)
{
    const std::vector<MaterialGroup>& groups = shownGroups();
    // The summary's first rows match the groups one to one; rows after them, and groups without a
    // plan, have no picture to go to.
    if (row < 0 || std::size_t(row) >= groups.size() || groups[std::size_t(row)].layout.plans.empty())
        return;
    // Pictures follow one another group by group, so the plans of the groups before are added up:
    // with 3, 2 and 4 plans, row 2 goes to picture 5.
    std::size_t first = 0;
    for (std::size_t i = 0; i < std::size_t(row); ++i)
        first += groups[i].layout.plans.size();
    diagrams_->showPicture(first);
}

DiagramCaption SheetLayoutWindow::caption() const
{
    return {orbeny::Cp1252ToUtf8(orbeny::Trimmed(jobName_)), date_.toStdString()};
}

void SheetLayoutWindow::print()
{
    if (!job_)
        return;
    orbeny::Printer& printer = orbeny::ThePrinter();
    printer.setDocumentName(QStringLiteral("cutting diagrams"), orbeny::FromCp1252(orbeny::Trimmed(jobName_)));
    // Landscape, the pictures in points whatever the units; after a step
    // the printer failed the printout goes on to its end, and is told once.
    bool ok = printer.setOrientation(orbeny::PageOrientation::Landscape);
    // The call stands before && ok so that it is made even after a failure. The scale has to be
    // set before scaleWidth and scaleHeight are read, which are divided here as twips: 15840
    // become 792 points.
    ok = printer.setTwipScale() && ok;
    for (const orbeny::Picture& page :
         CuttingDiagramPages(*job_, jobSettings_, printer.scaleWidth() / kTwipsPerPoint,
                             printer.scaleHeight() / kTwipsPerPoint, caption()))
        ok = printer.drawPicture(page) && ok;
    ok = printer.endDoc() && ok;
    if (!ok)
        orbeny::ShowPrintFailure(this, printer);
    // The next printout of the program is upright again (which begins its
    // document: the failure is told first).
    printer.setOrientation(orbeny::PageOrientation::Portrait);
}

void SheetLayoutWindow::saveAsPdf()
{
    if (!job_)
        return;
    std::error_code error;
    std::filesystem::path startDir = lastPdfFolder_;
    // The folder of the last PDF comes first, then that of the first listed file, then the
    // program's own. With an error code, is_directory returns false for a folder it cannot reach
    // and does not throw.
    if (startDir.empty() || !std::filesystem::is_directory(startDir, error)) {
        const std::filesystem::path jobFolder =
            listed_.empty() ? std::filesystem::path() : std::filesystem::path(listed_.front()).parent_path();
        startDir = !jobFolder.empty() && std::filesystem::is_directory(jobFolder, error)
                       ? jobFolder
                       : orbeny::ProgramFolder::Vlwin();
    }
    const std::string trimmed = orbeny::Trimmed(jobName_);
    const QString proposed = trimmed.empty() ? QStringLiteral("CUTTING DIAGRAMS") : orbeny::FromCp1252(trimmed);
    const std::optional<std::filesystem::path> chosen = orbeny::TheFileDialogs().saveFile(
        this, QStringLiteral("Save Cutting Diagrams as PDF"), QStringLiteral("PDF (*.pdf)|*.pdf|"), startDir,
        proposed, true, QStringLiteral("pdf"));
    if (!chosen)
        return;
    lastPdfFolder_ = chosen->parent_path();
    // Called on the spot, so that the wait cursor ends with this block and is gone before a
    // message can appear.
    const QByteArray pdf = [&] {
        const orbeny::WaitCursor waiting;
        return CuttingDiagramsPdf(*job_, jobSettings_, caption());
    }();
    const orbeny::FileResult written =
        orbeny::WriteFileWhole(*chosen, std::string_view(pdf.constData(), std::size_t(pdf.size())));
    if (!written.ok)
        orbeny::ShowMessage(this, orbeny::NotSavedText(*chosen, written));
}

void SheetLayoutWindow::leave()
{
    // Stopped first: results already queued then carry a number the runner no longer passes on,
    // and cannot show the window again.
    runner_->stop();
    runEnded();
    opening_.reset();
    // The size and zoom the user left, kept quietly: a settings file that
    // cannot be written was told when a setting changed.
    if (keptView() != view_)
        saveSettings();
}

void SheetLayoutWindow::returnToSelection()
{
    leave();
    hide();
    emit returned();
}

void SheetLayoutWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    leave();
    // When the whole program is quitting, the selection window is not asked back.
    if (!orbeny::IsQuitRequest(*event))
        emit returned();
}

void SheetLayoutWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The settings in the middle, their band across the whole window (paintEvent).
    form_->move(std::max(0, (width() - form_->width()) / 2), 0);
    fitSummary();
    showNoStock();
}

void SheetLayoutWindow::fitSummary()
{
    // As laid out in the smallest window, and a seventh of the height beyond.
    const double scale = form_->width() / double(Twips(kWidthTwips));
    // A window 210 pixels higher than its minimum gives 30 of them to the summary; the rest is
    // left to the pictures.
    heads_->setFixedHeight(int(std::lround(Twips(kSummaryTwips) * scale)) +
                           std::max(0, height() - minimumHeight()) / 7);
}

void SheetLayoutWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The title band's hatched halves across the whole window, under the
    // settings' own in its middle.
    QPainter painter(this);
    // The band's height is scaled by form_'s actual width, and its halves meet at form_'s middle,
    // so that it lines up with the band form_ draws itself.
    orbeny::PaintTitleBandHalves(painter,
                                 QRect(0, 0, width(), int(std::lround(form_->width() * double(orbeny::kTitleBandTwips) /
                                                                      kWidthTwips))),
                                 form_->x() + form_->width() / 2);
}

}  // namespace tallycut
