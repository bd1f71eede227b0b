/*
 * Turns cabinet sizes into a list of drawing operations that can be checked, fitted or replayed
 * without a real surface. BeginElevation opens the list, CentreFrame places the frame from its
 * drawn width and height, and the Add functions append lines measured from that frame.
 * ReplayElevation then hands the finished list to a surface. The ElevationVariables passed in
 * carry sizes and positions between these steps, so the drawn sizes must be set before CentreFrame
 * and the frame placed before its outline.
 */
#include "main/frame/core/elevation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "main/frame/core/singles.h"

namespace vlwin {

DrawOp DrawOp::MakeLine(double x1, double y1, double x2, double y2)
{
    DrawOp op;
    op.kind = Kind::Line;
    op.x1 = Single(x1);
    op.y1 = Single(y1);
    op.x2 = Single(x2);
    op.y2 = Single(y2);
    return op;
}

DrawOp DrawOp::MakeText(int line, int column, std::string text)
{
    DrawOp op;
    op.kind = Kind::Text;
    op.line = line;
    op.column = column;
    op.text = std::move(text);
    return op;
}

DrawOp DrawOp::MakeClear()
{
    DrawOp op;
    op.kind = Kind::Clear;
    return op;
}

// Operations run strictly in recorded order, so a Clear wipes whatever was drawn before it.
void ReplayElevation(const std::vector<DrawOp>& ops, ElevationSurface& surface)
{
    for (const DrawOp& op : ops) {
        switch (op.kind) {
        case DrawOp::Kind::Clear:
            surface.clear();
            break;
        case DrawOp::Kind::Line:
            surface.line(op.x1, op.y1, op.x2, op.y2);
            break;
        case DrawOp::Kind::Text:
            surface.text(op.line, op.column, op.text);
            break;
        }
    }
}

bool AllCoordinatesFinite(const std::vector<DrawOp>& ops)
{
    for (const DrawOp& op : ops) {
        if (op.kind != DrawOp::Kind::Line)
            continue;
        if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2)
            || !std::isfinite(op.y2))
            return false;
    }
    return true;
}

