#include "reporter/sheetlayoutwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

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
#include "common/platform/picturepainter.h"
#include "common/platform/printer.h"
#include "common/platform/text.h"
#include "common/platform/windows.h"
#include "common/widgets/formbuilder.h"
#include "common/widgets/widgets.h"
#include "reporter/core/stocksettings.h"
#include "reporter/cuttingdiagramspdf.h"

namespace tallycut {

using orbeny::BgrColor;
using orbeny::ControlLook;
using orbeny::FormRow;
using Kind = orbeny::ControlKind;

namespace {

constexpr int kWidthTwips = 9495;
constexpr int kHeightTwips = 9060;
// Room round each picture in the list, in pixels.
constexpr int kPictureMargin = 6;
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

constexpr std::array<SizeBox, 6> kSizeBoxes{{
    {&CuttingSettings::sheetWidth, "SHEETWIDTH", "SHEET &WIDTH", "Label5", {120, 1110, 1800, 300}, {1935, 1110, 900, 300}},
    {&CuttingSettings::sheetLength, "SHEETLENGTH", "SHEET &LENGTH", "Label6", {3195, 1110, 1800, 300}, {5010, 1110, 900, 300}},
    {&CuttingSettings::boardLength, "BOARDLENGTH", "&BOARD LENGTH", "Label7", {6270, 1110, 1800, 300}, {8085, 1110, 900, 300}},
    {&CuttingSettings::kerf, "KERF", "&KERF", "Label8", {120, 1485, 1800, 300}, {1935, 1485, 900, 300}},
    {&CuttingSettings::trim, "TRIM", "T&RIM", "Label9", {3195, 1485, 1800, 300}, {5010, 1485, 900, 300}},
    {&CuttingSettings::drawerBottomThickness, "BOTTOMS", "DRAWER B&OTTOMS", "Label10", {6270, 1485, 1800, 300},
     {8085, 1485, 900, 300}},
}};

// One sheet or board as the list shows it.
class PictureView : public QWidget {
public:
    PictureView(orbeny::Picture picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture))
    {
        setFixedSize(int(std::ceil(picture_.width)), int(std::ceil(picture_.height)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        orbeny::PaintPicture(painter, picture_);
    }

private:
    orbeny::Picture picture_;
};

// The list of pictures: the arrows and the page keys scroll it, Home and
// End go to its top and its end.
class PictureList : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        QScrollBar* bar = verticalScrollBar();
        if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier)
            bar->setValue(bar->minimum());
        else if (event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier)
            bar->setValue(bar->maximum());
        else
            QScrollArea::keyPressEvent(event);
    }
};

}  // namespace

