#include "common/core/savedcabinet.h"

#include <string>

#include "common/core/safefile.h"
#include "common/core/selectioncodes.h"

namespace orbeny {

bool IsSavedCabinet(const CabinetFileRecord& r)
{
    return HasType(ParseOrientation(r.CabinetOrientation.Raw()), ParseCabinetType(r.CabinetType.Raw()));
}

std::variant<CabinetFileRecord, Refusal> ReadListedCabinet(const std::string& line, std::size_t row)
{
    std::string bytes;
    if (!ReadFileStart(line, kCabinetRecordSize, bytes).ok)
        return FileNotRead(line, row);
    if (bytes.size() < kCabinetRecordSize)
        return NotASavedCabinet(line, row);
    CabinetFileRecord record = DecodeCabinetRecord(std::string_view(bytes));
    if (!IsSavedCabinet(record))
        return NotASavedCabinet(line, row);
    return record;
}

bool HasDoors(const CabinetFileRecord& r)
{
    if (ParseOrientation(r.CabinetOrientation.Raw()) == Orientation::Overhead)
        return r.OverheadDoorOverlaySides > 0;
    return r.DoorOverlaySides != 0;
}

}  // namespace orbeny
