/*
 * Turns numbers into bytes and back by shifting, so the stored order is the same whatever the
 * machine's own byte order is, and words the reason for a file that is too short.
 */
#include "common/core/recordfile.h"

#include <cstring>

namespace orbeny {

void PutSingle(std::uint8_t* out, float value) {
    std::uint32_t bits;
    // The bit pattern is copied, not the value converted: 1.0 is 3F800000 and is stored as 00 00
    // 80 3F.
    std::memcpy(&bits, &value, 4);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

float GetSingle(const std::uint8_t* in) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

void PutInteger(std::uint8_t* out, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out[0] = static_cast<std::uint8_t>(bits);
    out[1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t GetInteger(const std::uint8_t* in) {
    // The step through 16 unsigned bits brings the sign back: FE FF gives 65534, then -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(in[0] | (in[1] << 8)));
}

std::string CutShortReason(std::size_t held, std::size_t size, std::string_view record) {
    if (held == 0) return "THE FILE IS EMPTY.";
    return "IT HOLDS " + std::to_string(held) + " OF THE " + std::to_string(size) + " BYTES OF " +
           std::string(record) + ".";
}

}  // namespace orbeny
