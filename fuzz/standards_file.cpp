// A standards file as the editors and the selection screen read one: created
// when missing, record 1 read whatever the file holds, the members of each
// editor taken over and the rest cleared, every number written as a box
// shows it and read back.
#include <cmath>
#include <string>

#include "common/core/cabinetrecord.h"
#include "common/core/cp1252.h"
#include "common/core/numbertext.h"
#include "common/core/textrules.h"
#include "fuzz/fuzzcheck.h"

using namespace orbeny;
using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzcheck::MemoryFile file(fuzzcheck::Text(data, size));
    const CabinetRecordResult read = ReadCabinetRecord(file.path(), CreateIfMissing::Yes);
    Require(read.ok, "any regular file is read");

    CabinetFileRecord base;
    CopyCabinetMembers(read.record, base, kBaseStandardsMembers);
    ZeroCabinetMembers(base, kBaseStandardsZeroMembers);
    CabinetFileRecord overhead;
    CopyCabinetMembers(read.record, overhead, kOverheadStandardsMembers);
    ZeroCabinetMembers(overhead, kOverheadStandardsZeroMembers);

    const CabinetFileRecord* records[] = {&read.record, &base, &overhead};
    for (const CabinetFileRecord* r : records) {
        for (const CabinetMemberInfo& member : kCabinetMembers) {
            const float* value = CabinetFloatMember(*r, member.number);
            if (!value)
                continue;
            const std::string text = NumberText(*value);
            Require(text.empty() == !std::isfinite(*value), "a number has a text when it is finite");
            Require(std::isfinite(TextValue(text)), "a box reads back a finite number");
        }
    }
    const std::string job = Trimmed(read.record.JobName.Raw());
    Require(Utf8ToCp1252(Cp1252ToUtf8(job)) == job, "the job name converts to and from the code page");
    return 0;
}
