#pragma once
// One PROCESS run of vevora: the listed saved cabinets (".CBD") and
// additional-door files (".CDD") read into one entry each, in list order,
// with every door and drawer-front part size of the entry. The parts lists
// are built from the result (cabinetlist.h, masterlist.h).

#include <array>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/core/refusal.h"
#include "common/core/selectioncodes.h"
#include "paneldoors/core/panelrecords.h"
#include "paneldoors/core/partsizes.h"

namespace vevora {

using Refusal = orbeny::Refusal;

// Stile-and-rail ("P") or slab ("S") doors and drawer fronts.
enum class PartKind { Panel, Slab };

// What an entry was read from: a saved cabinet (".CBD") or an additional
// door (".CDD").
enum class EntrySource { Cabinet, AdditionalDoor };

// The choices of the selection screen that PROCESS reads.
struct JobOptions {
    bool panelDoors = true;   // DOOROPT2 ("Vevora Doors")
    bool panelFronts = false; // DRWFRNTOPT2 ("Vevora  Fronts")
    bool autoCenter = true;   // AUTOOPT
};

// Count and front height of one front group.
struct FrontGroupSize {
    float count = 0;
    float height = 0;

    friend bool operator==(const FrontGroupSize&, const FrontGroupSize&) = default;
};

// The doors and drawer fronts an entry carries (`CabinetSizes`). Counts are
// whole numbers held as floats, never negative; sizes are inches.
struct CabinetSizes {
    float doorCount = 0;                   // column 1
    float doorWidth = 0;                   // column 3
    float doorHeight = 0;                  // column 4 (both doors of an outside corner)
    float frontWidth = 0;                  // column 5 (every front group but an outside corner's)
    std::array<FrontGroupSize, 3> fronts;  // columns 2 and 6, 7 and 8, 9 and 10
    float leftDoorWidth = 0;               // column 11: outside corner's left door and front
    float rightDoorWidth = 0;              // column 12: its right door and front
    // An outside corner's doors on each face: 1, or 0 when it has none
    // (orbeny::HasDoors). Every other entry counts its doors in doorCount.
    float cornerDoorCount = 0;

    friend bool operator==(const CabinetSizes&, const CabinetSizes&) = default;
};

struct JobEntry {
    // `CabinetInfo`: the cabinet ID's text (up to 50 characters, blanks and
    // all) or the additional door's ID; what the entry was read from; a
    // cabinet's orientation and type (None for an additional door).
    std::string name;
    EntrySource source = EntrySource::Cabinet;
    orbeny::Orientation orientation = orbeny::Orientation::None;
    orbeny::CabinetType type = orbeny::CabinetType::None;
    CabinetSizes sizes;
    // `DoorParts`: group 0 the doors (an outside corner's left door), group 1
    // an outside corner's right door. `FrontParts`: the three front groups.
    // All zero for slab doors (fronts) and where a group does not occur.
    std::array<PartGroup, 2> doorParts;
    std::array<PartGroup, 3> frontParts;

    bool IsOutsideCorner() const { return type == orbeny::CabinetType::OutsideCorner; }
    bool IsStackedDrawer() const { return type == orbeny::CabinetType::StackedDrawer; }
    bool IsAdditionalDoor() const { return source == EntrySource::AdditionalDoor; }
    // The width of front group 0, 1 or 2: an outside corner's two fronts are
    // as wide as its two doors, every other front is the front width.
    float FrontGroupWidth(std::size_t group) const {
        if (IsOutsideCorner() && group < 2) return group == 0 ? sizes.leftDoorWidth : sizes.rightDoorWidth;
        return sizes.frontWidth;
    }
};

// Everything a PROCESS run leaves for the lists; `LastCabinetIndex` is
// entries.size() - 1.
struct ProcessedJob {
    PanelDoorStandards standards;
    PartKind doorKind = PartKind::Slab;
    PartKind frontKind = PartKind::Slab;
    bool autoCenterDoors = false;
    bool autoCenterFronts = false;
    std::vector<JobEntry> entries;
};

// The entry of a saved cabinet or of an additional door, without part sizes.
// A cabinet without doors (orbeny::HasDoors) has no door count.
JobEntry EntryFromCabinet(const orbeny::CabinetFileRecord& r);
JobEntry EntryFromAdditionalDoor(const AdditionalDoorRecord& r);

// One listed line (row from 0): opened as it stands; the extension (".CBD"
// or ".CDD", any case) decides how it is read. Refused: a file that cannot be
// opened or read (orbeny::FileNotRead); a ".CDD" shorter than its record or
// without an additional door, or with a size no list can show
// (orbeny::NotAnAdditionalDoorFile); any other file that is no saved
// cabinet, or one with a size no list can show (orbeny::NotASavedCabinet).
// Each refusal says on its second line the first of these that made it.
std::variant<JobEntry, Refusal> ReadListedFile(const std::string& line, std::size_t row);

// Kinds, centring and the part sizes of every entry.
ProcessedJob SizeJob(std::vector<JobEntry> entries, const PanelDoorStandards& standards,
                     const JobOptions& options);

// PROCESS: the listed lines in order, with the standards the window read
// (ReadPanelDoorStandards). An empty list, or the first file refused, gives
// the refusal and no job.
std::variant<ProcessedJob, Refusal> ProcessJob(const std::vector<std::string>& lines,
                                               const PanelDoorStandards& standards,
                                               const JobOptions& options);

// PROCESS as the selection window runs it: ProcessJob with the standards of
// "PDSTDS.DAT", read when the list is not empty (a missing file is created
// empty and gives zeros; one that cannot be read or made refuses the run).
std::variant<ProcessedJob, Refusal> ProcessJobWithSavedStandards(const std::vector<std::string>& lines,
                                                                 const JobOptions& options);

// The door standards file cannot be read (or, missing, made), with why on a
// second line (orbeny::ProgramFolder::ReadTrouble of the file and the
// failed step).
Refusal StandardsNotRead(const std::filesystem::path& file, const orbeny::FileResult& failed);

}  // namespace vevora