SheetLayoutWindow::SheetLayoutWindow(orbeny::TypingFlagRef typingFlag)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SHEETLAYOUT"));
    setWindowTitle(QStringLiteral("CUTTING DIAGRAMS"));
    orbeny::SetBackColour(this, {0x00404000});
    orbeny::FixTwipsSize(this, kWidthTwips, kHeightTwips);
    orbeny::AddTitleBand(this, "Vellard", "Cutting Diagrams");

    const BgrColor grey{0x00808080};
    const BgrColor white{0x00FFFFFF};
    const ControlLook label{"Courier New", 9, true, BgrColor{0x00400000}, grey, false, true};
    const ControlLook box{"MS Sans Serif", 8.25, false, {}, white};
    const ControlLook button{"Courier New", 9.75, true};

    std::vector<FormRow> rows{
        {Kind::Label, "DATE", "DATE", {585, 690, 1515, 300},
         {"Courier New", 9.75, true, BgrColor{0x00C00000}, grey, true, true}, &dateLabel_},
        {Kind::Caption, "JOBNAME", "JOB NAME", {3135, 690, 3255, 300},
         {"Courier New", 9.75, true, BgrColor{0x00404000}, grey, true, true}, &jobLabel_, nullptr,
         {2205, 690, 5115, 300}},
    };
    std::array<QLabel*, kSizeBoxes.size()> labels{};
    for (std::size_t i = 0; i < kSizeBoxes.size(); ++i) {
        sizes_[i] = new orbeny::NumericEntryBox(typingFlag, this);
        rows.push_back({Kind::Label, kSizeBoxes[i].label, kSizeBoxes[i].caption, kSizeBoxes[i].labelPlace, label,
                        &labels[i]});
        rows.push_back({Kind::Placed, kSizeBoxes[i].name, nullptr, kSizeBoxes[i].boxPlace, box, sizes_[i]});
    }
    turn_ = new QCheckBox(QStringLiteral("SHEET PARTS MAY &TURN"), this);
    diagrams_ = new PictureList(this);
    rows.insert(rows.end(), {
        {Kind::Placed, "TURN", nullptr, {120, 1860, 4500, 300},
         {"Courier New", 9, true, BgrColor{0x00E0E0E0}}, turn_},
        {Kind::List, "SUMMARY", nullptr, {120, 2235, 9255, 1005},
         {"Courier New", 9, false, BgrColor{0x00400000}, white}, &summary_},
        {Kind::Placed, "DIAGRAMS", nullptr, {120, 3345, 9255, 5190}, {}, diagrams_},
        {Kind::Button, "RETURN", "RETURN", {315, 8640, 2175, 300}, button, &return_},
        {Kind::Button, "SAVEPDF", "&SAVE AS PDF", {3660, 8640, 2175, 300}, button, &savePdf_},
        {Kind::Button, "PRINT", "&PRINT", {7005, 8640, 2175, 300}, button, &print_},
    });
    orbeny::BuildForm(this, rows);
    diagrams_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    diagrams_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    diagrams_->setFocusPolicy(Qt::StrongFocus);
    diagrams_->setBackgroundRole(QPalette::Dark);
    turn_->setFocusPolicy(Qt::StrongFocus);

    QList<QWidget*> order;
    for (std::size_t i = 0; i < kSizeBoxes.size(); ++i) {
        labels[i]->setBuddy(sizes_[i]);
        const StockSize& rule = StockSizeOf(kSizeBoxes[i].member);
        sizes_[i]->setFloat15Mode(&typed_[i], orbeny::SizeReading::OneSize);
        sizes_[i]->setValueRule([this, &rule](double value) -> std::optional<orbeny::Refusal> {
            const std::string fault = StockSizeFault(rule, value, settings_);
            if (fault.empty())
                return std::nullopt;
            return orbeny::DataError(fault);
        });
        sizes_[i]->setSuccessor(i + 1 < kSizeBoxes.size() ? static_cast<QWidget*>(sizes_[i + 1]) : turn_);
        connect(sizes_[i], &orbeny::NumericEntryBox::left, this, [this, i] { sizeTyped(i); });
        order << sizes_[i];
    }
    order << turn_ << summary_ << diagrams_ << print_ << savePdf_ << return_;
    orbeny::SetTabOrder(order);

    connect(turn_, &QCheckBox::toggled, this, &SheetLayoutWindow::turnTicked);
    connect(print_, &QPushButton::clicked, this, &SheetLayoutWindow::print);
    connect(savePdf_, &QPushButton::clicked, this, &SheetLayoutWindow::saveAsPdf);
    connect(return_, &QPushButton::clicked, this, &SheetLayoutWindow::returnToSelection);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, return_, &QPushButton::click);
}

void SheetLayoutWindow::open(const std::string& jobName, const QString& date, std::vector<std::string> listed,
                             const CuttingSettings& settings, CuttingJob job)
{
    jobName_ = jobName;
    date_ = date;
    listed_ = std::move(listed);
    settings_ = settings;
    job_ = std::move(job);
    jobLabel_->setText(orbeny::FromCp1252(jobName_));
    dateLabel_->setText(date_);
    showSettings();
    showJob();
    orbeny::ShowAndActivate(this);
    orbeny::GiveFocus(return_);
}

