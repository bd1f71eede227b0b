#include "main/base/core/basesave.h"

#include <array>

#include "common/core/textrules.h"

namespace vlwin {

namespace {

constexpr const char* kDataError = "DATA ERROR";
constexpr const char* kNoCabinetId = "YOU MUST ENTER A CABINET ID TO SAVE.";
constexpr const char* kNoOpenings = "THE NUMBER OF DOOR OPENINGS MUST BE GREATER THAN ZERO.";
constexpr const char* kEmptyBox = "YOU MUST ENTER A VALUE FOR EVERY DIMENSION.";

float Single(double value) { return static_cast<float>(value); }

double Value(const std::string& text) { return orbeny::TextValue(text); }

// A box's text as the record stores it.
float BoxSingle(const std::string& text) { return Single(Value(text)); }

bool HoldsNoValue(const std::string& text)
{
    return text.find_first_of("0123456789") == std::string::npos;
}

CheckFailure Refusal(const char* message, const char* box)
{
    CheckFailure f;
    f.title = kDataError;
    f.message = message;
    f.focusBox = box;
    return f;
}

bool IsBlindEnd(const std::string& type) { return type == "BE" || type == "CBE"; }

} // namespace

std::optional<CheckFailure> CheckBaseSaveId(const std::string& cabinetId)
{
    if (cabinetId.find_first_not_of(' ') == std::string::npos)
        return Refusal(kNoCabinetId, "CABID");
    return std::nullopt;
}

std::optional<CheckFailure> CheckBaseSaveBoxes(const BaseSaveInput& in)
{
    const std::string type = NormalizedBaseType(in.CabinetType);
    const BaseBoxTexts& b = in.boxes;
    // For the outside corner NUMOPENS is the right side depth, not a count.
    if (type != "OC" && Value(b.NUMOPENS) == 0)
        return Refusal(kNoOpenings, "NUMOPENS");

    struct Box {
        const char* name;
        const std::string* text;
        bool read;
    };
    const std::array<Box, 10> boxes{{
        {"CABLGTH", &b.CABLGTH, type != "OC"}, // "OC": the drawer position
        {"CABHGT", &b.CABHGT, true},
        {"CABDPTH", &b.CABDPTH, true},
        {"NUMOPENS", &b.NUMOPENS, true},
        {"SWIDTH", &b.SWIDTH, true},
        {"CSWIDTH", &b.CSWIDTH, true},
        {"BRHGT", &b.BRHGT, true},
        {"KICKHGT", &b.KICKHGT, true},
        {"DOOROVLY", &b.DOOROVLY, true},
        {"CCDPTH", &b.CCDPTH, IsBlindEnd(type)},
    }};
    for (const Box& box : boxes)
        if (box.read && HoldsNoValue(*box.text)) return Refusal(kEmptyBox, box.name);
    return std::nullopt;
}

void ComputeBaseSaveSizes(const BaseSaveInput& in, BaseWorkValues& w)
{
    const std::string type = NormalizedBaseType(in.CabinetType);
    const BaseBoxTexts& b = in.boxes;
    const double L = Value(b.CABLGTH);
    const double N = Value(b.NUMOPENS);
    const double SW = Value(b.SWIDTH);
    const double CW = Value(b.CSWIDTH);
    const double OV = Value(b.DOOROVLY);
    const double CD = Value(b.CCDPTH);
    const double D = Value(b.CABDPTH);
    const double H = Value(b.CABHGT);
    const double KH = Value(b.KICKHGT);
    const double BRH = Value(b.BRHGT);
    const double apron = in.ApronHeight;
    const double drawer = in.DrawerOpeningHeight;
    const double corner = in.CornerStileWidth;

    w.BoxHeight = Single(H - (KH + double(in.CounterTopThickness)));
    if (drawer > 0)
        w.DoorOpeningHeight = Single(double(w.BoxHeight) - (BRH + CW + drawer + apron));
    else
        w.DoorOpeningHeight = Single(double(w.BoxHeight) - (BRH + apron));
    w.DrawerFrontHeight = Single(drawer + double(in.DrawerFrontOverlayBottom) +
                                 double(in.DrawerFrontOverlayTop));
    w.DoorHeight = Single(double(w.DoorOpeningHeight) + double(in.DoorOverlayTop) +
                          double(in.DoorOverlayBottom));

    auto doorWidth = [&] { w.DoorWidth = Single(2 * OV + double(w.DoorOpeningWidth)); };
    if (type == "OC") {
        // NUMOPENS holds the right side depth, CABDPTH the left one.
        w.OcLeftOpeningWidth = Single(N - 2 * SW);
        w.OcRightOpeningWidth = Single(D - 2 * SW);
        w.OcLeftDoorWidth = Single(2 * OV + double(w.OcLeftOpeningWidth));
        w.OcRightDoorWidth = Single(2 * OV + double(w.OcRightOpeningWidth));
        w.OcLeftSideValue = Single(D - double(in.FaceMaterialThickness));
        w.OcRightSideValue = Single(N - double(in.FaceMaterialThickness) -
                                    double(in.BoxMaterialThickness));
        w.OcLeftEndWidth = w.OcLeftSideValue;
        w.OcRightEndWidth = w.OcRightSideValue;
    } else if (type == "C") {
        w.InsideFrameWidth = Single(L - SW);
        w.DoorOpeningWidth =
            Single(((double(w.InsideFrameWidth) - corner) - CW * (N - 1)) / N);
        doorWidth();
    } else if (type == "BE") {
        const double blind = L - 0.5;
        w.DoorOpeningWidth = Single((blind - (CW * (N - 1) + SW + CD + corner)) / N);
        doorWidth();
    } else if (type == "CBE") {
        const double blind = L - 0.5;
        w.DoorOpeningWidth = Single((blind - (CW * (N - 1) + CD + 2 * corner)) / N);
        doorWidth();
    } else {
        // "S", "SS", "SC" and any code not named above.
        w.InsideFrameWidth = Single(L - 2 * SW);
        w.DoorOpeningWidth = Single((double(w.InsideFrameWidth) - CW * (N - 1)) / N);
        doorWidth();
        w.DrawerFrontWidth = w.DoorWidth;
    }
}

std::string ProposedCabinetFileName(const std::string& cabinetId)
{
    const auto first = cabinetId.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = cabinetId.find_last_not_of(' ');
    std::string name = cabinetId.substr(first, last - first + 1);
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 32 || u == 127) c = '_';
    }
    return name;
}

