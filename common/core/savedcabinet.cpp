#include "common/core/savedcabinet.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/core/safefile.h"
#include "common/core/textrules.h"

namespace orbeny {

bool IsSavedCabinet(const CabinetFileRecord& r)
{
    const std::string orientation = Trimmed(r.CabinetOrientation.Raw());
    const std::string type = Trimmed(r.CabinetType.Raw());
    static const std::array<std::string_view, 5> common = {"S", "SC", "SS", "C", "BE"};
    static const std::array<std::string_view, 3> baseOnly = {"OC", "CB", "SD"};
    const auto listed = [&](const auto& codes) { return std::find(codes.begin(), codes.end(), type) != codes.end(); };
    if (orientation == "B")
        return listed(common) || listed(baseOnly);
    return orientation == "O" && listed(common);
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
    if (Trimmed(r.CabinetOrientation.Raw()) == kOrientationOverhead)
        return r.OverheadDoorOverlaySides > 0;
    return r.DoorOverlaySides != 0;
}

}  // namespace orbeny
