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
constexpr const char* kRipArrow = "\xe2\x86\x92";       // →: along the sheet's length, as drawn
constexpr const char* kCrosscutArrow = "\xe2\x86\x93";  // ↓: across it

// Sizes of the texts, in points.
constexpr double kCaptionSize = 8;
constexpr double kSummarySize = 9;
// Widths of the lines, in points.
constexpr double kStockPen = 1.0;
constexpr double kPartPen = 0.6;
constexpr double kOffcutPen = 0.3;
constexpr double kTagPen = 0.3;
// Room kept round texts, in points.
constexpr double kGap = 4;
constexpr double kLabelPad = 1.5;
constexpr double kTagPad = 1;

// The sizes of a picture's texts, in points (on the screen, pixels).
struct TextSizes {
    double heading;
    double dimension;  // a sheet's length and width
    double list;       // the lists under the picture
    double tag;        // a cut's number
    double largestLabel;
    // The smallest size at which each kind of label is shown.
    double withCabinet;
    double named;
    double sizeAlone;
    double number;
    // No text is smaller (one too long is cut).
    double smallest;
};

constexpr TextSizes kPaper{10, 7, 7, 6, 10, 6.5, 5.5, 5, 4, 4};
constexpr TextSizes kScreen{13,
                             10,
                             10,
                             kSmallestScreenText,
                             14,
                             kSmallestScreenText,
                             kSmallestScreenText,
                             kSmallestScreenText,
                             kSmallestScreenText,
                             kSmallestScreenText};

const TextSizes& SizesOf(Medium medium) { return medium == Medium::Screen ? kScreen : kPaper; }

std::string Trim(const std::string& text) { return orbeny::Trimmed(text); }

