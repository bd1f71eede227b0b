// The cabinet record's byte layout: offsets, sizes, encodings.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/core/cabinetrecord.h"
#include "common/core/selectioncodes.h"

using namespace orbeny;

namespace {

// Copies the encoded record into a vector, so tests can slice it or hand it back to the decoder as
// a span.
std::vector<std::uint8_t> Bytes(const CabinetFileRecord& r) {
    const auto a = EncodeCabinetRecord(r);
    return {a.begin(), a.end()};
}

// Takes a pointer and a length, so zero bytes stay in the result. There is no bounds check: offset
// + size must stay within the 336 bytes.
std::string Slice(const std::vector<std::uint8_t>& b, std::size_t offset, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(b.data()) + offset, size);
}

}  // namespace

// Adds up the sizes while walking the table, so a gap, an overlap or a member out of order shows
// at the first wrong offset. The eight texts take 96 bytes and the 60 floats 240, together 336.
TEST(CabinetRecordLayout, MembersArePackedInOrderWithoutGaps) {
    ASSERT_EQ(kCabinetMembers.size(), 68u);
    std::size_t offset = 0;
    std::vector<std::size_t> textSizes;
    for (std::size_t i = 0; i < kCabinetMembers.size(); ++i) {
        const auto& m = kCabinetMembers[i];
        EXPECT_EQ(m.number, static_cast<int>(i + 1));
        EXPECT_EQ(m.offset, offset) << m.name;
        if (m.isText) textSizes.push_back(m.size);
        else EXPECT_EQ(m.size, 4u) << m.name;
        offset += m.size;
    }
    EXPECT_EQ(offset, kCabinetRecordSize);
    EXPECT_EQ(kCabinetRecordSize, 336u);
    EXPECT_EQ(textSizes, (std::vector<std::size_t>{20, 20, 50, 1, 2, 1, 1, 1}));
}

