// vevora's door standards file "PDSTDS.DAT" as PROCESS and the standards
// editor read it: record 1 of any bytes of any length, written back byte for
// byte, then a job of every kind of entry sized with those standards and both
// parts lists and their printouts built from it.
#include <string>
#include <vector>

#include "fuzz/fuzzcheck.h"
#include "main/testsupport/savedcabinets.h"
#include "paneldoors/core/cabinetlist.h"
#include "paneldoors/core/masterlist.h"
#include "paneldoors/core/printpages.h"
#include "paneldoors/tests/vevorarecords.h"

using namespace vevora;
using fuzzcheck::Require;

namespace {

// Saved cabinets as vlwin325 saves them, made once.
std::vector<JobEntry> EveryKindOfEntry()
{
    static const std::vector<JobEntry> entries = {
        EntryFromAdditionalDoor(vevoratest::AdditionalDoor("K12", 2, 15, 69.75f, 3, 16, 30.5f)),
        EntryFromCabinet(savedcabinets::BaseCabinet("S", 54.5f, 2)),
        EntryFromCabinet(savedcabinets::OutsideCornerCabinet(24, 24, "")),
        EntryFromCabinet(savedcabinets::StackedDrawerCabinet(35.5f, 2, 5.5f, 10))};
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzcheck::Text(data, size);
    const fuzzcheck::MemoryFile file(bytes);
    const StandardsReadResult read = ReadPanelDoorStandards(file.path());
    Require(read.ok, "any regular file is read");

    fuzzcheck::RequireWritesBack(bytes, EncodePanelDoorStandards(read.standards));

    for (const bool automatic : {false, true}) {
        const ProcessedJob job = SizeJob(EveryKindOfEntry(), read.standards, {true, true, automatic});
        const CabinetPartsList list = BuildCabinetPartsList(job);
        Require(list.firstRow.size() == job.entries.size() && list.endRow.size() == job.entries.size(),
                "every entry has its first and end row");
        for (std::size_t k = 0; k + 1 < job.entries.size(); ++k)
            Require(list.endRow[k] == list.firstRow[k + 1], "an entry's block ends where the next begins");
        Require(list.endRow.back() == list.rows.size(), "the last block ends the list");
        const std::vector<std::string> master = BuildMasterPartsList(job);
        Require(!master.empty(), "the master list has its titles");
        CabinetListPrintout("JOB", "3/14/27", list);
        MasterListPrintout("JOB", "3/14/27", master);
    }
    return 0;
}
