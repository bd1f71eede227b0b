#pragma once
// Tallycut's four master cut lists, built from the per-cabinet tables of a
// job (cabinetparts.h; row i of every table is the i-th listed cabinet).
// Each builder counts parts of exactly equal sizes together, keeps the order
// in which sizes first appear, and returns the lines of the master list
// window: section titles with their underlines, list rows and empty lines.

#include <functional>
#include <span>
#include <string>
#include <string_view>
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

// ---- The parts each cabinet gives a list ----------------------------------

// Which of its cabinet's thicknesses a part is cut from (CabinetMaterials).
enum class PartMaterial { Box, Floor, Back, Nailer, Drawer, DrawerBottom, Face };

// What a part is, whatever its list calls it: a base and an overhead end
// are both ends, a box end and a drawer end are not. The face-frame members
// are one kind: nothing tells them apart but their names.
enum class PartKind {
    Ends, Partitions, ShortPartitions, Floors, TopsAndBottoms, Kicks, BottomBraces, Nailers, TopSupports, Backs,
    DrawerSides, DrawerEnds, DrawerBottoms, FaceFrame
};

// A list of parts within a master list: the name its rows carry, what its
// parts are made of and what they are.
struct ListInfo {
    std::string_view name;
    PartMaterial material;
    PartKind kind;
};

// One line of parts that a cabinet gives a list, before the parts of equal
// sizes of the job are counted together: the list's name, the quantity, the
// first and the second size as the list writes them, the material and the
// kind.
struct PartLine {
    std::string_view name;
    float quantity = 0;
    float first = 0;
    float second = 0;
    PartMaterial material = PartMaterial::Box;
    PartKind kind = PartKind::Ends;
};

// Receives each line with the row of the cabinet that gives it.
using PartLineSink = std::function<void(std::size_t row, const PartLine&)>;

// Every line that the builders above count into FFCUTLIST, MPARTSLIST and
// the end, side and bottom lists of DBCUTLIST, in the order they count
// them; the same lines, so the parts and their sizes are those the lists
// show. A line is given whatever its quantity and sizes: the lists write
// no row for a size 1 or (but for drawer parts) a quantity not above 0.
void FaceFrameLines(std::span<const CabinetKind> kinds, std::span<const FaceFramePartRow> rows,
                    const PartLineSink& sink);
void CabinetBoxLines(std::span<const CabinetKind> kinds, std::span<const BoxPartRow> rows, const PartLineSink& sink);
void DrawerPartLines(std::span<const CabinetKind> kinds, std::span<const DrawerBoxPartRow> rows,
                     const PartLineSink& sink);

}  // namespace tallycut
