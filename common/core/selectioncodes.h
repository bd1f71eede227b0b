#pragma once
// A cabinet's selection codes as the programs hold them: its orientation, its
// type, its data source and the side of its corner or drawers. A record
// (CabinetFileRecord) keeps them as texts; they are parsed where a record is
// read and turned back into text only where one is written.

#include <initializer_list>
#include <string>
#include <string_view>

namespace orbeny {

// The one-letter codes. Each enumerator is the letter the record holds; a
// code cleared again is a blank (None). A code never set is the zero byte,
// and a letter that no enumerator names (a foreign or damaged file) is kept
// as it was read: neither equals an enumerator, and both are written back as
// they came.
enum class Orientation : char { None = ' ', Base = 'B', Overhead = 'O' };
enum class DataSource : char { None = ' ', Standards = 'S', Custom = 'C' };
enum class Side : char { None = ' ', Left = 'L', Right = 'R' };

// The type. Its codes are "S", "SC", "SS", "C", "BE", "OC", "CBE" and "SD";
// the record's two-character member holds each cut to two characters ("CB").
enum class CabinetType {
    None,
    Standard,
    StandardCorner,
    StandardSlideIn,
    Corner,
    BlindEnd,
    OutsideCorner,
    CornerBlindEnd,
    StackedDrawer,
};

// ---- reading a record ----------------------------------------------------------
// A one-letter member as the reader takes it (trimmed or as stored): its first
// character, a blank when the text is empty.
Orientation ParseOrientation(std::string_view text);
DataSource ParseDataSource(std::string_view text);
Side ParseSide(std::string_view text);
// A type member: trimmed; "CB" (and "CBE") is the corner/blind-end cabinet;
// a code the system does not have is None.
CabinetType ParseCabinetType(std::string_view text);

// ---- writing a record ----------------------------------------------------------
// The one letter of a code (the zero byte of a code never set).
std::string CodeText(Orientation code);
std::string CodeText(DataSource code);
std::string CodeText(Side code);
// What the type member holds: the code cut to two characters ("CB"); empty
// for None.
std::string StoredTypeCode(CabinetType type);

// ---- rules on the codes --------------------------------------------------------
// Blind-end ("BE") and corner/blind-end ("CBE"): the types with a corner cabinet depth.
constexpr bool IsBlindEnd(CabinetType type)
{
    return type == CabinetType::BlindEnd || type == CabinetType::CornerBlindEnd;
}

// The types a cabinet of an orientation can be: a base cabinet any; an
// overhead one no outside corner, corner/blind-end or stacked drawer.
constexpr bool HasType(Orientation orientation, CabinetType type)
{
    switch (type) {
    case CabinetType::None: return false;
    case CabinetType::OutsideCorner:
    case CabinetType::CornerBlindEnd:
    case CabinetType::StackedDrawer: return orientation == Orientation::Base;
    default: return orientation == Orientation::Base || orientation == Orientation::Overhead;
    }
}

// A set of types, as the tables of the input screens name them.
class CabinetTypeSet {
public:
    constexpr CabinetTypeSet() = default;
    constexpr CabinetTypeSet(std::initializer_list<CabinetType> types)
    {
        for (CabinetType type : types) bits_ |= Bit(type);
    }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool contains(CabinetType type) const { return (bits_ & Bit(type)) != 0; }

private:
    static constexpr unsigned Bit(CabinetType type) { return 1u << unsigned(type); }
    unsigned bits_ = 0;
};

} // namespace orbeny
