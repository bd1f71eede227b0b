#pragma once
// Whether a record read from a ".cbd" file is a saved cabinet at all: every
// program that reads saved cabinets asks the same question first.

#include <filesystem>
#include <optional>

#include "common/core/cabinetrecord.h"

namespace orbeny {

// A record is a saved cabinet when its orientation is "B" or "O" and its type
// one of the system's stored codes (base: S SC SS C BE OC CB SD; overhead:
// S SC SS C BE). Members are compared trimmed.
bool IsSavedCabinet(const CabinetFileRecord& r);

// Record 1 of a listed saved-cabinet file, as the accessories read it: only
// the first 336 bytes are read and nothing is ever created. Empty when the
// file cannot be opened or read, is shorter than one record, or does not
// hold a saved cabinet.
std::optional<CabinetFileRecord> ReadSavedCabinet(const std::filesystem::path& path);

}  // namespace orbeny