void SheetLayoutWindow::showSettings()
{
    for (std::size_t i = 0; i < kSizeBoxes.size(); ++i) {
        typed_[i] = settings_.*kSizeBoxes[i].member;
        sizes_[i]->setCpText(orbeny::NumberTextDigits(typed_[i], 15));
    }
    const QSignalBlocker quiet(turn_);
    turn_->setChecked(settings_.partsMayTurn);
}

void SheetLayoutWindow::sizeTyped(std::size_t box)
{
    double& setting = settings_.*kSizeBoxes[box].member;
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
    QStringList told;
    const orbeny::FileResult saved = SaveStockSettings(settings_);
    if (!saved.ok)
        told << orbeny::NotSavedText(StockSettingsFile(), saved);
    std::variant<CuttingJob, orbeny::Refusal> laidOut = [&] {
        const orbeny::WaitCursor waiting;
        return LayOutCuttingJob(listed_, settings_);
    }();
    std::optional<orbeny::Refusal> refused;
    if (auto* refusal = std::get_if<orbeny::Refusal>(&laidOut)) {
        job_.reset();
        refused = std::move(*refusal);
    } else {
        job_ = std::move(std::get<CuttingJob>(laidOut));
    }
    showJob();
    if (told.isEmpty() && !refused)
        return;
    QTimer::singleShot(0, this, [this, told, refused] {
        for (const QString& text : told)
            orbeny::ShowMessage(this, text);
        if (refused)
            orbeny::ShowRefusal(this, *refused);
    });
}

void SheetLayoutWindow::showJob()
{
    summary_->clear();
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("PICTURES"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(kPictureMargin, kPictureMargin, kPictureMargin, kPictureMargin);
    column->setSpacing(kPictureMargin);
    if (job_) {
        for (const std::string& line : CuttingSummary(*job_, settings_))
            summary_->addItem(QString::fromStdString(line));
        // The pictures fill the list's width; a sheet fits its height.
        const int frame = 2 * diagrams_->frameWidth();
        const double width = diagrams_->width() - frame - diagrams_->verticalScrollBar()->sizeHint().width() -
                             2 * kPictureMargin;
        const double height = diagrams_->height() - frame - 2 * kPictureMargin;
        int number = 0;
        for (const MaterialGroup& group : job_->groups) {
            for (std::size_t plan = 0; plan < group.layout.plans.size(); ++plan) {
                auto* view = new PictureView(StockPicture(group, plan, width, height), list);
                view->setObjectName(QStringLiteral("DIAGRAM%1").arg(++number));
                view->setAccessibleName(QString::fromStdString(StockHeading(group, plan)));
                column->addWidget(view);
            }
        }
    }
    column->addStretch();
    diagrams_->setWidget(list);  // the list shown before goes
    print_->setEnabled(job_.has_value());
    savePdf_->setEnabled(job_.has_value());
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
    ok = printer.setTwipScale() && ok;
    for (const orbeny::Picture& page : CuttingDiagramPages(*job_, settings_, printer.scaleWidth() / kTwipsPerPoint,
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
    const QByteArray pdf = [&] {
        const orbeny::WaitCursor waiting;
        return CuttingDiagramsPdf(*job_, settings_, caption());
    }();
    const orbeny::FileResult written =
        orbeny::WriteFileWhole(*chosen, std::string_view(pdf.constData(), std::size_t(pdf.size())));
    if (!written.ok)
        orbeny::ShowMessage(this, orbeny::NotSavedText(*chosen, written));
}

void SheetLayoutWindow::returnToSelection()
{
    hide();
    emit returned();
}

void SheetLayoutWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!orbeny::IsQuitRequest(*event))
        emit returned();
}

}  // namespace tallycut
