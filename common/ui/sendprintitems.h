#pragma once
// A printout built as items (common/core/printitems.h) sent to the printer,
// one call per item, the texts converted from windows-1252.
#include <vector>

#include "common/core/printitems.h"

namespace orbeny {

class Printer;

// Sends every item, going on with the next after one that fails (the
// accessories' list printouts pass over printer errors). False when any failed.
bool SendPrintItems(const std::vector<PrintItem>& items, Printer& printer);

}  // namespace orbeny
