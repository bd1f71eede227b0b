// vevora's two record files, byte for byte.

#include <gtest/gtest.h>

#include <fstream>

#include "paneldoors/core/panelrecords.h"
#include "paneldoors/tests/vevoratesting.h"

using namespace vevora;
namespace fs = std::filesystem;

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

template <std::size_t N>
std::string Text(const std::array<std::uint8_t, N>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string FileBytes(const fs::path& p) {
    if (!fs::exists(p)) return "<missing>";
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Every field a different value, so that a field in the wrong place shows.
PanelDoorStandards FixtureStandards() {
    PanelDoorStandards s;
    s.DoorStileWidth = 2.25f;
    s.DoorTopRailWidth = 2.5f;
    s.DoorBottomRailWidth = 3;
    s.DoorCenterStileWidth = 2;
    s.DoorCenterRailWidth = 1.5f;
    s.DoorConstruction = "R";
    s.FrontStileWidth = 1.75f;
    s.FrontTopRailWidth = 1.25f;
    s.FrontBottomRailWidth = 1;
    s.FrontCenterStileWidth = 0.75f;
    s.FrontCenterRailWidth = 0.5f;
    s.FrontConstruction = "S";
    s.CutterDepth = 0.375f;
    s.PanelClearance = 0.125f;
    s.DoorMaxWidth = 24;
    s.DoorMaxHeight = 30;
    s.FrontMaxWidth = 12;
    s.FrontMaxHeight = 10;
    return s;
}

// Little-endian singles: 2.25 = 0x40100000, 2.5 = 0x40200000, 3 = 0x40400000,
// 2 = 0x40000000, 1.5 = 0x3FC00000, 1.75 = 0x3FE00000, 1.25 = 0x3FA00000,
// 1 = 0x3F800000, 0.75 = 0x3F400000, 0.5 = 0x3F000000, 0.375 = 0x3EC00000,
// 0.125 = 0x3E000000, 24 = 0x41C00000, 30 = 0x41F00000, 12 = 0x41400000,
// 10 = 0x41200000; "R" 0x52 at offset 20, "S" 0x53 at 41.
const std::string kStandardsFixture = Bytes({
    0x00, 0x00, 0x10, 0x40,  0x00, 0x00, 0x20, 0x40,  0x00, 0x00, 0x40, 0x40,  0x00, 0x00, 0x00, 0x40,
    0x00, 0x00, 0xC0, 0x3F,  0x52,
    0x00, 0x00, 0xE0, 0x3F,  0x00, 0x00, 0xA0, 0x3F,  0x00, 0x00, 0x80, 0x3F,  0x00, 0x00, 0x40, 0x3F,
    0x00, 0x00, 0x00, 0x3F,  0x53,
    0x00, 0x00, 0xC0, 0x3E,  0x00, 0x00, 0x00, 0x3E,  0x00, 0x00, 0xC0, 0x41,  0x00, 0x00, 0xF0, 0x41,
    0x00, 0x00, 0x40, 0x41,  0x00, 0x00, 0x20, 0x41,
});

// K12 with 2 doors of 14 1/2 by 30 and -3 fronts of 6 3/4 by 20: the ID and
// five blanks, 2 = 02 00, -3 = FD FF, then each height before its width:
// 30 = 0x41F00000, 14.5 = 0x41680000, 6.75 = 0x40D80000, 20 = 0x41A00000.
const std::string kDoorFixture = Bytes({
    'K', '1', '2', ' ', ' ', ' ', ' ', ' ',  0x02, 0x00,  0xFD, 0xFF,
    0x00, 0x00, 0xF0, 0x41,  0x00, 0x00, 0x68, 0x41,  0x00, 0x00, 0xD8, 0x40,  0x00, 0x00, 0xA0, 0x41,
});

AdditionalDoorRecord FixtureDoor() { return vevoratest::AdditionalDoor("K12", 2, 14.5f, 30, -3, 6.75f, 20); }

class RecordFiles : public vevoratest::JobFolderTest {};

}  // namespace

TEST(PanelRecords, StandardsEncodeAndDecodeByteForByte) {
    ASSERT_EQ(kStandardsFixture.size(), kPanelDoorStandardsSize);
    EXPECT_EQ(Text(EncodePanelDoorStandards(FixtureStandards())), kStandardsFixture);
    EXPECT_EQ(DecodePanelDoorStandards(kStandardsFixture), FixtureStandards());
    // The front stile width starts on the odd offset 21.
    EXPECT_EQ(DecodePanelDoorStandards(kStandardsFixture).FrontStileWidth, 1.75f);
}

TEST(PanelRecords, AdditionalDoorEncodesAndDecodesByteForByte) {
    ASSERT_EQ(kDoorFixture.size(), kAdditionalDoorRecordSize);
    EXPECT_EQ(Text(EncodeAdditionalDoor(FixtureDoor())), kDoorFixture);
    EXPECT_EQ(DecodeAdditionalDoor(kDoorFixture), FixtureDoor());
    EXPECT_EQ(AdditionalDoorFileName(FixtureDoor()), "K12.CDD");
    EXPECT_EQ(AdditionalDoorFileName(vevoratest::AdditionalDoor("ab1", 1, 1, 1, 0, 0, 0)), "ab1.CDD");
}

TEST_F(RecordFiles, WrittenFilesHoldTheRecordAndReadBack) {
    const fs::path standards = dir_ / "PDSTDS.DAT";
    ASSERT_TRUE(WritePanelDoorStandards(standards, FixtureStandards()).ok);
    EXPECT_EQ(FileBytes(standards), kStandardsFixture);
    const StandardsReadResult s = ReadPanelDoorStandards(standards);
    ASSERT_TRUE(s.ok) << s.error;
    EXPECT_EQ(s.standards, FixtureStandards());

    // A longer file keeps what lies beyond its first record.
    const fs::path door = dir_ / "K12.CDD";
    Put(door, std::string(28, 'x') + "TAIL");
    ASSERT_TRUE(WriteAdditionalDoor(door, FixtureDoor()).ok);
    EXPECT_EQ(FileBytes(door), kDoorFixture + "TAIL");
    const AdditionalDoorReadResult d = ReadAdditionalDoor(door);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.record, FixtureDoor());
}