std::string RightAligned(std::string text, std::size_t width)
{
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

std::string Inches(double inches) { return Trim(orbeny::FormatPositiveInches(inches)); }

// What the group's stock is called.
std::string StockNoun(const MaterialGroup& group) { return group.stock == StockKind::Sheet ? "SHEET" : "BOARD"; }

// A part's size as its picture gives it: marked where the part lies turned.
std::string LaidSize(const CuttingPart& part, bool turned) { return PartSize(part) + (turned ? " TURNED" : ""); }

// A part with its size and, where it has one, its cabinet: "Kicks 4 x 96 (B36)".
std::string PartWithCabinet(const CuttingPart& part, bool turned = false)
{
    std::string text = Trim(part.name) + " " + LaidSize(part, turned);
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
// where it is too long, and cut where even `smallest` is.
void FittedLine(Picture& picture, double y, const std::string& text, double size, bool bold, double smallest,
                double x = 0, std::optional<double> across = std::nullopt)
{
    const double room = across.value_or(picture.width - x);
    double fitted = SizeFitting(CharacterCount(text), room, size);
    std::string shown = text;
    if (fitted < smallest) {
        fitted = smallest;
        shown = orbeny::FirstCharacters(text, std::size_t(room / (orbeny::kCharWidth * fitted)));
    }
    // Left-aligned: the box is as wide as the text.
    picture.text(x, y, TextWidth(shown, fitted), LineHeight(size), shown, fitted, bold);
}

// ---- labels -----------------------------------------------------------------

// A part's room as drawn; a label keeps `keepLeft` clear at its left (one
// that reads up it `keepTop` at its top), where the cuts' numbers are.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
    double keepLeft = 0, keepTop = 0;

    Box flat() const { return {x + keepLeft, y, width - keepLeft, height}; }
    Box up() const { return {x, y + keepTop, width, height - keepTop}; }
};

// The lines at the largest size, up to `largest`, at which they fit the box,
// turned to read up it where that makes them larger.
PartLabel Fit(std::vector<std::string> lines, const Box& box, double largest)
{
    const double pad = std::min(kLabelPad, 0.1 * std::min(box.width, box.height));
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, CharacterCount(line));
    const auto sizeIn = [&](double across, double down) {
        const double high = (down - 2 * pad) / (double(lines.size()) * orbeny::kLineHeight);
        return std::min(SizeFitting(longest, across - 2 * pad, largest), std::max(0.0, high));
    };
    const double flat = sizeIn(box.flat().width, box.height);
    const double turned = sizeIn(box.up().height, box.width);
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
std::optional<PartLabel> FirstFitting(const std::vector<Tier>& tiers, const Box& box, double largest)
{
    for (const Tier& tier : tiers) {
        std::optional<PartLabel> best;
        for (const std::vector<std::string>& lines : tier.labels) {
            PartLabel label = Fit(lines, box, largest);
            if (label.size >= tier.smallest && (!best || label.size > best->size))
                best = std::move(label);
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

// The part's label: whole where it fits, else numbered; none when not even
// the number fits.
std::optional<PartLabel> LabelIn(const CuttingPart& part, bool turned, const Box& box, std::size_t number,
                                 const TextSizes& sizes)
{
    const std::string name = Trim(part.name);
    const std::string size = LaidSize(part, turned);
    const std::string cabinet = Trim(part.cabinet);
    std::vector<std::string> whole{name, size};
    if (!cabinet.empty())
        whole.push_back(cabinet);
    std::string oneLine = name;
    for (std::size_t i = 1; i < whole.size(); ++i)
        oneLine += "  " + whole[i];
    if (std::optional<PartLabel> label = FirstFitting({{{whole, {oneLine}}, sizes.withCabinet}}, box,
                                                      sizes.largestLabel))
        return label;

    const std::string mark = "#" + std::to_string(number);
    std::vector<Tier> tiers;
    tiers.push_back({{{mark + " " + name, size}, {mark + " " + name + "  " + size}}, sizes.named});
    // The name shortened, as long as it fits.
    for (std::size_t keep = CharacterCount(name); keep-- > 3;)
        tiers.push_back({{{mark + " " + orbeny::FirstCharacters(name, keep) + ".", size}}, sizes.named});
    tiers.push_back({{{mark, size}, {mark + "  " + size}}, sizes.sizeAlone});
    tiers.push_back({{{mark}}, sizes.number});
    std::optional<PartLabel> label = FirstFitting(tiers, box, sizes.largestLabel);
    if (label)
        label->numbered = true;
    return label;
}

// The label's lines centred in the box, one text each.
void DrawLabel(Picture& picture, const PartLabel& label, const Box& part)
{
    const Box box = label.turned ? part.up() : part.flat();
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

// ---- cuts ---------------------------------------------------------------

// A cut and the piece of the sheet it divides, as the saw meets them.
struct SawnCut {
    cutting::Cut cut;
    std::optional<cutting::Rect> piece;  // none where no piece is divided right through
};

// The plan's cuts replayed from the trimmed sheet, in saw order: each
// divides a piece that the cuts before it left, into the piece before the
// position and the piece after its kerf.
std::vector<SawnCut> Sawn(const MaterialGroup& group, const cutting::Plan& plan)
{
    constexpr double kEps = 1e-6;
    const cutting::SheetStock& s = group.sheet;
    std::vector<cutting::Rect> pieces{{s.trim, s.trim, s.width - 2 * s.trim, s.length - 2 * s.trim}};
    std::vector<SawnCut> sawn;
    for (const cutting::Cut& cut : plan.cuts) {
        const auto divides = [&](const cutting::Rect& r) {
            const double low = cut.rip ? r.x : r.y;
            const double high = low + (cut.rip ? r.across : r.along);
            const double from = cut.rip ? r.y : r.x;
            const double to = from + (cut.rip ? r.along : r.across);
            return cut.position > low + kEps && cut.position < high - kEps && std::abs(cut.from - from) < kEps &&
                   std::abs(cut.to - to) < kEps;
        };
        const auto found = std::find_if(pieces.begin(), pieces.end(), divides);
        if (found == pieces.end()) {
            sawn.push_back({cut, std::nullopt});
            continue;
        }
        const cutting::Rect piece = *found;
        pieces.erase(found);
        cutting::Rect before = piece, after = piece;
        if (cut.rip) {
            before.across = cut.position - piece.x;
            after.x = cut.position + s.kerf;
            after.across = piece.x + piece.across - after.x;
        } else {
            before.along = cut.position - piece.y;
            after.y = cut.position + s.kerf;
            after.along = piece.y + piece.along - after.y;
        }
        pieces.push_back(before);
        if (after.across > kEps && after.along > kEps)
            pieces.push_back(after);
        sawn.push_back({cut, piece});
    }
    return sawn;
}

std::string CutTag(std::size_t number, const cutting::Cut& cut)
{
    return std::to_string(number) + (cut.rip ? kRipArrow : kCrosscutArrow);
}

// "3  CROSSCUT 30 FROM LEFT OF 23 1/4 x 96": as drawn, a rip runs across
// the picture and is measured from the piece's top edge, a crosscut from
// its left edge. A cut that divides no piece right through is measured from
// the trimmed sheet's edge.
std::string CutEntry(std::size_t number, const SawnCut& sawn, const MaterialGroup& group)
{
    const cutting::Cut& cut = sawn.cut;
    const double edge = sawn.piece ? (cut.rip ? sawn.piece->x : sawn.piece->y) : group.sheet.trim;
    std::string entry = std::to_string(number) + (cut.rip ? "  RIP " : "  CROSSCUT ") + Inches(cut.position - edge) +
                        (cut.rip ? " FROM TOP" : " FROM LEFT");
    if (sawn.piece)
        entry += " OF " + Inches(sawn.piece->across) + " x " + Inches(sawn.piece->along);
    return entry;
}

// ---- one sheet or board -------------------------------------------------

// What lies round the stock in its picture, in points.
struct Frame {
    double headingHigh = 0;
    double left = 0;  // the width's dimension
    double top = 0;   // the length's dimension
};

Frame StockFrame(const MaterialGroup& group, const TextSizes& sizes)
{
    Frame frame;
    frame.headingHigh = LineHeight(sizes.heading) + kGap;
    if (group.stock == StockKind::Sheet) {
        frame.left = LineHeight(sizes.dimension) + 2;
        frame.top = LineHeight(sizes.dimension) + 2;
    }
    return frame;
}

// A list under the picture, headed, its entries in columns.
struct Listing {
    std::string heading;
    std::vector<std::string> entries;
    std::size_t columns = 1;
    double columnWidth = 0;

    std::size_t rows() const { return (entries.size() + columns - 1) / columns; }
};

Listing MakeListing(std::string heading, std::vector<std::string> entries, double width, double size)
{
    Listing listing{std::move(heading), std::move(entries)};
    std::size_t longest = 0;
    for (const std::string& entry : listing.entries)
        longest = std::max(longest, CharacterCount(entry));
    listing.columnWidth = TextWidth(std::string(longest + 3, ' '), size);
    listing.columns = std::max<std::size_t>(1, std::size_t(width / std::max(listing.columnWidth, 1.0)));
    return listing;
}

struct Drawn {
    Picture picture;
    double listsHigh = 0;
};

// The picture with `listsHigh` points kept for the lists below the stock.
Drawn DrawStock(const MaterialGroup& group, std::size_t planIndex, double width, double height, double listsHigh,
                const TextSizes& sizes)
{
    const cutting::Plan& plan = group.layout.plans.at(planIndex);
    const Frame frame = StockFrame(group, sizes);
    const double across = StockWidth(group);
    const double along = StockLength(group);
    const double roomAlong = width - frame.left - kStockPen;
    // The lists take what the stock leaves it, up to three quarters of the
    // room: a longer list runs on below the height.
    const double roomAcross = height - frame.headingHigh - frame.top - kStockPen;
    double scale = std::min(roomAlong / along, std::max(roomAcross - listsHigh, roomAcross / 4) / across);
    if (!(scale > 0) || !std::isfinite(scale))
        scale = roomAlong > 0 && along > 0 ? roomAlong / along : 1;

    Drawn drawn;
    Picture& picture = drawn.picture;
    picture.width = width;
    FittedLine(picture, 0, StockHeading(group, planIndex), sizes.heading, true, sizes.smallest);

    const double left = frame.left + kStockPen / 2;
    const double top = frame.headingHigh + frame.top + kStockPen / 2;
    const double drawnAlong = along * scale;
    const double drawnAcross = across * scale;
    if (group.stock == StockKind::Sheet) {
        picture.text(left, frame.headingHigh, drawnAlong, frame.top, StockInches(along), sizes.dimension);
        picture.text(0, top, frame.left, drawnAcross, StockInches(across), sizes.dimension, false, true);
    }
    picture.rect(left, top, drawnAlong, drawnAcross, Fill::Shade, kStockPen);
    const auto boxOf = [&](const cutting::Rect& r) {
        return Box{left + r.y * scale, top + r.x * scale, r.along * scale, r.across * scale};
    };
    for (const cutting::Rect& offcut : plan.offcuts) {
        const Box b = boxOf(offcut);
        picture.rect(b.x, b.y, b.width, b.height, Fill::Shade, kOffcutPen);
    }

    // A cut's number: its box, which a label keeps clear of where the part
    // is large enough to spare it.
    const double tagWide = TextWidth("00" + std::string(kRipArrow), sizes.tag) + 2 * kTagPad;
    const double tagHigh = LineHeight(sizes.tag);
    const bool tagged = group.stock == StockKind::Sheet && !plan.cuts.empty();
    std::vector<std::string> numbered;
    for (const cutting::Placed& placed : plan.parts) {
        Box b = boxOf(placed.at);
        if (tagged) {
            b.keepLeft = b.width > 4 * tagWide ? tagWide : 0;
            b.keepTop = b.height > 4 * tagHigh ? tagHigh : 0;
        }
        picture.rect(b.x, b.y, b.width, b.height, Fill::White, kPartPen);
        const CuttingPart& part = group.parts.at(placed.piece);
        const std::size_t number = numbered.size() + 1;
        const std::optional<PartLabel> label = LabelIn(part, placed.turned, b, number, sizes);
        if (label)
            DrawLabel(picture, *label, b);
        if (!label || label->numbered)
            numbered.push_back("#" + std::to_string(number) + "  " + PartWithCabinet(part, placed.turned));
    }

    // Each cut's number at its start, on the middle of its kerf, kept on the
    // sheet; drawn over the parts, whose labels lie in their middle.
    std::vector<std::string> cuts;
    if (tagged) {
        const std::vector<SawnCut> sawn = Sawn(group, plan);
        const double middle = group.sheet.kerf / 2;
        for (std::size_t i = 0; i < sawn.size(); ++i) {
            const cutting::Cut& cut = sawn[i].cut;
            const std::string tag = CutTag(i + 1, cut);
            const double w = TextWidth(tag, sizes.tag) + 2 * kTagPad;
            const double h = tagHigh;
            // Its middle on the cut: at the start, or half way along a cut
            // shorter than the number.
            const double length = (cut.to - cut.from) * scale;
            const double start = cut.from * scale + std::min((cut.rip ? w : h) / 2, length / 2);
            const double kerf = (cut.position + middle) * scale;
            double x = left + (cut.rip ? start : kerf) - w / 2;
            double y = top + (cut.rip ? kerf : start) - h / 2;
            x = std::clamp(x, left, std::max(left, left + drawnAlong - w));
            y = std::clamp(y, top, std::max(top, top + drawnAcross - h));
            picture.rect(x, y, w, h, Fill::White, kTagPen);
            picture.text(x, y, w, h, tag, sizes.tag, true);
            cuts.push_back(CutEntry(i + 1, sawn[i], group));
        }
    }

    const double bottom = top + drawnAcross + kStockPen / 2;
    double y = bottom;
    const double line = LineHeight(sizes.list);
    for (const Listing& listing : {MakeListing("NUMBERED PARTS", std::move(numbered), width, sizes.list),
                             MakeListing("CUTS IN SAW ORDER", std::move(cuts), width, sizes.list)}) {
        if (listing.entries.empty())
            continue;
        y += kGap;
        FittedLine(picture, y, listing.heading, sizes.list, true, sizes.smallest);
        y += line;
        const std::size_t rows = listing.rows();
        for (std::size_t i = 0; i < listing.entries.size(); ++i) {
            // Down each column, then the next.
            const std::size_t row = i % rows;
            const std::size_t column = i / rows;
            FittedLine(picture, y + double(row) * line, listing.entries[i], sizes.list, false, sizes.smallest,
                       double(column) * listing.columnWidth, listing.columnWidth);
        }
        y += double(rows) * line;
    }
    drawn.listsHigh = y - bottom;
    picture.height = y;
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
    FittedLine(page, 0, left, kCaptionSize, true, kPaper.smallest, 0, page.width - rightWidth - 2 * kGap);
    page.line(0, LineHeight(kCaptionSize) + 2, page.width, LineHeight(kCaptionSize) + 2, 0.5);
}

// The text in lines of at most `characters`, broken at blanks where it can.
std::vector<std::string> Wrapped(const std::string& text, std::size_t characters)
{
    characters = std::max<std::size_t>(characters, 1);
    std::vector<std::string> lines;
    std::string rest = text;
    while (CharacterCount(rest) > characters) {
        const std::string head = orbeny::FirstCharacters(rest, characters + 1);
        const std::size_t blank = head.rfind(' ');
        const std::size_t cut =
            blank != std::string::npos && blank > 0 ? blank : orbeny::FirstCharacters(rest, characters).size();
        lines.push_back(rest.substr(0, cut));
        rest = rest.substr(cut);
        if (!rest.empty() && rest.front() == ' ')
            rest.erase(0, 1);
    }
    lines.push_back(rest);
    return lines;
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
    // A size not above 0 has no fraction: it is told as it is.
    const auto side = [](double inches) { return inches > 0 ? Inches(inches) : DecimalInches(inches); };
    return side(part.width) + " x " + side(part.length);
}

std::optional<PartLabel> LabelOf(const CuttingPart& part, bool turned, double width, double height,
                                 std::size_t number, Medium medium)
{
    return LabelIn(part, turned, Box{0, 0, width, height}, number, SizesOf(medium));
}

std::string UnplacedPart(const MaterialGroup& group, std::size_t piece)
{
    const CuttingPart& part = group.parts.at(piece);
    if (!(part.width > 0) || !(part.length > 0))
        return PartWithCabinet(part) + " HAS NO SIZE TO CUT";
    return PartWithCabinet(part) + " FITS NO " + MaterialName(group);
}

std::string NoStockLine(const CuttingJob& job)
{
    std::size_t count = 0;
    std::string named;
    for (const MaterialGroup& group : job.groups) {
        for (std::size_t piece : group.layout.unplaced) {
            named += (count++ == 0 ? "" : "; ") + UnplacedPart(group, piece);
        }
    }
    if (count == 0)
        return {};
    return std::to_string(count) + (count == 1 ? " PART FITS" : " PARTS FIT") + " NO STOCK: " + named;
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
        const std::size_t unplaced = group.layout.unplaced.size();
        const std::size_t laidOut = group.parts.size() - std::min(unplaced, group.parts.size());
        line += RightAligned(std::to_string(laidOut), 6) + (laidOut == 1 ? " PART " : " PARTS");
        line += "   YIELD " + RightAligned(std::to_string(std::lround(Yield(group) * 100)), 3) + "%";
        if (unplaced > 0)
            line += "   " + std::to_string(unplaced) + (unplaced == 1 ? " FITS" : " FIT") + " NO STOCK";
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

Picture StockPicture(const MaterialGroup& group, std::size_t plan, double width, double height, Medium medium)
{
    // Each part marked with a number takes a line under the picture, which
    // leaves the stock less room, which may mark more parts: a few rounds
    // settle it.
    const TextSizes& sizes = SizesOf(medium);
    double listsHigh = 0;
    Drawn drawn = DrawStock(group, plan, width, height, listsHigh, sizes);
    for (int round = 0; round < 4 && drawn.listsHigh > listsHigh; ++round) {
        listsHigh = drawn.listsHigh;
        drawn = DrawStock(group, plan, width, height, listsHigh, sizes);
    }
    return drawn.picture;
}

std::vector<Picture> CuttingDiagramPages(const CuttingJob& job, const CuttingSettings& settings, double width,
                                         double height, const DiagramCaption& caption)
{
    const double top = CaptionHigh();
    const double room = height - top;
    std::vector<Picture> pages;

    // The summary, over as many pages as it takes, headed by the parts that
    // fit no stock; each page takes at least one line, however low.
    std::vector<std::pair<std::string, bool>> summary;  // each line, and whether it is bold
    if (const std::string noStock = NoStockLine(job); !noStock.empty()) {
        for (std::string& line : Wrapped(noStock, std::size_t(width / (orbeny::kCharWidth * kSummarySize))))
            summary.emplace_back(std::move(line), true);
        summary.emplace_back(std::string(), false);
    }
    for (std::string& line : CuttingSummary(job, settings))
        summary.emplace_back(std::move(line), false);
    const double line = LineHeight(kSummarySize);
    std::size_t next = 0;
    do {
        Picture page = EmptyPage(width, height);
        double y = top;
        FittedLine(page, y, "SUMMARY", kPaper.heading, true, kPaper.smallest);
        y += LineHeight(kPaper.heading) + kGap;
        const std::size_t first = next;
        for (; next < summary.size() && (next == first || y + line <= height); ++next, y += line)
            FittedLine(page, y, summary[next].first, kSummarySize, summary[next].second, kPaper.smallest);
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
