#pragma once
// Fixed-record files: fields packed little-endian at any offset (no
// alignment). Record 1 is written with WriteFileKeepingTail (safefile.h).

#include <cstdint>

namespace orbeny {

// A 32-bit float ("Single") and a 16-bit signed whole number ("Integer"),
// little-endian, at out / in, which need not be aligned.
void PutSingle(std::uint8_t* out, float value);
float GetSingle(const std::uint8_t* in);
void PutInteger(std::uint8_t* out, std::int16_t value);
std::int16_t GetInteger(const std::uint8_t* in);

}  // namespace orbeny
