#pragma once
// The base-cabinet cut list of BASESCRN's Produce Cutlist: the input checks,
// the work values shared by every type, the work values of the cabinet type with
// every size text, and the lines of one of the three lists (full, frames-only,
// outside corner). The window shows the messages, moves the focus and hands the
// lines over to the cut-list window; nothing here touches a widget.
//
// Formulas run in double precision; a value is rounded to a 32-bit float where it
// is stored. Texts are windows-1252 bytes.

#include <string>
#include <variant>
#include <vector>

#include "common/core/onechar.h"

namespace vlwin {

// The texts of BASESCRN's boxes at the moment of the click, by objectName.
struct BaseBoxTexts {
    std::string CABID;
    std::string CABLGTH;  // "OC": the drawer position "L", "R" or empty
    std::string CABHGT;
    std::string CABDPTH;  // "OC": the left side depth
    std::string NUMOPENS; // "OC": the right side depth
    std::string SWIDTH;
    std::string CSWIDTH;  // "OC": the rail height
    std::string APRONHGT;
    std::string BRHGT;
    std::string KICKHGT;
    std::string DOHGT;
    std::string BMATTHCK;
    std::string DOOROVLY;
    std::string CCDPTH;
};

// Everything the cut list reads: the boxes and the program-wide variables.
struct BaseCutListInput {
    BaseBoxTexts boxes;

    std::string CabinetType;          // "S", "SS", "SC", "C", "BE", "CBE" (or "CB" as loaded), "OC"
    orbeny::OneCharText DataSource;   // "S" or "C": decides the Enter order
    orbeny::OneCharText DrawerPosition; // "L"/"R", outside corner only
    std::string JobName;

    // As the LostFocus handlers of APRONHGT, DOHGT and BMATTHCK last stored them.
    float ApronHeight = 0;
    float DrawerOpeningHeight = 0;
    float BoxMaterialThickness = 0;

    // Construction standards of the current cabinet.
    float CounterTopThickness = 0;
    float FloorThickness = 0;
    float FaceMaterialThickness = 0;
    float BackThickness = 0;
    float BackOverlayEnds = 0;
    float CornerStileWidth = 0;
    float KickDepth = 0;
    float NailerHeight = 0;
    float DoorOverlayTop = 0;
    float DoorOverlayBottom = 0;
    float DrawerFrontOverlayTop = 0;
    float DrawerFrontOverlayBottom = 0;
    float DrawerBoxDepth = 0;
    float DrawerMaterialThickness = 0;
    float DrawerSideClearance = 0;
    float DrawerHeightClearance = 0;
};

// The work values and size texts of the base cut list. The caller keeps one
// instance for the whole run (the save and the elevation share some of these
// values): a value that a run does not compute keeps what it held.
struct BaseWorkValues {
    // Common to every type.
    float BlindStileWidth = 0;
    float BoxHeight = 0;
    float BaseFrameOpeningHeight = 0;
    float KickBoardHeight = 0;
    float DoorOpeningHeight = 0;
    float RunnerSupportLength = 0;
    float EndHeight = 0;
    float BackHeight = 0;
    float EndDepth = 0;
    double PartitionDepth = 0; // held in double precision
    float PartitionHeight = 0;
    float ShortPartitionHeight = 0;

    // By type.
    double BlindEndLength = 0; // "BE", "CBE"; double precision
    float InsideFrameWidth = 0;
    float DoorOpeningWidth = 0;
    float PartitionCount = 0;
    float KickLength = 0;
    float BackOpeningWidth = 0;
    float InsideBoxWidth = 0;
    float BackWidth = 0;
    float DoorWidth = 0;
    float DoorHeight = 0;
    float DrawerFrontWidth = 0;
    float DrawerFrontHeight = 0;
    float DrawerSideLength = 0;
    float TopDrawerSideHeight = 0;
    float DrawerEndLength = 0;
    float DrawerBottomWidth = 0;
    float DrawerBottomLength = 0;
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
    float OcLeftEndWidth = 0;
    float OcRightEndWidth = 0;

    // Size texts, each the inch-fraction text of its source.
    std::string BackWidthText;
    std::string BackHeightText;
    std::string CornerStileWidthText;
    std::string BlindStileWidthText;
    std::string CenterStileWidthText;
    std::string BoxHeightText;
    std::string KickBoardHeightText;
    std::string KickLengthText;
    std::string InsideFrameWidthText;
    std::string DoorOpeningWidthText;
    std::string ApronHeightText;
    std::string StileWidthText;
    std::string BaseFrameOpeningHeightText;
    std::string RunnerSupportLengthText;
    std::string EndDepthText;
    std::string PartitionDepthText;
    std::string EndHeightText;
    std::string PartitionHeightText;
    std::string DoorWidthText;
    std::string DoorHeightText;
    std::string DrawerFrontWidthText;
    std::string DrawerFrontHeightText;
    std::string DrawerSideLengthText;
    std::string DrawerEndLengthText;
    std::string DrawerBottomWidthText;
    std::string DrawerBottomLengthText;
    std::string TopDrawerSideHeightText;
    std::string InsideBoxWidthText;
    std::string NailerHeightText;
    std::string ShortPartitionHeightText;
    std::string BottomRailHeightText;
    std::string OcLeftOpeningWidthText;
    std::string OcRightOpeningWidthText;
    std::string OcLeftKickLengthText;
    std::string OcRightKickLengthText;
    std::string OcRightSideValueText;
    std::string OcLeftSideValueText;
    std::string OcFloorWidthText;
    std::string OcFloorLengthText;
    std::string OcLeftDoorWidthText;
    std::string OcRightDoorWidthText;
};

// A refused cut list: a "DATA ERROR" input check, the frames-only refusal, or
// a size that has no inch text.
struct CheckFailure {
    std::string title;
    std::string message;
    std::string focusBox; // objectName of the box that gets the focus; empty: none
    // The refusal came after the list was cleared: the cut-list window's list
    // must be emptied (the frames-only refusal). Input checks leave it as it was.
    bool clearsList = false;
    // CCDPTH must show this text afterwards (types other than "BE" and "CBE"
    // once the checks have passed); empty: leave the box alone.
    std::string cornerDepthText;
};

// A built list and what the hand-over to the cut-list window needs.
struct BaseCutList {
    std::vector<std::string> lines; // the lines of CUTLIST2, empty lines included
    std::string jobName;            // JobName unchanged, not trimmed
    std::string cabinetId;          // the text of CABID
    std::string cornerDepthText;    // as in CheckFailure
};

using BaseCutListResult = std::variant<CheckFailure, BaseCutList>;

// The type code the computation works with: "CB" (as stored in a record) is
// "CBE"; surrounding blanks are dropped.
std::string NormalizedBaseType(const std::string& cabinetType);

// The dimension boxes in the order in which Enter walks them for the data source
// and type, the boxes that the walk skips following in screen order.
std::vector<std::string> BaseEnterOrder(const orbeny::OneCharText& dataSource,
                                        const std::string& cabinetType);

// Produce Cutlist, stages 1 to 3. On success and on the frames-only refusal the
// work values of this run and every size text are in `work`; on an input check
// `work` is untouched.
BaseCutListResult ProduceBaseCutList(const BaseCutListInput& input, BaseWorkValues& work);

} // namespace vlwin
