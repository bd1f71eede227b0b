/*
 * Converts a cabinet record between its members in memory and 336 packed file bytes, and loads or
 * stores those bytes at the start of a file. One table gives each member's offset and size; the
 * member lookup, the encoder and the decoder walk it through ForEachCabinetMember. Reading goes
 * from file status to raw bytes to decoder, writing from encoder to file. No state is kept between
 * calls.
 */
#include "common/core/cabinetrecord.h"

#include <cstring>
#include <type_traits>

#include "common/core/programfolder.h"
#include "common/core/recordfile.h"

namespace orbeny {
namespace fs = std::filesystem;

// Each offset is the previous offset plus the previous size: CabinetId at 40 with 50 bytes puts
// CabinetOrientation at 90, and the last row ends at 332 + 4 = 336. ForEachCabinetMember takes the
// rows by index, so their order must match its calls, and a text's size must equal the N of its
// FixedText.
const std::array<CabinetMemberInfo, kCabinetMemberCount> kCabinetMembers = {{
    {1, "ReservedText", 0, 20, true},
    {2, "JobName", 20, 20, true},
    {3, "CabinetId", 40, 50, true},
    {4, "CabinetOrientation", 90, 1, true},
    {5, "CabinetType", 91, 2, true},
    {6, "DataSource", 93, 1, true},
    {7, "CabinetDepth", 94, 4, false},
    {8, "OcLeftEndWidth", 98, 4, false},
    {9, "OcRightEndWidth", 102, 4, false},
    {10, "DrawerPosition", 106, 1, true},
    {11, "CabinetLength", 107, 4, false},
    {12, "OpeningCount", 111, 4, false},
    {13, "CabinetHeight", 115, 4, false},
    {14, "StileWidth", 119, 4, false},
    {15, "CenterStileWidth", 123, 4, false},
    {16, "ApronHeight", 127, 4, false},
    {17, "KickHeight", 131, 4, false},
    {18, "KickDepth", 135, 4, false},
    {19, "DrawerOpeningHeight", 139, 4, false},
    {20, "DrawerMaterialThickness", 143, 4, false},
    {21, "BoxMaterialThickness", 147, 4, false},
    {22, "DoorOverlaySides", 151, 4, false},
    {23, "TopRailHeight", 155, 4, false},
    {24, "NailerHeight", 159, 4, false},
    {25, "OverheadBottomRailHeight", 163, 4, false},
    {26, "CounterTopThickness", 167, 4, false},
    {27, "DrawerSideClearance", 171, 4, false},
    {28, "DrawerHeightClearance", 175, 4, false},
    {29, "DrawerFrontOverlayTop", 179, 4, false},
    {30, "DrawerBoxDepth", 183, 4, false},
    {31, "FaceMaterialThickness", 187, 4, false},
    {32, "NailerThickness", 191, 4, false},
    {33, "CornerStileWidth", 195, 4, false},
    {34, "OverheadCornerDepth", 199, 4, false},
    {35, "UpperNailerHeight", 203, 4, false},
    {36, "LowerNailerHeight", 207, 4, false},
    {37, "OverheadDoorOverlayBottom", 211, 4, false},
    {38, "OverheadDoorOverlayTop", 215, 4, false},
    {39, "OverheadFaceMaterialThickness", 219, 4, false},
    {40, "OverheadCabinetDepth", 223, 4, false},
    {41, "OverheadCabinetHeight", 227, 4, false},
    {42, "OverheadStileWidth", 231, 4, false},
    {43, "OverheadCenterStileWidth", 235, 4, false},
    {44, "OverheadCornerStileWidth", 239, 4, false},
    {45, "OverheadBoxMaterialThickness", 243, 4, false},
    {46, "OverheadDoorOverlaySides", 247, 4, false},
    {47, "BaseCornerDepth", 251, 4, false},
    {48, "DovetailDepth", 255, 4, false},
    {49, "BottomRailHeight", 259, 4, false},
    {50, "DrawerFrontOverlayBottom", 263, 4, false},
    {51, "DoorOverlayTop", 267, 4, false},
    {52, "DoorOverlayBottom", 271, 4, false},
    {53, "BottomDrawerHeight", 275, 4, false},
    {54, "RemainingDrawerCount", 279, 4, false},
    {55, "RemainingDrawerBoxHeight", 283, 4, false},
    {56, "CornerPlacement", 287, 1, true},
    {57, "FloorThickness", 288, 4, false},
    {58, "DoorWidth", 292, 4, false},
    {59, "DoorHeight", 296, 4, false},
    {60, "DrawerFrontHeight", 300, 4, false},
    {61, "RemainingDrawerFrontHeight", 304, 4, false},
    {62, "BottomDrawerFrontHeight", 308, 4, false},
    {63, "OcLeftDoorWidth", 312, 4, false},
    {64, "OcRightDoorWidth", 316, 4, false},
    {65, "BackThickness", 320, 4, false},
    {66, "BackOverlayEnds", 324, 4, false},
    {67, "OverheadBackThickness", 328, 4, false},
    {68, "OverheadBackOverlayEnds", 332, 4, false},
}};

namespace {

// False for a reference type, since remove_cv_t leaves float& as it is; callers strip the
// reference from decltype(m) first.
template <class T>
constexpr bool kIsFloat = std::is_same_v<std::remove_cv_t<T>, float>;

}  // namespace

// Visits all 68 members and keeps the address of the float whose number matches: 7 gives
// CabinetDepth, while 10 (a text), 0 and 69 leave the result null. The pointer goes into r and is
// valid only as long as r is.
float* CabinetFloatMember(CabinetFileRecord& r, int number) {
    float* result = nullptr;
    ForEachCabinetMember(r, [&](const CabinetMemberInfo& info, auto& m) {
        // Needs if constexpr: the lambda is compiled for the FixedText members too, whose address
        // would not convert to float*.
        if constexpr (kIsFloat<std::remove_reference_t<decltype(m)>>) {
            if (info.number == number) result = &m;
        }
    });
    return result;
}

const float* CabinetFloatMember(const CabinetFileRecord& r, int number) {
    // The cast selects the non-const overload; without it this function would call itself without
    // end. That overload only takes an address, so r is not modified.
    return CabinetFloatMember(const_cast<CabinetFileRecord&>(r), number);
}

std::array<std::uint8_t, kCabinetRecordSize> EncodeCabinetRecord(const CabinetFileRecord& r) {
    std::array<std::uint8_t, kCabinetRecordSize> out{};
    ForEachCabinetMember(r, [&](const CabinetMemberInfo& info, const auto& m) {
        if constexpr (kIsFloat<std::remove_cvref_t<decltype(m)>>) {
            PutSingle(out.data() + info.offset, m);
        } else {
            // Copies info.size bytes out of an array of N, so a size above N in the table would
            // read past the member.
            std::memcpy(out.data() + info.offset, m.Bytes().data(), info.size);
        }
    });
    return out;
}

CabinetFileRecord DecodeCabinetRecord(std::span<const std::uint8_t> bytes) {
    // Zero-filled so that every offset can be read whatever the input length. With 100 bytes,
    // CabinetDepth (94 to 97) comes from the input, OcLeftEndWidth (98 to 101) gets two input
    // bytes and two zeros, and later members are zero.
    std::array<std::uint8_t, kCabinetRecordSize> full{};
    // An empty input may have no buffer at all, which memcpy must not be given.
    if (!bytes.empty()) std::memcpy(full.data(), bytes.data(), std::min(bytes.size(), kCabinetRecordSize));
    CabinetFileRecord r;
    ForEachCabinetMember(r, [&](const CabinetMemberInfo& info, auto& m) {
        if constexpr (kIsFloat<std::remove_reference_t<decltype(m)>>) {
            m = GetSingle(full.data() + info.offset);
        } else {
            m.SetRaw(std::string_view(reinterpret_cast<const char*>(full.data() + info.offset),
                                      info.size));
        }
    });
    return r;
}

CabinetFileRecord DecodeCabinetRecord(std::string_view bytes) {
    return DecodeCabinetRecord(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

fs::path BaseStandardsPath() {
    return ProgramFolder::FindFile(ProgramFolder::Vlwin(), kBaseStandardsFileName);
}

fs::path OverheadStandardsPath() {
    return ProgramFolder::FindFile(ProgramFolder::Vlwin(), kOverheadStandardsFileName);
}

CabinetRecordResult ReadCabinetRecord(const fs::path& path, CreateIfMissing create) {
    CabinetRecordResult result;
    // Assigning through the base reference replaces only the FileResult part, so the record keeps
    // its default zeros on each failure path.
    FileResult& failed = result;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // The type decides, not ec, because a missing file can set ec too.
    if (status.type() == fs::file_type::none) {  // cannot even look at it
        failed = {false, "cannot open " + path.string() + ": " + ec.message(), ec.value(), {}};
        return result;
    }
    if (status.type() == fs::file_type::not_found) {
        if (create == CreateIfMissing::No) {
            failed = {false, "the file " + path.string() + " does not exist", 0, {}};
            return result;
        }
        // A standards file not written yet: created empty, read as zeros. A
        // file that appeared meanwhile is never emptied; it is read below.
        if (const FileResult made = CreateEmptyFile(path); !made.ok) {
            failed = made;
            return result;
        }
    }
    // Only record 1 is read: a huge file costs no more than a short one.
    std::string data;
    if (const FileResult read = ReadFileStart(path, kCabinetRecordSize, data); !read.ok) {
        failed = read;
        return result;
    }
    result.record = DecodeCabinetRecord(std::string_view(data));
    return result;
}

FileResult WriteCabinetRecord(const fs::path& path, const CabinetFileRecord& r) {
    // Only record 1 is ours: the rest of a longer file stays as it was.
    const auto bytes = EncodeCabinetRecord(r);
    // The view borrows the local array, which outlives the call; its length is given because the
    // record may contain zero bytes.
    return WriteFileKeepingTail(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace orbeny
