#include "paneldoors/partswindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/core/cutlisttext.h"
#include "common/core/textrules.h"
#include "common/platform/focus.h"
#include "common/widgets/formbuilder.h"
#include "common/platform/printer.h"
#include "common/platform/sendprintitems.h"
#include "common/platform/text.h"
#include "common/platform/windows.h"
#include "common/widgets/widgets.h"
#include "paneldoors/core/printpages.h"

namespace vevora {

using orbeny::BgrColor;
using orbeny::ControlLook;
using orbeny::FormRow;
using Kind = orbeny::ControlKind;

namespace {

constexpr const char* kToMasterList = "MASTER CUTLIST";
constexpr const char* kToCabinetList = "DOOR CUTLIST";

void Fill(QListWidget* view, const std::vector<std::string>& rows)
{
    view->clear();
    for (const std::string& row : rows)
        view->addItem(orbeny::FromCp1252(row));
}

}  // namespace

PartsWindow::PartsWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CUTLIST"));
    setWindowTitle(QStringLiteral("CABINET PARTS LIST"));
    orbeny::SetBackColour(this, {0x00404000});
    // The job name may take two lines, across the row from DATE to as far on
    // the other side: what lies below it is that much lower than the
    // single-line row would have it.
    constexpr int kRowDepth = 210;
    orbeny::FixTwipsSize(this, 9495, 6810 + kRowDepth);
    orbeny::AddTitleBand(this, "Vellard", "Vevora Doors");

    QPushButton* save = nullptr;
    QPushButton* print = nullptr;
    const BgrColor grey{0x00808080};
    const ControlLook button{"Courier New", 9.75, true};
    const ControlLook list{"Courier New", 9.75, true, BgrColor{0x00800000}, BgrColor{0x00FFFFFF}};
    const FormRow rows[] = {
        {Kind::Label, "DATE", "DATE", {570, 660, 1515, 300}, {"Courier New", 9.75, true, BgrColor{0x00C00000}, grey, true, true},
         &dateLabel_},
        {Kind::Caption, "JOBNAME", "JOB NAME", {3120, 660, 3255, 300},
         {"Courier New", 9.75, true, BgrColor{0x00404000}, grey, true, true}, &jobLabel_, nullptr,
         {2190, 660, 5115, 300 + kRowDepth}},
        {Kind::Label, "DIMENSION", "       QUANITY             DIMENSION                 ITEM",
         {570, 1020 + kRowDepth, 8340, 255},
         {"Courier New", 9.75, true, BgrColor{0x00800000}, BgrColor{0x00FFFFFF}, false, true}},
        {Kind::List, "ICUTLIST", nullptr, {555, 1275 + kRowDepth, 8355, 4860}, list, &cabinetView_},
        {Kind::List, "MCUTLIST", nullptr, {555, 1275 + kRowDepth, 8355, 4860}, list, &masterView_},
        {Kind::Button, "RETURN", "&RETURN", {240, 6360 + kRowDepth, 1575, 345}, button, &return_},
        {Kind::Button, "Command1", kToMasterList, {2100, 6405 + kRowDepth, 2175, 255}, button, &switch_},
        {Kind::Button, "Command2", "SAVE AS TEXT", {4575, 6405 + kRowDepth, 2175, 255}, button, &save},
        {Kind::Button, "PRINT", "PRINT CUTLIST", {7065, 6405 + kRowDepth, 2175, 255}, button, &print},
    };
    orbeny::BuildForm(this, rows);
    masterView_->hide();
    orbeny::SetTabOrder({return_, switch_, save, print, cabinetView_, masterView_});

    connect(return_, &QPushButton::clicked, this, &PartsWindow::returnToSelection);
    connect(switch_, &QPushButton::clicked, this, &PartsWindow::switchClicked);
    connect(save, &QPushButton::clicked, this, &PartsWindow::saveAsText);
    connect(print, &QPushButton::clicked, this, &PartsWindow::print);
}

void PartsWindow::showCabinetList(const std::string& jobName, const QString& date, CabinetPartsList list)
{
    jobName_ = jobName;
    date_ = date;
    cabinetList_ = std::move(list);
    masterList_.clear();
    masterShown_ = false;
    jobLabel_->setText(orbeny::FromCp1252(jobName_));
    dateLabel_->setText(date_);
    switch_->setText(QString::fromLatin1(kToMasterList));
    Fill(cabinetView_, cabinetList_.rows);
    cabinetView_->show();
    masterView_->hide();
    masterView_->clear();
    orbeny::ShowAndActivate(this);
    orbeny::GiveFocus(return_);
}

void PartsWindow::showMasterList(std::vector<std::string> lines)
{
    masterList_ = std::move(lines);
    cabinetList_ = {};
    masterShown_ = true;
    switch_->setText(QString::fromLatin1(kToCabinetList));
    Fill(masterView_, masterList_);
    cabinetView_->hide();
    cabinetView_->clear();
    masterView_->show();
    orbeny::GiveFocus(return_);
}

void PartsWindow::switchClicked()
{
    if (masterShown_)
        emit cabinetListRequested();
    else
        emit masterListRequested();
}

const std::vector<std::string>& PartsWindow::shownRows() const
{
    return masterShown_ ? masterList_ : cabinetList_.rows;
}

void PartsWindow::print()
{
    orbeny::Printer& printer = orbeny::ThePrinter();
    printer.setDocumentName(masterShown_ ? QStringLiteral("master cutlist") : QStringLiteral("door cutlist"),
                            orbeny::FromCp1252(orbeny::Trimmed(jobName_)));
    const std::string date = orbeny::ToCp1252(date_);
    orbeny::PrintReportingFailure(masterShown_ ? MasterListPrintout(jobName_, date, masterList_)
                                               : CabinetListPrintout(jobName_, date, cabinetList_),
                                  printer, orbeny::OnPrinterFailure::GoOn, this);
}

void PartsWindow::saveAsText()
{
    emit saveRequested(orbeny::MasterCutListTextFile(jobName_, orbeny::ToCp1252(date_), shownRows()));
}

void PartsWindow::returnToSelection()
{
    cabinetList_ = {};
    masterList_.clear();
    masterShown_ = false;
    cabinetView_->clear();
    masterView_->clear();
    cabinetView_->show();
    masterView_->show();
    switch_->setText(QString::fromLatin1(kToMasterList));
    hide();
    emit returned();
}

}  // namespace vevora
