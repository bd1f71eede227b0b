#pragma once
// Guillotine layout of rectangular parts on stock: sheets (two dimensions)
// and boards (one). Knows nothing of cabinets; inches throughout.
//
// Every layout this makes can be sawn: each cut goes right through the piece
// of stock it divides, parts are at least a kerf apart, a sheet's parts lie
// inside the sheet less its trim (on every edge; a part may touch the trimmed
// edge), and a sheet part keeps its length along the sheet's length unless the
// stock lets parts turn. It uses as few sheets as it can find, then leaves the
// last sheet as empty as it can (the most left to use), then makes the fewest
// cuts. The same input always gives the same layout.

#include <cstddef>
#include <span>
#include <stop_token>
#include <vector>

namespace cutting {

// x runs across the stock's width, y along its length (the grain).
struct Rect {
    double x = 0;
    double y = 0;
    double across = 0;
    double along = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// One part: `width` across and `length` along the grain, unless it is turned,
// which it may be where its grain does not matter (or the stock lets every
// part turn).
struct Piece {
    double width = 0;
    double length = 0;
    bool mayTurn = false;
};

// A piece on the stock; `turned` when its length runs across.
struct Placed {
    std::size_t piece = 0;
    Rect at;
    bool turned = false;
};

// A cut right through the piece of stock it divides: a rip at x = position
// (parallel to the length) or a crosscut at y = position, from `from` to `to`
// along the other axis; the kerf starts at `position`. In the order a saw
// makes them: a cut always divides a piece that earlier cuts made.
struct Cut {
    bool rip = false;
    double position = 0;
    double from = 0;
    double to = 0;

    friend bool operator==(const Cut&, const Cut&) = default;
};

// One sheet or board: its parts, its cuts, and its offcuts (what is left
// between the cuts, each at least a hair wide). The trim comes off before the
// first cut and is neither a cut nor an offcut; nor are the kerfs offcuts.
struct Plan {
    std::vector<Placed> parts;
    std::vector<Cut> cuts;
    std::vector<Rect> offcuts;
};

// `unplaced`: the pieces that fit no stock (a size not above 0 included), in
// input order. Every other piece is on exactly one plan.
struct Layout {
    std::vector<Plan> plans;
    std::vector<std::size_t> unplaced;
};

struct SheetStock {
    double width = 48;
    double length = 96;
    double kerf = 0.125;
    double trim = 0;
    bool mayTurn = false;  // every part may turn
};

// A stop asked for through `stop` (from another thread) ends the layout
// within a few milliseconds; it then gives no layout (no plans, no parts).
Layout LayOutSheets(std::span<const Piece> pieces, const SheetStock& stock, std::stop_token stop = {});

// Boards are cut to length only: every piece's width is the board's width,
// each part lies at x = 0 with `across` its width. On the fewest boards
// (boardpacking.h tells how they are found), the board left with the most
// length last; each board's parts longest first.
struct BoardStock {
    double width = 0;
    double length = 96;
    double kerf = 0.125;
};

Layout LayOutBoards(std::span<const Piece> pieces, const BoardStock& stock, std::stop_token stop = {});

}  // namespace cutting
