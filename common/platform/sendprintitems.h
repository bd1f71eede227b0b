#pragma once
// A printout built as items (common/core/printitems.h) sent to the printer,
// one call per item, the texts converted from windows-1252.
#include <vector>

#include "common/core/printitems.h"

class QWidget;

namespace orbeny {

class Printer;

// What a printout does after a step the printer refused.
enum class OnPrinterFailure {
    // Sends the next item all the same, to the end of the document (the
    // accessories' list printouts).
    GoOn,
    // Sends nothing more and ends the document, so that what printed so far
    // comes out (vlwin325's cut lists).
    EndDocument,
};

// Sends the items; false when any failed.
bool SendPrintItems(const std::vector<PrintItem>& items, Printer& printer, OnPrinterFailure onFailure);

// A printout as the user asks for it: the items sent, and when the printer
// failed any of them (no print service, a refused job, a PDF file that could
// not be written) why shown once, over parent (ShowPrintFailure). False when
// it failed.
bool PrintReportingFailure(const std::vector<PrintItem>& items, Printer& printer, OnPrinterFailure onFailure,
                           QWidget* parent);

}  // namespace orbeny
