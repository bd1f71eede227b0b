#include "reporter/core/cuttingdiagrams.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/core/formatinches.h"
#include "common/core/textrules.h"

namespace tallycut {

using orbeny::CharacterCount;
using orbeny::LineHeight;
using orbeny::Picture;
using orbeny::TextWidth;
using Fill = orbeny::PictureOp::Fill;

namespace {

constexpr const char* kDash = "\xe2\x80\x94";  // an em dash

// Sizes of the texts, in points.
constexpr double kHeadingSize = 10;
constexpr double kDimensionSize = 7;
constexpr double kLegendSize = 7;
constexpr double kLargestLabel = 10;
constexpr double kSmallestText = 4;
constexpr double kCaptionSize = 8;
constexpr double kSummarySize = 9;
// Widths of the lines, in points.
constexpr double kStockPen = 1.0;
constexpr double kPartPen = 0.6;
constexpr double kOffcutPen = 0.3;
// Room kept round texts, in points.
constexpr double kGap = 4;
constexpr double kLabelPad = 1.5;

// The smallest size at which each kind of label is shown.
constexpr double kWithCabinet = 6.5;
constexpr double kNamed = 5.5;
constexpr double kSizeAlone = 5;
constexpr double kNumber = kSmallestText;

std::string Trim(const std::string& text) { return orbeny::Trimmed(text); }

std::string RightAligned(std::string text, std::size_t width)
{
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

// What the group's stock is called.
std::string StockNoun(const MaterialGroup& group) { return group.stock == StockKind::Sheet ? "SHEET" : "BOARD"; }

// A part with its size and, where it has one, its cabinet: "Kicks 4 x 96 (B36)".
std::string PartWithCabinet(const CuttingPart& part)
{
    std::string text = Trim(part.name) + " " + PartSize(part);
    if (!Trim(part.cabinet).empty())
        text += " (" + Trim(part.cabinet) + ")";
    return text;
}

// The largest size, up to `largest`, at which a line of `characters` fits a
// room `across` wide; 0 when none does.
double SizeFitting(std::size_t characters, double across, double largest)
{
    if (characters == 0)
        return largest;
    return std::max(0.0, std::min(largest, across / (double(characters) * orbeny::kCharWidth)));
}

// A text on one line in a box as wide as the picture: at `size`, smaller
// where it is too long, and cut where even kSmallestText is.
void FittedLine(Picture& picture, double y, const std::string& text, double size, bool bold, double x = 0,
                std::optional<double> across = std::nullopt)
{
    const double room = across.value_or(picture.width - x);
    double fitted = SizeFitting(CharacterCount(text), room, size);
    std::string shown = text;
    if (fitted < kSmallestText) {
        fitted = kSmallestText;
        shown = orbeny::FirstCharacters(text, std::size_t(room / (orbeny::kCharWidth * fitted)));
    }
    // Left-aligned: the box is as wide as the text.
    picture.text(x, y, TextWidth(shown, fitted), LineHeight(size), shown, fitted, bold);
}

// ---- labels -----------------------------------------------------------------

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// The lines at the largest size, up to kLargestLabel, at which they fit the
// box, turned to read up it where that makes them larger.
PartLabel Fit(std::vector<std::string> lines, const Box& box)
{
    const double pad = std::min(kLabelPad, 0.1 * std::min(box.width, box.height));
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, CharacterCount(line));
    const auto sizeIn = [&](double across, double down) {
        const double high = (down - 2 * pad) / (double(lines.size()) * orbeny::kLineHeight);
        return std::min(SizeFitting(longest, across - 2 * pad, kLargestLabel), std::max(0.0, high));
    };
    const double flat = sizeIn(box.width, box.height);
    const double turned = sizeIn(box.height, box.width);
    PartLabel label{std::move(lines), flat, false};
    if (turned > flat) {
        label.size = turned;
        label.turned = true;
    }
    return label;
}

// Labels that say as much as each other, and the smallest size at which one
// of them is shown.
struct Tier {
    std::vector<std::vector<std::string>> labels;
    double smallest = 0;
};

// The largest label of the first tier that fits at its smallest size.
std::optional<PartLabel> FirstFitting(const std::vector<Tier>& tiers, const Box& box)
{
    for (const Tier& tier : tiers) {
        std::optional<PartLabel> best;
        for (const std::vector<std::string>& lines : tier.labels) {
            PartLabel label = Fit(lines, box);
            if (label.size >= tier.smallest && (!best || label.size > best->size))
                best = std::move(label);
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

// The part's label, or none when it is to be marked with a number.
std::optional<PartLabel> LabelIn(const CuttingPart& part, const Box& box)
{
    const std::string name = Trim(part.name);
    const std::string size = PartSize(part);
    const std::string cabinet = Trim(part.cabinet);
    std::vector<Tier> tiers;
    if (!cabinet.empty())
        tiers.push_back({{{name, size, cabinet}, {name + "  " + size + "  " + cabinet}}, kWithCabinet});
    tiers.push_back({{{name, size}, {name + "  " + size}}, kNamed});
    // The name shortened, as long as it fits.
    for (std::size_t keep = CharacterCount(name); keep-- > 3;)
        tiers.push_back({{{orbeny::FirstCharacters(name, keep) + ".", size}}, kNamed});
    tiers.push_back({{{size}}, kSizeAlone});
    return FirstFitting(tiers, box);
}

// The label's lines centred in the box, one text each.
void DrawLabel(Picture& picture, const PartLabel& label, const Box& box)
{
    const double line = LineHeight(label.size);
    const double block = line * double(label.lines.size());
    for (std::size_t i = 0; i < label.lines.size(); ++i) {
        if (label.turned) {
            // Read up the part: the first line on the left.
            const double left = box.x + (box.width - block) / 2 + line * double(i);
            picture.text(left, box.y, line, box.height, label.lines[i], label.size, false, true);
        } else {
            const double top = box.y + (box.height - block) / 2 + line * double(i);
            picture.text(box.x, top, box.width, line, label.lines[i], label.size);
        }
    }
}

// ---- one sheet or board -------------------------------------------------

// What lies round the stock in its picture, in points.
struct Frame {
    double headingHigh = 0;
    double left = 0;  // the width's dimension
    double top = 0;   // the length's dimension
};

Frame StockFrame(const MaterialGroup& group)
{
    Frame frame;
    frame.headingHigh = LineHeight(kHeadingSize) + kGap;
    if (group.stock == StockKind::Sheet) {
        frame.left = LineHeight(kDimensionSize) + 2;
        frame.top = LineHeight(kDimensionSize) + 2;
    }
    return frame;
}

// The numbered parts under the picture: "3  Kicks 4 x 96 (B36)", in columns.
struct Legend {
    std::vector<std::string> entries;
    std::size_t columns = 1;
    double columnWidth = 0;

    double height() const
    {
        if (entries.empty())
            return 0;
        const std::size_t rows = (entries.size() + columns - 1) / columns;
        return kGap + double(rows) * LineHeight(kLegendSize);
    }
};

Legend MakeLegend(std::vector<std::string> entries, double width)
{
    Legend legend;
    legend.entries = std::move(entries);
    std::size_t longest = 0;
    for (const std::string& entry : legend.entries)
        longest = std::max(longest, CharacterCount(entry));
    legend.columnWidth = TextWidth(std::string(longest + 3, ' '), kLegendSize);
    legend.columns = std::max<std::size_t>(1, std::size_t(width / std::max(legend.columnWidth, 1.0)));
    return legend;
}

struct Drawn {
    Picture picture;
    double legendHigh = 0;
};

// The picture with `legendHigh` points kept for the legend below the stock.
Drawn DrawStock(const MaterialGroup& group, std::size_t planIndex, double width, double height, double legendHigh)
{
    const cutting::Plan& plan = group.layout.plans.at(planIndex);
    const Frame frame = StockFrame(group);
    const double across = StockWidth(group);
    const double along = StockLength(group);
    const double roomAlong = width - frame.left - kStockPen;
    const double roomAcross = height - frame.headingHigh - frame.top - legendHigh - kStockPen;
    double scale = std::min(roomAlong / along, roomAcross / across);
    if (!(scale > 0) || !std::isfinite(scale))
        scale = roomAlong > 0 && along > 0 ? roomAlong / along : 1;

    Drawn drawn;
    Picture& picture = drawn.picture;
    picture.width = width;
    FittedLine(picture, 0, StockHeading(group, planIndex), kHeadingSize, true);

    const double left = frame.left + kStockPen / 2;
    const double top = frame.headingHigh + frame.top + kStockPen / 2;
    const double drawnAlong = along * scale;
    const double drawnAcross = across * scale;
    if (group.stock == StockKind::Sheet) {
        picture.text(left, frame.headingHigh, drawnAlong, frame.top, StockInches(along), kDimensionSize);
        picture.text(0, top, frame.left, drawnAcross, StockInches(across), kDimensionSize, false, true);
    }
    picture.rect(left, top, drawnAlong, drawnAcross, Fill::Shade, kStockPen);
    const auto boxOf = [&](const cutting::Rect& r) {
        return Box{left + r.y * scale, top + r.x * scale, r.along * scale, r.across * scale};
    };
    for (const cutting::Rect& offcut : plan.offcuts) {
        const Box b = boxOf(offcut);
        picture.rect(b.x, b.y, b.width, b.height, Fill::Shade, kOffcutPen);
    }

    std::vector<std::string> legend;
    for (const cutting::Placed& placed : plan.parts) {
        const Box b = boxOf(placed.at);
        picture.rect(b.x, b.y, b.width, b.height, Fill::White, kPartPen);
        const CuttingPart& part = group.parts.at(placed.piece);
        if (std::optional<PartLabel> label = LabelIn(part, b)) {
            DrawLabel(picture, *label, b);
            continue;
        }
        const std::string number = std::to_string(legend.size() + 1);
        const PartLabel mark = Fit({number}, b);
        if (mark.size >= kNumber)
            DrawLabel(picture, mark, b);
        legend.push_back(number + "  " + PartWithCabinet(part));
    }

    double bottom = top + drawnAcross + kStockPen / 2;
    const Legend below = MakeLegend(std::move(legend), width);
    for (std::size_t i = 0; i < below.entries.size(); ++i) {
        const std::size_t row = i / below.columns;
        const std::size_t column = i % below.columns;
        const double y = bottom + kGap + double(row) * LineHeight(kLegendSize);
        FittedLine(picture, y, below.entries[i], kLegendSize, false, double(column) * below.columnWidth,
                   below.columnWidth);
    }
    drawn.legendHigh = below.height();
    picture.height = bottom + drawn.legendHigh;
    return drawn;
}

// ---- pages ------------------------------------------------------------------

double CaptionHigh() { return LineHeight(kCaptionSize) + kGap + 2; }

// The caption over every page, once the pages are counted.
void AddCaption(Picture& page, const DiagramCaption& caption, std::size_t number, std::size_t pages)
{
    std::string left = "CUTTING DIAGRAMS";
    if (!Trim(caption.jobName).empty())
        left += std::string("  ") + kDash + "  " + Trim(caption.jobName);
    std::string right = "PAGE " + std::to_string(number) + " OF " + std::to_string(pages);
    if (!caption.date.empty())
        right = caption.date + "   " + right;
    const double rightWidth = TextWidth(right, kCaptionSize);
    page.text(page.width - rightWidth, 0, rightWidth, LineHeight(kCaptionSize), right, kCaptionSize);
    FittedLine(page, 0, left, kCaptionSize, true, 0, page.width - rightWidth - 2 * kGap);
    page.line(0, LineHeight(kCaptionSize) + 2, page.width, LineHeight(kCaptionSize) + 2, 0.5);
}

Picture EmptyPage(double width, double height)
{
    Picture page;
    page.width = width;
    page.height = height;
    return page;
}

}  // namespace

std::string StockInches(double inches)
{
    const double sixtyFourths = inches * 64;
    if (std::isfinite(sixtyFourths) && sixtyFourths == std::floor(sixtyFourths) && orbeny::Listable(inches))
        return Trim(orbeny::FormatInches(inches, orbeny::InchPrecision::Double));
    std::string out = DecimalInches(inches);
    if (out.starts_with("0."))
        out.erase(0, 1);
    return out;
}

std::string MaterialName(const MaterialGroup& group)
{
    return StockInches(group.thickness) + "\" " + StockNoun(group) + " " + StockInches(StockWidth(group)) + " x " +
           StockInches(StockLength(group));
}

std::string StockHeading(const MaterialGroup& group, std::size_t plan)
{
    return StockNoun(group) + " " + std::to_string(plan + 1) + " OF " + std::to_string(group.layout.plans.size()) +
           " " + kDash + " " + MaterialName(group);
}

std::string PartSize(const CuttingPart& part)
{
    return Trim(orbeny::FormatPositiveInches(part.width)) + " x " + Trim(orbeny::FormatPositiveInches(part.length));
}

std::optional<PartLabel> LabelOf(const CuttingPart& part, double width, double height)
{
    return LabelIn(part, Box{0, 0, width, height});
}

std::string UnplacedPart(const MaterialGroup& group, std::size_t piece)
{
    return PartWithCabinet(group.parts.at(piece)) + " FITS NO " + MaterialName(group);
}

std::vector<std::string> CuttingSummary(const CuttingJob& job, const CuttingSettings& settings)
{
    std::size_t widest = 0;
    for (const MaterialGroup& group : job.groups)
        widest = std::max(widest, CharacterCount(MaterialName(group)));
    std::vector<std::string> lines;
    for (const MaterialGroup& group : job.groups) {
        std::string line = MaterialName(group);
        line += std::string(widest - CharacterCount(line) + 1, ' ');
        const std::size_t used = group.layout.plans.size();
        line += RightAligned(std::to_string(used), 3) + " " + StockNoun(group) + (used == 1 ? "  " : "S ");
        line += RightAligned(std::to_string(group.parts.size()), 6) + (group.parts.size() == 1 ? " PART " : " PARTS");
        line += "   YIELD " + RightAligned(std::to_string(std::lround(Yield(group) * 100)), 3) + "%";
        lines.push_back(std::move(line));
    }
    bool told = false;
    for (const MaterialGroup& group : job.groups) {
        for (std::size_t piece : group.layout.unplaced) {
            if (!told) {
                lines.emplace_back();
                lines.emplace_back("PARTS THAT FIT NO STOCK:");
                told = true;
            }
            lines.push_back("  " + UnplacedPart(group, piece));
        }
    }
    lines.emplace_back();
    lines.push_back("KERF " + StockInches(settings.kerf) + ", TRIM " + StockInches(settings.trim) +
                    ", DRAWER BOTTOMS " + StockInches(settings.drawerBottomThickness) + "\", " +
                    (settings.partsMayTurn ? "SHEET PARTS MAY TURN" : "SHEET PARTS KEEP THEIR GRAIN"));
    return lines;
}

Picture StockPicture(const MaterialGroup& group, std::size_t plan, double width, double height)
{
    // Each part marked with a number takes a line under the picture, which
    // leaves the stock less room, which may mark more parts: a few rounds
    // settle it.
    double legendHigh = 0;
    Drawn drawn = DrawStock(group, plan, width, height, legendHigh);
    for (int round = 0; round < 4 && drawn.legendHigh > legendHigh; ++round) {
        legendHigh = drawn.legendHigh;
        drawn = DrawStock(group, plan, width, height, legendHigh);
    }
    return drawn.picture;
}

std::vector<Picture> CuttingDiagramPages(const CuttingJob& job, const CuttingSettings& settings, double width,
                                         double height, const DiagramCaption& caption)
{
    const double top = CaptionHigh();
    const double room = height - top;
    std::vector<Picture> pages;

    // The summary, over as many pages as it takes.
    const std::vector<std::string> summary = CuttingSummary(job, settings);
    const double line = LineHeight(kSummarySize);
    std::size_t next = 0;
    do {
        Picture page = EmptyPage(width, height);
        double y = top;
        FittedLine(page, y, "SUMMARY", kHeadingSize, true);
        y += LineHeight(kHeadingSize) + kGap;
        for (; next < summary.size() && y + line <= height; ++next, y += line)
            FittedLine(page, y, summary[next], kSummarySize, false);
        pages.push_back(std::move(page));
    } while (next < summary.size());

    // Sheets a page each; boards stacked.
    std::optional<Picture> boards;
    double boardsBottom = top;
    for (const MaterialGroup& group : job.groups) {
        for (std::size_t plan = 0; plan < group.layout.plans.size(); ++plan) {
            const Picture stock = StockPicture(group, plan, width, room);
            if (group.stock == StockKind::Sheet) {
                Picture page = EmptyPage(width, height);
                page.place(stock, 0, top);
                pages.push_back(std::move(page));
                continue;
            }
            if (boards && boardsBottom + stock.height > height) {
                pages.push_back(std::move(*boards));
                boards.reset();
            }
            if (!boards) {
                boards = EmptyPage(width, height);
                boardsBottom = top;
            }
            boards->place(stock, 0, boardsBottom);
            boardsBottom += stock.height + 2 * kGap;
        }
    }
    if (boards)
        pages.push_back(std::move(*boards));

    for (std::size_t i = 0; i < pages.size(); ++i)
        AddCaption(pages[i], caption, i + 1, pages.size());
    return pages;
}

}  // namespace tallycut
