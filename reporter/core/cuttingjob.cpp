/*
 * Turns saved cabinets into material groups, has each group laid out on sheets or boards, and
 * writes the result as CSV text. The part lists call back into a Grouping, which picks a thickness
 * and a grain rule for each line and files its parts by stock. The groups are then turned into
 * pieces and laid out one by one. Throughout, piece i of a layout is parts[i] of its group, so the
 * order of a group's parts must not change once its layout is made. Both CSV writers rely on plans
 * and groups staying in the job's order.
 */
#include "reporter/core/cuttingjob.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "reporter/core/partlists.h"
#include "reporter/core/producecutlist.h"

namespace tallycut {

namespace {

// Drawer bottoms take their thickness from the settings; the other materials take theirs from the
// part's own cabinet. There is no default case, so a compiler can warn when a new material is not
// handled.
double Thickness(PartMaterial material, const CabinetMaterials& m, const CuttingSettings& settings)
{
    switch (material) {
    case PartMaterial::Box: return m.box;
    case PartMaterial::Floor: return m.floor;
    case PartMaterial::Back: return m.back;
    case PartMaterial::Nailer: return m.nailer;
    case PartMaterial::Drawer: return m.drawer;
    case PartMaterial::DrawerBottom: return settings.drawerBottomThickness;
    case PartMaterial::Face: return m.face;
    }
    return 0;
}

// How a sheet part's grain runs: which of the two sizes its list writes runs
// along the sheet's length.
enum class Grain {
    First,
    Second,
    Longer,
    Free,  // either: the part may turn, its longer size along until it does
};

// What the diagrams call a part (empty: what its list calls it) and how its
// grain runs, by its kind: the one place for both.
struct KindRule {
    // A view of a string literal, so it needs no owner; Add copies it into the part.
    std::string_view name;
    Grain grain;
};

// The rule depends on the order in which a list writes its two sizes. Ends come as depth x height
// and short partitions as height x depth, so they need opposite rules for the grain to run up the
// cabinet in both. If a list swaps its sizes, its rule here has to change too.
KindRule RuleOf(PartKind kind)
{
    switch (kind) {
    // Up the cabinet, as a shop runs the grain of what stands in it.
    case PartKind::Ends: return {{}, Grain::Second};             // depth x height
    case PartKind::Partitions: return {{}, Grain::Second};       // depth x height
    case PartKind::ShortPartitions: return {{}, Grain::First};   // height x depth
    case PartKind::Backs: return {{}, Grain::First};             // height x width
    // Their long way, across the cabinet.
    case PartKind::Floors:
    case PartKind::TopsAndBottoms:
    case PartKind::Kicks:
    case PartKind::BottomBraces:
    case PartKind::Nailers:
    case PartKind::TopSupports: return {{}, Grain::Longer};
    // Named apart from the box ends; the bottoms' grain does not matter.
    case PartKind::DrawerSides: return {"Drawer Sides", Grain::Longer};
    case PartKind::DrawerEnds: return {"Drawer Ends", Grain::Longer};
    case PartKind::DrawerBottoms: return {"Drawer Bottoms", Grain::Free};
    // Cut to length from boards of their width.
    case PartKind::FaceFrame: return {{}, Grain::Second};
    }
    return {{}, Grain::Second};
}

// A thickness as it is written, to 1/1000 inch.
long long ThicknessKey(double thickness) { return std::llround(thickness * 1000); }

// The job's parts by material, before they are laid out.
class Grouping {
public:
    Grouping(const std::vector<ListedCabinet>& cabinets, const CuttingSettings& settings)
        : cabinets_(cabinets), settings_(settings)
    {
    }

    // The sink holds a pointer to this Grouping, so it must not be called after the Grouping is
    // gone or moved.
    PartLineSink Into(StockKind stock)
    {
        return [this, stock](std::size_t row, const PartLine& line) { Add(stock, row, line); };
    }

