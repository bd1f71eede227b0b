#pragma once
// CUTLIST as vevora has it, "CABINET PARTS LIST": the parts of the last
// PROCESS, per cabinet in ICUTLIST or as the master list in MCUTLIST behind
// it, Command1 switching between the two (common/accessories/listwindow.h).
#include <string>
#include <vector>

#include "common/accessories/listwindow.h"
#include "paneldoors/core/cabinetlist.h"

namespace vevora {

orbeny::ListWindowSettings PartsWindowSettings();

// The lists as the window shows, prints and saves them: the per-cabinet list
// in the first list box, the master list (windows-1252 lines) in the second.
orbeny::ShownList CabinetList(CabinetPartsList list);
orbeny::ShownList MasterList(std::vector<std::string> lines);

}  // namespace vevora
