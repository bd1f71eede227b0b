#pragma once
// PRODUCE CUTLIST of Tallycut's selection window as plain C++: the two
// checks, the reading of every listed saved cabinet into the part tables of
// the chosen list kind, and the builder of that kind. The window shows a
// refusal in a message box (exclamation icon, the focus back on the
// To Be Processed list) and otherwise puts the lines into its master list.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/core/refusal.h"
#include "reporter/core/cabinetparts.h"

namespace tallycut {

// The four list kinds, by the option that chooses each.
enum class ListKind {
    CabinetBoxes,    // DOOROPT, "Master Cutlist for Cabinet Box Parts"
    FaceFrames,      // DOOROPT2, "Master Cutlist for Face Frame Parts"
    DrawerBoxes,     // AUTOOPT, "Master Cutlist for Drawer Box Parts"
    DoorsAndFronts,  // Option1, "Master Cutlist for Doors and Drawer Fronts"
};

using Refusal = orbeny::Refusal;

// The master list lines, or why none was built.
using ProduceResult = std::variant<std::vector<std::string>, Refusal>;

// `listed` are the lines of the To Be Processed list, in order: paths of
// saved cabinet files, opened exactly as they stand (only the ".cbd" test
// ignores case); a file listed twice counts twice. `kind` is empty when no
// list kind is selected. Refuses, before reading anything, an empty list
// ("YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.") and a missing kind
// ("YOU MUST SELECT A CUTLIST TYPE."); then, before building anything, the
// first listed file that cannot be opened or read ("THE FILE <line> COULD
// NOT BE READ.") or holds no saved cabinet whose sizes can be worked out and
// listed ("THE FILE <line> IS NOT A SAVED CABINET.", and why on a second
// line: its name, the file cut short, or DeriveCabinetParts' reason). Title
// "DATA ERROR".
ProduceResult ProduceCutList(const std::vector<std::string>& listed, std::optional<ListKind> kind);

// A listed saved cabinet: its ID as it is shown (UTF-8, without the blanks
// around it, its control characters as VisibleText writes them) and its
// parts.
struct ListedCabinet {
    std::string id;
    CabinetParts parts;
};

// The listed saved cabinets read as PRODUCE CUTLIST reads them, in order,
// or its refusal: of an empty list, else of the first file that cannot be
// read or holds no saved cabinet whose sizes can be listed.
std::variant<std::vector<ListedCabinet>, Refusal> ReadListedCabinets(const std::vector<std::string>& listed);

}  // namespace tallycut
