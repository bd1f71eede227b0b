#pragma once
// A sheet as a tree of cuts: each node a piece of the sheet, still free, a
// part, or divided by one cut into two. What every fill and the search build
// on, and what becomes a plan in saw order.

#include <cstdint>
#include <span>
#include <vector>

#include "reporter/core/layoutkinds.h"
#include "reporter/core/sheetlayout.h"

namespace cutting::detail {

// The stock as a sheet's layout sees it: the sheet less its trim (none
// where the trim is no number or below 0), the kerf as it cuts, and whether
// every part may turn.
struct SheetSpace {
    Rect usable;
    double kerf = 0;
    bool mayTurn = false;
};

SheetSpace SpaceOf(const SheetStock& stock);

// How a part lies on the sheet: its extent across and along, and whether
// it is turned (its length across).
struct Lie {
    double across = 0;
    double along = 0;
    bool turned = false;
};

inline Lie Lying(const Piece& piece, bool turned)
{
    return turned ? Lie{piece.length, piece.width, true} : Lie{piece.width, piece.length, false};
}

inline bool MayTurn(const SheetSpace& space, const Piece& piece) { return space.mayTurn || piece.mayTurn; }

inline bool Fits(const Lie& lie, const Rect& r) { return lie.across <= r.across + kEps && lie.along <= r.along + kEps; }

// The ways a kind may lie: as it is, then turned where it may turn.
inline int Ways(const SheetSpace& space, const Piece& piece) { return MayTurn(space, piece) ? 2 : 1; }

// A part fills its piece but for less than kEps either way; it lies in
// the piece's origin corner.
struct Node {
    enum class What : std::uint8_t { Free, Part, Cut, Unused } what = What::Free;
    bool rip = false;  // a cut's way: a rip (across the width) or a crosscut
    int parent = -1;
    int nearChild = -1;  // the piece on the origin side of the cut
    int farChild = -1;   // the one beyond the kerf; -1: nothing left there
    int kind = -1;       // a part's
    Lie lie;             // a part's
    Rect r;              // the piece
};

// A free piece: its node, and its place kept beside it for a quick look.
struct FreePiece {
    int node;
    Rect r;
};

class CutTree {
public:
    explicit CutTree(const Rect& usable);

    // Back to the whole sheet free, keeping the memory it has.
    void Reset();

    const Node& At(int n) const { return nodes_[static_cast<std::size_t>(n)]; }
    int Nodes() const { return static_cast<int>(nodes_.size()); }  // some unused
    // The free pieces, in the order they were made.
    const std::vector<FreePiece>& Free() const { return free_; }
    double Area() const { return area_; }  // the parts'
    int Cuts() const { return cuts_; }
    int Parts() const { return parts_; }
    // Whether some free piece may hold a part lying so: none does if it is
    // longer either way than every free piece.
    bool MayHold(const Lie& lie) const
    {
        if (!roomKnown_)
            MeasureRoom();
        return lie.across <= roomAcross_ + kEps && lie.along <= roomAlong_ + kEps;
    }

    // Divides the free piece n `size` from its origin, across (a rip) or
    // along; returns the near piece, taken off the free pieces to be used,
    // and leaves the far one (if any is left beyond the kerf) free.
    int Divide(int n, bool rip, double size, double kerf);

    // Puts a part lying `lie` into the free piece n, in its origin corner;
    // `crosscutFirst` leaves the piece beyond it along the length whole across
    // the piece's width, otherwise the piece beside it whole along its length.
    // Returns the part's node.
    int Place(int n, const Lie& lie, int kind, bool crosscutFirst, double kerf);

    // Takes the part at node n out: its piece, and every piece it was cut
    // from that holds no other part, become one free piece again.
    void Remove(int n);

    // The nodes of the parts under node n (n included).
    void PartsUnder(int n, std::vector<int>& out) const;

    // The plan in saw order (a piece is cut before the pieces it is cut
    // into); each part takes the next piece of its kind from `next`.
    Plan ToPlan(std::span<const Kind> kinds, std::vector<std::size_t>& next) const;

private:
    int NewNode(const Node& node);
    void MeasureRoom() const;
    void MakeFree(int n);
    void Unfree(int n);

    std::vector<Node> nodes_;
    std::vector<FreePiece> free_;
    std::vector<int> unused_;
    // The longest free piece across and the longest along, once asked for
    // since the free pieces last changed.
    mutable bool roomKnown_ = false;
    mutable double roomAcross_ = 0;
    mutable double roomAlong_ = 0;
    double area_ = 0;
    int cuts_ = 0;
    int parts_ = 0;
};

}  // namespace cutting::detail
