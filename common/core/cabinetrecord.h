#pragma once
// CabinetFileRecord: the fixed 336-byte record of a saved cabinet ("*.cbd")
// and of the two standards files "BSSTNDRD.DAT" and "OHSTNDRD.DAT".
// Eight fixed-width texts (windows-1252 bytes) and sixty little-endian
// 32-bit floats, packed with no padding; the record is record 1 of its file.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "common/core/cp1252.h"
#include "common/core/safefile.h"
#include "common/core/textrules.h"

namespace orbeny {

// A fixed-width text member of N bytes. A member never assigned holds N zero
// bytes; an assigned value is left-justified, padded with blanks and cut to
// N characters. The raw bytes are kept exactly, zero bytes included, so a
// record read and written back is unchanged; what people are shown of it
// (a label, a list line, a printout, a text file) is Text().
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t kSize = N;

    FixedText() { bytes_.fill('\0'); }

    // Assignment as the program stores a text: padded with blanks, cut to N.
    // Assigning the empty text stores N blanks.
    FixedText& operator=(std::string_view value) {
        Assign(value);
        return *this;
    }
    void Assign(std::string_view value) {
        bytes_.fill(' ');
        std::copy_n(value.begin(), std::min(value.size(), N), bytes_.begin());
    }
    // Exact bytes (as read from a file): the first N, zero-filled when short
    // (the empty text: "never assigned").
    void SetRaw(std::string_view raw) {
        bytes_.fill('\0');
        std::copy_n(raw.begin(), std::min(raw.size(), N), bytes_.begin());
    }

    // All N bytes as stored.
    std::string Raw() const { return std::string(bytes_.data(), N); }
    // The text the member holds for people: its bytes up to the first zero
    // byte (a member never assigned holds the empty text), blanks kept.
    std::string Text() const { return TextUpToZero(std::string_view(bytes_.data(), N)); }
    // The stored text without leading and trailing blanks (zero bytes are
    // not blanks and are kept), as readers compare it.
    std::string Trimmed() const { return orbeny::Trimmed(std::string_view(bytes_.data(), N)); }
    const std::array<char, N>& Bytes() const { return bytes_; }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    std::array<char, N> bytes_;
};

struct CabinetFileRecord {
    FixedText<20> ReservedText;                 // 1
    FixedText<20> JobName;                      // 2
    FixedText<50> CabinetId;                    // 3
    FixedText<1> CabinetOrientation;            // 4
    FixedText<2> CabinetType;                   // 5
    FixedText<1> DataSource;                    // 6
    float CabinetDepth = 0;                     // 7
    float OcLeftEndWidth = 0;                   // 8
    float OcRightEndWidth = 0;                  // 9
    FixedText<1> DrawerPosition;                // 10
    float CabinetLength = 0;                    // 11
    float OpeningCount = 0;                     // 12
    float CabinetHeight = 0;                    // 13
    float StileWidth = 0;                       // 14
    float CenterStileWidth = 0;                 // 15
    float ApronHeight = 0;                      // 16
    float KickHeight = 0;                       // 17
    float KickDepth = 0;                        // 18
    float DrawerOpeningHeight = 0;              // 19
    float DrawerMaterialThickness = 0;          // 20
    float BoxMaterialThickness = 0;             // 21
    float DoorOverlaySides = 0;                 // 22
    float TopRailHeight = 0;                    // 23
    float NailerHeight = 0;                     // 24
    float OverheadBottomRailHeight = 0;         // 25
    float CounterTopThickness = 0;              // 26
    float DrawerSideClearance = 0;              // 27
    float DrawerHeightClearance = 0;            // 28
    float DrawerFrontOverlayTop = 0;            // 29
    float DrawerBoxDepth = 0;                   // 30
    float FaceMaterialThickness = 0;            // 31
    float NailerThickness = 0;                  // 32
    float CornerStileWidth = 0;                 // 33
    float OverheadCornerDepth = 0;              // 34
    float UpperNailerHeight = 0;                // 35
    float LowerNailerHeight = 0;                // 36
    float OverheadDoorOverlayBottom = 0;        // 37
    float OverheadDoorOverlayTop = 0;           // 38
    float OverheadFaceMaterialThickness = 0;    // 39
    float OverheadCabinetDepth = 0;             // 40
    float OverheadCabinetHeight = 0;            // 41
    float OverheadStileWidth = 0;               // 42
    float OverheadCenterStileWidth = 0;         // 43
    float OverheadCornerStileWidth = 0;         // 44
    float OverheadBoxMaterialThickness = 0;     // 45
    float OverheadDoorOverlaySides = 0;         // 46
    float BaseCornerDepth = 0;                  // 47
    float DovetailDepth = 0;                    // 48
    float BottomRailHeight = 0;                 // 49
    float DrawerFrontOverlayBottom = 0;         // 50
    float DoorOverlayTop = 0;                   // 51
    float DoorOverlayBottom = 0;                // 52
    float BottomDrawerHeight = 0;               // 53
    float RemainingDrawerCount = 0;             // 54
    float RemainingDrawerBoxHeight = 0;         // 55
    FixedText<1> CornerPlacement;               // 56
    float FloorThickness = 0;                   // 57
    float DoorWidth = 0;                        // 58
    float DoorHeight = 0;                       // 59
    float DrawerFrontHeight = 0;                // 60
    float RemainingDrawerFrontHeight = 0;       // 61
    float BottomDrawerFrontHeight = 0;          // 62
    float OcLeftDoorWidth = 0;                  // 63
    float OcRightDoorWidth = 0;                 // 64
    float BackThickness = 0;                    // 65
    float BackOverlayEnds = 0;                  // 66
    float OverheadBackThickness = 0;            // 67
    float OverheadBackOverlayEnds = 0;          // 68