TEST_F(RecordFiles, MissingAndShortFiles) {
    // Standards never saved: all zero, letters zero bytes, and the file made empty.
    const fs::path standards = dir_ / "PDSTDS.DAT";
    StandardsReadResult s = ReadPanelDoorStandards(standards);
    ASSERT_TRUE(s.ok) << s.error;
    EXPECT_EQ(s.standards, PanelDoorStandards{});
    EXPECT_EQ(s.standards.DoorConstruction.Raw(), std::string(1, '\0'));
    ASSERT_TRUE(fs::is_regular_file(standards));
    EXPECT_EQ(fs::file_size(standards), 0u);

    // A short file reads its bytes and zeros for the rest.
    Put(standards, kStandardsFixture.substr(0, 21));
    s = ReadPanelDoorStandards(standards);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.standards.DoorConstruction.Raw(), "R");
    EXPECT_EQ(s.standards.DoorCenterRailWidth, 1.5f);
    EXPECT_EQ(s.standards.FrontStileWidth, 0.0f);
    // No bytes at all (not even a buffer) are zeros too.
    EXPECT_EQ(DecodePanelDoorStandards(std::string_view()), PanelDoorStandards{});
    EXPECT_EQ(DecodeAdditionalDoor(std::string_view()), AdditionalDoorRecord{});

    // A door file that is not there is an error and stays not there.
    EXPECT_FALSE(ReadAdditionalDoor(dir_ / "NONE.CDD").ok);
    EXPECT_FALSE(fs::exists(dir_ / "NONE.CDD"));

    // Standards that exist but cannot be read are an error, not zeros.
    fs::create_directory(dir_ / "FOLDER.DAT");
    EXPECT_FALSE(ReadPanelDoorStandards(dir_ / "FOLDER.DAT").ok);
}

TEST(PanelRecords, WhatCountsAsAnAdditionalDoor) {
    struct Case {
        std::string id;  // the 8 raw bytes
        bool isDoor;
    };
    const Case cases[] = {
        {"K12     ", true},  {"ab1     ", true},  {"ABCDEFGH", true}, {"7       ", true},
        {std::string(8, '\0'), false}, {"        ", false}, {" K12    ", false}, {"K 12    ", false},
        {"K-12    ", false}, {std::string("K12\0\0\0\0\0", 8), false},
    };
    for (const Case& c : cases) {
        AdditionalDoorRecord d;
        d.AdditionalDoorId.SetRaw(c.id);
        EXPECT_EQ(IsAdditionalDoor(d), c.isDoor) << "[" << c.id << "]";
        EXPECT_EQ(WhyNoAdditionalDoor(d), c.isDoor ? "" : "ITS ID IS NOT ONE TO EIGHT LETTERS AND DIGITS.");
    }
}
