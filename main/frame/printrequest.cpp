/*
 * Runs one print job with the mark raised around it: focus first, then the printout, the document
 * name and the printing.
 */
#include "main/frame/printrequest.h"

#include "common/platform/focus.h"
#include "common/platform/printer.h"
#include "common/platform/sendprintitems.h"
#include "common/platform/text.h"
#include "common/widgets/numericbox.h"
#include "common/widgets/widgets.h"

namespace vlwin {

// Both pointers are borrowed: the mark and the box must be non-null and outlive this object's last
// serve().
PrintRequest::PrintRequest(orbeny::Shape* mark, orbeny::NumericEntryBox* cabinetId)
    : mark_(mark), cabinetId_(cabinetId)
{
}

void PrintRequest::serve(const std::function<std::vector<orbeny::PrintItem>()>& printout)
{
    mark_->setBorderWidth(2);
    orbeny::GiveFocus(cabinetId_);
    const std::vector<orbeny::PrintItem> items = printout();
    orbeny::Printer& printer = orbeny::ThePrinter();
    printer.setDocumentName(QStringLiteral("cutlist"), orbeny::FromCp1252(cabinetId_->cpText()));
    orbeny::PrintReportingFailure(items, printer, orbeny::OnPrinterFailure::EndDocument, cabinetId_->window());
    mark_->setBorderWidth(1);
}

} // namespace vlwin
