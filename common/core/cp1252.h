#pragma once
// The single-byte code page in which every text of the core is held
// (windows-1252), and its conversion to and from UTF-8 at the UI boundary.

#include <string>
#include <string_view>

namespace orbeny {

// windows-1252 bytes -> UTF-8. Every byte has a character: the five bytes
// windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the
// control characters U+0081, U+008D, U+008F, U+0090, U+009D, so that any
// byte string survives a round trip. A zero byte becomes U+0000.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 -> windows-1252 bytes. A character with no windows-1252 byte, and
// every malformed UTF-8 sequence, becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Whether bytes are well-formed UTF-8 throughout.
bool IsUtf8(std::string_view bytes);

// Whether windows-1252 has a byte for the character: what a text of the
// files can hold. Utf8ToCp1252 writes every other character as '?'.
bool HasCp1252Byte(char32_t codePoint);

// The bytes of a text member up to (not including) its first zero byte,
// still in windows-1252: what a text box shows of a member that may hold
// zero bytes. Convert with Cp1252ToUtf8 for display.
std::string TextUpToZero(std::string_view bytes);

}  // namespace orbeny
