#include "common/core/version.h"

namespace orbeny {

// ORBENY_PROJECT and ORBENY_VERSION come from the project's CMake, for this
// file only.
std::string VersionText(std::string_view command)
{
    return std::string(command) + " (" ORBENY_PROJECT ") " ORBENY_VERSION "\n";
}

}  // namespace orbeny
