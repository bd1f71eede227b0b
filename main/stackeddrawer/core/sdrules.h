#pragma once
// The stacked-drawer cabinet's own rules that its cut list, save and elevation
// share: SDSCRN's boxes and their Enter order, the refusals of the boxes, and
// the drawer stack. A stacked-drawer face frame holds one column of drawers
// below the apron: a top drawer when the top drawer height (DOHGT, kept in
// DrawerOpeningHeight) is above 0, then the remaining drawers (NUMOPENS), the
// last of which is a bottom drawer of its own height when BDH is above 0, the
// others sharing one height; rails between the drawers, then the bottom rail
// and the kick.
//
// Formulas run in double precision; a value is rounded to a 32-bit float where
// it is stored, and later formulas read the stored value.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/selectioncodes.h"
#include "main/frame/core/screenboxes.h"
#include "main/frame/core/screenrefusals.h"
#include "main/frame/core/standards.h"
#include "main/frame/core/workvalues.h"

namespace vlwin {

// The texts of SDSCRN's boxes at the moment of the click, by objectName.
struct StackedDrawerBoxTexts {
    std::string CABID;
    std::string CABLGTH;
    std::string CABHGT;
    std::string CABDPTH;
    std::string DOHGT;    // top drawer height (the routines read DrawerOpeningHeight)
    std::string NUMOPENS; // number of remaining drawers
    std::string BDH;      // bottom drawer height; empty or 0: no bottom drawer
    std::string SWIDTH;
    std::string APRONHGT; // the routines read ApronHeight
    std::string CSWIDTH;  // the height of each rail between the drawers
    std::string BRHGT;
    std::string KICKHGT;
    std::string BMATTHCK;
    std::string DOOROVLY; // drawer-front overlay at the sides
};

// One box of SDSCRN: its objectName and its text in StackedDrawerBoxTexts.
using StackedDrawerBox = ScreenBox<StackedDrawerBoxTexts>;

// The fourteen boxes in screen order (their design tab order), CABID first.
const std::array<StackedDrawerBox, 14>& StackedDrawerBoxes();

// Where Enter in a box moves the focus for the data source: the objectName of
// the next box or "PRDCLIST"; nullptr when the focus stays (CABLGTH, NUMOPENS
// and BDH with a data source other than "S" and "C", and names of no box).
// With the standards Enter runs CABID, CABLGTH, NUMOPENS, BDH, PRDCLIST; with
// custom data through every box in screen order.
const char* StackedDrawerEnterSuccessor(std::string_view box, orbeny::DataSource dataSource);

// The dimension boxes (CABID left out) in the order Enter walks them from
// CABID for the data source, then the boxes the walk skips in screen order.
std::vector<std::string> StackedDrawerEnterOrder(orbeny::DataSource dataSource);

// ---- refusals ----------------------------------------------------------------

// The first of the named boxes, in Enter order, whose text passes the test;
// empty when none does.
std::string FirstBoxWhere(const StackedDrawerBoxTexts& boxes, orbeny::DataSource dataSource,
                          std::initializer_list<std::string_view> names,
                          bool (*test)(std::string_view text));

// The first box, in Enter order, of those the routine reads as a number that
// holds none: "YOU MUST ENTER A VALUE FOR EVERY DIMENSION.", the focus on it.
std::optional<Refusal> CheckBoxesHoldNumbers(const StackedDrawerBoxTexts& boxes,
                                                  orbeny::DataSource dataSource,
                                                  std::initializer_list<std::string_view> read);

// ---- the drawer stack ----------------------------------------------------------

// The numbers of the boxes the routines read, each read from its text.
struct StackedDrawerSizes {
    double L = 0;   // CABLGTH
    double H = 0;   // CABHGT
    double D = 0;   // CABDPTH
    double N = 0;   // NUMOPENS
    double Bd = 0;  // BDH
    double Sw = 0;  // SWIDTH
    double Cw = 0;  // CSWIDTH
    double Brh = 0; // BRHGT
    double K = 0;   // KICKHGT
    double Bm = 0;  // BMATTHCK
    double Dos = 0; // DOOROVLY
};
StackedDrawerSizes ReadStackedDrawerSizes(const StackedDrawerBoxTexts& boxes);

// Which drawers the stack holds besides the remaining drawers of one height,
// by the top drawer height and the bottom drawer height; a negative height
// (or one that is no number) matches no case.
enum class DrawerCase { TopOnly, BottomOnly, TopAndBottom, Neither, NoCase };
DrawerCase DrawerCaseOf(double topDrawerHeight, double bottomDrawerHeight);

// BoxHeight, DrawerStackHeight, InsideFrameWidth, DoorOpeningWidth, the
// remaining and bottom drawer heights by case, DrawerFrontHeight,
// RemainingDrawerFrontHeight, BottomDrawerFrontHeight and DoorWidth. A drawer
// height that the cabinet's case does not give (RemainingDrawerOpeningHeight
// with a bottom drawer as the only remaining drawer, BottomDrawerBoxHeight
// without a bottom drawer, all three in no case) is 0, never an earlier
// cabinet's.
void ComputeDrawerStack(const StackedDrawerSizes& z, const ConstructionStandards& s, WorkValues& w);

// The drawer boxes of the stack computed by ComputeDrawerStack:
// DrawerSideLength, DrawerEndLength, DrawerBottomWidth, DrawerBottomLength,
// TopDrawerSideHeight, and DrawerFrontWidth (the front is as wide as DoorWidth).
void ComputeDrawerBoxes(const ConstructionStandards& s, WorkValues& w);

} // namespace vlwin
