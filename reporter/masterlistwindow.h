#pragma once
// CUTLIST as Tallycut has it, "MATER CUTLISTS": the master list that PRODUCE
// CUTLIST made, in MCUTLIST, printed in pages of 59 lines
// (common/accessories/listwindow.h).
#include <string>
#include <vector>

#include "common/accessories/listwindow.h"

namespace tallycut {

orbeny::ListWindowSettings MasterListSettings();

// A master list's lines (windows-1252) as the window shows, prints and saves them.
orbeny::ShownList MasterList(std::vector<std::string> lines);

}  // namespace tallycut
