/*
 * Decides whether a file holds a usable saved cabinet and, if not, why. A path goes through a
 * bounded read, a length check, decoding and a check of orientation and type; the first step that
 * fails ends it with a reason. The list reader turns that reason into a refusal naming the line
 * and row.
 */
#include "common/core/savedcabinet.h"

#include <string>
#include <utility>

#include "common/core/recordfile.h"
#include "common/core/safefile.h"
#include "common/core/selectioncodes.h"

namespace orbeny {

bool IsSavedCabinet(const CabinetFileRecord& r)
{
    return WhyNoSavedCabinet(r).empty();
}

// An empty string means the record passes; the first failed check gives the reason.
std::string WhyNoSavedCabinet(const CabinetFileRecord& r)
{
    const Orientation orientation = ParseOrientation(r.CabinetOrientation.Raw());
    const CabinetType type = ParseCabinetType(r.CabinetType.Raw());
    if (orientation != Orientation::Base && orientation != Orientation::Overhead)
        return "ITS ORIENTATION IS NEITHER BASE NOR OVERHEAD.";
    if (type == CabinetType::None)
        return "ITS CABINET TYPE IS UNKNOWN.";
    // Both codes are known to be valid by here, so only their pairing is left to judge.
    if (!HasType(orientation, type))
        return "IT IS AN OVERHEAD CABINET OF A TYPE ONLY BASE CABINETS HAVE.";
    return {};
}

std::variant<CabinetFileRecord, NoSavedCabinet> ReadSavedCabinet(const std::filesystem::path& path)
{
    using Why = NoSavedCabinet::Why;
    std::string bytes;
    if (const FileResult read = ReadFileStart(path, kCabinetRecordSize, bytes); !read.ok)
        return NoSavedCabinet{Why::Unreadable, read};
    // A shorter file still reads as ok, so only this check keeps a partial record from being
    // decoded; bytes past the record size are never looked at.
    if (bytes.size() < kCabinetRecordSize)
        return NoSavedCabinet{Why::NotACabinet, {}, CutShortReason(bytes.size(), kCabinetRecordSize, "A CABINET")};
    CabinetFileRecord record = DecodeCabinetRecord(std::string_view(bytes));
    if (std::string reason = WhyNoSavedCabinet(record); !reason.empty())
        return NoSavedCabinet{Why::NotACabinet, {}, std::move(reason)};
    return record;
}

std::variant<CabinetFileRecord, Refusal> ReadListedCabinet(const std::string& line, std::size_t row)
{
    std::variant<CabinetFileRecord, NoSavedCabinet> read = ReadSavedCabinet(line);
    // Unreadable carries the file error in unread, NotACabinet its text in reason.
    if (const auto* none = std::get_if<NoSavedCabinet>(&read))
        return none->why == NoSavedCabinet::Why::Unreadable ? FileNotRead(line, row, none->unread)
                                                            : NotASavedCabinet(line, row, none->reason);
    return std::get<CabinetFileRecord>(std::move(read));
}

bool HasDoors(const CabinetFileRecord& r)
{
    // Any orientation other than overhead, even an unknown one, is judged by DoorOverlaySides.
    if (ParseOrientation(r.CabinetOrientation.Raw()) == Orientation::Overhead)
        return r.OverheadDoorOverlaySides > 0;
    return r.DoorOverlaySides != 0;
}

}  // namespace orbeny
