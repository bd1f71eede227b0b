#pragma once
// Tallycut's four master cut lists, built from the per-cabinet tables of a
// job (cabinetparts.h; row i of every table is the i-th listed cabinet).
// Each builder counts parts of exactly equal sizes together, keeps the order
// in which sizes first appear, and returns the lines of the master list
// window: section titles with their underlines, list rows and empty lines.

#include <span>
#include <string>
#include <vector>

#include "reporter/core/cabinetparts.h"

namespace tallycut {

// Face frames: base cabinets, then overhead cabinets, each section written
// only when the job has a cabinet of its orientation.
std::vector<std::string> FFCUTLIST(std::span<const CabinetKind> kinds,
                                   std::span<const FaceFramePartRow> rows);

// Cabinet boxes: base cabinets, then overhead cabinets, as FFCUTLIST; a
// cabinet whose box is left out (BoxPartRow::HasBox) belongs to neither section.
std::vector<std::string> MPARTSLIST(std::span<const CabinetKind> kinds,
                                    std::span<const BoxPartRow> rows);

// Drawer boxes of the base cabinets; written also when the job has none.
std::vector<std::string> DBCUTLIST(std::span<const CabinetKind> kinds,
                                   std::span<const DrawerBoxPartRow> rows);

// Doors and drawer fronts of every cabinet, whatever its orientation.
std::vector<std::string> DFCUTLIST(std::span<const DoorFrontPartRow> rows);

}  // namespace tallycut
