#include "reporter/core/sheetlayout.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <set>

#include "reporter/core/cuttree.h"
#include "reporter/core/layoutkinds.h"
#include "reporter/core/sheetsearch.h"

namespace cutting {

using namespace detail;

namespace {

bool FitsSheet(const Piece& p, const SheetSpace& space)
{
    if (!Positive(p.width) || !Positive(p.length) || !Positive(space.usable.across) ||
        !Positive(space.usable.along))
        return false;
    for (int way = 0; way < Ways(space, p); ++way)
        if (Fits(Lying(p, way == 1), space.usable))
            return true;
    return false;
}

// The search's work allowed for each part of a group, up to the most for a
// group: enough for a hundred parts to find nearly as few sheets as the
// search finds with much more, in well under a second; a larger group takes
// no longer. A chunk of a group too large to lay out whole (see below) is
// searched a quarter as long, so that a large job takes no longer for each
// part than a kitchen.
constexpr std::int64_t kWorkPerPart = 400000;
constexpr std::int64_t kMostWork = 100 * kWorkPerPart;
constexpr std::int64_t kChunkWork = kMostWork / 4;

Layout LayOutWhole(std::span<const Piece> pieces, const SheetStock& stock, std::int64_t work,
                   const std::stop_token& stop)
{
    const SheetSpace space = SpaceOf(stock);
    Kinds kinds = GroupBySize(pieces, [&](const Piece& p) { return FitsSheet(p, space); });
    Effort effort(stop, work);
    const std::vector<CutTree> sheets = SearchSheets(Group{kinds.kinds, space}, effort);
    if (effort.Stopped())
        return {};
    Layout layout;
    layout.unplaced = std::move(kinds.unplaced);
    std::vector<std::size_t> next(kinds.kinds.size(), 0);
    for (const CutTree& sheet : sheets)
        layout.plans.push_back(sheet.ToPlan(kinds.kinds, next));
    // Every part fits an empty sheet, so the search places every one; were
    // one left off, it would be unplaced rather than lost.
    for (std::size_t k = 0; k < kinds.kinds.size(); ++k)
        for (std::size_t i = next[k]; i < kinds.kinds[k].pieces.size(); ++i) {
            assert(!"a part that fits a sheet was left off");
            layout.unplaced.push_back(kinds.kinds[k].pieces[i]);
        }
    std::sort(layout.unplaced.begin(), layout.unplaced.end());
    return layout;
}

// A job's parts are laid out a chunk at a time, so that a search looks at
// no more than this many parts, and of so many sizes, however large the job:
// a kitchen is laid out whole, a large job in time that grows with its
// parts. A chunk holds at least so many sheets' worth of parts, so that the
// sheets carried on from each (its last, least full ones, laid out again
// with the next) are a small share of it.
constexpr std::size_t kChunk = 600;
constexpr std::size_t kChunkSizes = 150;
constexpr std::size_t kChunkSheets = 8;
constexpr std::size_t kCarried = 3;

std::size_t Chunks(std::span<const Piece> pieces, const SheetStock& stock)
{
    std::set<std::pair<double, double>> sizes;
    double area = 0;
    const SheetSpace space = SpaceOf(stock);
    for (const Piece& p : pieces) {
        sizes.emplace(p.width, p.length);
        if (FitsSheet(p, space))
            area += (p.width + space.kerf) * (p.length + space.kerf);
    }
    const std::size_t chunks =
        std::max((pieces.size() + kChunk - 1) / kChunk, (sizes.size() + kChunkSizes - 1) / kChunkSizes);
    const double sheets = area / ((space.usable.across + space.kerf) * (space.usable.along + space.kerf));
    return std::min(chunks, std::max<std::size_t>(1, static_cast<std::size_t>(sheets / kChunkSheets)));
}

}  // namespace

Layout LayOutSheets(std::span<const Piece> pieces, const SheetStock& stock, std::stop_token stop)
{
    const std::size_t chunks = Chunks(pieces, stock);
    if (chunks <= 1)
        return LayOutWhole(pieces, stock,
                           std::min(kWorkPerPart * static_cast<std::int64_t>(pieces.size()), kMostWork), stop);
    // Each chunk takes every so many of the parts by size, so that each holds
    // the whole job's mix of large and small; the last sheets of a chunk, the
    // least full, are laid out again with the next chunk.
    std::vector<std::size_t> bySize(pieces.size());
    std::iota(bySize.begin(), bySize.end(), std::size_t{0});
    std::stable_sort(bySize.begin(), bySize.end(), [&](std::size_t a, std::size_t b) {
        return pieces[a].width * pieces[a].length > pieces[b].width * pieces[b].length;
    });
    std::vector<std::vector<std::size_t>> dealt(chunks);
    for (std::size_t r = 0; r < bySize.size(); ++r)
        dealt[r % chunks].push_back(bySize[r]);
    Layout layout;
    std::vector<std::size_t> carried;
    for (std::size_t c = 0; c < chunks; ++c) {
        std::vector<std::size_t> chunk = std::move(carried);
        carried.clear();
        chunk.insert(chunk.end(), dealt[c].begin(), dealt[c].end());
        std::sort(chunk.begin(), chunk.end());
        std::vector<Piece> chunkPieces;
        chunkPieces.reserve(chunk.size());
        for (std::size_t i : chunk)
            chunkPieces.push_back(pieces[i]);
        Layout part = LayOutWhole(chunkPieces, stock, kChunkWork, stop);
        if (stop.stop_requested())
            return {};
        for (std::size_t i : part.unplaced)
            layout.unplaced.push_back(chunk[i]);
        const bool more = c + 1 < chunks;
        for (std::size_t k = 0; more && k < kCarried && !part.plans.empty(); ++k) {
            for (const Placed& p : part.plans.back().parts)
                carried.push_back(chunk[p.piece]);
            part.plans.pop_back();
        }
        std::sort(carried.begin(), carried.end());
        for (Plan& plan : part.plans) {
            for (Placed& p : plan.parts)
                p.piece = chunk[p.piece];
            layout.plans.push_back(std::move(plan));
        }
    }
    std::sort(layout.unplaced.begin(), layout.unplaced.end());
    return layout;
}

}  // namespace cutting
