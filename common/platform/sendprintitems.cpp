/*
 * Plays a list of print items into a Printer in order, one call per item, and gathers the refusals
 * into one result. PrintReportingFailure runs SendPrintItems, which hands each item to Send, and
 * on failure shows the user a single message. The failure mode decides whether a refusal ends the
 * run or is only remembered.
 */
#include "common/platform/sendprintitems.h"

#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/text.h"

namespace orbeny {

namespace {

bool Send(const PrintItem& item, Printer& printer)
{
    switch (item.kind) {
    case PrintItem::Kind::Portrait: return printer.setOrientation(PageOrientation::Portrait);
    case PrintItem::Kind::Font: return printer.setFont(FromCp1252(item.text), item.value);
    // The cast drops a fraction: 60.9 becomes 60 lines.
    case PrintItem::Kind::PageLines: return printer.setPageLines(int(item.value));
    case PrintItem::Kind::Tab: return printer.tab(item.column);
    case PrintItem::Kind::Text: return printer.printText(FromCp1252(item.text));
    case PrintItem::Kind::Number: return printer.printNumber(item.value);
    case PrintItem::Kind::EndLine: return printer.endLine();
    case PrintItem::Kind::NewPage: return printer.newPage();
    case PrintItem::Kind::EndDoc: return printer.endDoc();
    }
    return false;
}

}  // namespace

bool SendPrintItems(const std::vector<PrintItem>& items, Printer& printer, OnPrinterFailure onFailure)
{
    // Once false it stays false, even when later items print; an empty list gives true.
    bool ok = true;
    for (const PrintItem& item : items) {
        if (Send(item, printer))
            continue;
        ok = false;
        if (onFailure == OnPrinterFailure::EndDocument) {
            // A refused EndDoc is not sent a second time.
            if (item.kind != PrintItem::Kind::EndDoc)
                printer.endDoc();
            return false;
        }
    }
    return ok;
}

bool PrintReportingFailure(const std::vector<PrintItem>& items, Printer& printer, OnPrinterFailure onFailure,
                           QWidget* parent)
{
    // One message for the printout, however many of its steps failed.
    if (SendPrintItems(items, printer, onFailure))
        return true;
    ShowPrintFailure(parent, printer);
    return false;
}

}  // namespace orbeny
