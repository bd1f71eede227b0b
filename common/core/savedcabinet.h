#pragma once
// Whether a record read from a ".cbd" file is a saved cabinet at all: every
// program that reads saved cabinets asks the same question first. And what
// the accessories read of a listed saved cabinet the same way.

#include <cstddef>
#include <string>
#include <variant>

#include "common/core/cabinetrecord.h"
#include "common/core/refusal.h"

namespace orbeny {

// A record is a saved cabinet when its orientation and type are codes of the
// system and a cabinet of that orientation can be of that type (HasType).
bool IsSavedCabinet(const CabinetFileRecord& r);

// Record 1 of the file a To Be Processed line names, opened as the line
// stands: only the first 336 bytes are read and nothing is ever created. Or
// the line's refusal (row from 0): FileNotRead when the file cannot be opened
// or read, NotASavedCabinet when it is shorter than one record or does not
// hold a saved cabinet.
std::variant<CabinetFileRecord, Refusal> ReadListedCabinet(const std::string& line, std::size_t row);

// Whether a saved cabinet has doors, as every list of it says: a base cabinet
// unless its door overlay is 0, an overhead cabinet when its overlay is above 0.
bool HasDoors(const CabinetFileRecord& r);

}  // namespace orbeny
