// The selection codes read from a record and written back into one: every
// code the record can hold comes back as the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "common/core/cabinetrecord.h"
#include "common/core/selectioncodes.h"

namespace orbeny {
namespace {

TEST(SelectionCodes, EveryTypeRoundTripsThroughItsMember)
{
    const struct {
        const char* stored;
        CabinetType type;
    } cases[] = {
        {"S ", CabinetType::Standard},      {"SC", CabinetType::StandardCorner},
        {"SS", CabinetType::StandardSlideIn}, {"C ", CabinetType::Corner},
        {"BE", CabinetType::BlindEnd},       {"OC", CabinetType::OutsideCorner},
        {"CB", CabinetType::CornerBlindEnd}, {"SD", CabinetType::StackedDrawer},
    };
    for (const auto& c : cases) {
        CabinetFileRecord r;
        r.CabinetType.SetRaw(c.stored);
        EXPECT_EQ(ParseCabinetType(r.CabinetType.Raw()), c.type) << c.stored;
        r.CabinetType = StoredTypeCode(c.type);
        EXPECT_EQ(r.CabinetType.Raw(), c.stored);
    }
    // The selection's own code of the corner/blind end, and codes the system
    // does not have.
    EXPECT_EQ(ParseCabinetType("CBE"), CabinetType::CornerBlindEnd);
    for (const std::string& code : {std::string(), std::string("  "), std::string("X"), std::string(2, '\0')})
        EXPECT_EQ(ParseCabinetType(code), CabinetType::None) << code;
    EXPECT_EQ(StoredTypeCode(CabinetType::None), "");
}

TEST(SelectionCodes, OneLetterCodesKeepTheirByte)
{
    EXPECT_EQ(ParseOrientation("B"), Orientation::Base);
    EXPECT_EQ(ParseOrientation("O"), Orientation::Overhead);
    EXPECT_EQ(ParseDataSource("S"), DataSource::Standards);
    EXPECT_EQ(ParseDataSource("C"), DataSource::Custom);
    EXPECT_EQ(ParseSide("L"), Side::Left);
    EXPECT_EQ(ParseSide("R"), Side::Right);
    // An empty text is a blank, as a one-letter member assigned "" holds.
    EXPECT_EQ(ParseDataSource(""), DataSource::None);
    EXPECT_EQ(CodeText(DataSource::None), " ");

    // A member never written (a zero byte) and a letter of a foreign file
    // match no code and are written back as they were read.
    for (const std::string& byte : {std::string(1, '\0'), std::string("x"), std::string("l")}) {
        const Side side = ParseSide(byte);
        EXPECT_NE(side, Side::Left);
        EXPECT_NE(side, Side::Right);
        EXPECT_NE(side, Side::None);
        EXPECT_EQ(CodeText(side), byte);
        EXPECT_EQ(CodeText(ParseDataSource(byte)), byte);
        EXPECT_EQ(CodeText(ParseOrientation(byte)), byte);
    }
    EXPECT_EQ(CodeText(Side{}), std::string(1, '\0'));
}

TEST(SelectionCodes, TypesEachOrientationHas)
{
    // Base cabinets come in every type; overhead ones in the first five.
    const struct {
        CabinetType type;
        bool overhead;
    } cases[] = {
        {CabinetType::Standard, true},       {CabinetType::StandardCorner, true},
        {CabinetType::StandardSlideIn, true}, {CabinetType::Corner, true},
        {CabinetType::BlindEnd, true},       {CabinetType::OutsideCorner, false},
        {CabinetType::CornerBlindEnd, false}, {CabinetType::StackedDrawer, false},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(HasType(Orientation::Base, c.type)) << StoredTypeCode(c.type);
        EXPECT_EQ(HasType(Orientation::Overhead, c.type), c.overhead) << StoredTypeCode(c.type);
        EXPECT_FALSE(HasType(Orientation::None, c.type)) << StoredTypeCode(c.type);
        EXPECT_FALSE(HasType(ParseOrientation("b"), c.type)) << StoredTypeCode(c.type);
    }
    EXPECT_FALSE(HasType(Orientation::Base, CabinetType::None));
    EXPECT_FALSE(HasType(Orientation::Overhead, CabinetType::None));
}

TEST(SelectionCodes, TypeSets)
{
    const CabinetTypeSet blindEnds{CabinetType::BlindEnd, CabinetType::CornerBlindEnd};
    EXPECT_FALSE(blindEnds.empty());
    EXPECT_TRUE(blindEnds.contains(CabinetType::CornerBlindEnd));
    EXPECT_FALSE(blindEnds.contains(CabinetType::Corner));
    EXPECT_TRUE(CabinetTypeSet{}.empty());
    EXPECT_TRUE(IsBlindEnd(CabinetType::BlindEnd));
    EXPECT_FALSE(IsBlindEnd(CabinetType::OutsideCorner));
}

} // namespace
} // namespace orbeny
