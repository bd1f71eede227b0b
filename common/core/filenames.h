#pragma once
// File names are bytes. Most are UTF-8, but files unpacked from the shops'
// older Windows archives carry windows-1252 names (K\xe9.cbd). A file is
// always opened by the bytes of its name; what the user reads and types is
// its shown name.

#include <filesystem>
#include <string>
#include <string_view>

namespace orbeny {

// The UTF-8 text a path or a name shows as: each part between "/" that is
// UTF-8 as it is, any other part read as windows-1252, every byte a
// character of its own; its control characters as VisibleText shows them.
std::string ShownFileName(std::string_view bytes);

// UTF-8 text with its control characters (C0, DEL and C1: ESC, BEL, a tab,
// a line feed ...) written as visible escapes, "\x1B", "\x7F", "\u0085", so
// that a name never acts on the terminal, the message or the page that
// shows it, and shows that it holds them.
std::string VisibleText(std::string_view utf8);

// The path that a path typed as it is shown (UTF-8) means, part by part from
// the first: the folder's entry of exactly that name; else its entry whose
// shown name that is; else the part as typed (a file not made yet).
std::filesystem::path PathOfShownName(std::string_view shown);

}  // namespace orbeny
