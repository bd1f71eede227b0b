#pragma once
// The work values of a run: the derived sizes that the cut-list, save and
// elevation routines of the three input screens compute and hand on to one
// another. One set lives in the program-wide state for the whole run; each
// routine sets only the values it computes, the others keep what the last
// routine left (0 before the first). Inches, stored as 32-bit floats except
// where noted.

#include <string>

namespace vlwin {

struct WorkValues {
    // ---- shared by the routines of the three screens ----
    float BoxHeight = 0;
    float DrawerStackHeight = 0;
    float EndHeight = 0;
    float EndDepth = 0;
    float KickBoardHeight = 0;
    float BackHeight = 0;
    float InsideFrameWidth = 0;
    float DoorOpeningWidth = 0;
    float DrawerSideLength = 0;
    float DrawerEndLength = 0;
    float DrawerBottomWidth = 0;
    float DrawerBottomLength = 0;
    float TopDrawerSideHeight = 0;
    float RemainingDrawerBoxHeight = 0;
    float RemainingDrawerOpeningHeight = 0;
    float BottomDrawerBoxHeight = 0;
    float DrawerFrontHeight = 0;
    float RemainingDrawerFrontHeight = 0;
    float BottomDrawerFrontHeight = 0;
    float RunnerSupportLength = 0;
    float InsideBoxWidth = 0;
    float DoorWidth = 0;
    float DoorHeight = 0;
    float DrawerFrontWidth = 0;
    float PartitionCount = 0;
    float PartitionHeight = 0;
    float FloorWidth = 0;
    float RailLength = 0;
    float OcLeftEndWidth = 0;  // set only by the base cut list and save
    float OcRightEndWidth = 0;
    // The inch text of the remaining drawer opening (the stacked-drawer cut
    // list sets it, its printout prints it).
    std::string RemainingDrawerOpeningText;

    // ---- computed by the base screen's routines only ----
    float BlindStileWidth = 0;
    float BaseFrameOpeningHeight = 0;
    float DoorOpeningHeight = 0;
    double PartitionDepth = 0;  // held in double precision
    float ShortPartitionHeight = 0;
    double BlindEndLength = 0;  // "BE", "CBE"; double precision
    float KickLength = 0;
    float BackOpeningWidth = 0;
    float BackWidth = 0;
    float OcLeftOpeningWidth = 0;
    float OcRightOpeningWidth = 0;
    float OcLeftDoorWidth = 0;
    float OcRightDoorWidth = 0;
    float OcLeftKickLength = 0;
    float OcRightKickLength = 0;
    float OcLeftSideValue = 0;
    float OcRightSideValue = 0;
    float OcFloorWidth = 0;
    float OcFloorLength = 0;

    WorkValues& values() { return *this; }
    const WorkValues& values() const { return *this; }
};

} // namespace vlwin