    // The row of the first cabinet with a line of too many parts.
    std::optional<std::size_t> TooMany() const { return tooMany_; }

    // Moves the groups out, so it is to be called once, after all lists have run. The ascending
    // order the job promises comes from the maps' keys.
    std::vector<MaterialGroup> Take()
    {
        std::vector<MaterialGroup> groups;
        for (auto& [thickness, group] : sheets_)
            groups.push_back(std::move(group));
        for (auto& [key, group] : boards_)
            groups.push_back(std::move(group));
        return groups;
    }

private:
    // Called once per list line through the sinks. The row is an index into the cabinets, which
    // holds because the lists are given rows in the cabinets' order.
    void Add(StockKind stock, std::size_t row, const PartLine& line)
    {
        // A line the lists write no row for gives no part.
        if (!(line.quantity > 0) || !(line.first > 0))
            return;
        // Checked before anything is copied, which bounds how many parts one line can add. Exactly
        // 10000 passes; 10000.5 does not, so rounding up below never gives more than 10000.
        if (line.quantity > kMostPartsALine) {
            // The lists run one after another, so a later list may report an earlier cabinet. The
            // lowest row is kept, whatever the order of the calls.
            if (!tooMany_ || row < *tooMany_)
                tooMany_ = row;
            return;
        }
        const ListedCabinet& cabinet = cabinets_[row];
        const double thickness = Thickness(line.material, cabinet.parts.materials, settings_);
        MaterialGroup& group = stock == StockKind::Sheet ? Sheets(thickness) : Boards(thickness, line.first);
        const KindRule rule = RuleOf(line.kind);
        // With Longer or Free, 30 x 22 runs its first size along and 22 x 30 its second. Equal
        // sizes fall to the second, which makes no difference to the piece.
        const bool firstAlong = rule.grain == Grain::First ||
                                ((rule.grain == Grain::Longer || rule.grain == Grain::Free) && line.first > line.second);
        const CuttingPart part{std::string(rule.name.empty() ? line.name : rule.name), cabinet.id, line.first,
                               line.second, firstAlong, rule.grain == Grain::Free};
        // A count with a fraction (no whole number of parts) is cut whole.
        const auto count = static_cast<std::size_t>(std::ceil(line.quantity));
        // One entry per part, not per line: a quantity of 2.5 adds three equal parts. The layout
        // refers to parts by this position.
        group.parts.insert(group.parts.end(), count, part);
    }

    // The key is rounded but the group keeps the thickness of its first part: 0.7499 and 0.7501
    // both give key 750 and share a group that shows whichever came first.
    MaterialGroup& Sheets(double thickness)
    {
        auto [it, added] = sheets_.try_emplace(ThicknessKey(thickness));
        if (added) {
            it->second.stock = StockKind::Sheet;
            it->second.thickness = thickness;
            it->second.sheet = cutting::SheetStock{settings_.sheetWidth, settings_.sheetLength, settings_.kerf,
                                                   settings_.trim, settings_.partsMayTurn};
        }
        return it->second;
    }

    // The width is part of the key and is compared exactly, unlike the thickness, so boards 1.5
    // and 1.5001 wide make two groups.
    MaterialGroup& Boards(double thickness, double width)
    {
        auto [it, added] = boards_.try_emplace({ThicknessKey(thickness), width});
        if (added) {
            it->second.stock = StockKind::Board;
            it->second.thickness = thickness;
            it->second.board = cutting::BoardStock{width, settings_.boardLength, settings_.kerf};
        }
        return it->second;
    }

