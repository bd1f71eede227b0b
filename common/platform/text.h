#pragma once
// Conversion between the core's windows-1252 byte strings and Qt's text.
#include <QString>
#include <string>

namespace orbeny {

// Every byte becomes one character (zero bytes included).
QString FromCp1252(const std::string& bytes);
// Every character becomes one byte; characters outside windows-1252 become "?".
std::string ToCp1252(const QString& text);

}  // namespace orbeny
