#pragma once
// A printout built as items (common/core/printitems.h) sent to the printer,
// one call per item, the texts converted from windows-1252.
#include <vector>

#include "common/core/printitems.h"

namespace orbeny {

class Printer;

// What a printout does after a step the printer refused.
enum class OnPrinterFailure {
    // Sends the next item all the same (the accessories' list printouts pass
    // over printer errors).
    GoOn,
    // Sends nothing more and ends the document, so that what printed so far
    // comes out (vlwin325's cut lists); the caller tells the user once.
    EndDocument,
};

// Sends the items; false when any failed.
bool SendPrintItems(const std::vector<PrintItem>& items, Printer& printer, OnPrinterFailure onFailure);

}  // namespace orbeny
