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
    if (const FileResult read = ReadFileStart(path, kCabinetRecordSize, bytes); !read.ok)
        return NoSavedCabinet{NoSavedCabinet::Why::Unreadable, read.errorNumber};
    if (bytes.size() < kCabinetRecordSize)
        return NoSavedCabinet{NoSavedCabinet::Why::NotACabinet};
    CabinetFileRecord record = DecodeCabinetRecord(std::string_view(bytes));
    if (!IsSavedCabinet(record))
        return NoSavedCabinet{NoSavedCabinet::Why::NotACabinet};
    return record;
}

std::variant<CabinetFileRecord, Refusal> ReadListedCabinet(const std::string& line, std::size_t row)
{
    std::variant<CabinetFileRecord, NoSavedCabinet> read = ReadSavedCabinet(line);
    if (const auto* none = std::get_if<NoSavedCabinet>(&read))
        return none->why == NoSavedCabinet::Why::Unreadable ? FileNotRead(line, row, none->errorNumber)
                                                            : NotASavedCabinet(line, row);
    return std::get<CabinetFileRecord>(std::move(read));
}

bool HasDoors(const CabinetFileRecord& r)
{
    if (ParseOrientation(r.CabinetOrientation.Raw()) == Orientation::Overhead)
        return r.OverheadDoorOverlaySides > 0;
    return r.DoorOverlaySides != 0;
}

}  // namespace orbeny
