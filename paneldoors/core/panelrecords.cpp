/*
 * Converts the door standards and additional-door records to and from packed bytes of fixed size,
 * and reads and writes the files that hold them. Each record has one ForEachField that visits its
 * fields in file order; Writer and Reader both go through it, so the two directions share one
 * layout. Reading accepts fewer bytes than a record and takes the rest as zeros, which is why the
 * additional-door result also reports how many bytes were held. The remaining functions judge IDs
 * and file names and build the name from an ID.
 */
#include "paneldoors/core/panelrecords.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "common/core/programfolder.h"
#include "common/core/recordfile.h"
#include "common/core/safefile.h"
#include "common/core/textrules.h"

namespace vevora {
namespace fs = std::filesystem;

namespace {

// Fields are packed one after the other, so both directions walk the record
// in field order with a moving offset.
template <std::size_t Size>
class Writer {
public:
    void operator()(float v) { orbeny::PutSingle(next(4), v); }
    void operator()(std::int16_t v) { orbeny::PutInteger(next(2), v); }
    template <std::size_t N>
    void operator()(const orbeny::FixedText<N>& t) { std::memcpy(next(N), t.Bytes().data(), N); }
    std::array<std::uint8_t, Size> bytes{};

private:
    // Hands out the next n bytes and moves past them. The offset is not checked against Size, so
    // Size must cover the widths of all fields that ForEachField visits. The offset never goes
    // back, so a Writer serves one record.
    std::uint8_t* next(std::size_t n) {
        std::uint8_t* p = bytes.data() + offset_;
        offset_ += n;
        return p;
    }
    std::size_t offset_ = 0;
};

template <std::size_t Size>
class Reader {
public:
    // Copies at most Size bytes over an array of zeros: longer input is cut, and shorter input
    // reads as zeros from where it ends. With 6 bytes and two float fields, the first float is
    // whole and the second is made of 2 given bytes and 2 zero bytes.
    explicit Reader(std::string_view bytes) {
        // An empty input may have no buffer at all, which memcpy must not be given.
        if (!bytes.empty()) std::memcpy(bytes_.data(), bytes.data(), std::min(bytes.size(), Size));
    }
    void operator()(float& v) { v = orbeny::GetSingle(next(4)); }
    void operator()(std::int16_t& v) { v = orbeny::GetInteger(next(2)); }
    template <std::size_t N>
    void operator()(orbeny::FixedText<N>& t) {
        t.SetRaw(std::string_view(reinterpret_cast<const char*>(next(N)), N));
    }

private:
    const std::uint8_t* next(std::size_t n) {
        const std::uint8_t* p = bytes_.data() + offset_;
        offset_ += n;
        return p;
    }
    std::array<std::uint8_t, Size> bytes_{};
    std::size_t offset_ = 0;
};

// Accepts a const record for writing and a changeable one for reading, and the constraint keeps it
// apart from the overload for additional doors. The order of the calls is the file layout: moving
// one shifts the fields after it and makes saved files read wrongly.
template <class Standards, class F>
    requires std::is_same_v<std::remove_const_t<Standards>, PanelDoorStandards>
void ForEachField(Standards& s, F& f) {
    f(s.DoorStileWidth);
    f(s.DoorTopRailWidth);
    f(s.DoorBottomRailWidth);
    f(s.DoorCenterStileWidth);
    f(s.DoorCenterRailWidth);
    f(s.DoorConstruction);
    f(s.FrontStileWidth);
    f(s.FrontTopRailWidth);
    f(s.FrontBottomRailWidth);
    f(s.FrontCenterStileWidth);
    f(s.FrontCenterRailWidth);
    f(s.FrontConstruction);
    f(s.CutterDepth);
    f(s.PanelClearance);
    f(s.DoorMaxWidth);
    f(s.DoorMaxHeight);
    f(s.FrontMaxWidth);
    f(s.FrontMaxHeight);
}

// The file holds each height before its width, so the calls must not be reordered to match the
// usual width-first order.
template <class Door, class F>
    requires std::is_same_v<std::remove_const_t<Door>, AdditionalDoorRecord>
void ForEachField(Door& r, F& f) {
    f(r.AdditionalDoorId);
    f(r.AdditionalDoorCount);
    f(r.AdditionalFrontCount);
    f(r.AdditionalDoorHeight);
    f(r.AdditionalDoorWidth);
    f(r.AdditionalFrontHeight);
    f(r.AdditionalFrontWidth);
}

// Record 1 of a file, its bytes only; the failure when it cannot be read.
// `held`, when given, takes how many bytes of the record the file held.
template <class Record>
orbeny::FileResult ReadRecord(const fs::path& path, std::size_t size, Record (*decode)(std::string_view),
                              Record& record, std::size_t* held = nullptr) {
    // On failure the function returns before decoding, so the caller's record and held keep the
    // values they had.
    std::string bytes;
    orbeny::FileResult read = orbeny::ReadFileStart(path, size, bytes);
    if (!read.ok) return read;
    record = decode(bytes);
    if (held) *held = bytes.size();
    return read;
}

template <std::size_t Size, class Record>
std::array<std::uint8_t, Size> Encode(const Record& record) {
    Writer<Size> w;
    ForEachField(record, w);
    return w.bytes;
}

// Neither Size nor Record can be deduced from the bytes, so callers name both. The Reader fills
// the record field by field after it is constructed.
template <std::size_t Size, class Record>
Record Decode(std::string_view bytes) {
    Reader<Size> r(bytes);
    Record record;
    ForEachField(record, r);
    return record;
}

template <std::size_t Size>
std::string_view AsText(const std::array<std::uint8_t, Size>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), Size);
}

}  // namespace

