/*
 * Turns a few typed dimensions into the saved record of a cabinet, passing them through the
 * program's own save routines in memory. Each cabinet function starts from fresh state built by
 * Accepted, fills the screen's boxes as text and hands that input to the matching Save function.
 * There the input is checked first, the sizes are worked out next, and the members are then
 * written over a new copy of Template. A failed check leaves as an exception, so no partly filled
 * record is returned. Nothing is shared between calls, and only WriteCabinet touches the disk.
 */
#include "main/testsupport/savedcabinets.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "common/core/numbertext.h"
#include "main/frame/core/cabinetsave.h"
#include "main/frame/core/cabinetsetup.h"
#include "main/frame/core/singles.h"
#include "main/overhead/core/overheadsave.h"

namespace savedcabinets {

using orbeny::CabinetType;
using orbeny::NumberText;

namespace {

// Because this never returns, the save functions can call it in a plain if and go on below knowing
// that the check passed.
[[noreturn]] void Refused(const orbeny::Refusal& refusal)
{
    throw std::invalid_argument("vlwin325 refuses to save the cabinet: " + refusal.text);
}

// Save Cabinet with the current job name: the template as the save reads
// it, its job name as stored, the screen's members written over it.
orbeny::CabinetFileRecord SavedOverTemplate(const vlwin::SavedRecordFill& fill)
{
    // A new template for each save, so members that the fill leaves alone hold the shop's
    // standards and not values from an earlier cabinet.
    orbeny::CabinetFileRecord record = Template();
    // The job name is taken from the template before the fill starts to overwrite the record. The
    // fill runs inside this call, which is why the callers' lambdas may capture their locals by
    // reference.
    fill(record, vlwin::TemplateJobName(record));
    return record;
}

// Parsing alone is not enough: a code may name a real type that belongs to another screen.
// BaseCabinet, for one, leaves the outside corner and the stacked drawer out of its list, so those
// throw here before any box is filled.
CabinetType TypeOf(std::string_view code, std::initializer_list<CabinetType> allowed)
{
    const CabinetType type = orbeny::ParseCabinetType(code);
    for (CabinetType a : allowed)
        if (type == a)
            return type;
    throw std::invalid_argument("no cabinet type of this screen: " + std::string(code));
}

// The cast drops the fraction, so 36 and 36.5 both give "B36". Cabinets that differ only in the
// fraction of an inch share an ID.
std::string Id(const char* prefix, float length) { return prefix + std::to_string(static_cast<int>(length)); }

// A base or stacked-drawer save's input with what the run holds: the
// standards and the selection.
template <class Input>
Input SaveInput(const vlwin::ProgramState& s)
{
    // Works for both input types because they have the same standards() and selection members. The
    // boxes are left for the caller to fill.
    Input in;
    in.standards() = s.standards();
    in.CabinetType = s.CabinetType;
    in.CabinetOrientation = s.CabinetOrientation;
    in.DataSource = s.DataSource;
    return in;
}

// The base screen as ACCEPT leaves it, as far as the save reads it: the
// standards' values in the boxes that take them, CABID, CABLGTH, NUMOPENS and
// CCDPTH empty, LEFT ticked for the types with a placement; then the boxes of
// `also` typed.
vlwin::BaseSaveInput AcceptedBase(CabinetType type, const AlsoTyped& also)
{
    const vlwin::ProgramState s = Accepted(orbeny::Orientation::Base, type);
    auto in = SaveInput<vlwin::BaseSaveInput>(s);
    in.leftTicked = type == CabinetType::Corner || orbeny::IsBlindEnd(type);
    vlwin::BaseBoxTexts& b = in.boxes;
    // A value in `also` takes the place of the standard one: with CABHGT unset the box gets the
    // state's height, with 84 it gets 84.
    b.CABHGT = NumberText(also.CABHGT.value_or(s.CabinetHeight));
    b.CABDPTH = NumberText(s.CabinetDepth);
    b.SWIDTH = NumberText(s.StileWidth);
    b.CSWIDTH = NumberText(s.CenterStileWidth);
    b.BRHGT = NumberText(s.BottomRailHeight);
    b.KICKHGT = NumberText(s.KickHeight);
    b.DOOROVLY = NumberText(also.DOOROVLY.value_or(s.DoorOverlaySides));
    // Leaving DOHGT keeps the typed height program-wide.
    if (also.DOHGT)
        in.DrawerOpeningHeight = vlwin::BoxSingle(NumberText(*also.DOHGT));
    // The caller still has to fill CABID and the boxes that this leaves empty before saving.
    return in;
}

}  // namespace

orbeny::CabinetFileRecord Template()
{
    // Members not set below keep the defaults of the record type. A changed value here reaches
    // both the standards that Accepted loads and every saved record, as the saves write over this
    // same template.
    orbeny::CabinetFileRecord r;
    r.JobName = "SMITH KITCHEN";
    r.CabinetDepth = 24;
    r.CabinetHeight = 34.5f;
    r.StileWidth = 1.5f;
    r.CenterStileWidth = 1.5f;
    r.ApronHeight = 1.5f;
    r.KickHeight = 4;
    r.KickDepth = 3;
    r.DrawerOpeningHeight = 5.5f;
    r.DrawerMaterialThickness = 0.5f;
    r.BoxMaterialThickness = 0.75f;
    r.DoorOverlaySides = 0.5f;
    r.NailerHeight = 3.5f;
    r.CounterTopThickness = 1.5f;
    r.DrawerSideClearance = 1;
    r.DrawerHeightClearance = 1;
    r.DrawerFrontOverlayTop = 0.375f;
    r.DrawerBoxDepth = 21;
    r.FaceMaterialThickness = 0.75f;
    r.NailerThickness = 0.75f;
    r.CornerStileWidth = 3;
    r.DovetailDepth = 0.375f;
    r.BottomRailHeight = 1.5f;
    r.DrawerFrontOverlayBottom = 0.375f;
    r.DoorOverlayTop = 0.375f;
    r.DoorOverlayBottom = 0.375f;
    r.FloorThickness = 0.75f;
    r.BackThickness = 0.25f;
    r.BackOverlayEnds = 0.5f;
    r.OverheadBackThickness = 0.25f;
    r.OverheadBackOverlayEnds = 0.5f;
    return r;
}

orbeny::CabinetFileRecord OverheadStandards()
{
    // Used only as a source of standards in Accepted; records are saved over Template, for
    // overhead cabinets too.
    orbeny::CabinetFileRecord r;
    r.TopRailHeight = 2;
    r.OverheadBottomRailHeight = 1.5f;
    r.UpperNailerHeight = 3;
    r.LowerNailerHeight = 2.5f;
    r.OverheadDoorOverlayBottom = 0.375f;
    r.OverheadDoorOverlayTop = 0.375f;
    r.OverheadFaceMaterialThickness = 0.75f;
    r.OverheadCabinetDepth = 12;
    r.OverheadCabinetHeight = 30;
    r.OverheadStileWidth = 1.5f;
    r.OverheadCenterStileWidth = 1.5f;
    r.OverheadCornerStileWidth = 2;
    r.OverheadBoxMaterialThickness = 0.75f;
    r.OverheadDoorOverlaySides = 0.5f;
    r.OverheadBackThickness = 0.25f;
    r.OverheadBackOverlayEnds = 0.5f;
    return r;
}

vlwin::ProgramState Accepted(orbeny::Orientation orientation, CabinetType type)
{
    vlwin::ProgramState s;
    s.CabinetOrientation = orientation;
    s.CabinetType = type;
    s.DataSource = orbeny::DataSource::Standards;
    const orbeny::CabinetFileRecord overhead = OverheadStandards();
    // The base standards are passed for both orientations. The overhead ones are added only for an
    // overhead cabinet; a base cabinet passes a null pointer in their place.
    vlwin::TakeStandards(s, Template(), orientation == orbeny::Orientation::Base ? nullptr : &overhead);
    return s;
}

// `work` is taken by value, so the sizes worked out here do not reach the caller's copy and cannot
// carry over into its next save.
orbeny::CabinetFileRecord SaveBase(const vlwin::BaseSaveInput& in, vlwin::WorkValues work)
{
    // The ID is checked before the other boxes, so when both would be refused the exception
    // carries the ID's text.
    if (auto refusal = vlwin::CheckCabinetIdToSave(in.boxes.CABID))
        Refused(*refusal);
    if (auto refusal = vlwin::CheckBaseSaveBoxes(in))
        Refused(*refusal);
    // Must run before the record is written, since the lambda below reads the sizes from `work`.
    vlwin::ComputeBaseSaveSizes(in, work);
    return SavedOverTemplate([&](orbeny::CabinetFileRecord& r, const std::string& jobName) {
        vlwin::WriteBaseSaveMembers(r, in, work, jobName);
    });
}

orbeny::CabinetFileRecord SaveStackedDrawer(const vlwin::StackedDrawerSaveInput& in, vlwin::WorkValues work)
{
    // One check covers this whole screen, where the base screen has a separate one for the ID.
    if (auto refusal = vlwin::CheckStackedDrawerSave(in))
        Refused(*refusal);
    vlwin::ComputeStackedDrawerSaveSizes(in, work);
    return SavedOverTemplate([&](orbeny::CabinetFileRecord& r, const std::string& jobName) {
        vlwin::WriteStackedDrawerSaveMembers(r, in, work, jobName);
    });
}

orbeny::CabinetFileRecord SaveOverhead(const vlwin::OverheadInput& in, vlwin::ConstructionStandards standards,
                                       vlwin::WorkValues work, orbeny::Side cornerPlacement)
{
    // Checking and preparing are a single call here, so there is no separate step for the sizes.
    // It has to come before the write, which is given the same `standards` and `work`.
    if (auto refusal = vlwin::PrepareOverheadSave(in, standards, work, cornerPlacement))
        Refused(*refusal);
    return SavedOverTemplate([&](orbeny::CabinetFileRecord& r, const std::string& jobName) {
        vlwin::WriteOverheadSaveMembers(r, in, standards, work, jobName, cornerPlacement);
    });
}

orbeny::CabinetFileRecord BaseCabinet(std::string_view type, float length, float openings, float cornerDepth,
                                      AlsoTyped also)
{
    const CabinetType t = TypeOf(type, {CabinetType::Standard, CabinetType::StandardSlideIn, CabinetType::StandardCorner,
                                        CabinetType::Corner, CabinetType::BlindEnd, CabinetType::CornerBlindEnd});
    vlwin::BaseSaveInput in = AcceptedBase(t, also);
    in.boxes.CABID = Id("B", length);
    in.boxes.CABLGTH = NumberText(length);
    in.boxes.NUMOPENS = NumberText(openings);
    // For the other types `cornerDepth` is ignored and the box stays empty, even if the caller
    // passes a value.
    if (orbeny::IsBlindEnd(t))
        in.boxes.CCDPTH = NumberText(cornerDepth);
    return SaveBase(in);
}

orbeny::CabinetFileRecord OutsideCornerCabinet(float leftDepth, float rightDepth, std::string_view drawerSide,
                                               AlsoTyped also)
{
    vlwin::BaseSaveInput in = AcceptedBase(CabinetType::OutsideCorner, also);
    // There is no length to build an ID from, so it is fixed, and all outside corners made here
    // share it. CABLGTH stays empty.
    in.boxes.CABID = "B0";
    // The drawer side typed into the length box, which the run keeps when it
    // is left (a blank when left empty).
    in.DrawerPosition = orbeny::ParseSide(drawerSide);
    // Replaces the standard depth that AcceptedBase put in this box, so it must come after that
    // call.
    in.boxes.CABDPTH = NumberText(leftDepth);
    in.boxes.NUMOPENS = NumberText(rightDepth);
    return SaveBase(in);
}

orbeny::CabinetFileRecord StackedDrawerCabinet(float length, float remaining, float topDrawer, float bottomDrawer)
{
    const vlwin::ProgramState s = Accepted(orbeny::Orientation::Base, CabinetType::StackedDrawer);
    auto in = SaveInput<vlwin::StackedDrawerSaveInput>(s);
    vlwin::StackedDrawerBoxTexts& b = in.boxes;
    b.CABID = Id("B", length);
    b.CABLGTH = NumberText(length);
    b.CABHGT = NumberText(s.CabinetHeight);
    b.CABDPTH = NumberText(s.CabinetDepth);
    b.DOHGT = NumberText(topDrawer);
    b.NUMOPENS = NumberText(remaining);
    // Only the bottom drawer is left out at 0. A top drawer of 0 is still typed into DOHGT as a
    // number.
    if (bottomDrawer != 0)
        b.BDH = NumberText(bottomDrawer);
    b.SWIDTH = NumberText(s.StileWidth);
    b.CSWIDTH = NumberText(s.CenterStileWidth);
    b.BRHGT = NumberText(s.BottomRailHeight);
    b.KICKHGT = NumberText(s.KickHeight);
    b.DOOROVLY = NumberText(s.DoorOverlaySides);
    // Leaving the top drawer's box keeps its height program-wide.
    in.DrawerOpeningHeight = vlwin::BoxSingle(b.DOHGT);
    // The height set just above replaces the one SaveInput brought from the standards, and is read
    // back from the box text so that the two agree.
    return SaveStackedDrawer(in);
}

orbeny::CabinetFileRecord OverheadCabinet(std::string_view type, float length, float openings, float height,
                                          float cornerDepth, AlsoTyped also)
{
    // These two are refused instead of ignored, so a test cannot believe it has set a value that
    // would have no effect.
    if (also.DOHGT)
        throw std::invalid_argument("the overhead screen has no drawer opening height");
    if (also.CABHGT)
        throw std::invalid_argument("an overhead cabinet's height is given as its height");
    const CabinetType t = TypeOf(type, {CabinetType::Standard, CabinetType::StandardSlideIn,
                                        CabinetType::StandardCorner, CabinetType::Corner, CabinetType::BlindEnd});
    const vlwin::ProgramState s = Accepted(orbeny::Orientation::Overhead, t);
    // Filled by hand and not through SaveInput, because the overhead save takes the standards as
    // an argument of their own.
    vlwin::OverheadInput in;
    in.CabinetOrientation = s.CabinetOrientation;
    in.CabinetType = s.CabinetType;
    in.DataSource = s.DataSource;
    in.LEFTCHECK = t == CabinetType::Corner || t == CabinetType::BlindEnd;
    vlwin::OverheadBoxTexts& b = in.boxes;
    b.CABID = Id("W", length);
    b.CABLGTH = NumberText(length);
    b.CABHGT = NumberText(height);
    b.CABDPTH = NumberText(s.CabinetDepth);
    b.NUMOPENS = NumberText(openings);
    b.SWIDTH = NumberText(s.StileWidth);
    b.CSWIDTH = NumberText(s.CenterStileWidth);
    b.TRHGT = NumberText(s.TopRailHeight);
    b.BRHGT = NumberText(s.OverheadBottomRailHeight);
    b.DOOROVLY = NumberText(also.DOOROVLY.value_or(s.DoorOverlaySides));
    // A copy, so the corner depth set below changes what this save uses and leaves `s` as it was.
    vlwin::ConstructionStandards standards = s.standards();
    if (t == CabinetType::BlindEnd) {
        b.CCDPTH = NumberText(cornerDepth);
        // Leaving the box keeps the depth program-wide.
        standards.OverheadCornerDepth = vlwin::BoxSingle(b.CCDPTH);
    }
    // The empty braces give the save fresh work values, as in a new run.
    return SaveOverhead(in, standards, {}, s.CornerPlacement);
}

void WriteCabinet(const std::filesystem::path& path, const orbeny::CabinetFileRecord& r)
{
    // The result has to be tested, as a failed write is reported through it; the exception adds
    // the path to its error text.
    const orbeny::FileResult written = orbeny::WriteCabinetRecord(path, r);
    if (!written.ok)
        throw std::runtime_error(path.string() + " could not be written: " + written.error);
}

}  // namespace savedcabinets