    friend bool operator==(const CabinetFileRecord&, const CabinetFileRecord&) = default;
};

inline constexpr std::size_t kCabinetRecordSize = 336;
inline constexpr int kCabinetMemberCount = 68;

// One member of the file layout: its number (1..68), name, offset, size.
struct CabinetMemberInfo {
    int number;
    std::string_view name;
    std::size_t offset;
    std::size_t size;
    bool isText;
};

// The layout, in file order (kCabinetMembers[i].number == i + 1).
extern const std::array<CabinetMemberInfo, kCabinetMemberCount> kCabinetMembers;

// Calls f(const CabinetMemberInfo&, member&) for every member in file order;
// member is a float& or a FixedText<N>&.
template <class Record, class F>
void ForEachCabinetMember(Record& r, F&& f);

// Float member by number (1..68); nullptr for a text member or a bad number.
float* CabinetFloatMember(CabinetFileRecord& r, int number);
const float* CabinetFloatMember(const CabinetFileRecord& r, int number);

// Byte-exact encoding. Decoding a short input reads the bytes it has and
// takes zeros for the rest; bytes beyond 336 are ignored.
std::array<std::uint8_t, kCabinetRecordSize> EncodeCabinetRecord(const CabinetFileRecord& r);
CabinetFileRecord DecodeCabinetRecord(std::span<const std::uint8_t> bytes);
CabinetFileRecord DecodeCabinetRecord(std::string_view bytes);

// ---- Files ----------------------------------------------------------------

inline constexpr std::string_view kBaseStandardsFileName = "BSSTNDRD.DAT";
inline constexpr std::string_view kOverheadStandardsFileName = "OHSTNDRD.DAT";
inline constexpr std::string_view kSavedCabinetExtension = ".cbd";

// The two standards files in the program folder (VLWIN), found
// case-insensitively; the folder is created when missing.
std::filesystem::path BaseStandardsPath();
std::filesystem::path OverheadStandardsPath();

// Only the standards files are created when missing (empty, read as zeros);
// a reader of a saved cabinet never creates a file.
enum class CreateIfMissing { No, Yes };

// The read's result (when !ok: why, as FileResult says it, safefile.h) and
// the record.
struct CabinetRecordResult : FileResult {
    CabinetFileRecord record;  // all zeros when !ok
};

