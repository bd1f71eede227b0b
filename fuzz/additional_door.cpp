// An additional-door file "<ID>.CDD" as PROCESS reads one: record 1 of any
// bytes of any length, written back byte for byte; when it holds an
// additional door, its entry, sized with the worked standards, in both lists.
#include <string>

#include "fuzz/fuzzcheck.h"
#include "paneldoors/core/cabinetlist.h"
#include "paneldoors/core/masterlist.h"
#include "paneldoors/tests/vevorarecords.h"

using namespace vevora;
using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzcheck::Text(data, size);
    const fuzzcheck::MemoryFile file(bytes);
    const AdditionalDoorReadResult read = ReadAdditionalDoor(file.path());
    Require(read.ok, "any regular file is read");

    fuzzcheck::RequireWritesBack(bytes, EncodeAdditionalDoor(read.record));
    if (!IsAdditionalDoor(read.record))
        return 0;

    const std::string name = AdditionalDoorFileName(read.record);
    Require(name.find('/') == std::string::npos && name.size() <= 12, "the file name is one plain name");
    const JobEntry entry = EntryFromAdditionalDoor(read.record);
    Require(entry.sizes.doorCount >= 0 && entry.sizes.fronts[0].count >= 0, "counts are never negative");

    const ProcessedJob job = SizeJob({entry, entry}, vevoratest::WorkedStandards(), {true, true, true});
    const CabinetPartsList list = BuildCabinetPartsList(job);
    Require(list.rows.size() >= 6 && list.endRow.back() == list.rows.size(), "both entries are listed");
    BuildMasterPartsList(job);
    return 0;
}
