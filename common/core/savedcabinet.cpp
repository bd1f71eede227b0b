#include "common/core/savedcabinet.h"

#include <string>

#include "common/core/safefile.h"
#include "common/core/selectioncodes.h"

namespace orbeny {

bool IsSavedCabinet(const CabinetFileRecord& r)
{
    return HasType(ParseOrientation(r.CabinetOrientation.Raw()), ParseCabinetType(r.CabinetType.Raw()));
}

std::variant<CabinetFileRecord, NoSavedCabinet> ReadSavedCabinet(const std::filesystem::path& path)
{
    std::string bytes;
    if (!ReadFileStart(path, kCabinetRecordSize, bytes).ok)
        return NoSavedCabinet::Unreadable;
    if (bytes.size() < kCabinetRecordSize)
        return NoSavedCabinet::NotACabinet;
    CabinetFileRecord record = DecodeCabinetRecord(std::string_view(bytes));
    if (!IsSavedCabinet(record))
        return NoSavedCabinet::NotACabinet;
    return record;
}

std::variant<CabinetFileRecord, Refusal> ReadListedCabinet(const std::string& line, std::size_t row)
{
    std::variant<CabinetFileRecord, NoSavedCabinet> read = ReadSavedCabinet(line);
    if (const auto* none = std::get_if<NoSavedCabinet>(&read))
        return *none == NoSavedCabinet::Unreadable ? FileNotRead(line, row) : NotASavedCabinet(line, row);
    return std::get<CabinetFileRecord>(std::move(read));
}

bool HasDoors(const CabinetFileRecord& r)
{
    if (ParseOrientation(r.CabinetOrientation.Raw()) == Orientation::Overhead)
        return r.OverheadDoorOverlaySides > 0;
    return r.DoorOverlaySides != 0;
}

}  // namespace orbeny
