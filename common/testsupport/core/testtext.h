#pragma once
// Texts as tests write them by hand.
#include <cstddef>
#include <string>

namespace testtext {

// That many blanks, for a line laid out in columns.
inline std::string Blanks(std::size_t n) { return std::string(n, ' '); }

}  // namespace testtext
