#pragma once
// Fixed-record files: fields packed little-endian at any offset (no
// alignment), and record 1 written in place of the old one.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "common/core/safefile.h"

namespace orbeny {

// A 32-bit float ("Single") and a 16-bit signed whole number ("Integer"),
// little-endian, at out / in, which need not be aligned.
void PutSingle(std::uint8_t* out, float value);
float GetSingle(const std::uint8_t* in);
void PutInteger(std::uint8_t* out, std::int16_t value);
std::int16_t GetInteger(const std::uint8_t* in);

// Writes record as record 1 of path, whole and safely (WriteFileWhole): the
// bytes of an existing file beyond the record are kept, so a file that was
// already one record long is overwritten exactly and a new file is exactly
// one record long. The parent folder is not created.
FileResult WriteRecordOne(const std::filesystem::path& path, std::string_view record);

}  // namespace orbeny
