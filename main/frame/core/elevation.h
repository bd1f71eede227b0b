#pragma once
// What every elevation drawing of vlwin325 shares (base, stacked-drawer and
// overhead cabinets): the recorded drawing operations, the surface they are
// replayed on, the output target, the program-wide elevation variables, the
// scale, frame and print-position rules and the printed header. Plain C++; the
// elevation window replays the operations on its picture box or the printer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/selectioncodes.h"

namespace vlwin {

// One recorded operation of a drawing, in the surface's pixel units (x grows
// to the right, y downwards from the top-left corner).
struct DrawOp {
    enum class Kind {
        Clear, // empty the surface (the screen's picture box)
        Line,  // a straight line from (x1, y1) to (x2, y2) in the surface's colour
        Text,  // text printed at a print position: text line `line` (0 = first),
               // character column `column` (1 = first) of the surface's fixed-pitch font
    };

    Kind kind = Kind::Line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int line = 0;
    int column = 0;
    std::string text; // windows-1252 bytes

    // Points are computed in double precision and rounded to singles here, as
    // the drawing surface takes them.
    static DrawOp MakeLine(double x1, double y1, double x2, double y2);
    static DrawOp MakeText(int line, int column, std::string text);
    static DrawOp MakeClear();

    friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

// A surface that a recorded drawing is replayed on.
class ElevationSurface {
public:
    virtual ~ElevationSurface() = default;
    virtual void clear() = 0;
    virtual void line(float x1, float y1, float x2, float y2) = 0;
    virtual void text(int line, int column, const std::string& text) = 0;
};

void ReplayElevation(const std::vector<DrawOp>& ops, ElevationSurface& surface);

// True when no line of the drawing has an infinite or not-a-number end.
bool AllCoordinatesFinite(const std::vector<DrawOp>& ops);

// The surface an elevation is drawn for.
enum class ElevationOutput { Screen, Printer };

// Where a drawing goes: the elevation window's picture box or the printer.
// ScaleWidth and ScaleHeight are the printer page's size in pixels (landscape);
// the screen drawing is laid out on fixed points of the picture box and does
// not read them.
struct ElevationTarget {
    ElevationOutput output = ElevationOutput::Screen;
    double ScaleWidth = 0;
    double ScaleHeight = 0;

    bool isPrinter() const { return output == ElevationOutput::Printer; }
};

// A drawing and the captions the elevation window shows with it.
struct ElevationDrawing {
    std::vector<DrawOp> ops;      // screen: a Clear first; printer: the header texts first
    std::string jobNameCaption;   // JOBNAME
    std::string cabinetIdCaption; // CABINETID: the text of CABID
    std::string dateCaption;      // DATE
};

// The program-wide elevation variables. The caller keeps one instance for the
// whole run; the base, stacked-drawer and overhead drawings share it. A
// drawing sets only the values it computes; the others keep what they held.
struct ElevationVariables {
    std::int16_t ElevationScale = 0; // drawing units per inch

    float FrameLeft = 0;
    float FrameTop = 0;
    float FrameRight = 0;
    float FrameBottom = 0;

    float FrameDrawWidth = 0;
    float FrameDrawHeight = 0;
    float StileDrawWidth = 0;
    float CenterStileDrawWidth = 0;
    float CornerStileDrawWidth = 0;
    float CornerDepthDrawWidth = 0;
    float KickDrawHeight = 0;
    float ApronDrawHeight = 0;
    float DrawerOpeningDrawHeight = 0;
    float DoorOpeningDrawWidth = 0;
    float BottomRailDrawHeight = 0;
    float LeftSideDrawDepth = 0;
    float RightSideDrawDepth = 0;

    std::int16_t CenterStileIndex = 0;
    std::int16_t DrawerOpeningIndex = 0;

    // The side of a corner or blind-end cabinet, from the placement boxes.
    orbeny::Side ElevationPlacement{};
};

// True when every float of the variables is finite.
bool ElevationVariablesFinite(const ElevationVariables& v);

// Nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// A scale as the 16-bit whole number it is kept in: rounded halves to even,
// held within the 16-bit range (a page wide enough to pass it does not exist).
std::int16_t ToElevationScale(double value);

// The printer's scale: ScaleWidth / 11 / 12, rounded.
std::int16_t PrinterElevationScale(double scaleWidth);

// The scale of a large cabinet on the printer: three quarters, rounded.
std::int16_t ReducedPrinterElevationScale(std::int16_t scale);

// The print position of a surface: Tab(n) continues at column n, or at column
// n of the next line when the line has passed it; each finished print
// statement moves to the start of the next line. Every printed text becomes a
// Text operation at the position where it starts.
class PrintCursor {
public:
    explicit PrintCursor(std::vector<DrawOp>& ops) : m_ops(ops) {}