std::string TemplateJobName(const orbeny::CabinetFileRecord& templateRecord)
{
    return templateRecord.JobName.Raw();
}

void WriteBaseSaveMembers(orbeny::CabinetFileRecord& r, const BaseSaveInput& in,
                          const BaseWorkValues& w, const std::string& jobName)
{
    const std::string type = NormalizedBaseType(in.CabinetType);
    const bool outsideCorner = type == "OC";
    const bool blindEnd = IsBlindEnd(type);
    const BaseBoxTexts& b = in.boxes;

    r.JobName = jobName;                                        // 2
    r.CabinetId = b.CABID;                                      // 3
    r.CabinetOrientation = in.CabinetOrientation.str();         // 4
    r.CabinetType = orbeny::StoredTypeCode(type);               // 5
    r.DataSource = in.DataSource.str();                         // 6
    r.CabinetDepth = BoxSingle(b.CABDPTH);                      // 7
    if (outsideCorner) {
        r.OcLeftEndWidth = w.OcLeftEndWidth;                    // 8
        r.OcRightEndWidth = w.OcRightEndWidth;                  // 9
        r.DrawerPosition = in.DrawerPosition.str();             // 10
    } else {
        r.CabinetLength = BoxSingle(b.CABLGTH);                 // 11
    }
    r.OpeningCount = BoxSingle(b.NUMOPENS);                     // 12
    r.CabinetHeight = BoxSingle(b.CABHGT);                      // 13
    r.StileWidth = BoxSingle(b.SWIDTH);                         // 14
    r.CenterStileWidth = BoxSingle(b.CSWIDTH);                  // 15
    r.ApronHeight = in.ApronHeight;                             // 16
    r.KickHeight = BoxSingle(b.KICKHGT);                        // 17
    r.KickDepth = in.KickDepth;                                 // 18
    r.DrawerOpeningHeight = in.DrawerOpeningHeight;             // 19
    r.DrawerMaterialThickness = in.DrawerMaterialThickness;     // 20
    r.BoxMaterialThickness = in.BoxMaterialThickness;           // 21
    r.DoorOverlaySides = BoxSingle(b.DOOROVLY);                 // 22
    r.TopRailHeight = 0;                                        // 23
    r.NailerHeight = in.NailerHeight;                           // 24
    r.OverheadBottomRailHeight = BoxSingle(b.BRHGT);            // 25
    r.CounterTopThickness = in.CounterTopThickness;             // 26
    r.DrawerSideClearance = in.DrawerSideClearance;             // 27
    r.DrawerHeightClearance = in.DrawerHeightClearance;         // 28
    r.DrawerFrontOverlayTop = in.DrawerFrontOverlayTop;         // 29
    r.DrawerBoxDepth = in.DrawerBoxDepth;                       // 30
    r.FaceMaterialThickness = in.FaceMaterialThickness;         // 31
    r.NailerThickness = 0;                                      // 32
    r.CornerStileWidth = in.CornerStileWidth;                   // 33
    if (blindEnd) r.OverheadCornerDepth = BoxSingle(b.CCDPTH);  // 34
    r.UpperNailerHeight = in.UpperNailerHeight;                 // 35
    r.LowerNailerHeight = in.LowerNailerHeight;                 // 36
    r.OverheadDoorOverlayBottom = in.DoorOverlayBottom;         // 37
    r.OverheadDoorOverlayTop = in.DoorOverlayTop;               // 38
    r.OverheadFaceMaterialThickness = in.OverheadFaceMaterialThickness; // 39
    r.OverheadCabinetDepth = BoxSingle(b.CABDPTH);              // 40
    r.OverheadCabinetHeight = BoxSingle(b.CABHGT);              // 41
    r.OverheadStileWidth = BoxSingle(b.SWIDTH);                 // 42
    r.OverheadCenterStileWidth = BoxSingle(b.CSWIDTH);          // 43
    r.OverheadCornerStileWidth = in.OverheadCornerStileWidth;   // 44
    r.OverheadBoxMaterialThickness = in.BoxMaterialThickness;   // 45
    r.OverheadDoorOverlaySides = BoxSingle(b.DOOROVLY);         // 46
    if (blindEnd) r.BaseCornerDepth = BoxSingle(b.CCDPTH);      // 47
    r.DovetailDepth = 0;                                        // 48
    r.BottomRailHeight = BoxSingle(b.BRHGT);                    // 49
    r.DrawerFrontOverlayBottom = in.DrawerFrontOverlayBottom;   // 50
    r.DoorOverlayTop = in.DoorOverlayTop;                       // 51
    r.DoorOverlayBottom = in.DoorOverlayBottom;                 // 52
    r.BottomDrawerHeight = 0;                                   // 53
    r.RemainingDrawerCount = 0;                                 // 54
    r.RemainingDrawerBoxHeight = in.RemainingDrawerBoxHeight;   // 55
    if (in.leftTicked) r.CornerPlacement = "L";                 // 56
    if (in.rightTicked) r.CornerPlacement = "R";
    r.FloorThickness = in.FloorThickness;                       // 57
    r.DoorWidth = w.DoorWidth;                                  // 58
    r.DoorHeight = w.DoorHeight;                                // 59
    r.DrawerFrontHeight = w.DrawerFrontHeight;                  // 60
    r.RemainingDrawerFrontHeight = in.RemainingDrawerFrontHeight; // 61
    r.BottomDrawerFrontHeight = in.BottomDrawerFrontHeight;     // 62
    r.OcLeftDoorWidth = w.OcLeftDoorWidth;                      // 63
    r.OcRightDoorWidth = w.OcRightDoorWidth;                    // 64
    r.BackThickness = in.BackThickness;                         // 65
    r.BackOverlayEnds = in.BackOverlayEnds;                     // 66
}

} // namespace vlwin
