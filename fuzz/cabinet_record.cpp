// A saved cabinet as the programs load one: record 1 of any bytes of any
// length, read through the file reader, asked whether it is a saved cabinet,
// and written back byte for byte.
#include <string>

#include "common/core/cabinetrecord.h"
#include "common/core/cp1252.h"
#include "common/core/savedcabinet.h"
#include "common/core/selectioncodes.h"
#include "common/core/textrules.h"
#include "fuzz/fuzzcheck.h"

using namespace orbeny;
using fuzzcheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzcheck::Text(data, size);
    const fuzzcheck::MemoryFile file(bytes);
    const CabinetRecordResult read = ReadCabinetRecord(file.path(), CreateIfMissing::No);
    Require(read.ok, "any regular file is read");

    fuzzcheck::RequireWritesBack(bytes, EncodeCabinetRecord(read.record));

    const CabinetFileRecord& r = read.record;
    const bool saved = IsSavedCabinet(r);
    const CabinetType type = ParseCabinetType(r.CabinetType.Raw());
    Require(!saved || (type != CabinetType::None && StoredTypeCode(type) == r.CabinetType.Trimmed()),
            "a saved cabinet has a type code, written back as it is stored");
    for (const std::string& text : {r.JobName.Raw(), r.CabinetId.Raw()}) {
        Require(Utf8ToCp1252(Cp1252ToUtf8(text)) == text, "texts convert to and from the code page");
        Require(Trimmed(text).size() <= text.size(), "trimming only takes away");
    }
    return 0;
}
