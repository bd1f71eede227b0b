#pragma once
// Doors and drawer fronts entered by hand (the additional-doors dialog): the
// checks of ADD and SAVE, and ADD itself, which keeps the door in a file of
// the program's TEMPADD folder and names the line for the list of files to
// process.

#include <map>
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
    // Another vevora is adding or leaving (it holds the program folder's
    // lock): nothing was done.
    bool busy = false;
    // Another vevora holds the door's file: nothing was written.
    std::optional<Refusal> refusal;
    orbeny::FileResult written;
    std::string line;  // the line to list; empty when the file was not written
};

// What leaving did with the doors' files.
struct LeftDoors {
    // As AddedDoor's: nothing was deleted.
    bool busy = false;
    // Why TEMPADD was not emptied, when the walk to it refused a link on
    // the way (its name in refusedName); other failures pass quietly.
    orbeny::FileResult removed;
};

// The doors one running vevora has added into TEMPADD, which every vevora
// shares. Each door's file is held (a lock on it) from its ADD until the
// program ends, so that another vevora running at the same time neither
// replaces nor deletes it. The system drops the locks when the program ends,
// however it ends: the files of a vevora that crashed hold nothing up, and
// stay in TEMPADD like those of a vevora alone. ADD and leaving each take the
// lock of the program folder while they work, so that those of two vevoras
// never cross; they never wait for it: while another holds it they do
// nothing and say so (busy), and the caller may try again.
class TemporaryDoors {
public:
    TemporaryDoors() = default;
    // Lets the doors go; their files stay.
    ~TemporaryDoors();
    TemporaryDoors(const TemporaryDoors&) = delete;
    TemporaryDoors& operator=(const TemporaryDoors&) = delete;

    // ADD: writes the door as "<ID>.CDD" into TEMPADD (created when missing;
    // a file of that name, in any case, is replaced) and gives its full path
    // as the line. A file of that name that another running vevora holds is
    // left as it is, and the refusal says so.
    AddedDoor add(const AdditionalDoorRecord& door);

    // Leaving vevora: TEMPADD is walked to as a save walks (orbeny::OpenFolder),
    // and in the folder so reached every door file this user made (a regular
    // file of the user's, named as ADD names one: IsAdditionalDoorFileName)
    // is deleted, but those another running vevora holds; then the folder,
    // when it is empty. Nothing else is deleted, and nothing through a link
    // (a link of a door's name stays, and so does what it leads to). A folder
    // that is not there is not made. The doors are let go (but when busy).
    LeftDoors removeAll();

private:
    // Whether the open file is one of this vevora's doors.
    bool holds(int file) const;

    // The upper-case file name of each door added, and the open file that
    // holds its lock.
    std::map<std::string, orbeny::FileDescriptor> held_;
};

// What the ID box keeps of a typed ID: its letters and digits, at most 8,
// padded with blanks to 8 ("k-12 a" -> "k12a    ").
std::string AdditionalDoorIdText(std::string_view typed);

}  // namespace vevora
