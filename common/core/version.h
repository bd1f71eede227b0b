#pragma once
// The suite's version, as the project's build names it.
#include <string>
#include <string_view>

namespace orbeny {

// What a command's --version prints: "vlcalc (orbeny) 1.0.0" and a newline.
std::string VersionText(std::string_view command);

}  // namespace orbeny