// Record 1 of the file: its first 336 bytes, whatever the file's size (the
// rest is never read); a shorter file (an empty one included) reads its bytes
// and zeros for the rest. A missing file is an
// error unless create == Yes, when it is created empty and read as zeros.
CabinetRecordResult ReadCabinetRecord(const std::filesystem::path& path, CreateIfMissing create);

// Writes the record as record 1, whole and safely (temp file + rename).
// Bytes of an existing file beyond the first 336 are kept. Failures are
// returned (a file the user may not write is one), the old file is left as
// it was.
FileResult WriteCabinetRecord(const std::filesystem::path& path, const CabinetFileRecord& r);

// ---- template definition --------------------------------------------------

template <class Record, class F>
void ForEachCabinetMember(Record& r, F&& f) {
    const auto* m = kCabinetMembers.data();
    f(m[0], r.ReservedText);
    f(m[1], r.JobName);
    f(m[2], r.CabinetId);
    f(m[3], r.CabinetOrientation);
    f(m[4], r.CabinetType);
    f(m[5], r.DataSource);
    f(m[6], r.CabinetDepth);
    f(m[7], r.OcLeftEndWidth);
    f(m[8], r.OcRightEndWidth);
    f(m[9], r.DrawerPosition);
    f(m[10], r.CabinetLength);
    f(m[11], r.OpeningCount);
    f(m[12], r.CabinetHeight);
    f(m[13], r.StileWidth);
    f(m[14], r.CenterStileWidth);
    f(m[15], r.ApronHeight);
    f(m[16], r.KickHeight);
    f(m[17], r.KickDepth);
    f(m[18], r.DrawerOpeningHeight);
    f(m[19], r.DrawerMaterialThickness);
    f(m[20], r.BoxMaterialThickness);
    f(m[21], r.DoorOverlaySides);
    f(m[22], r.TopRailHeight);
    f(m[23], r.NailerHeight);
    f(m[24], r.OverheadBottomRailHeight);
    f(m[25], r.CounterTopThickness);
    f(m[26], r.DrawerSideClearance);
    f(m[27], r.DrawerHeightClearance);
    f(m[28], r.DrawerFrontOverlayTop);
    f(m[29], r.DrawerBoxDepth);
    f(m[30], r.FaceMaterialThickness);
    f(m[31], r.NailerThickness);
    f(m[32], r.CornerStileWidth);
    f(m[33], r.OverheadCornerDepth);
    f(m[34], r.UpperNailerHeight);
    f(m[35], r.LowerNailerHeight);
    f(m[36], r.OverheadDoorOverlayBottom);
    f(m[37], r.OverheadDoorOverlayTop);
    f(m[38], r.OverheadFaceMaterialThickness);
    f(m[39], r.OverheadCabinetDepth);
    f(m[40], r.OverheadCabinetHeight);
    f(m[41], r.OverheadStileWidth);
    f(m[42], r.OverheadCenterStileWidth);
    f(m[43], r.OverheadCornerStileWidth);
    f(m[44], r.OverheadBoxMaterialThickness);
    f(m[45], r.OverheadDoorOverlaySides);
    f(m[46], r.BaseCornerDepth);
    f(m[47], r.DovetailDepth);
    f(m[48], r.BottomRailHeight);
    f(m[49], r.DrawerFrontOverlayBottom);
    f(m[50], r.DoorOverlayTop);
    f(m[51], r.DoorOverlayBottom);
    f(m[52], r.BottomDrawerHeight);
    f(m[53], r.RemainingDrawerCount);
    f(m[54], r.RemainingDrawerBoxHeight);
    f(m[55], r.CornerPlacement);
    f(m[56], r.FloorThickness);
    f(m[57], r.DoorWidth);
    f(m[58], r.DoorHeight);
    f(m[59], r.DrawerFrontHeight);
    f(m[60], r.RemainingDrawerFrontHeight);
    f(m[61], r.BottomDrawerFrontHeight);
    f(m[62], r.OcLeftDoorWidth);
    f(m[63], r.OcRightDoorWidth);
    f(m[64], r.BackThickness);
    f(m[65], r.BackOverlayEnds);
    f(m[66], r.OverheadBackThickness);
    f(m[67], r.OverheadBackOverlayEnds);
}

}  // namespace orbeny
