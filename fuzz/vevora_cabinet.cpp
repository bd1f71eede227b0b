// A saved cabinet listed in vevora's To Be Processed list: any bytes of any
// length as a ".CBD" file, run through PROCESS with the worked door standards
// for panel and slab doors and fronts, once and listed twice. A saved cabinet
// whose sizes a list can show gives its entry, both parts lists and their
// printouts; any other file is refused as no saved cabinet, with what makes
// it none.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/core/masterprintout.h"
#include "common/core/recordfile.h"
#include "common/core/savedcabinet.h"
#include "fuzz/fuzzcheck.h"
#include "paneldoors/core/cabinetlist.h"
#include "paneldoors/core/masterlist.h"
#include "paneldoors/core/printpages.h"
#include "paneldoors/tests/vevorarecords.h"

using namespace vevora;
using fuzzcheck::Require;

namespace {

void RequireEntryCounts(const JobEntry& e)
{
    const CabinetSizes& s = e.sizes;
    Require(s.doorCount >= 0 && s.cornerDoorCount >= 0, "door counts are never negative");
    for (const FrontGroupSize& group : s.fronts)
        Require(group.count >= 0, "front counts are never negative");
}

void RequireBlocks(const CabinetPartsList& list, std::size_t entries)
{
    Require(list.firstRow.size() == entries && list.endRow.size() == entries, "every entry has its block");
    for (std::size_t k = 0; k + 1 < entries; ++k)
        Require(list.endRow[k] == list.firstRow[k + 1], "an entry's block ends where the next begins");
    Require(list.firstRow.front() == 0 && list.endRow.back() == list.rows.size(), "the blocks fill the list");
}

// What makes a file no saved cabinet vevora can list: cut short, no saved
// cabinet, or else a size no list can show.
std::string WhyNone(std::string_view bytes, const orbeny::CabinetFileRecord& record)
{
    if (bytes.size() < orbeny::kCabinetRecordSize)
        return orbeny::CutShortReason(bytes.size(), orbeny::kCabinetRecordSize, "A CABINET");
    const std::string why = orbeny::WhyNoSavedCabinet(record);
    return why.empty() ? std::string(orbeny::kSizeNotListable) : why;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzcheck::Text(data, size);
    const fuzzcheck::ListedFile file(bytes, "K1.CBD");
    const orbeny::CabinetFileRecord record = orbeny::DecodeCabinetRecord(bytes);
    const std::string jobName = record.JobName.Raw();

    std::optional<bool> accepted;
    for (const JobOptions options : {JobOptions{true, true, true}, JobOptions{true, true, false},
                                     JobOptions{false, false, false}}) {
        const auto once = ProcessJob({file.path()}, vevoratest::WorkedStandards(), options);
        const auto twice = ProcessJob({file.path(), file.path()}, vevoratest::WorkedStandards(), options);
        const bool refused = std::holds_alternative<Refusal>(once);
        Require(!accepted || *accepted == !refused, "the door options never decide what is a saved cabinet");
        accepted = !refused;
        if (refused) {
            Require(std::get<Refusal>(once) == orbeny::NotASavedCabinet(file.path(), 0, WhyNone(bytes, record)),
                    "any other file is no saved cabinet, and says why");
            Require(std::holds_alternative<Refusal>(twice), "a file refused once is refused twice");
            continue;
        }
        Require(bytes.size() >= orbeny::kCabinetRecordSize && orbeny::IsSavedCabinet(record),
                "only a whole saved cabinet is listed");
        const ProcessedJob& job = std::get<ProcessedJob>(once);
        const ProcessedJob* jobTwice = std::get_if<ProcessedJob>(&twice);
        Require(job.entries.size() == 1 && jobTwice && jobTwice->entries.size() == 2, "one entry per listed file");
        RequireEntryCounts(job.entries.front());

        const CabinetPartsList list = BuildCabinetPartsList(job);
        const CabinetPartsList listTwice = BuildCabinetPartsList(*jobTwice);
        RequireBlocks(list, 1);
        RequireBlocks(listTwice, 2);
        std::vector<std::string> repeated = list.rows;
        repeated.insert(repeated.end(), list.rows.begin(), list.rows.end());
        Require(listTwice.rows == repeated, "a cabinet listed twice has its block twice");

        const std::vector<std::string> master = BuildMasterPartsList(job);
        Require(BuildMasterPartsList(*jobTwice).size() == master.size(),
                "the same cabinet twice counts its parts together");

        fuzzcheck::RequirePrintsEveryLine(CabinetListPrintout(jobName, "3/14/27", list), list.rows,
                                          CabinetListPageStarts(list).size() + 1);
        fuzzcheck::RequirePrintsEveryLine(MasterListPrintout(jobName, "3/14/27", master), master,
                                          orbeny::MasterPageStarts(master.size()).size() + 1);
    }
    return 0;
}