// Lists the floats by hand: a float added to ElevationVariables must be added here too, or it goes
// unchecked. The 16-bit members cannot be infinite or not a number.
bool ElevationVariablesFinite(const ElevationVariables& v)
{
    for (float f : {v.FrameLeft, v.FrameTop, v.FrameRight, v.FrameBottom, v.FrameDrawWidth,
                    v.FrameDrawHeight, v.StileDrawWidth, v.CenterStileDrawWidth,
                    v.CornerStileDrawWidth, v.CornerDepthDrawWidth, v.KickDrawHeight,
                    v.ApronDrawHeight, v.DrawerOpeningDrawHeight, v.DoorOpeningDrawWidth,
                    v.BottomRailDrawHeight, v.LeftSideDrawDepth, v.RightSideDrawDepth}) {
        if (!std::isfinite(f))
            return false;
    }
    return true;
}

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    // Floor rounds towards minus infinity, so the fraction is never negative and one rule serves
    // both signs: -2.5 gives down -3 and fraction 0.5, and as -3 is odd the result is -2.
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::int16_t ToElevationScale(double value)
{
    const double r = RoundHalfEven(value);
    // Not-a-number would pass both range tests below, since its comparisons are false, and
    // converting it or an out-of-range value to an integer is undefined. Hence this test and the
    // limits come before the cast.
    if (std::isnan(r))
        return 0;
    if (r > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (r < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(r);
}

// A page 3300 pixels wide gives 3300 / 11 / 12 = 25 units per inch; ReducedPrinterElevationScale
// makes that 18.75, rounded to 19.
std::int16_t PrinterElevationScale(double scaleWidth)
{
    return ToElevationScale(scaleWidth / 11.0 / 12.0);
}

std::int16_t ReducedPrinterElevationScale(std::int16_t scale)
{
    return ToElevationScale(scale * 0.75);
}

void PrintCursor::tab(int column)
{
    // Raised to 1 before the comparison, so that a tab to 0 at the start of a line does not move
    // down a line.
    if (column < 1)
        column = 1;
    // A tab to the current column stays on the line. After 10 characters from column 1 the cursor
    // is at 11: tab(11) stays, tab(4) goes to the next line.
    if (m_column > column)
        ++m_line;
    m_column = column;
}

// An empty text records no operation and leaves the position alone. The column advances by bytes,
// which are characters in windows-1252.
void PrintCursor::print(std::string_view text)
{
    if (text.empty())
        return;
    m_ops.push_back(DrawOp::MakeText(m_line, m_column, std::string(text)));
    m_column += static_cast<int>(text.size());
}

void PrintCursor::endLine()
{
    ++m_line;
    m_column = 1;
}

int CenteredTitleColumn(std::size_t titleLength)
{
    // Halves go to the even column: 21 characters give 40.5, so 40, and 19 give 41.5, so 42.
    const double column = RoundHalfEven((102.0 - static_cast<double>(titleLength)) / 2.0);
    return column < 1.0 ? 1 : static_cast<int>(column);
}

void PrintElevationHeader(PrintCursor& cursor, const std::string& jobName,
                          const std::string& cabinetId, const std::string& dateText)
{
    cursor.tab(CenteredTitleColumn(jobName.size()));
    cursor.print(jobName);
    cursor.endLine();
    cursor.tab(4);
    cursor.print("Cabinet: " + cabinetId);
    // The ID starts at column 13, so one of more than 70 characters passes column 83 and the date
    // moves to the next line, making the header three lines.
    cursor.tab(83);
    cursor.print("Date: " + dateText);
    cursor.endLine();
}

// The cursor must have been made on drawing.ops, or the header texts land in another list. On the
// screen the cursor is not used.
void BeginElevation(ElevationDrawing& drawing, PrintCursor& cursor, const ElevationTarget& target,
                    const std::string& jobName, const std::string& cabinetId, const std::string& dateText)
{
    if (target.isPrinter())
        PrintElevationHeader(cursor, jobName, cabinetId, dateText);
    else
        drawing.ops.push_back(DrawOp::MakeClear());
    drawing.jobNameCaption = jobName;
    drawing.cabinetIdCaption = cabinetId;
    drawing.dateCaption = dateText;
}

std::int16_t FaceFrameElevationScale(const ElevationTarget& target, double height, double length)
{
    if (target.isPrinter()) {
        const std::int16_t scale = PrinterElevationScale(target.ScaleWidth);
        return (height > 72 || length > 120) ? ReducedPrinterElevationScale(scale) : scale;
    }
    // The limits themselves still take the larger scale: 73 long draws 438 units wide at 6, 74
    // long only 222 at 3.
    return (height > 60 || length > 73) ? 3 : 6;
}

std::vector<DrawOp> FitToPicture(std::vector<DrawOp> ops, double width, double height)
{
    // Pixel coordinates name pixel centres: the last column is width - 1.
    constexpr double kMargin = 2;
    const double right = width - 1, bottom = height - 1;
    const double lowX = kMargin, highX = right - kMargin, lowY = kMargin, highY = bottom - kMargin;
    // The largest factor about `centre` that brings `value` within [low, high].
    auto limit = [](double value, double centre, double low, double high) {
        if (value > centre)
            return (high - centre) / (value - centre);
        if (value < centre)
            return (centre - low) / (centre - value);
        return 1.0;
    };

    // One pass finds both whether every end is inside the box and the factor needed if not. The
    // factor starts at 1, so a drawing is never enlarged. The fit test uses the box's real edges
    // and the factor the margins, so lines within 2 pixels of an edge alone do not cause
    // shrinking. In a box 600 wide, an end at x = 894 limits the factor to (597 - 300) / (894 -
    // 300) = 0.5 and lands on 597.
    bool fits = true;
    double scale = 1;
    for (const DrawOp& op : ops) {
        if (op.kind != DrawOp::Kind::Line)
            continue;
        for (const auto& [x, y] : {std::pair<double, double>(op.x1, op.y1), {op.x2, op.y2}}) {
            fits = fits && x >= 0 && x <= right && y >= 0 && y <= bottom;
            scale = std::min({scale, limit(x, kScreenCentreX, lowX, highX), limit(y, kScreenCentreY, lowY, highY)});
        }
    }
    if (fits)
        return ops;

    // The factor turns negative when the fixed centre lies outside the box's margins, which would
    // mirror the drawing; 0 collapses it to a point instead, and the clamps below bring that point
    // inside.
    scale = std::max(scale, 0.0);
    auto fitX = [&](float x) { return std::clamp(kScreenCentreX + (x - kScreenCentreX) * scale, lowX, highX); };
    auto fitY = [&](float y) { return std::clamp(kScreenCentreY + (y - kScreenCentreY) * scale, lowY, highY); };
    for (DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Line)
            op = DrawOp::MakeLine(fitX(op.x1), fitY(op.y1), fitX(op.x2), fitY(op.y2));
    return ops;
}

void CentreFrame(ElevationVariables& v, const ElevationTarget& target)
{
    if (target.isPrinter()) {
        v.FrameLeft = Single(target.ScaleWidth / 2 - v.FrameDrawWidth / 2.0);
        v.FrameTop = Single(target.ScaleHeight / 2 - v.FrameDrawHeight / 2.0);
    } else {
        v.FrameLeft = Single(kScreenCentreX - v.FrameDrawWidth / 2.0);
        v.FrameTop = Single(kScreenCentreY - v.FrameDrawHeight / 2.0);
    }
    // Built on the stored, already rounded left and top, so that the far edges agree with the near
    // ones. A screen frame 438 wide has left 300 - 219 = 81 and right 519.
    v.FrameRight = Single(static_cast<double>(v.FrameLeft) + v.FrameDrawWidth);
    v.FrameBottom = Single(static_cast<double>(v.FrameTop) + v.FrameDrawHeight);
}

std::int16_t CenterStileCount(double openings)
{
    // Not-a-number fails the comparison and gives 0. The caller keeps the count within
    // kMostDrawnOpenings, as the cast has no limit of its own.
    return openings >= 2 ? static_cast<std::int16_t>(std::floor(openings) - 1) : 0;
}

void AddCenterStiles(std::vector<DrawOp>& ops, double left, double openingWidth,
                     double stileWidth, double openings, double top, double bottom)
{
    const std::int16_t count = CenterStileCount(openings);
    for (int stile = 1; stile <= count; ++stile) {
        // With left 100, openings 50 wide and stiles 10 wide, three openings give stiles at 150 to
        // 160 and 210 to 220.
        const double x1 = left + stile * openingWidth + stileWidth * (stile - 1);
        const double x2 = x1 + stileWidth;
        ops.push_back(DrawOp::MakeLine(x1, top, x1, bottom));
        ops.push_back(DrawOp::MakeLine(x2, top, x2, bottom));
    }
}

void AddFaceFrameOutline(std::vector<DrawOp>& ops, const ElevationVariables& v, double stile,
                         double kick, double apron, double bottomRail)
{
    // Widened to double so that the sums below are rounded to singles just once, in MakeLine.
    const double FL = v.FrameLeft, FR = v.FrameRight, FT = v.FrameTop, FB = v.FrameBottom;
    const auto line = [&ops](double x1, double y1, double x2, double y2) {
        ops.push_back(DrawOp::MakeLine(x1, y1, x2, y2));
    };
    line(FL, FT, FR, FT);
    line(FL, FT, FL, FB);
    line(FR, FT, FR, FB);
    line(FL, FB, FR, FB);
    // As y grows downwards, the apron is added to the top while kick and bottom rail are taken
    // from the bottom: with FB 300, kick 24 and rail 12, the kick's top is at 276 and the rail's
    // upper edge at 264. A kick of 0 puts its line on the frame's bottom edge.
    line(FL + stile, FT, FL + stile, FB - kick);
    line(FR - stile, FT, FR - stile, FB - kick);
    line(FL + stile, FT + apron, FR - stile, FT + apron);
    line(FL, FB - kick, FR, FB - kick);
    line(FL + stile, FB - kick - bottomRail, FR - stile, FB - kick - bottomRail);
}

} // namespace vlwin
