#pragma once
// Whether a record read from a ".cbd" file is a saved cabinet at all: every
// program that reads saved cabinets asks the same question first. And what
// the accessories read of a listed saved cabinet the same way.

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

#include "common/core/cabinetrecord.h"
#include "common/core/refusal.h"

namespace orbeny {

// A record is a saved cabinet when its orientation and type are codes of the
// system and a cabinet of that orientation can be of that type (HasType).
bool IsSavedCabinet(const CabinetFileRecord& r);
// What makes a record no saved cabinet, as the second line of the message
// says it: the first of those rules it breaks, in that order (an orientation
// that is neither base nor overhead, a type the system does not have, a type
// only base cabinets have in an overhead cabinet); empty when it is one.
std::string WhyNoSavedCabinet(const CabinetFileRecord& r);

// Why a file gives no saved cabinet: it cannot be opened or read (it is no
// regular file, or the system refused: the read's error number, as
// FileResult gives it, says which), or it is shorter than one record or does
// not hold a saved cabinet.
struct NoSavedCabinet {
    enum class Why { Unreadable, NotACabinet };
    Why why = Why::Unreadable;
    FileResult unread = {};  // Unreadable: why, as the read gave it (safefile.h)
    // NotACabinet: what makes it none, the message's second line: the file
    // is empty or cut short (CutShortReason, recordfile.h), or its record
    // breaks a rule (WhyNoSavedCabinet).
    std::string reason = {};
};

// Record 1 of a saved cabinet's file: only the first 336 bytes are read and
// nothing is ever created. A file cut short is no saved cabinet, whatever
// its first bytes hold (the standards files alone are read with zeros for
// what they lack).
std::variant<CabinetFileRecord, NoSavedCabinet> ReadSavedCabinet(const std::filesystem::path& path);

// ReadSavedCabinet of the file a To Be Processed line names, opened as the
// line stands, or the line's refusal (row from 0): FileNotRead with why when
// it is Unreadable, NotASavedCabinet with the reason when it is NotACabinet.
std::variant<CabinetFileRecord, Refusal> ReadListedCabinet(const std::string& line, std::size_t row);

// Whether a saved cabinet has doors, as every list of it says: a base cabinet
// unless its door overlay is 0, an overhead cabinet when its overlay is above 0.
bool HasDoors(const CabinetFileRecord& r);

}  // namespace orbeny
