/*
 * Builds cabinet records with known measures for tests and writes them out as files. Template
 * holds the common measures; BaseCabinet and OverheadCabinet start from a copy of it and set what
 * belongs to their kind, and the outside corner and stacked drawer records refine a base cabinet
 * in turn. Later assignments replace earlier ones, so their order matters. Records are returned by
 * value, so a test can change its own before handing it to WriteCabinet.
 */
#include "common/testsupport/core/savedcabinets.h"

#include <fstream>

namespace savedcabinets {

orbeny::CabinetFileRecord Template()
{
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

// Kept apart from Template because base cabinets do not carry these measures. OverheadCabinet
// copies them over member by member.
orbeny::CabinetFileRecord OverheadStandards()
{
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

orbeny::CabinetFileRecord BaseCabinet(std::string_view type, float length, float openings, float cornerDepth)
{
    orbeny::CabinetFileRecord r = Template();
    // The fraction of the length is dropped: 36 and 36.5 both give "B36", so such cabinets share
    // an id.
    r.CabinetId = "B" + std::to_string(static_cast<int>(length));
    r.CabinetOrientation = "B";
    r.CabinetType = type;  // cut to two characters: "CBE" is stored "CB"
    r.DataSource = "S";
    r.CabinetLength = length;
    r.OpeningCount = openings;
    r.OverheadBottomRailHeight = r.BottomRailHeight;
    // Asks the argument and not the stored field, which holds two characters and could not match
    // "CBE". For other types cornerDepth is ignored.
    if (type == "BE" || type == "CBE")
        r.BaseCornerDepth = r.OverheadCornerDepth = cornerDepth;
    // The base save writes no nailer thickness and no dovetail depth.
    r.NailerThickness = 0;
    r.DovetailDepth = 0;
    return r;
}

orbeny::CabinetFileRecord OutsideCornerCabinet(float leftDepth, float rightDepth, std::string_view drawerSide)
{
    // The right depth goes in as the opening count, the field that holds it for this type. The
    // length of 0 makes the id "B0".
    orbeny::CabinetFileRecord r = BaseCabinet("OC", 0, rightDepth);
    r.CabinetLength = 0;
    r.CabinetDepth = leftDepth;
    r.DrawerPosition = drawerSide;
    // With both depths 24, the left end is 24 - 0.75 = 23.25 wide and the right end, which also
    // loses the box material, 24 - 0.75 - 0.75 = 22.5.
    r.OcLeftEndWidth = leftDepth - r.FaceMaterialThickness;
    r.OcRightEndWidth = rightDepth - r.FaceMaterialThickness - r.BoxMaterialThickness;
    return r;
}

orbeny::CabinetFileRecord StackedDrawerCabinet(float length, float remaining, float topDrawer, float bottomDrawer)
{
    // The remaining drawers are stored twice, as the opening count here and in
    // RemainingDrawerCount below.
    orbeny::CabinetFileRecord r = BaseCabinet("SD", length, remaining);
    r.DrawerOpeningHeight = topDrawer;
    r.BottomDrawerHeight = bottomDrawer;
    r.RemainingDrawerCount = remaining;
    return r;
}

orbeny::CabinetFileRecord OverheadCabinet(std::string_view type, float length, float openings, float height,
                                          float cornerDepth)
{
    using Record = orbeny::CabinetFileRecord;
    Record r = Template();
    const Record standards = OverheadStandards();
    // Assigning the whole record would wipe out Template's measures, so the members are named one
    // by one. OverheadCabinetHeight is absent because the height argument sets it below. A measure
    // added to OverheadStandards reaches these cabinets only if it is listed here too.
    for (float Record::*member :
         {&Record::TopRailHeight, &Record::OverheadBottomRailHeight, &Record::UpperNailerHeight,
          &Record::LowerNailerHeight, &Record::OverheadDoorOverlayBottom, &Record::OverheadDoorOverlayTop,
          &Record::OverheadFaceMaterialThickness, &Record::OverheadCabinetDepth, &Record::OverheadStileWidth,
          &Record::OverheadCenterStileWidth, &Record::OverheadCornerStileWidth, &Record::OverheadBoxMaterialThickness,
          &Record::OverheadDoorOverlaySides, &Record::OverheadBackThickness, &Record::OverheadBackOverlayEnds})
        r.*member = standards.*member;
    r.CabinetId = "W" + std::to_string(static_cast<int>(length));
    r.CabinetOrientation = "O";
    r.CabinetType = type;
    r.DataSource = "S";
    r.CabinetLength = length;
    r.OpeningCount = openings;
    // Only "BE" takes the corner depth; other types store 0 whatever was passed.
    r.OverheadCornerDepth = type == "BE" ? cornerDepth : 0;
    r.OverheadCabinetHeight = height;
    r.CornerPlacement = "L";
    return r;
}

void WriteCabinet(const std::filesystem::path& path, const orbeny::CabinetFileRecord& r)
{
    const auto bytes = orbeny::EncodeCabinetRecord(r);
    // Binary mode keeps the bytes as encoded. The stream is a temporary, closed at the end of this
    // statement, so a test can read the file straight after the call.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace savedcabinets