    void tab(int column);
    void print(std::string_view text);
    void endLine();

    int line() const { return m_line; }
    int column() const { return m_column; }

private:
    std::vector<DrawOp>& m_ops;
    int m_line = 0;
    int m_column = 1;
};

// The tab column at which a title of this many characters is centred on the
// printed elevation's 102 columns (at least 1).
int CenteredTitleColumn(std::size_t titleLength);

// The two header lines of a printed elevation: the job name centred, then
// "Cabinet: " with the ID at column 4 and "Date: " with the date at column 83.
void PrintElevationHeader(PrintCursor& cursor, const std::string& jobName,
                          const std::string& cabinetId, const std::string& dateText);

// The start of every drawing: on the printer the header lines, printed
// through `cursor` (which prints into drawing.ops and goes on after them), on
// the screen a Clear; and the captions: the job name as given, the cabinet ID
// and the date.
void BeginElevation(ElevationDrawing& drawing, PrintCursor& cursor, const ElevationTarget& target,
                    const std::string& jobName, const std::string& cabinetId, const std::string& dateText);

// ---- the face-frame drawings of every screen --------------------------------

// The screen drawing is centred on this point of the picture box, whatever
// the box's size.
inline constexpr double kScreenCentreX = 300;
inline constexpr double kScreenCentreY = 172;

// Drawing units per inch of a face-frame elevation: on the screen 6, or 3 for
// a cabinet over 60 high or 73 long; on the printer the printer's scale
// (PrinterElevationScale), reduced for a cabinet over 72 high or 120 long.
std::int16_t FaceFrameElevationScale(const ElevationTarget& target, double height, double length);

// The screen drawing as the picture box of width x height pixels shows it. A
// drawing whose lines all lie inside the box is left exactly as it is. One
// that runs past an edge (a cabinet too large for its screen scale) is drawn
// smaller about the point the screen drawing is centred on, at the largest
// scale that keeps every line inside and 2 pixels clear of the edges; texts
// keep their print positions. Printed drawings keep their scales and never
// come here.
std::vector<DrawOp> FitToPicture(std::vector<DrawOp> ops, double width, double height);

// Places the frame of FrameDrawWidth x FrameDrawHeight: centred on the
// picture box's point (kScreenCentreX, kScreenCentreY) or on the printed page;
// sets FrameLeft, FrameTop, FrameRight and FrameBottom.
void CentreFrame(ElevationVariables& v, const ElevationTarget& target);

// The drawings count the openings in 16-bit whole numbers: a count above this
// (only a damaged file holds one) cannot be drawn.
inline constexpr double kMostDrawnOpenings = 32767;

// The center stiles between `openings` door openings (at most
// kMostDrawnOpenings): one fewer than the whole openings, none for fewer
// than 2 (2.5 openings have 1).
std::int16_t CenterStileCount(double openings);

// The center stiles between `openings` door openings of the drawn width
// `openingWidth`, the first opening starting at x = `left`: stile j (1, 2, ...
// CenterStileCount) has its left edge at left + j * openingWidth +
// (j - 1) * stileWidth and its right edge stileWidth further; both edges run
// from `top` to `bottom`, left edge first, stile by stile from the left.
void AddCenterStiles(std::vector<DrawOp>& ops, double left, double openingWidth,
                     double stileWidth, double openings, double top, double bottom);

// The outline of a face frame between two stiles on the placed frame
// (FrameLeft .. FrameBottom): the four edges, the inner edges of the stiles
// down to the kick, the apron's lower edge and the bottom rail's upper edge
// between the stiles, and the top of the kick over the whole width. Sizes in
// drawing units.
void AddFaceFrameOutline(std::vector<DrawOp>& ops, const ElevationVariables& v, double stile,
                         double kick, double apron, double bottomRail);

} // namespace vlwin
