#pragma once
// The refusals of the input screens' requests (Produce Cutlist, View
// Elevation, Save Cabinet): their titles and texts, and the check every
// routine makes first. The computation returns a refusal
// (common/core/refusal.h); the screen shows it and gives the box it names the
// focus.

#include <optional>
#include <string_view>

#include "common/core/refusal.h"
#include "main/frame/core/singles.h"

namespace vlwin {

using orbeny::DataError;
using orbeny::Refusal;

// ---- titles ------------------------------------------------------------------
inline constexpr const char* kPlacementErrorTitle = "CORNER/BLIND-END PLACEMENT ERROR";
inline constexpr const char* kFramesTitle = "FRAMES WITH/WITHOUT DOORS";

// ---- texts -------------------------------------------------------------------
inline constexpr const char* kNoCabinetIdText = "YOU MUST ENTER A CABINET ID TO SAVE.";
inline constexpr const char* kNoOpeningsText = "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.";
inline constexpr const char* kNoRemainingDrawersText =
    "THE NUMBER OF REMAINING DRAWER OPENINGS MUST BE GREATER THAN ZERO.";
inline constexpr const char* kNoPlacementText = "YOU MUST CHECK LEFT OR RIGHT TO VIEW ELEVATION.";
inline constexpr const char* kNoDrawerPositionText = "YOU MUST CHOOSE A DRAWER POSITION (L/R).";
inline constexpr const char* kFramesOnlyStandardText =
    "YOU MUST SELECT A STANDARD CABINET FOR LIST OF FACE FRAME PARTS AND/OR DOORS ONLY!";
// The program's own refusals of input the system never checked.
inline constexpr const char* kEmptyBoxText = "YOU MUST ENTER A VALUE FOR EVERY DIMENSION.";
inline constexpr const char* kTooLargeToListText = "A DIMENSION OR STANDARD IS TOO LARGE TO BE LISTED.";
inline constexpr const char* kTooLargeToDrawText = "A DIMENSION OR STANDARD IS TOO LARGE TO BE DRAWN.";

// The count in NUMOPENS (door openings or remaining drawers) that every
// routine divides by: read as a number, so 0 is refused whatever the text,
// an empty or non-numeric box included. "DATA ERROR" with the routine's own
// message; the focus goes to `focusBox` ("": it stays on the button pressed).
inline std::optional<Refusal> CheckCountNotZero(std::string_view countText, const char* message,
                                                const char* focusBox)
{
    if (BoxValue(countText) == 0) return DataError(message, focusBox);
    return std::nullopt;
}

} // namespace vlwin