    // Both are references to the caller's objects, which must outlive the Grouping.
    const std::vector<ListedCabinet>& cabinets_;
    const CuttingSettings& settings_;
    std::map<long long, MaterialGroup> sheets_;
    std::map<std::pair<long long, double>, MaterialGroup> boards_;
    std::optional<std::size_t> tooMany_;
};

// A text field as RFC 4180 writes it: quoted when it holds a comma, a quote
// or a line break, its quotes doubled; after an apostrophe when a spreadsheet
// would take it for a formula.
std::string Field(const std::string& text)
{
    // The apostrophe is added before the quoting, so it ends up inside the quotes: =5" shelf, left
    // becomes "'=5"" shelf, left".
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    const std::string guarded = formula ? "'" + text : text;
    if (guarded.find_first_of(",\"\r\n") == std::string::npos)
        return guarded;
    std::string out = "\"";
    for (char c : guarded) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

const char* StockName(const MaterialGroup& group) { return group.stock == StockKind::Sheet ? "sheet" : "board"; }

// A part's row; one that fits no stock has no number and no place.
void Row(std::string& out, const MaterialGroup& group, std::optional<std::size_t> number, const CuttingPart& part,
         const cutting::Rect& at)
{
    // Leaves the place columns empty for a part without a number, so the zeros of a default place
    // are not taken for a real corner.
    const auto placed = [&](double value) { return number ? DecimalInches(value) : std::string(); };
    out += StockName(group);
    // The order of these fields must match the header line in CuttingCsv. Only the name and the
    // cabinet are free text, so only they go through Field.
    for (const std::string& field :
         {DecimalInches(group.thickness), number ? std::to_string(*number) : std::string(), Field(part.name),
          Field(part.cabinet), DecimalInches(part.width), DecimalInches(part.length), placed(at.x), placed(at.y),
          placed(at.across), placed(at.along)}) {
        out += ',';
        out += field;
    }
    out += "\r\n";
}

}  // namespace

std::string DecimalInches(double inches)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", inches);
    std::string out = text;
    // The six decimals put a point in the text, and it stops this loop: 100.000000 becomes "100."
    // and then "100", keeping the zeros before the point.
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    // A tiny negative such as -0.0000001 prints as -0.000000 and is stripped to "-0".
    if (out == "-0")
        out = "0";
    return out;
}

// An end of 24 x 30 has its second size along, giving 24 across and 30 along. A short partition of
// 30 x 12 has its first along, giving 12 across and 30 along.
cutting::Piece PieceOf(const CuttingPart& part)
{
    return part.widthAlong ? cutting::Piece{part.length, part.width, part.mayTurn}
                           : cutting::Piece{part.width, part.length, part.mayTurn};
}

double StockWidth(const MaterialGroup& group)
{
    return group.stock == StockKind::Sheet ? group.sheet.width : group.board.width;
}

double StockLength(const MaterialGroup& group)
{
    return group.stock == StockKind::Sheet ? group.sheet.length : group.board.length;
}

// Parts that found no place do not count. Parts covering 2304 square inches of one 48 x 96 sheet
// (4608) give 0.5.
double Yield(const MaterialGroup& group)
{
    double parts = 0;
    for (const cutting::Plan& plan : group.layout.plans)
        for (const cutting::Placed& placed : plan.parts)
            parts += placed.at.across * placed.at.along;
    const double stock = StockWidth(group) * StockLength(group) * static_cast<double>(group.layout.plans.size());
    return stock > 0 ? parts / stock : 0;
}

// An empty optional means stopped; a refusal is a result and comes back inside the optional.
std::optional<std::variant<CuttingJob, orbeny::Refusal>> LayOutCuttingJob(const std::vector<std::string>& listed,
                                                                           const CuttingSettings& settings,
                                                                           const JobWatch& watch)
{
    std::variant<std::vector<ListedCabinet>, orbeny::Refusal> read = ReadListedCabinets(listed);
    if (auto* refusal = std::get_if<orbeny::Refusal>(&read))
        return std::move(*refusal);
    const auto& cabinets = std::get<std::vector<ListedCabinet>>(read);

    std::vector<CabinetKind> kinds;
    std::vector<BoxPartRow> boxes;
    std::vector<DrawerBoxPartRow> drawers;
    std::vector<FaceFramePartRow> frames;
    // The four lists stay parallel to the cabinets: entry i of each belongs to cabinet i, which is
    // what lets a row lead back to its cabinet and its file.
    for (const ListedCabinet& c : cabinets) {
        kinds.push_back(c.parts.kind);
        boxes.push_back(c.parts.box);
        drawers.push_back(c.parts.drawerBoxes);
        frames.push_back(c.parts.frame);
    }
    Grouping grouping(cabinets, settings);
    // Box and drawer parts share the sheet groups, so those of equal thickness are laid out
    // together, box parts first.
    CabinetBoxLines(kinds, boxes, grouping.Into(StockKind::Sheet));
    DrawerPartLines(kinds, drawers, grouping.Into(StockKind::Sheet));
    FaceFrameLines(kinds, frames, grouping.Into(StockKind::Board));
    // Asked after all three lists, when the lowest row is certain, and before any time goes into a
    // layout.
    if (const auto row = grouping.TooMany())
        return orbeny::NotASavedCabinet(listed[*row], *row,
                                        "IT HAS MORE THAN " + std::to_string(kMostPartsALine) + " OF ONE PART.");

    CuttingJob job;
    job.groups = grouping.Take();
    for (MaterialGroup& group : job.groups) {
        std::vector<cutting::Piece> pieces;
        pieces.reserve(group.parts.size());
        for (const CuttingPart& part : group.parts)
            pieces.push_back(PieceOf(part));
        group.layout = group.stock == StockKind::Sheet ? cutting::LayOutSheets(pieces, group.sheet, watch.stop)
                                                       : cutting::LayOutBoards(pieces, group.board, watch.stop);
        // Must come before the callback and the next group: a layout cut short by a stop may be
        // incomplete, so it is neither reported nor returned.
        if (watch.stop.stop_requested())
            return std::nullopt;
        // Calling an empty std::function would throw, and the callback is optional.
        if (watch.groupLaidOut)
            watch.groupLaidOut(group);
    }
    return job;
}

std::variant<CuttingJob, orbeny::Refusal> LayOutCuttingJob(const std::vector<std::string>& listed,
                                                            const CuttingSettings& settings)
{
    // A default stop token has no stop source and never reports a stop, so the optional always
    // holds a value here.
    return *LayOutCuttingJob(listed, settings, JobWatch{});
}

std::string CuttingCsv(const CuttingJob& job)
{
    std::string out = "stock,thickness,number,part,cabinet,width,length,x,y,across,along\r\n";
    for (const MaterialGroup& group : job.groups) {
        for (std::size_t n = 0; n < group.layout.plans.size(); ++n)
            for (const cutting::Placed& placed : group.layout.plans[n].parts)
                Row(out, group, n + 1, group.parts[placed.piece], placed.at);
        // Unplaced parts follow the group's placed ones, so every part of the group still gets a
        // row.
        for (std::size_t piece : group.layout.unplaced)
            Row(out, group, std::nullopt, group.parts[piece], cutting::Rect{});
    }
    return out;
}

// Needs no quoting, since its text columns are fixed words. A rip at 24 through a full 96 inch
// sheet reads "sheet,0.75,1,1,rip,24,0,96".
std::string CuttingCutsCsv(const CuttingJob& job)
{
    std::string out = "stock,thickness,number,cut,kind,position,from,to\r\n";
    for (const MaterialGroup& group : job.groups)
        for (std::size_t n = 0; n < group.layout.plans.size(); ++n) {
            const std::vector<cutting::Cut>& cuts = group.layout.plans[n].cuts;
            for (std::size_t c = 0; c < cuts.size(); ++c) {
                out += std::string(StockName(group)) + "," + DecimalInches(group.thickness) + "," +
                       std::to_string(n + 1) + "," + std::to_string(c + 1) + "," +
                       (cuts[c].rip ? "rip," : "crosscut,") + DecimalInches(cuts[c].position) + "," +
                       DecimalInches(cuts[c].from) + "," + DecimalInches(cuts[c].to) + "\r\n";
            }
        }
    return out;
}

}  // namespace tallycut