// Every member, by name, lands at its documented offset.
TEST(CabinetRecordLayout, EveryMemberIsEncodedAtItsOffset) {
    // Each setter is a lambda without captures, which converts to a plain function pointer. The
    // one-byte text at 106 moves the floats after it to odd offsets, and the one at 287 brings the
    // rest back to multiples of 4.
    struct TextCase { std::size_t offset, size; void (*set)(CabinetFileRecord&); };
    const TextCase texts[] = {
        {0, 20, [](CabinetFileRecord& r) { r.ReservedText = "#"; }},
        {20, 20, [](CabinetFileRecord& r) { r.JobName = "#"; }},
        {40, 50, [](CabinetFileRecord& r) { r.CabinetId = "#"; }},
        {90, 1, [](CabinetFileRecord& r) { r.CabinetOrientation = "#"; }},
        {91, 2, [](CabinetFileRecord& r) { r.CabinetType = "#"; }},
        {93, 1, [](CabinetFileRecord& r) { r.DataSource = "#"; }},
        {106, 1, [](CabinetFileRecord& r) { r.DrawerPosition = "#"; }},
        {287, 1, [](CabinetFileRecord& r) { r.CornerPlacement = "#"; }},
    };
    for (const auto& c : texts) {
        CabinetFileRecord r;
        c.set(r);
        const auto b = Bytes(r);
        // An otherwise untouched record encodes as zero bytes, so comparing all 336 bytes also
        // catches a member that writes outside its own place. Only the text that was set is padded
        // with blanks.
        std::string expected(336, '\0');
        expected.replace(c.offset, c.size, std::string(c.size, ' '));
        expected[c.offset] = '#';
        EXPECT_EQ(Slice(b, 0, 336), expected) << "text at " << c.offset;
    }

    // The member pointer lets one table row set the field, read it back after decoding and compare
    // its address.
    struct FloatCase { std::size_t offset; float CabinetFileRecord::*member; };
    const FloatCase floats[] = {
        {94, &CabinetFileRecord::CabinetDepth},
        {98, &CabinetFileRecord::OcLeftEndWidth},
        {102, &CabinetFileRecord::OcRightEndWidth},
        {107, &CabinetFileRecord::CabinetLength},
        {111, &CabinetFileRecord::OpeningCount},
        {115, &CabinetFileRecord::CabinetHeight},
        {119, &CabinetFileRecord::StileWidth},
        {123, &CabinetFileRecord::CenterStileWidth},
        {127, &CabinetFileRecord::ApronHeight},
        {131, &CabinetFileRecord::KickHeight},
        {135, &CabinetFileRecord::KickDepth},
        {139, &CabinetFileRecord::DrawerOpeningHeight},
        {143, &CabinetFileRecord::DrawerMaterialThickness},
        {147, &CabinetFileRecord::BoxMaterialThickness},
        {151, &CabinetFileRecord::DoorOverlaySides},
        {155, &CabinetFileRecord::TopRailHeight},
        {159, &CabinetFileRecord::NailerHeight},
        {163, &CabinetFileRecord::OverheadBottomRailHeight},
        {167, &CabinetFileRecord::CounterTopThickness},
        {171, &CabinetFileRecord::DrawerSideClearance},
        {175, &CabinetFileRecord::DrawerHeightClearance},
        {179, &CabinetFileRecord::DrawerFrontOverlayTop},
        {183, &CabinetFileRecord::DrawerBoxDepth},
        {187, &CabinetFileRecord::FaceMaterialThickness},
        {191, &CabinetFileRecord::NailerThickness},
        {195, &CabinetFileRecord::CornerStileWidth},
        {199, &CabinetFileRecord::OverheadCornerDepth},
        {203, &CabinetFileRecord::UpperNailerHeight},
        {207, &CabinetFileRecord::LowerNailerHeight},
        {211, &CabinetFileRecord::OverheadDoorOverlayBottom},
        {215, &CabinetFileRecord::OverheadDoorOverlayTop},
        {219, &CabinetFileRecord::OverheadFaceMaterialThickness},
        {223, &CabinetFileRecord::OverheadCabinetDepth},
        {227, &CabinetFileRecord::OverheadCabinetHeight},
        {231, &CabinetFileRecord::OverheadStileWidth},
        {235, &CabinetFileRecord::OverheadCenterStileWidth},
        {239, &CabinetFileRecord::OverheadCornerStileWidth},
        {243, &CabinetFileRecord::OverheadBoxMaterialThickness},
        {247, &CabinetFileRecord::OverheadDoorOverlaySides},
        {251, &CabinetFileRecord::BaseCornerDepth},
        {255, &CabinetFileRecord::DovetailDepth},
        {259, &CabinetFileRecord::BottomRailHeight},
        {263, &CabinetFileRecord::DrawerFrontOverlayBottom},
        {267, &CabinetFileRecord::DoorOverlayTop},
        {271, &CabinetFileRecord::DoorOverlayBottom},
        {275, &CabinetFileRecord::BottomDrawerHeight},
        {279, &CabinetFileRecord::RemainingDrawerCount},
        {283, &CabinetFileRecord::RemainingDrawerBoxHeight},
        {288, &CabinetFileRecord::FloorThickness},
        {292, &CabinetFileRecord::DoorWidth},
        {296, &CabinetFileRecord::DoorHeight},
        {300, &CabinetFileRecord::DrawerFrontHeight},
        {304, &CabinetFileRecord::RemainingDrawerFrontHeight},
        {308, &CabinetFileRecord::BottomDrawerFrontHeight},
        {312, &CabinetFileRecord::OcLeftDoorWidth},
        {316, &CabinetFileRecord::OcRightDoorWidth},
        {320, &CabinetFileRecord::BackThickness},
        {324, &CabinetFileRecord::BackOverlayEnds},
        {328, &CabinetFileRecord::OverheadBackThickness},
        {332, &CabinetFileRecord::OverheadBackOverlayEnds},
    };
    // With the eight texts above this makes the 68 members of the table, so a row left out here is
    // noticed.
    ASSERT_EQ(std::size(floats), 60u);
    for (const auto& c : floats) {
        CabinetFileRecord r;
        r.*c.member = 24.0f;  // 00 00 C0 41
        const auto b = Bytes(r);
        std::string expected(336, '\0');
        // 24.0f is 0x41C00000. With the low byte first its first two bytes are zero, so only the
        // third and fourth differ from the empty image: for offset 94, bytes 96 and 97.
        expected[c.offset + 2] = '\xC0';
        expected[c.offset + 3] = '\x41';
        EXPECT_EQ(Slice(b, 0, 336), expected) << "float at " << c.offset;
        EXPECT_EQ(DecodeCabinetRecord(std::string_view(expected)).*c.member, 24.0f);

        // The numbered access agrees with the table.
        int number = 0;
        // Member numbers start at 1, so number stays 0 if no table entry has this offset.
        for (const auto& m : kCabinetMembers)
            if (m.offset == c.offset) number = m.number;
        ASSERT_NE(CabinetFloatMember(r, number), nullptr);
        // Compares addresses, not values: the numbered access must point into r itself, so that
        // writing through it changes the record.
        EXPECT_EQ(CabinetFloatMember(r, number), &(r.*c.member));
    }
}

