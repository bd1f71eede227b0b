#pragma once
// Fixed-record files: fields packed little-endian at any offset (no
// alignment). Record 1 is written with WriteFileKeepingTail (safefile.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbeny {

// A 32-bit float ("Single") and a 16-bit signed whole number ("Integer"),
// little-endian, at out / in, which need not be aligned.
void PutSingle(std::uint8_t* out, float value);
float GetSingle(const std::uint8_t* in);
void PutInteger(std::uint8_t* out, std::int16_t value);
std::int16_t GetInteger(const std::uint8_t* in);

// Why a file shorter than its record holds none, as the second line of the
// reader's message says it: "THE FILE IS EMPTY.", or "IT HOLDS <held> OF THE
// <size> BYTES OF <record>." (record: "A CABINET", "AN ADDITIONAL DOOR").
std::string CutShortReason(std::size_t held, std::size_t size, std::string_view record);

}  // namespace orbeny
