#pragma once
// Record bytes written by hand: 336 zero bytes with values put at the offsets
// of the cabinet record's layout table. Plain C++: the core tests use it too.
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>

namespace frametest {

struct RecordBytes {
    std::string bytes = std::string(336, '\0');

    RecordBytes& f(std::size_t offset, float value)
    {
        static_assert(std::endian::native == std::endian::little);
        std::memcpy(bytes.data() + offset, &value, 4);
        return *this;
    }
    // Text left-justified in `width` bytes, padded with blanks.
    RecordBytes& t(std::size_t offset, std::size_t width, const std::string& text)
    {
        std::string padded = text.substr(0, width);
        padded.resize(width, ' ');
        bytes.replace(offset, width, padded);
        return *this;
    }
    RecordBytes& raw(std::size_t offset, const std::string& text)
    {
        bytes.replace(offset, text.size(), text);
        return *this;
    }
};

// The float member at `offset` of record bytes, as a reader of the record
// takes it; 0 where the bytes end before it.
inline float FloatAt(const std::string& bytes, std::size_t offset)
{
    float value = 0;
    if (bytes.size() >= offset + sizeof value) std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

}  // namespace frametest
