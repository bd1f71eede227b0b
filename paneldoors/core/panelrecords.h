#pragma once
// vevora's two record files: the door standards "PDSTDS.DAT" (one 66-byte
// PanelDoorStandards record in the program folder) and the additional-door
// files "<ID>.CDD" (one 28-byte AdditionalDoorRecord each). Fields are packed
// with no padding; the record is record 1 of its file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "common/core/cabinetrecord.h"
#include "common/core/safefile.h"

namespace vevora {

struct PanelDoorStandards {
    float DoorStileWidth = 0;         // offset 0
    float DoorTopRailWidth = 0;       // 4
    float DoorBottomRailWidth = 0;    // 8
    float DoorCenterStileWidth = 0;   // 12
    float DoorCenterRailWidth = 0;    // 16
    orbeny::FixedText<1> DoorConstruction;   // 20: "R" rails between stiles, "S" stiles between rails
    float FrontStileWidth = 0;        // 21
    float FrontTopRailWidth = 0;      // 25
    float FrontBottomRailWidth = 0;   // 29
    float FrontCenterStileWidth = 0;  // 33
    float FrontCenterRailWidth = 0;   // 37
    orbeny::FixedText<1> FrontConstruction;  // 41
    float CutterDepth = 0;            // 42
    float PanelClearance = 0;         // 46
    float DoorMaxWidth = 0;           // 50
    float DoorMaxHeight = 0;          // 54
    float FrontMaxWidth = 0;          // 58
    float FrontMaxHeight = 0;         // 62

    friend bool operator==(const PanelDoorStandards&, const PanelDoorStandards&) = default;
};

inline constexpr std::size_t kPanelDoorStandardsSize = 66;
inline constexpr std::string_view kPanelDoorStandardsFileName = "PDSTDS.DAT";

struct AdditionalDoorRecord {
    orbeny::FixedText<8> AdditionalDoorId;  // offset 0: letters and digits, blank-padded
    std::int16_t AdditionalDoorCount = 0;   // 8
    std::int16_t AdditionalFrontCount = 0;  // 10
    float AdditionalDoorHeight = 0;         // 12 (each height comes before its width)
    float AdditionalDoorWidth = 0;          // 16
    float AdditionalFrontHeight = 0;        // 20
    float AdditionalFrontWidth = 0;         // 24

    friend bool operator==(const AdditionalDoorRecord&, const AdditionalDoorRecord&) = default;
};

inline constexpr std::size_t kAdditionalDoorRecordSize = 28;
inline constexpr std::string_view kAdditionalDoorExtension = ".CDD";
// The characters an additional-door ID may hold.
inline constexpr std::string_view kAdditionalDoorIdChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Byte-exact encoding. Decoding a short input takes zeros for the missing
// bytes; bytes beyond the record are ignored.
std::array<std::uint8_t, kPanelDoorStandardsSize> EncodePanelDoorStandards(const PanelDoorStandards& s);
PanelDoorStandards DecodePanelDoorStandards(std::string_view bytes);
std::array<std::uint8_t, kAdditionalDoorRecordSize> EncodeAdditionalDoor(const AdditionalDoorRecord& r);
AdditionalDoorRecord DecodeAdditionalDoor(std::string_view bytes);

// "PDSTDS.DAT" in the program folder, found case-insensitively.
std::filesystem::path PanelDoorStandardsPath();

// The read's result (when !ok: why the file could not be read) and the
// standards.
struct StandardsReadResult : orbeny::FileResult {
    PanelDoorStandards standards;  // all zeros when the file is missing or !ok
};
// A missing file is created empty and reads as all zeros; a short file
// reads its bytes and zeros for the rest; only the record's bytes are read.
StandardsReadResult ReadPanelDoorStandards(const std::filesystem::path& path);
// Writes the record as record 1, whole and safely.
orbeny::FileResult WritePanelDoorStandards(const std::filesystem::path& path, const PanelDoorStandards& s);

struct AdditionalDoorReadResult : orbeny::FileResult {
    AdditionalDoorRecord record;
    std::size_t held = 0;  // the bytes of the record the file holds (all 28 of a whole one)
};
// A missing or unreadable file is an error and nothing is created; a short
// one reads its bytes and zeros for the rest.
AdditionalDoorReadResult ReadAdditionalDoor(const std::filesystem::path& path);
orbeny::FileResult WriteAdditionalDoor(const std::filesystem::path& path, const AdditionalDoorRecord& r);

// Whether a record read from a ".CDD" file holds an additional door: an ID of
// one to eight letters and digits followed only by padding blanks.
bool IsAdditionalDoor(const AdditionalDoorRecord& r);
// What makes a record no additional door, as the second line of the message
// says it; empty when IsAdditionalDoor.
std::string WhyNoAdditionalDoor(const AdditionalDoorRecord& r);

// text with a-z in upper case: file names and extensions are compared so.
std::string UpperAscii(std::string_view text);

// The file an additional door is kept in: the ID without its padding blanks,
// case kept, and ".CDD" ("K12" -> "K12.CDD").
std::string AdditionalDoorFileName(const AdditionalDoorRecord& r);
// Whether name is one that AdditionalDoorFileName gives, its extension in
// any case: one to eight letters and digits and ".CDD".
bool IsAdditionalDoorFileName(std::string_view name);

}  // namespace vevora
