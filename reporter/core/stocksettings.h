#pragma once
// The stock the cutting diagrams are laid out on, as the user sets it: the
// rule each setting keeps (the window's boxes and the command line's options
// both refuse a value that breaks it), and the small file in the program
// folder where Tallycut keeps the settings from one run to the next
// ("VLWIN/CUTSHEET.DAT", lines of "name=value", inches as decimals):
//
//   sheet width=48
//   sheet length=96
//   kerf=0.125
//   trim=0
//   board length=96
//   drawer bottom thickness=0.25
//   parts may turn=no
//
// and, once the user has sized the window CUTTING DIAGRAMS or zoomed its
// pictures, how it was last left (DiagramView):
//
//   window width=1180
//   window height=900
//   window maximised=no
//   zoom=1.5
//
// A missing file gives the defaults (CuttingSettings); so does each line of
// a damaged one that cannot be read or breaks its setting's rule, the other
// lines keeping what they hold. Names are read without regard to case and
// blanks round names and values are passed over. The standards files are
// not touched.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/core/safefile.h"
#include "reporter/core/cuttingjob.h"

namespace tallycut {

// A size of the stock, and the range a shop could mean it in (inches).
struct StockSize {
    double CuttingSettings::*member;
    const char* key;   // its name in the settings file
    const char* name;  // as messages name it: "THE KERF ..."
    double least;
    // None for the trim, which must be less than a quarter of the sheet's
    // narrower side, so that a sheet is left.
    std::optional<double> most;
};

inline constexpr std::array<StockSize, 6> kStockSizes{{
    {&CuttingSettings::sheetWidth, "sheet width", "SHEET WIDTH", 12, 144},
    {&CuttingSettings::sheetLength, "sheet length", "SHEET LENGTH", 12, 144},
    {&CuttingSettings::kerf, "kerf", "KERF", 0, 0.5},
    {&CuttingSettings::trim, "trim", "TRIM", 0, std::nullopt},
    {&CuttingSettings::boardLength, "board length", "BOARD LENGTH", 12, 240},
    {&CuttingSettings::drawerBottomThickness, "drawer bottom thickness", "DRAWER BOTTOM THICKNESS", 0.125, 1},
}};

// The row of kStockSizes for a member of CuttingSettings.
const StockSize& StockSizeOf(double CuttingSettings::*member);

// The settings file's name for whether parts may turn ("yes" or "no").
inline constexpr std::string_view kPartsMayTurnKey = "parts may turn";

// Why the size cannot take the value, the other sizes being as `settings`
// holds them; empty when it can. Its range is told: "THE KERF MUST BE FROM 0
// TO 1/2 INCH.", "THE TRIM MUST BE AT LEAST 0 AND LESS THAN 12, A QUARTER OF
// THE SHEET'S NARROWER SIDE."; a sheet that would leave the trim no room
// says so: "WITH A TRIM OF 6 THE SHEET WIDTH MUST BE MORE THAN 24."
std::string StockSizeFault(const StockSize& size, double value, const CuttingSettings& settings);

// Takes every size of `given` into `settings`, each as StockSizeFault judges
// it among those taken before, the trim last (so that it is judged on the
// sheet given with it); a size refused keeps what `settings` held, and
// `refused` (when set) is told of it.
using StockSizeRefused = std::function<void(const StockSize& size, const std::string& fault)>;
void TakeStockSizes(const CuttingSettings& given, CuttingSettings& settings, const StockSizeRefused& refused = {});

// The settings a file's text holds, as above.
CuttingSettings ReadStockSettings(std::string_view text);
// The text of a settings file holding these settings.
std::string StockSettingsText(const CuttingSettings& settings);

// "CUTSHEET.DAT" in the program folder's VLWIN, found there in any letter case.
std::filesystem::path StockSettingsFile();
// The settings of the program folder's file: the defaults when it is
// missing or cannot be read.
CuttingSettings LoadStockSettings();

// How the window CUTTING DIAGRAMS was left: its size in logical pixels
// (0 x 0: none kept, it opens at a size of its own), whether it was
// maximised, and the zoom of its pictures (1: a sheet fills the view). A
// width or a height outside 1 to kLargestWindowSide, or a zoom outside
// kSmallestZoom to kLargestZoom, gives its default.
struct DiagramView {
    int width = 0;
    int height = 0;
    bool maximised = false;
    double zoom = 1;

    friend bool operator==(const DiagramView&, const DiagramView&) = default;
};

inline constexpr int kLargestWindowSide = 32767;
inline constexpr double kSmallestZoom = 0.25;
inline constexpr double kLargestZoom = 8;

// The view a file's text holds.
DiagramView ReadDiagramView(std::string_view text);
// Its lines in a settings file; none for the view no one has changed.
std::string DiagramViewText(const DiagramView& view);
// The view of the program folder's file.
DiagramView LoadDiagramView();

// Writes the settings and the view into the program folder's file, whole
// and safely.
orbeny::FileResult SaveStockSettings(const CuttingSettings& settings, const DiagramView& view = {});

}  // namespace tallycut
