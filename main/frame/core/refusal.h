#pragma once
// A refused request of an input screen (Produce Cutlist, View Elevation, Save
// Cabinet) and the texts of the refusals the screens share. The computation
// returns a refusal; the screen shows it (title, text) and gives the named
// box the focus. Texts are windows-1252 bytes.

#include <optional>
#include <string>
#include <string_view>

#include "main/frame/core/singles.h"

namespace vlwin {

struct CheckFailure {
    std::string title;
    std::string message;
    std::string focusBox; // objectName of the box that gets the focus; empty: none
    // The refusal came after the list was cleared: the cut-list window's list
    // must be emptied (the base frames-only refusal). Input checks leave it.
    bool clearsList = false;
    // The base screen's CCDPTH must show this text afterwards; empty: leave it.
    std::string cornerDepthText;
};

// ---- titles ------------------------------------------------------------------
inline constexpr const char* kDataErrorTitle = "DATA ERROR";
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

// A refusal with its title, text and the box to correct ("" : none).
inline CheckFailure Refusal(std::string title, std::string message, std::string focusBox)
{
    CheckFailure failure;
    failure.title = std::move(title);
    failure.message = std::move(message);
    failure.focusBox = std::move(focusBox);
    return failure;
}

// A "DATA ERROR" refusal.
inline CheckFailure DataError(std::string message, std::string focusBox)
{
    return Refusal(kDataErrorTitle, std::move(message), std::move(focusBox));
}

// The count in NUMOPENS (door openings or remaining drawers) that every
// routine divides by: read as a number, so 0 is refused whatever the text,
// an empty or non-numeric box included. "DATA ERROR" with the routine's own
// message; the focus goes to `focusBox` ("": it stays on the button pressed).
inline std::optional<CheckFailure> CheckCountNotZero(std::string_view countText, const char* message,
                                                     const char* focusBox)
{
    if (BoxValue(countText) == 0) return DataError(message, focusBox);
    return std::nullopt;
}

} // namespace vlwin
