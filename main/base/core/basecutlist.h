#pragma once
// The base-cabinet cut list of BASESCRN's Produce Cutlist: the input checks,
// the work values shared by every type, the work values of the cabinet type with
// every size text, and the lines of one of the three lists (full, frames-only,
// outside corner). The window shows the messages, moves the focus and hands the
// lines over to the cut-list window; nothing here touches a widget.
//
// Formulas run in double precision; a value is rounded to a 32-bit float where it
// is stored. Texts are windows-1252 bytes.

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "common/core/selectioncodes.h"
#include "main/base/core/baserules.h"
#include "main/frame/core/cutlistlines.h"
#include "main/frame/core/screenboxes.h"
#include "main/frame/core/screenrefusals.h"
#include "main/frame/core/standards.h"
#include "main/frame/core/workvalues.h"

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

// The fourteen boxes in screen order, CABID first.
const std::array<ScreenBox<BaseBoxTexts>, 14>& BaseBoxes();

// Everything the cut list reads: the boxes, the selection and the
// construction standards (as the LostFocus handlers of APRONHGT, DOHGT and
// BMATTHCK last stored the box values among them).
struct BaseCutListInput : ConstructionStandards {
    BaseBoxTexts boxes;

    orbeny::CabinetType CabinetType = orbeny::CabinetType::None; // every base type but the stacked drawer
    orbeny::DataSource DataSource{}; // decides the Enter order
    orbeny::Side DrawerPosition{};   // outside corner only
    std::string JobName;
};

// The work values of the run with the size texts of one cut list. The caller
// keeps the work values for the whole run (the save and the elevation share
// some of them): a value that a run does not compute keeps what it held.
struct BaseWorkValues : WorkValues {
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

using BaseCutList = ProducedCutList;

// A built list or a refused one: a "DATA ERROR" input check, the frames-only
// refusal (which empties the list), or a size that has no inch text. Once the
// input checks have passed, CCDPTH must show cornerDepthText afterwards ("0"
// for types other than "BE" and "CBE"); empty: leave the box alone.
struct BaseCutListResult {
    std::variant<CutListRefusal, BaseCutList> outcome;
    std::string cornerDepthText = {};
};

// The dimension boxes in the order in which Enter walks them for the data source
// and type, the boxes that the walk skips following in screen order.
std::vector<std::string> BaseEnterOrder(orbeny::DataSource dataSource, orbeny::CabinetType type);

// Produce Cutlist, stages 1 to 3. On success and on the frames-only refusal the
// work values of this run and every size text are in `work`; on an input check
// `work` is untouched.
BaseCutListResult ProduceBaseCutList(const BaseCutListInput& input, BaseWorkValues& work);

} // namespace vlwin
