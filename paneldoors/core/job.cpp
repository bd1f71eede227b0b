/*
 * Turns the listed lines into one job in two stages: reading, where a line becomes an entry or a
 * refusal, and sizing, where the entries get their stile, rail and panel sizes. ProcessJob reads
 * the whole list before it calls SizeJob, so a refused file leaves no half-built job behind. The
 * readers test a file's record and then its sizes before they build an entry from it. SizeJob
 * touches no file: it works from the entries, the standards and the options alone.
 */
#include "paneldoors/core/job.h"

#include <algorithm>

#include "common/core/diskerrors.h"
#include "common/core/formatinches.h"
#include "common/core/programfolder.h"
#include "common/core/recordfile.h"
#include "common/core/savedcabinet.h"
#include "common/core/textrules.h"

namespace vevora {

namespace {

// A count read from a file: a negative one counts as none.
float Count(float value) { return value < 0 ? 0.0f : value; }
float OneIf(bool has) { return has ? 1.0f : 0.0f; }

// The last four characters of the trimmed line, in upper case.
std::string Extension(const std::string& line) {
    // A line shorter than four characters is taken whole; the minimum keeps the start position
    // from going below 0.
    const std::string trimmed = orbeny::Trimmed(line);
    return UpperAscii(std::string_view(trimmed).substr(trimmed.size() - std::min<std::size_t>(trimmed.size(), 4)));
}

bool AllListable(std::initializer_list<float> sizes) {
    return std::all_of(sizes.begin(), sizes.end(), [](float size) { return orbeny::Listable(size); });
}

// Every size vevora reads of a saved cabinet.
bool ListableSizes(const orbeny::CabinetFileRecord& r) {
    // The two counts are tested with the inch sizes because they too end up as quantities on the
    // lists.
    return AllListable({r.OpeningCount, r.DrawerOpeningHeight, r.BottomDrawerHeight, r.RemainingDrawerCount,
                        r.DoorWidth, r.DoorHeight, r.DrawerFrontHeight, r.RemainingDrawerFrontHeight,
                        r.BottomDrawerFrontHeight, r.OcLeftDoorWidth, r.OcRightDoorWidth, r.DoorOverlaySides,
                        r.OverheadDoorOverlaySides});
}

bool ListableSizes(const AdditionalDoorRecord& r) {
    return AllListable({r.AdditionalDoorWidth, r.AdditionalDoorHeight, r.AdditionalFrontWidth,
                        r.AdditionalFrontHeight});
}

std::variant<JobEntry, Refusal> ReadListedCabinet(const std::string& line, std::size_t row) {
    std::variant<orbeny::CabinetFileRecord, Refusal> read = orbeny::ReadListedCabinet(line, row);
    if (auto* refusal = std::get_if<Refusal>(&read)) return std::move(*refusal);
    const auto& record = std::get<orbeny::CabinetFileRecord>(read);
    if (!ListableSizes(record)) return orbeny::NotASavedCabinet(line, row, orbeny::kSizeNotListable);
    return EntryFromCabinet(record);
}

std::variant<JobEntry, Refusal> ReadListedAdditionalDoor(const std::string& line, std::size_t row) {
    const AdditionalDoorReadResult read = ReadAdditionalDoor(line);
    if (!read.ok) return orbeny::FileNotRead(line, row, read);
    // Decoding puts zeros where a short file has no bytes, so a cut file could pass for a record
    // with sizes of 0. The length is therefore tested before the ID and the sizes.
    if (read.held < kAdditionalDoorRecordSize)
        return orbeny::NotAnAdditionalDoorFile(
            line, row, orbeny::CutShortReason(read.held, kAdditionalDoorRecordSize, "AN ADDITIONAL DOOR"));
    if (const std::string why = WhyNoAdditionalDoor(read.record); !why.empty())
        return orbeny::NotAnAdditionalDoorFile(line, row, why);
    if (!ListableSizes(read.record)) return orbeny::NotAnAdditionalDoorFile(line, row, orbeny::kSizeNotListable);
    return EntryFromAdditionalDoor(read.record);
}

// Fills doorParts and relies on SizeJob having cleared them, since an early return writes nothing.
// An outside corner gets two groups with the same count and height but different widths; other
// entries use group 0 alone.
void SizeDoors(JobEntry& e, const MemberStandards& standards, bool automatic) {
    const CabinetSizes& s = e.sizes;
    // An additional door may carry fronts alone, so a door count of 0 ends the work here. A
    // cabinet with a count of 0 still goes on to SizePartGroup with that count.
    if (e.IsStackedDrawer() || (e.IsAdditionalDoor() && s.doorCount == 0)) return;
    if (e.IsOutsideCorner()) {
        e.doorParts[0] = SizePartGroup(s.cornerDoorCount, s.leftDoorWidth, s.doorHeight, standards, automatic);
        e.doorParts[1] = SizePartGroup(s.cornerDoorCount, s.rightDoorWidth, s.doorHeight, standards, automatic);
    } else {
        e.doorParts[0] = SizePartGroup(s.doorCount, s.doorWidth, s.doorHeight, standards, automatic);
    }
}

void SizeFronts(JobEntry& e, const MemberStandards& standards, bool automatic) {
    const CabinetSizes& s = e.sizes;
    // The height of the first group decides for the other two as well. A stacked drawer is exempt
    // because its first group can be empty while the later ones hold drawers.
    if (s.fronts[0].height == 0 && !e.IsStackedDrawer()) return;
    if (e.IsAdditionalDoor() && s.fronts[0].count == 0) return;
    for (std::size_t g = 0; g < 3; ++g) {
        const FrontGroupSize& group = s.fronts[g];
        // A group without fronts keeps its zeros: counts of 1, 0 and 1 fill groups 0 and 2 and
        // leave group 1 alone.
        if (group.count > 0)
            e.frontParts[g] = SizePartGroup(group.count, e.FrontGroupWidth(g), group.height, standards, automatic);
    }
}

}  // namespace

JobEntry EntryFromCabinet(const orbeny::CabinetFileRecord& r) {
    JobEntry e;
    e.name = r.CabinetId.Text();
    e.orientation = orbeny::ParseOrientation(r.CabinetOrientation.Raw());
    // The type must be set before the branches below, which ask the entry itself whether it is a
    // stacked drawer or an outside corner.
    e.type = orbeny::ParseCabinetType(r.CabinetType.Raw());
    CabinetSizes& s = e.sizes;
    const bool drawer = r.DrawerOpeningHeight > 0;
    const bool doors = orbeny::HasDoors(r);
    if (e.IsStackedDrawer()) {
        const bool bottomDrawer = r.BottomDrawerHeight > 0;
        s.frontWidth = r.DoorWidth;
        s.fronts[0] = {OneIf(drawer), r.DrawerFrontHeight};
        // The bottom drawer is part of the remaining count but has its own group, so it is taken
        // out here. A count of 3 with a bottom drawer gives 2 fronts in this group and 1 in the
        // next; a count of 0 would give -1, which Count raises to 0.
        s.fronts[1] = {Count(r.RemainingDrawerCount - OneIf(bottomDrawer)), r.RemainingDrawerFrontHeight};
        s.fronts[2] = {OneIf(bottomDrawer), r.BottomDrawerFrontHeight};
    } else if (e.IsOutsideCorner()) {
        s.doorHeight = r.DoorHeight;
        // Both faces get the same front. Without a drawer its height is 0 as well as its count,
        // and SizeFronts then returns at its first test.
        const FrontGroupSize front = {OneIf(drawer), drawer ? r.DrawerFrontHeight : 0.0f};
        s.fronts[0] = front;
        s.fronts[1] = front;
        s.leftDoorWidth = r.OcLeftDoorWidth;
        s.rightDoorWidth = r.OcRightDoorWidth;
        s.cornerDoorCount = OneIf(doors);
    } else {
        // One count serves doors and fronts: 2 openings with doors and a drawer give 2 doors and 2
        // fronts.
        const float openings = Count(r.OpeningCount);
        s.doorCount = doors ? openings : 0.0f;
        s.doorWidth = r.DoorWidth;
        s.doorHeight = r.DoorHeight;
        // An overhead cabinet has no drawers, whatever the base standards it
        // was saved with say.
        if (e.orientation != orbeny::Orientation::Overhead) {
            s.frontWidth = r.DoorWidth;
            s.fronts[0] = {drawer ? openings : 0.0f, r.DrawerFrontHeight};
        }
    }
    return e;
}

// The type stays None, so sizing takes neither the stacked-drawer nor the outside-corner path, and
// fronts occupy group 0 only.
JobEntry EntryFromAdditionalDoor(const AdditionalDoorRecord& r) {
    JobEntry e;
    e.name = r.AdditionalDoorId.Text();
    e.source = EntrySource::AdditionalDoor;
    CabinetSizes& s = e.sizes;
    s.doorCount = Count(r.AdditionalDoorCount);
    s.doorWidth = r.AdditionalDoorWidth;
    s.doorHeight = r.AdditionalDoorHeight;
    s.frontWidth = r.AdditionalFrontWidth;
    s.fronts[0] = {Count(r.AdditionalFrontCount), r.AdditionalFrontHeight};
    return e;
}

std::variant<JobEntry, Refusal> ReadListedFile(const std::string& line, std::size_t row) {
    const std::string ext = Extension(line);
    // The name alone picks the reader. "B1.cbd" is read as a cabinet, while "B1.cbd.bak" is
    // refused for its last four characters.
    if (ext == kAdditionalDoorExtension) return ReadListedAdditionalDoor(line, row);
    if (ext == ".CBD") return ReadListedCabinet(line, row);
    return orbeny::NotASavedCabinet(line, row, "ITS NAME ENDS IN NEITHER .CBD NOR .CDD.");
}

ProcessedJob SizeJob(std::vector<JobEntry> entries, const PanelDoorStandards& st, const JobOptions& options) {
    ProcessedJob job;
    job.standards = st;
    // The choice holds for the whole job. Panel doors need the option and all three widths above
    // 0, so a bottom rail width of 0 makes every door a slab even when the stile and top rail have
    // widths.
    job.doorKind = options.panelDoors && st.DoorStileWidth > 0 && st.DoorTopRailWidth > 0 &&
                           st.DoorBottomRailWidth > 0
                       ? PartKind::Panel
                       : PartKind::Slab;
    job.frontKind = options.panelFronts && st.FrontStileWidth > 0 && st.FrontTopRailWidth > 0 &&
                            st.FrontBottomRailWidth > 0
                        ? PartKind::Panel
                        : PartKind::Slab;
    // Centring needs both center member widths and both maximum sizes above 0. Doors and fronts
    // are judged by their own four standards, so one can be centred while the other is not.
    job.autoCenterDoors = options.autoCenter && st.DoorCenterStileWidth > 0 &&
                          st.DoorCenterRailWidth > 0 && st.DoorMaxWidth > 0 && st.DoorMaxHeight > 0;
    job.autoCenterFronts = options.autoCenter && st.FrontCenterStileWidth > 0 &&
                           st.FrontCenterRailWidth > 0 && st.FrontMaxWidth > 0 && st.FrontMaxHeight > 0;
    const MemberStandards doors = DoorStandards(st);
    const MemberStandards fronts = FrontStandards(st);
    for (JobEntry& e : entries) {
        // Cleared first because slab kinds skip the sizing calls and the calls themselves skip
        // groups. Entries that were sized before would otherwise keep their old part sizes.
        e.doorParts = {};
        e.frontParts = {};
        if (job.doorKind == PartKind::Panel) SizeDoors(e, doors, job.autoCenterDoors);
        if (job.frontKind == PartKind::Panel) SizeFronts(e, fronts, job.autoCenterFronts);
    }
    // Moved only after the loop, which works on the entries in place.
    job.entries = std::move(entries);
    return job;
}

std::variant<ProcessedJob, Refusal> ProcessJob(const std::vector<std::string>& lines,
                                               const PanelDoorStandards& standards,
                                               const JobOptions& options) {
    // An empty first line counts as an empty list. An empty line further down reaches
    // ReadListedFile and is refused there for its missing extension.
    if (lines.empty() || lines.front().empty()) return orbeny::NoCabinetToProcess();
    std::vector<JobEntry> entries;
    entries.reserve(lines.size());
    for (std::size_t row = 0; row < lines.size(); ++row) {
        std::variant<JobEntry, Refusal> read = ReadListedFile(lines[row], row);
        if (auto* refusal = std::get_if<Refusal>(&read)) return std::move(*refusal);
        entries.push_back(std::move(std::get<JobEntry>(read)));
    }
    return SizeJob(std::move(entries), standards, options);
}

std::variant<ProcessedJob, Refusal> ProcessJobWithSavedStandards(const std::vector<std::string>& lines,
                                                                 const JobOptions& options) {
    // ProcessJob makes the same test, but reading the standards can create their file, and an
    // empty list must be refused before that happens.
    if (lines.empty() || lines.front().empty()) return orbeny::NoCabinetToProcess();
    const std::filesystem::path path = PanelDoorStandardsPath();
    const StandardsReadResult read = ReadPanelDoorStandards(path);
    if (!read.ok) return StandardsNotRead(path, read);
    return ProcessJob(lines, read.standards, options);
}

Refusal StandardsNotRead(const std::filesystem::path& file, const orbeny::FileResult& failed) {
    return orbeny::DataError("THE DOOR STANDARDS FILE PDSTDS.DAT CANNOT BE READ." +
                             orbeny::ReasonLine(orbeny::ProgramFolder::ReadTrouble(file, failed)));
}

}  // namespace vevora
