#pragma once
// The program-wide state of one run of vlwin325: what the user chose on the
// selection screen, the job name, the run's flags, the current cabinet's
// dimensions and construction standards (the standards as the base
// ConstructionStandards, which every computation input carries too), the work
// values the screens' routines hand on, and the elevation variables. One
// instance lives in the Frame; the selection screen, the input screens and the
// standards editors read and write it, the shared windows (cut list,
// elevation, job-name question) get from the frame only what they show.
// Members keep the names the rest of the program uses for them.
//
// Kinds: bools (false at start), the selection codes (common/core/
// selectioncodes.h: a one-letter code holds the zero byte until it is first
// set, the type is None), texts (std::string of windows-1252 bytes, empty at
// start) and 32-bit floats (0 at start). After
// an overhead cabinet is started or loaded, the overhead values stand in the
// base-named floats (CabinetDepth, CabinetHeight, StileWidth, ...).

#include <string>

#include "common/core/selectioncodes.h"
#include "main/frame/core/elevation.h"
#include "main/frame/core/standards.h"
#include "main/frame/core/workvalues.h"

namespace vlwin {

// The input screen that the shared windows (cut-list window, elevation
// window, job-name question) serve.
enum class OwningScreenKind { Base, StackedDrawer, Overhead };

// The answers to the job-name question (OLDJOB) that a save of a loaded
// cabinet asks: keep the job name stored with the cabinet, take the current
// one, or abandon the save.
enum class JobNameAnswer { Original, Current, Cancelled };

struct ProgramState : ConstructionStandards {
    // ---- Selection and run state -------------------------------------------
    orbeny::Orientation CabinetOrientation{};
    orbeny::CabinetType CabinetType = orbeny::CabinetType::None;
    orbeny::DataSource DataSource{};
    std::string JobName;
    std::string LoadedCabinetId;             // trimmed ID of the last loaded cabinet
    bool LoadedFromFile = false;             // the cabinet came from a file, not from ACCEPT
    bool QuitAskedByScreen = false;          // the quit question came from a main screen's close box
    bool TypingStarted = false;              // typing has started in the focused box
    // The job-name question's last answer: ORIGINAL (true) or CURRENT. Every
    // save follows it, asked or not; closing the question with its close box
    // forgets it.
    bool KeepsOriginalJobName = false;
    orbeny::Side CornerPlacement{};          // the side of a corner or blind-end cabinet
    orbeny::Side DrawerPosition{};           // the drawer side of an outside-corner cabinet

    // ---- Current cabinet's dimensions (inches) -------------------------------
    // The values a start or a load puts into the boxes; the construction
    // standards are the base ConstructionStandards.
    float CabinetDepth = 0;
    float CabinetHeight = 0;
    float CabinetLength = 0;
    float OpeningCount = 0;
    float StileWidth = 0;
    float CenterStileWidth = 0;
    float KickHeight = 0;
    float DoorOverlaySides = 0;
    float BaseCornerDepth = 0;
    float BottomRailHeight = 0;
    float BottomDrawerHeight = 0;

    // ---- What the screens' routines hand on -----------------------------------
    WorkValues Work;
    ElevationVariables Elevation;  // also the side ElevationPlacement

    // The back values of the standards editors: each editor keeps the other
    // file's back values here so that saving one file does not lose them.
    float EditedBaseBackThickness = 0;
    float EditedBaseBackOverlayEnds = 0;
    float EditedOverheadBackThickness = 0;
    float EditedOverheadBackOverlayEnds = 0;

    // A base cabinet of type stacked drawer: the stacked-drawer screen; a base
    // cabinet of any other type: the base screen; anything else: the overhead
    // screen.
    OwningScreenKind OwningScreen() const
    {
        if (CabinetOrientation == orbeny::Orientation::Base)
            return CabinetType == orbeny::CabinetType::StackedDrawer ? OwningScreenKind::StackedDrawer
                                                                     : OwningScreenKind::Base;
        return OwningScreenKind::Overhead;
    }
};

} // namespace vlwin