TEST(CabinetRecordLayout, FloatsAreLittleEndianSinglePrecision) {
    CabinetFileRecord r;
    r.CabinetDepth = 0.5f;       // offset 94
    r.CabinetLength = 24.0f;     // offset 107, not 4-aligned
    // -1.25f is 0xBFA00000, stored as 00 00 A0 BF, so the sign bit is in the last of the four
    // bytes.
    r.FloorThickness = -1.25f;   // offset 288: BF A0 00 00
    const auto b = Bytes(r);
    // The length 4 is needed: a string built from the literal alone would end at its first zero
    // byte and be empty.
    EXPECT_EQ(Slice(b, 94, 4), std::string("\x00\x00\x00\x3F", 4));
    EXPECT_EQ(Slice(b, 107, 4), std::string("\x00\x00\xC0\x41", 4));
    EXPECT_EQ(Slice(b, 288, 4), std::string("\x00\x00\xA0\xBF", 4));
}

// Assigning a text, even an empty one, fills the rest of its width with blanks, while a text never
// assigned stays zero bytes. The two cases are different in the file and must stay so.
TEST(CabinetRecordLayout, TextsArePaddedWithBlanksCutToWidthOrZeroWhenUnassigned) {
    CabinetFileRecord r;
    r.JobName = "SMITH KITCHEN";
    r.CabinetId = std::string(60, 'X');  // a 60-character ID keeps 50
    r.CabinetType = "S";
    r.DataSource = "";                    // the empty text stores a blank
    const auto b = Bytes(r);
    EXPECT_EQ(Slice(b, 20, 20), "SMITH KITCHEN       ");
    EXPECT_EQ(Slice(b, 40, 50), std::string(50, 'X'));
    EXPECT_EQ(Slice(b, 91, 2), "S ");
    EXPECT_EQ(Slice(b, 93, 1), " ");
    EXPECT_EQ(Slice(b, 0, 20), std::string(20, '\0'));   // never assigned
    EXPECT_EQ(Slice(b, 90, 1), std::string(1, '\0'));
    EXPECT_EQ(Slice(b, 287, 1), std::string(1, '\0'));

    r.JobName = "A JOB NAME LONGER THAN TWENTY";
    EXPECT_EQ(Slice(Bytes(r), 20, 20), "A JOB NAME LONGER TH");

    // The vector from Bytes is gone after this statement, so the decoded record must hold its own
    // copy of the bytes for the checks below.
    const CabinetFileRecord back = DecodeCabinetRecord(std::span<const std::uint8_t>(Bytes(r)));
    // Raw keeps the padding and gives the full stored width; Trimmed drops it. Code that compares
    // type codes has to choose the right one.
    EXPECT_EQ(back.CabinetType.Raw(), "S ");
    EXPECT_EQ(back.CabinetType.Trimmed(), "S");
    EXPECT_EQ(back.CabinetOrientation.Raw(), std::string(1, '\0'));
}

// Text stops at the first zero byte but keeps trailing blanks, so SMITH comes back with its 15
// blanks of padding.
TEST(CabinetRecordLayout, ATextShownEndsAtItsFirstZeroByte) {
    CabinetFileRecord r;
    EXPECT_EQ(r.JobName.Text(), "");  // never assigned: 20 zero bytes
    r.JobName = "SMITH";
    EXPECT_EQ(r.JobName.Text(), "SMITH               ");
    // SetRaw fills the rest with zero bytes, not with blanks as assignment does: 5 bytes given and
    // 45 zeros make up the 50. The explicit length carries the zero in the middle past the end of
    // the literal.
    r.CabinetId.SetRaw(std::string("K1\0 X", 5));
    EXPECT_EQ(r.CabinetId.Text(), "K1");
    EXPECT_EQ(r.CabinetId.Raw(), std::string("K1\0 X", 5) + std::string(45, '\0'));  // the bytes stay
}

