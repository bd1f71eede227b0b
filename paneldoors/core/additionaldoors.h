#pragma once
// Doors and drawer fronts entered by hand (the additional-doors dialog): the
// checks of ADD and SAVE, and ADD itself, which keeps the door in a file of
// the program's TEMPADD folder and names the line for the list of files to
// process.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/safefile.h"
#include "paneldoors/core/job.h"
#include "paneldoors/core/panelrecords.h"

namespace vevora {

// ADD's checks, in order; the first that fails gives its message (no title).
// listedLines are the lines of the list of files to process: a door whose
// file name ("<ID>.CDD", any case) is listed already is refused.
std::optional<Refusal> CheckAddAdditionalDoor(const AdditionalDoorRecord& door,
                                              const std::vector<std::string>& listedLines);
// SAVE checks only the ID.
std::optional<Refusal> CheckSaveAdditionalDoor(const AdditionalDoorRecord& door);

struct AddedDoor {
    orbeny::FileResult written;
    std::string line;  // the line to list; empty when the file was not written
};

// Writes the door as "<ID>.CDD" into TEMPADD (created when missing; a file of
// that name, in any case, is replaced) and gives its full path as the line.
AddedDoor AddAdditionalDoor(const AdditionalDoorRecord& door);

// Leaving vevora: every ".CDD" file (any case) of TEMPADD is deleted, then
// the folder when it is empty; other files stay, and a folder that is not
// there is not made. Failures pass quietly.
void RemoveTemporaryDoors();

// What the ID box keeps of a typed ID: its letters and digits, at most 8,
// padded with blanks to 8 ("k-12 a" -> "k12a    ").
std::string AdditionalDoorIdText(std::string_view typed);

}  // namespace vevora
