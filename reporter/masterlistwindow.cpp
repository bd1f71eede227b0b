#include "reporter/masterlistwindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/core/cutlisttext.h"
#include "common/core/masterprintout.h"
#include "common/core/textrules.h"
#include "common/platform/focus.h"
#include "common/widgets/formbuilder.h"
#include "common/platform/printer.h"
#include "common/platform/sendprintitems.h"
#include "common/platform/text.h"
#include "common/platform/windows.h"
#include "common/widgets/widgets.h"

namespace tallycut {

using orbeny::BgrColor;
using orbeny::ControlLook;
using orbeny::FormRow;
using Kind = orbeny::ControlKind;

MasterListWindow::MasterListWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CUTLIST"));
    setWindowTitle(QStringLiteral("MATER CUTLISTS"));
    orbeny::SetBackColour(this, {0x00404000});
    // The job name may take two lines, across the row from DATE to as far on
    // the other side: what lies below it is that much lower than the
    // single-line row would have it.
    constexpr int kRowDepth = 210;
    orbeny::FixTwipsSize(this, 9495, 6810 + kRowDepth);
    orbeny::AddTitleBand(this, "Vellard", "Master Cutlists");

    QPushButton* save = nullptr;
    QPushButton* print = nullptr;
    const BgrColor grey{0x00808080};
    const ControlLook button{"Courier New", 9.75, true};
    const FormRow rows[] = {
        {Kind::Label, "DATE", "DATE", {585, 690, 1515, 300}, {"Courier New", 9.75, true, BgrColor{0x00C00000}, grey, true, true},
         &dateLabel_},
        {Kind::Caption, "JOBNAME", "JOB NAME", {3135, 690, 3255, 300},
         {"Courier New", 9.75, true, BgrColor{0x00404000}, grey, true, true}, &jobLabel_, nullptr,
         {2205, 690, 5115, 300 + kRowDepth}},
        {Kind::Label, "DIMENSION", "       QUANITY             DIMENSION                ITEM",
         {585, 1035 + kRowDepth, 8340, 255},
         {"Courier New", 9.75, true, BgrColor{0x00800000}, BgrColor{0x00FFFFFF}, false, true}},
        {Kind::List, "MCUTLIST", nullptr, {570, 1305 + kRowDepth, 8355, 4860},
         {"Courier New", 9.75, true, BgrColor{0x00C00000}, BgrColor{0x00FFFFFF}}, &list_},
        {Kind::Button, "RETURN", "RETURN", {315, 6375 + kRowDepth, 2175, 255}, button, &return_},
        {Kind::Button, "SAVETEXT", "SAVE AS TEXT", {3720, 6375 + kRowDepth, 2175, 255}, button, &save},
        {Kind::Button, "PRINT", "PRINT CUTLIST", {7140, 6375 + kRowDepth, 2175, 255}, button, &print},
    };
    orbeny::BuildForm(this, rows);
    list_->hide();
    orbeny::SetTabOrder({return_, save, print, list_});

    connect(return_, &QPushButton::clicked, this, &MasterListWindow::returnToSelection);
    connect(save, &QPushButton::clicked, this, &MasterListWindow::saveAsText);
    connect(print, &QPushButton::clicked, this, &MasterListWindow::print);
}

void MasterListWindow::showList(const std::string& jobName, const QString& date, const std::vector<std::string>& lines)
{
    jobName_ = jobName;
    date_ = date;
    lines_ = lines;
    jobLabel_->setText(orbeny::FromCp1252(jobName_));
    dateLabel_->setText(date_);
    list_->clear();
    for (const std::string& line : lines_)
        list_->addItem(orbeny::FromCp1252(line));
    list_->show();
    orbeny::ShowAndActivate(this);
    orbeny::GiveFocus(return_);
}

void MasterListWindow::print()
{
    orbeny::Printer& printer = orbeny::ThePrinter();
    printer.setDocumentName(QStringLiteral("cutlist"), orbeny::FromCp1252(orbeny::Trimmed(jobName_)));
    orbeny::PrintReportingFailure(orbeny::MasterCutListPrintout(jobName_, orbeny::ToCp1252(date_), lines_,
                                                                orbeny::kTallycutMasterPrintout),
                                  printer, orbeny::OnPrinterFailure::GoOn, this);
}

void MasterListWindow::saveAsText()
{
    emit saveRequested(orbeny::MasterCutListTextFile(jobName_, orbeny::ToCp1252(date_), lines_));
}

void MasterListWindow::returnToSelection()
{
    lines_.clear();
    list_->clear();
    list_->show();
    hide();
    emit returned();
}

}  // namespace tallycut
