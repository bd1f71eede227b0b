#pragma once
// Saved cabinets as vlwin325 writes them, for the tests of Tallycut, vevora
// and the suite and for the benchmarks: one shop's standards files (the base
// one is the template every save starts from) and cabinets saved over them by
// vlwin325's own save steps, less the dialog and the disk. Each cabinet is
// started afresh, as in a new run: ACCEPT with the standards, the boxes the
// user types, Save Cabinet with the current job name. The record is the one
// the save writes; a cabinet the save refuses throws std::invalid_argument
// with the refusal's text.

#include <filesystem>
#include <optional>
#include <string_view>

#include "common/core/cabinetrecord.h"
#include "common/core/selectioncodes.h"
#include "main/base/core/basesave.h"
#include "main/frame/core/programstate.h"
#include "main/frame/core/standards.h"
#include "main/frame/core/workvalues.h"
#include "main/overhead/core/overheadrules.h"
#include "main/stackeddrawer/core/sdsave.h"

namespace savedcabinets {

// "BSSTNDRD.DAT" as the shop keeps it: the base standards and the overhead
// back values it holds as well, all multiples of 1/64 inch, job name
// "SMITH KITCHEN".
orbeny::CabinetFileRecord Template();

// "OHSTNDRD.DAT" as the shop keeps it: the overhead standards, 30" high and
// 12" deep, all multiples of 1/64 inch.
orbeny::CabinetFileRecord OverheadStandards();

// The run's state once ACCEPT has started a cabinet of this orientation and
// type with the standards of the two files above.
vlwin::ProgramState Accepted(orbeny::Orientation orientation, orbeny::CabinetType type);

// ---- Save Cabinet of each input screen --------------------------------------
// The screen's checks, the sizes it works out into `work` (the run's work
// values as the screen's routines left them) and the record written over the
// template with its job name.
orbeny::CabinetFileRecord SaveBase(const vlwin::BaseSaveInput& in, vlwin::WorkValues work = {});
orbeny::CabinetFileRecord SaveStackedDrawer(const vlwin::StackedDrawerSaveInput& in, vlwin::WorkValues work = {});
// `standards` as the run holds them; `cornerPlacement` the run's side (none
// in a new run).
orbeny::CabinetFileRecord SaveOverhead(const vlwin::OverheadInput& in, vlwin::ConstructionStandards standards,
                                       vlwin::WorkValues work = {}, orbeny::Side cornerPlacement = {});

// ---- cabinets typed over the standards -------------------------------------
// In each, the boxes hold what ACCEPT put there but for those named, typed by
// the user; the ID is "B" (base) or "W" (overhead) and the whole inches of the
// length.

// Boxes some cabinets have typed besides those their function names; each
// one left unset keeps what ACCEPT put there.
struct AlsoTyped {
    // The drawer opening height, which the run then keeps (base screen only).
    std::optional<float> DOHGT = std::nullopt;
    // The door overlay at the sides.
    std::optional<float> DOOROVLY = std::nullopt;
    // The cabinet's height (base screen only): a pantry's 84.
    std::optional<float> CABHGT = std::nullopt;
};

// A base cabinet of type "S", "SS", "SC", "C", "BE" or "CBE" (stored "CB"):
// the length, the number of openings and, for a blind end, the corner depth.
// A corner or blind end keeps LEFT ticked, as ACCEPT leaves it.
orbeny::CabinetFileRecord BaseCabinet(std::string_view type, float length, float openings, float cornerDepth = 0,
                                      AlsoTyped also = {});

// An outside corner, "B0": the drawer side typed into the length box ("L",
// "R", or "" for none: the box left empty), the left side depth into CABDPTH
// and the right side depth into NUMOPENS.
orbeny::CabinetFileRecord OutsideCornerCabinet(float leftDepth, float rightDepth, std::string_view drawerSide,
                                               AlsoTyped also = {});

// A stacked-drawer cabinet: the length, a top drawer of `topDrawer` inches
// (none at 0), `remaining` drawers below it and, the last of them, a bottom
// drawer of `bottomDrawer` inches (at 0 its box is left empty: none).
orbeny::CabinetFileRecord StackedDrawerCabinet(float length, float remaining, float topDrawer, float bottomDrawer);

// An overhead cabinet of type "S", "SS", "SC", "C" or "BE": the length, the
// number of openings, the height and, for a blind end, the corner depth. A
// corner or blind end keeps LEFT ticked, as ACCEPT leaves it. The screen has
// no DOHGT: setting it throws std::invalid_argument.
orbeny::CabinetFileRecord OverheadCabinet(std::string_view type, float length, float openings, float height,
                                          float cornerDepth = 0, AlsoTyped also = {});

// The record as the 336 bytes of a ".cbd" file; a file that cannot be
// written throws std::runtime_error.
void WriteCabinet(const std::filesystem::path& path, const orbeny::CabinetFileRecord& r);

}  // namespace savedcabinets