std::array<std::uint8_t, kPanelDoorStandardsSize> EncodePanelDoorStandards(const PanelDoorStandards& s) {
    return Encode<kPanelDoorStandardsSize>(s);
}

PanelDoorStandards DecodePanelDoorStandards(std::string_view bytes) {
    return Decode<kPanelDoorStandardsSize, PanelDoorStandards>(bytes);
}

std::array<std::uint8_t, kAdditionalDoorRecordSize> EncodeAdditionalDoor(const AdditionalDoorRecord& d) {
    return Encode<kAdditionalDoorRecordSize>(d);
}

AdditionalDoorRecord DecodeAdditionalDoor(std::string_view bytes) {
    return Decode<kAdditionalDoorRecordSize, AdditionalDoorRecord>(bytes);
}

fs::path PanelDoorStandardsPath() {
    return orbeny::ProgramFolder::FindFile(orbeny::ProgramFolder::Vlwin(), kPanelDoorStandardsFileName);
}

StandardsReadResult ReadPanelDoorStandards(const fs::path& path) {
    StandardsReadResult result;
    std::error_code ec;
    // The link itself is examined, so a link whose target is gone does not count as missing and
    // goes on to the read. So does a path whose status cannot be found out, and the read then
    // reports the trouble.
    if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) {
        // Never saved yet: made empty, as every standards file is, and all
        // standards read as 0.
        static_cast<orbeny::FileResult&>(result) = orbeny::CreateEmptyFile(path);
        return result;
    }
    // Only the base part, the outcome of the read, is assigned here; the standards are filled
    // through the reference passed to ReadRecord.
    static_cast<orbeny::FileResult&>(result) =
        ReadRecord(path, kPanelDoorStandardsSize, DecodePanelDoorStandards, result.standards);
    return result;
}

orbeny::FileResult WritePanelDoorStandards(const fs::path& path, const PanelDoorStandards& s) {
    // The view points into a temporary array, which lives until the end of this full expression.
    // Storing the view in a variable first would leave it dangling.
    return orbeny::WriteFileKeepingTail(path, AsText(EncodePanelDoorStandards(s)));
}

AdditionalDoorReadResult ReadAdditionalDoor(const fs::path& path) {
    AdditionalDoorReadResult result;
    static_cast<orbeny::FileResult&>(result) =
        ReadRecord(path, kAdditionalDoorRecordSize, DecodeAdditionalDoor, result.record, &result.held);
    return result;
}

orbeny::FileResult WriteAdditionalDoor(const fs::path& path, const AdditionalDoorRecord& r) {
    return orbeny::WriteFileKeepingTail(path, AsText(EncodeAdditionalDoor(r)));
}

bool IsAdditionalDoor(const AdditionalDoorRecord& r) {
    const std::string raw = r.AdditionalDoorId.Raw();
    // The length of the leading run of allowed characters. "AB12" followed by blanks gives 4 and
    // passes, since only blanks follow; "AB 12" gives 2 and fails on the 1. A leading blank gives
    // 0, and an ID that fills the field gives npos.
    const std::size_t idLength = raw.find_first_not_of(kAdditionalDoorIdChars);
    if (idLength == 0) return false;
    if (idLength == std::string::npos) return true;
    return raw.find_first_not_of(' ', idLength) == std::string::npos;
}

std::string WhyNoAdditionalDoor(const AdditionalDoorRecord& r) {
    if (!IsAdditionalDoor(r)) return "ITS ID IS NOT ONE TO EIGHT LETTERS AND DIGITS.";
    return {};
}

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    // Only a to z change, whatever the locale, so extensions compare the same on every system and
    // other bytes stay as they are.
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return upper;
}

std::string AdditionalDoorFileName(const AdditionalDoorRecord& r) {
    // Trimming takes off the blanks that pad the fixed-length ID, so they do not end up before the
    // extension.
    return orbeny::Trimmed(r.AdditionalDoorId.Raw()) + std::string(kAdditionalDoorExtension);
}

bool IsAdditionalDoorFileName(std::string_view name) {
    // The minimum keeps the subtraction from wrapping around for a name shorter than the
    // extension; its ID length is then 0 and it fails. "AB1.cdd" has 7 characters, leaving 3 for
    // the ID, and passes because the extension is compared in upper case.
    const std::size_t idLength = name.size() - std::min(name.size(), kAdditionalDoorExtension.size());
    const std::string_view id = name.substr(0, idLength);
    return idLength >= 1 && idLength <= 8 && id.find_first_not_of(kAdditionalDoorIdChars) == std::string_view::npos &&
           UpperAscii(name.substr(idLength)) == kAdditionalDoorExtension;
}

}  // namespace vevora
