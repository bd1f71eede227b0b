#pragma once
// Whether a record read from a ".cbd" file is a saved cabinet at all: every
// program that reads saved cabinets asks the same question first.

#include "common/core/cabinetrecord.h"

namespace orbeny {

// A record is a saved cabinet when its orientation is "B" or "O" and its type
// one of the system's stored codes (base: S SC SS C BE OC CB SD; overhead:
// S SC SS C BE). Members are compared trimmed.
bool IsSavedCabinet(const CabinetFileRecord& r);

}  // namespace orbeny
