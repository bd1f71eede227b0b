#pragma once
// Saved cabinets as vlwin325 writes them, for the tests of every program and
// the benchmark: a shop's standards files (the base one is the template every
// save starts from) and the members that the base, stacked-drawer and
// overhead saves write over it.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/core/cabinetrecord.h"

namespace savedcabinets {

// "BSSTNDRD.DAT" as the shop keeps it: the base standards and the overhead
// back values it holds as well, all multiples of 1/64 inch.
orbeny::CabinetFileRecord Template();

// "OHSTNDRD.DAT" as the shop keeps it: the overhead standards, 30" high and
// 12" deep, all multiples of 1/64 inch.
orbeny::CabinetFileRecord OverheadStandards();

// A base cabinet of type "S", "SS", "SC", "C", "BE" or "CBE" (stored "CB"),
// with the standards' sizes. A blind-end cabinet has the corner depth given.
orbeny::CabinetFileRecord BaseCabinet(std::string_view type, float length, float openings, float cornerDepth = 0);

// An outside corner: CABDPTH is its left side depth, NUMOPENS its right side
// depth; the save stores the two end widths it works out.
orbeny::CabinetFileRecord OutsideCornerCabinet(float leftDepth, float rightDepth, std::string_view drawerSide);

// A stacked-drawer cabinet: `remaining` drawers below a top drawer of
// `topDrawer` inches (none at 0), the last of them a bottom drawer of
// `bottomDrawer` inches (none at 0).
orbeny::CabinetFileRecord StackedDrawerCabinet(float length, float remaining, float topDrawer, float bottomDrawer);

// An overhead cabinet of type "S", "SS", "SC", "C" or "BE", `height` high:
// the overhead standards' members over the base template (the overhead save
// leaves its nailer thickness and dovetail depth as they are).
orbeny::CabinetFileRecord OverheadCabinet(std::string_view type, float length, float openings, float height,
                                          float cornerDepth = 0);

// The record as the 336 bytes of a ".cbd" file.
void WriteCabinet(const std::filesystem::path& path, const orbeny::CabinetFileRecord& r);

}  // namespace savedcabinets
