/*
 * Moves construction values between cabinet records and the program state, and builds the records
 * that the standards editors write. The state has shared fields, such as CabinetDepth and
 * BackThickness, that hold base or overhead values according to CabinetOrientation; TakeStandards
 * and TakeCustomStandards therefore need the orientation set beforehand, while TakeSavedCabinet
 * takes it from the record itself. In the other direction the two box tables link an editor's
 * values, by position, to numbered record members, and SetBoxMembers follows those links for both
 * standards records.
 */
#include "main/frame/core/cabinetsetup.h"

#include "common/core/diskerrors.h"
#include "common/core/filenames.h"
#include "common/core/numbertext.h"
#include "common/core/programfolder.h"
#include "common/core/selectioncodes.h"
#include "common/core/textrules.h"

namespace vlwin {

using orbeny::CabinetFileRecord;
using orbeny::Trimmed;

// A text member as the program reads it: its text, blanks trimmed.
template <std::size_t N>
static std::string MemberText(const orbeny::FixedText<N>& member)
{
    return Trimmed(member.Text());
}

// Most overhead members go into state fields that the base members use too, so this call replaces
// values already taken from base members and has to come after them. With CabinetDepth 24 and
// OverheadCabinetDepth 12 in a saved overhead record, the state ends with 12.
static void TakeOverheadTable(ProgramState& s, const CabinetFileRecord& o)
{
    s.CabinetDepth = o.OverheadCabinetDepth;
    s.CabinetHeight = o.OverheadCabinetHeight;
    s.StileWidth = o.OverheadStileWidth;
    s.CenterStileWidth = o.OverheadCenterStileWidth;
    s.OverheadCornerStileWidth = o.OverheadCornerStileWidth;
    // Members 23 and 25, the two rail heights, have rows in the overhead editor's table and none
    // in the base one, so the standards path takes them from the overhead record.
    s.TopRailHeight = o.TopRailHeight;
    s.OverheadBottomRailHeight = o.OverheadBottomRailHeight;
    s.OverheadFaceMaterialThickness = o.OverheadFaceMaterialThickness;
    s.UpperNailerHeight = o.UpperNailerHeight;
    s.LowerNailerHeight = o.LowerNailerHeight;
    s.DoorOverlayBottom = o.OverheadDoorOverlayBottom;
    s.DoorOverlayTop = o.OverheadDoorOverlayTop;
    s.BoxMaterialThickness = o.OverheadBoxMaterialThickness;
    s.DoorOverlaySides = o.OverheadDoorOverlaySides;
    s.BackOverlayEnds = o.OverheadBackOverlayEnds;
    s.BackThickness = o.OverheadBackThickness;
}

// For an overhead cabinet `b` supplies the job name alone, and the dimensions come from
// `overhead`. If that pointer is null, the dimensions in the state stay as they were.
void TakeStandards(ProgramState& s, const CabinetFileRecord& b, const CabinetFileRecord* overhead)
{
    s.JobName = MemberText(b.JobName);
    if (s.CabinetOrientation == orbeny::Orientation::Base) {
        s.CabinetDepth = b.CabinetDepth;
        s.CabinetHeight = b.CabinetHeight;
        s.StileWidth = b.StileWidth;
        s.CenterStileWidth = b.CenterStileWidth;
        s.ApronHeight = b.ApronHeight;
        s.KickHeight = b.KickHeight;
        s.KickDepth = b.KickDepth;
        s.CornerStileWidth = b.CornerStileWidth;
        s.DrawerOpeningHeight = b.DrawerOpeningHeight;
        s.DrawerMaterialThickness = b.DrawerMaterialThickness;
        s.NailerHeight = b.NailerHeight;
        s.CounterTopThickness = b.CounterTopThickness;
        s.DrawerSideClearance = b.DrawerSideClearance;
        s.DrawerHeightClearance = b.DrawerHeightClearance;
        s.DrawerFrontOverlayTop = b.DrawerFrontOverlayTop;
        s.DrawerBoxDepth = b.DrawerBoxDepth;
        s.FaceMaterialThickness = b.FaceMaterialThickness;
        s.BoxMaterialThickness = b.BoxMaterialThickness;
        s.NailerThickness = b.NailerThickness;
        s.DoorOverlaySides = b.DoorOverlaySides;
        s.BottomRailHeight = b.BottomRailHeight;
        s.DoorOverlayTop = b.DoorOverlayTop;
        s.DoorOverlayBottom = b.DoorOverlayBottom;
        s.DrawerFrontOverlayBottom = b.DrawerFrontOverlayBottom;
        s.FloorThickness = b.FloorThickness;
        s.BackThickness = b.BackThickness;
        s.BackOverlayEnds = b.BackOverlayEnds;
    }
    if (s.CabinetOrientation == orbeny::Orientation::Overhead && overhead)
        TakeOverheadTable(s, *overhead);
}

// Unlike TakeStandards, this leaves JobName, CabinetDepth, CabinetHeight, StileWidth and
// CenterStileWidth alone.
void TakeCustomStandards(ProgramState& s, const CabinetFileRecord& b, const CabinetFileRecord* overhead)
{
    // The values the screen's boxes keep start at 0, as their boxes start
    // empty: a box the user leaves blank means 0, never the previous cabinet's.
    s.ApronHeight = 0;
    s.DrawerOpeningHeight = 0;
    s.BoxMaterialThickness = 0;
    s.TopRailHeight = 0;
    s.OverheadBottomRailHeight = 0;
    s.OverheadCornerDepth = 0;
    // None of the fields zeroed above is taken from a record in either branch below, so they leave
    // this function as 0.
    if (s.CabinetOrientation == orbeny::Orientation::Base) {
        s.NailerHeight = b.NailerHeight;
        s.CounterTopThickness = b.CounterTopThickness;
        s.DoorOverlayTop = b.DoorOverlayTop;
        s.DoorOverlayBottom = b.DoorOverlayBottom;
        s.DrawerFrontOverlayBottom = b.DrawerFrontOverlayBottom;
        s.DrawerFrontOverlayTop = b.DrawerFrontOverlayTop;
        s.DrawerBoxDepth = b.DrawerBoxDepth;
        s.DrawerSideClearance = b.DrawerSideClearance;
        s.DrawerHeightClearance = b.DrawerHeightClearance;
        s.FaceMaterialThickness = b.FaceMaterialThickness;
        s.KickDepth = b.KickDepth;
        s.NailerThickness = b.NailerThickness;
        s.CornerStileWidth = b.CornerStileWidth;
        s.DrawerMaterialThickness = b.DrawerMaterialThickness;
        s.FloorThickness = b.FloorThickness;
        s.BackThickness = b.BackThickness;
        s.BackOverlayEnds = b.BackOverlayEnds;
    }
    if (s.CabinetOrientation == orbeny::Orientation::Overhead && overhead) {
        const CabinetFileRecord& o = *overhead;
        s.OverheadFaceMaterialThickness = o.OverheadFaceMaterialThickness;
        s.UpperNailerHeight = o.UpperNailerHeight;
        s.LowerNailerHeight = o.LowerNailerHeight;
        s.OverheadCornerStileWidth = o.OverheadCornerStileWidth;
        s.DoorOverlayBottom = o.OverheadDoorOverlayBottom;
        s.DoorOverlayTop = o.OverheadDoorOverlayTop;
        s.BackThickness = o.OverheadBackThickness;
        s.BackOverlayEnds = o.OverheadBackOverlayEnds;
    }
}

std::string StandardsNotReadText(const std::filesystem::path& file, const orbeny::FileResult& failed)
{
    // Only the file name goes into the message, while ReadTrouble gets the full path together with
    // the failed result to find the reason.
    return "THE STANDARDS FILE " + orbeny::ShownFileName(file.filename().native()) + " COULD NOT BE READ." +
           orbeny::ReasonLine(orbeny::ProgramFolder::ReadTrouble(file, failed));
}

void TakeSavedCabinet(ProgramState& s, const CabinetFileRecord& r)
{
    s.JobName = MemberText(r.JobName);
    s.LoadedCabinetId = MemberText(r.CabinetId);
    // Orientation and type are parsed before the dimensions because tests further down depend on
    // them.
    s.CabinetOrientation = orbeny::ParseOrientation(r.CabinetOrientation.Trimmed());
    s.CabinetType = orbeny::ParseCabinetType(r.CabinetType.Raw());
    s.DataSource = orbeny::ParseDataSource(r.DataSource.Trimmed());
    // An outside corner leaves CabinetLength in the state as it was before loading.
    if (s.CabinetType != orbeny::CabinetType::OutsideCorner)
        s.CabinetLength = r.CabinetLength;
    // The base members are taken whatever the orientation; the overhead table at the end then
    // replaces the shared ones. A field without an overhead counterpart, such as KickHeight, keeps
    // the base member's value.
    s.OpeningCount = r.OpeningCount;
    s.CabinetDepth = r.CabinetDepth;
    s.CabinetHeight = r.CabinetHeight;
    s.StileWidth = r.StileWidth;
    s.CenterStileWidth = r.CenterStileWidth;
    s.ApronHeight = r.ApronHeight;
    s.KickHeight = r.KickHeight;
    s.KickDepth = r.KickDepth;
    s.CornerStileWidth = r.CornerStileWidth;
    s.DrawerOpeningHeight = r.DrawerOpeningHeight;
    s.DrawerMaterialThickness = r.DrawerMaterialThickness;
    s.NailerHeight = r.NailerHeight;
    s.CounterTopThickness = r.CounterTopThickness;
    s.DrawerSideClearance = r.DrawerSideClearance;
    s.DrawerHeightClearance = r.DrawerHeightClearance;
    s.DrawerFrontOverlayTop = r.DrawerFrontOverlayTop;
    s.DrawerBoxDepth = r.DrawerBoxDepth;
    s.FaceMaterialThickness = r.FaceMaterialThickness;
    s.BoxMaterialThickness = r.BoxMaterialThickness;
    s.NailerThickness = r.NailerThickness;
    s.DoorOverlaySides = r.DoorOverlaySides;
    s.BottomRailHeight = r.BottomRailHeight;
    s.DoorOverlayTop = r.DoorOverlayTop;
    s.DoorOverlayBottom = r.DoorOverlayBottom;
    s.DrawerFrontOverlayBottom = r.DrawerFrontOverlayBottom;
    s.BaseCornerDepth = r.BaseCornerDepth;
    s.FloorThickness = r.FloorThickness;
    s.BackThickness = r.BackThickness;
    s.BackOverlayEnds = r.BackOverlayEnds;
    // The sides are taken as stored, not trimmed.
    s.CornerPlacement = orbeny::ParseSide(r.CornerPlacement.Raw());
    s.DrawerPosition = orbeny::ParseSide(r.DrawerPosition.Raw());
    // The type is tested before the orientation, so a stacked drawer takes BottomDrawerHeight and
    // skips the overhead table whatever its orientation says.
    if (s.CabinetType == orbeny::CabinetType::StackedDrawer) {
        s.BottomDrawerHeight = r.BottomDrawerHeight;
    } else if (s.CabinetOrientation != orbeny::Orientation::Base) {
        TakeOverheadTable(s, r);
        s.OverheadCornerDepth = r.OverheadCornerDepth;
    }
}

// A value belongs to a box by position: the first value goes to member 13, the fourth to member
// 57. Reordering or inserting a row therefore needs the same change in the list of values the
// editor passes. BACKMT and BACKDAD must stay last, since SetBoxMembers leaves out the final two
// rows without looking at their names.
const std::vector<StandardsBox> kBaseStandardsBoxes = {
    {"EDITCabinetHght", "Finished Cabinet Height =:", 13},
    {"EDITCabinetDpth", "Cabinet Box Depth =======:", 7},
    {"EDITENDMATTHCK", "End Material Thickness ==:", 21},
    {"FLRTHCK", "Floor Material Thickness=:", 57},
    {"EDITTOPTHICKNESS", "Counter Top Thickness ===:", 26},
    {"EDITKickHght", "Toe Kick Height =========:", 17},
    {"EDITKICKDEPTH", "Toe Kick Depth ==========:", 18},
    {"EDITTOPBRACEWDTH", "Nailer Height ===========:", 24},
    {"EDITBRCMATTHCK", "Nailer Material Thickness:", 32},
    {"EDITStyleWdth", "Stile Width =============:", 14},
    {"EDITCStyleWdth", "Center Stile Width ======:", 15},
    {"EDITCORNCABSW", "Corner Stile Width ======:", 33},
    {"EDITApronWdth", "Apron Height ============:", 16},
    {"EDITBASEBRW", "Bottom Rail Height ======:", 49},
    {"EDITFACEFRAMEMAT", "Face Material Thickness =:", 31},
    {"EDITDrawrOpenHgt", "Drawer Opening Height ===:", 19},
    {"EDITDRSDCLEAR", "Drawer Side Clearance ===:", 27},
    {"EDITDRHTCLEAR", "Drawer Height Clearance =:", 28},
    {"EDITRUNNERLENGTH", "Drawer Box Depth ========:", 30},
    {"EDITDMT", "Drawer Material Thickness:", 20},
    {"EDITDOVETAILLGTH", "Dovetail Depth ==========:", 48},
    {"EDITDOOROVERLAY", "Door Overlay - Sides ====:", 22},
    {"EDITDOORTOPOVLY", "Door Overlay - Top ======:", 51},
    {"EDITDOORBOTOVLY", "Door Overlay - Bottom ===:", 52},
    {"EDITDRFTTOPOVLY", "Drawer Front Ovly-Top ===: ", 29},
    {"EDITDRWFRNTBOTOVLY", "Drawer Front Ovly-Bottom :", 50},
    {"BACKMT", "Back Material Thickness =:", 65},
    {"BACKDAD", "Back Overlay - Ends =====:", 66},
};

// BACKMT and BACKDAD occur in both tables with different members, 67 and 68 here against 65 and
// 66, so a box name identifies a member only within its own table.
const std::vector<StandardsBox> kOverheadStandardsBoxes = {
    {"EDITOHCABHEIGHT", "Cabinet Height ========:", 41},
    {"EDITOHCABDEPTH", "Cabinet Box Depth =====:", 40},
    {"EDITOHENDMATTHCK", "Box Material Thickness :", 45},
    {"EDITOHTOPBRCWIDTH", "Upper Nailer Height ===:", 35},
    {"EDITOHBOTBRCWIDTH", "Lower Nailer Height ===:", 36},
    {"EDITOHSTYLEWDTH", "Stile Width ===========:", 42},
    {"EDITOHCSTYLEWDTH", "Center Stile Width ====:", 43},
    {"EDITOHCORNCABSW", "Corner Stile Width ====:", 44},
    {"EDITTopRailWdth", "Top Rail Height =======:", 23},
    {"EDITBOTRAILWDTH", "Bottom Rail Height ====:", 25},
    {"EDITOHFFMATTHCK", "Face Material Thickness:", 39},
    {"EDITOHDOOROVERLAY", "Door Overlay - Sides ====:", 46},
    {"EDITOHTOPDOOROVLY", "Door Overlay - Top ======:", 38},
    {"EDITOHBOTDOOROVLY", "Door Overlay - Bottom ===:", 37},
    {"BACKMT", "Back Material Thickness =:", 67},
    {"BACKDAD", "Back Overlay - Ends =====:", 68},
};

// Both kinds of standards record carry all four back values, so saving from one editor also stores
// the other's pair as the state holds it.
static void SetBackValues(CabinetFileRecord& r, const ProgramState& s)
{
    r.BackThickness = s.EditedBaseBackThickness;
    r.BackOverlayEnds = s.EditedBaseBackOverlayEnds;
    r.OverheadBackThickness = s.EditedOverheadBackThickness;
    r.OverheadBackOverlayEnds = s.EditedOverheadBackOverlayEnds;
}

static void SetBoxMembers(CabinetFileRecord& r, const std::vector<StandardsBox>& boxes,
                          const std::vector<float>& values)
{
    // The two back boxes (the last two) are written from the back values.
    const std::size_t n = boxes.size() - 2;
    // The loop stops at the shorter list: the base table has 28 rows, so at most 26 values are
    // used, and the overhead table has 16 rows for at most 14 values. Missing values leave their
    // members at the record's initial value, and surplus ones are ignored. A member number for
    // which CabinetFloatMember gives null is skipped. A table needs at least two rows, because the
    // subtraction above is unsigned and would wrap.
    for (std::size_t i = 0; i < n && i < values.size(); ++i)
        if (float* m = orbeny::CabinetFloatMember(r, boxes[i].member))
            *m = values[i];
}

CabinetFileRecord BaseStandardsRecord(const std::string& jobName, const std::vector<float>& boxValues,
                                      const ProgramState& s)
{
    CabinetFileRecord r;
    r.JobName = jobName;
    SetBoxMembers(r, kBaseStandardsBoxes, boxValues);
    SetBackValues(r, s);
    return r;
}

CabinetFileRecord OverheadStandardsRecord(const std::vector<float>& boxValues, const ProgramState& s)
{
    CabinetFileRecord r;
    r.JobName = std::string(20, ' ');
    // The overhead table has no row for member 57, so the floor thickness is carried over from the
    // state; without this line the record would keep its initial value.
    r.FloorThickness = s.FloorThickness;
    SetBoxMembers(r, kOverheadStandardsBoxes, boxValues);
    SetBackValues(r, s);
    return r;
}

} // namespace vlwin