// The type field has two bytes, so the three-letter code CBE cannot fit. The parser must accept CB
// as the same type, or such a cabinet would not be recognised when read back.
TEST(CabinetRecordLayout, CornerBlindEndIsStoredAsCB) {
    CabinetFileRecord r;
    r.CabinetType = StoredTypeCode(CabinetType::CornerBlindEnd);
    const auto b = Bytes(r);
    EXPECT_EQ(Slice(b, 91, 2), "CB");
    const auto back = DecodeCabinetRecord(std::span<const std::uint8_t>(b));
    EXPECT_EQ(back.CabinetType.Trimmed(), "CB");
    EXPECT_EQ(ParseCabinetType(back.CabinetType.Raw()), CabinetType::CornerBlindEnd);

    // Assigning the full code cuts it the same way.
    r.CabinetType = "CBE";
    EXPECT_EQ(r.CabinetType.Raw(), "CB");
    // Each of the other types must survive its stored code too. If two types shared the same
    // stored code, at least one of them would come back as the other and fail here.
    for (const CabinetType type : {CabinetType::Standard, CabinetType::StandardCorner, CabinetType::StandardSlideIn,
                                   CabinetType::Corner, CabinetType::BlindEnd, CabinetType::OutsideCorner,
                                   CabinetType::StackedDrawer})
        EXPECT_EQ(ParseCabinetType(StoredTypeCode(type)), type);
}

TEST(CabinetRecordLayout, AnyRecordImageSurvivesDecodeAndEncode) {
    std::string image(336, '\0');
    // 37 is odd, so the first 256 positions take every byte value once before the pattern repeats.
    // Texts therefore get zeros, control bytes and high bytes as well, and the decoder must keep
    // them unchanged.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 37 + 11) % 256);
    // Byte 3 is the float's highest. The mask clears the sign and the top exponent bit, so the
    // exponent cannot be all ones, as a NaN or infinity needs. A NaN's bits might change on the
    // way through a float, and the comparison below is exact.
    for (const auto& m : kCabinetMembers)
        if (!m.isText) image[m.offset + 3] &= 0x3F;  // stay clear of NaN patterns
    const auto r = DecodeCabinetRecord(std::string_view(image));
    const auto b = Bytes(r);
    EXPECT_EQ(Slice(b, 0, 336), image);
}

// CabinetDepth starts at 94, so a 96-byte image ends after two of its four bytes. The bytes
// present must be kept and the missing ones read as zero, without reading past the end of the
// input.
TEST(CabinetRecordLayout, ShortInputReadsWhatItHasAndZerosForTheRest) {
    // 96 bytes: the texts up to the data source and half of CabinetDepth.
    std::string image(96, ' ');
    image.replace(20, 6, "JOB 12");
    image[90] = 'B';
    image[94] = '\x11';
    image[95] = '\x22';
    const auto r = DecodeCabinetRecord(std::string_view(image));
    EXPECT_EQ(r.JobName.Trimmed(), "JOB 12");
    EXPECT_EQ(r.CabinetOrientation.Raw(), "B");
    const auto b = Bytes(r);
    // These bytes form a tiny subnormal number, not zero, so flushing such values to zero on the
    // way would lose them.
    EXPECT_EQ(Slice(b, 94, 4), std::string("\x11\x22\x00\x00", 4));
    // Everything after CabinetDepth, from 98 to the end (98 + 238 = 336), is zero. That includes
    // the texts at 106 and 287, which come back as never assigned, not as blanks.
    EXPECT_EQ(Slice(b, 98, 238), std::string(238, '\0'));
    // Empty input is the limit of the same rule: it is no error and gives a record equal to a new
    // one.
    EXPECT_EQ(DecodeCabinetRecord(std::string_view()), CabinetFileRecord{});
}
