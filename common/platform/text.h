#pragma once
// Conversion between the core's byte strings (windows-1252 texts, file
// names) and Qt's text.
#include <QString>
#include <filesystem>
#include <string>

namespace orbeny {

// Every byte becomes one character (zero bytes included).
QString FromCp1252(const std::string& bytes);
// Every character becomes one byte; characters outside windows-1252 become "?".
std::string ToCp1252(const QString& text);

// A path or file name as the user reads it (ShownFileName,
// common/core/filenames.h); never to be turned back into a path but
// through PathOfShown.
QString ShownPath(const std::filesystem::path& path);
// The path a path typed as shown means (PathOfShownName).
std::filesystem::path PathOfShown(const QString& shown);

// The order of names in the lists: regardless of case, names differing in
// case alone in code-point order.
bool NameOrder(const QString& a, const QString& b);

}  // namespace orbeny
