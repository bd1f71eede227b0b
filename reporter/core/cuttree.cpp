/*
 * Keeps one sheet as a tree of cuts that can be grown and undone, and turns it into a plan. Nodes
 * live in one vector and refer to each other by index, with node 0 the whole usable sheet. Place
 * narrows a free piece through Divide until the part fills it; Remove merges pieces back upward.
 * The free list repeats the rectangles of the pieces open for use and must change along with the
 * nodes. Adding a node may reallocate the vector, so no reference to a node may be held across it.
 */
#include "reporter/core/cuttree.h"

#include <algorithm>
#include <cassert>

namespace cutting::detail {

SheetSpace SpaceOf(const SheetStock& stock)
{
    // The trim comes off both edges, hence twice: a 48 x 96 sheet with a trim of 0.5 leaves 47 x
    // 95 starting at 0.5, 0.5.
    const bool trimmed = std::isfinite(stock.trim) && stock.trim >= 0;
    const Rect usable =
        trimmed ? Rect{stock.trim, stock.trim, stock.width - 2 * stock.trim, stock.length - 2 * stock.trim} : Rect{};
    return {usable, UsableKerf(stock.kerf), stock.mayTurn};
}

CutTree::CutTree(const Rect& usable)
{
    nodes_.push_back(Node{Node::What::Free, false, -1, -1, -1, -1, {}, usable});
    free_.push_back({0, usable});
}

void CutTree::Reset()
{
    // Copied, not referenced, because the next line overwrites the node it comes from.
    const Rect usable = At(0).r;
    nodes_.assign(1, Node{Node::What::Free, false, -1, -1, -1, -1, {}, usable});
    free_.assign(1, {0, usable});
    unused_.clear();
    roomKnown_ = false;
    area_ = 0;
    cuts_ = 0;
    parts_ = 0;
}

int CutTree::NewNode(const Node& node)
{
    if (unused_.empty()) {
        nodes_.push_back(node);
        return static_cast<int>(nodes_.size()) - 1;
    }
    const int n = unused_.back();
    unused_.pop_back();
    nodes_[static_cast<std::size_t>(n)] = node;
    return n;
}

// A new piece can only raise the two maxima, so a known room stays right. If it is not known,
// MeasureRoom starts again from zero.
void CutTree::MakeFree(int n)
{
    const Rect& r = At(n).r;
    free_.push_back({n, r});
    roomAcross_ = std::max(roomAcross_, r.across);
    roomAlong_ = std::max(roomAlong_, r.along);
}

// Does nothing for a piece not on the list, which Divide relies on when Place has already taken it
// off. Taking one off may lower a maximum, so the room must be measured again.
void CutTree::Unfree(int n)
{
    const auto it = std::find_if(free_.begin(), free_.end(), [n](const FreePiece& f) { return f.node == n; });
    if (it != free_.end()) {
        free_.erase(it);
        roomKnown_ = false;
    }
}

// The maxima may come from different pieces: 10 x 50 and 40 x 5 give 40 and 50. MayHold can thus
// pass a 30 x 30 part that fits neither, but its no is final.
void CutTree::MeasureRoom() const
{
    roomAcross_ = roomAlong_ = 0;
    for (const FreePiece& f : free_) {
        roomAcross_ = std::max(roomAcross_, f.r.across);
        roomAlong_ = std::max(roomAlong_, f.r.along);
    }
    roomKnown_ = true;
}

// Ripping a 48 wide piece at 20 with a kerf of 0.125 leaves a far piece 27.875 wide, starting at
// 20.125. The near piece is marked Free but not listed, so the caller has to use it.
int CutTree::Divide(int n, bool rip, double size, double kerf)
{
    Unfree(n);
    const Rect r = At(n).r;
    Rect nearRect = r, farRect = r;
    if (rip) {
        nearRect.across = size;
        farRect.x = r.x + size + kerf;
        farRect.across = r.x + r.across - farRect.x;
    } else {
        nearRect.along = size;
        farRect.y = r.y + size + kerf;
        farRect.along = r.y + r.along - farRect.y;
    }
    const int nearIndex = NewNode(Node{Node::What::Free, false, n, -1, -1, -1, {}, nearRect});
    int farIndex = -1;
    // When the kerf uses up the rest, the far size is zero or negative and no node is made; the
    // cut still counts.
    if (Positive(farRect.across) && Positive(farRect.along)) {
        farIndex = NewNode(Node{Node::What::Free, false, n, -1, -1, -1, {}, farRect});
        MakeFree(farIndex);
    }
    Node& parent = nodes_[static_cast<std::size_t>(n)];
    parent.what = Node::What::Cut;
    parent.rip = rip;
    parent.nearChild = nearIndex;
    parent.farChild = farIndex;
    ++cuts_;
    return nearIndex;
}

// For a 20 x 30 part on 48 x 96 with a kerf of 0.125, crosscutting first leaves 48 x 65.875 and
// 27.875 x 30; ripping first leaves 27.875 x 96 and 20 x 65.875.
int CutTree::Place(int n, const Lie& lie, int kind, bool crosscutFirst, double kerf)
{
    assert(At(n).what == Node::What::Free && Fits(lie, At(n).r));
    Unfree(n);
    const Rect r = At(n).r;
    const bool ripNeeded = r.across - lie.across > kEps;
    const bool crosscutNeeded = r.along - lie.along > kEps;
    if (crosscutFirst) {
        if (crosscutNeeded)
            n = Divide(n, false, lie.along, kerf);
        if (ripNeeded)
            n = Divide(n, true, lie.across, kerf);
    } else {
        if (ripNeeded)
            n = Divide(n, true, lie.across, kerf);
        if (crosscutNeeded)
            n = Divide(n, false, lie.along, kerf);
    }
    Node& part = nodes_[static_cast<std::size_t>(n)];
    part.what = Node::What::Part;
    part.kind = kind;
    part.lie = lie;
    area_ += lie.across * lie.along;
    ++parts_;
    return n;
}

void CutTree::Remove(int n)
{
    assert(At(n).what == Node::What::Part);
    Node& part = nodes_[static_cast<std::size_t>(n)];
    area_ -= part.lie.across * part.lie.along;
    --parts_;
    part.what = Node::What::Free;
    part.kind = -1;
    const int parent = part.parent;
    MakeFree(n);
    // Climbs while both sides of a cut are free and stops at the first cut that still holds a
    // part. A missing far piece counts as free, so what the kerf took comes back too.
    for (int p = parent; p >= 0; p = At(p).parent) {
        Node& cut = nodes_[static_cast<std::size_t>(p)];
        const bool nearFree = At(cut.nearChild).what == Node::What::Free;
        const bool farFree = cut.farChild < 0 || At(cut.farChild).what == Node::What::Free;
        if (!nearFree || !farFree)
            break;
        for (int child : {cut.nearChild, cut.farChild}) {
            if (child < 0)
                continue;
            Unfree(child);
            nodes_[static_cast<std::size_t>(child)].what = Node::What::Unused;
            // The index may be handed out again by NewNode, so node numbers kept from before a
            // Remove may no longer mean the same piece.
            unused_.push_back(child);
        }
        cut.what = Node::What::Free;
        cut.nearChild = cut.farChild = -1;
        --cuts_;
        MakeFree(p);
    }
}

// Both walk the tree near piece first, a piece before the pieces it is cut
// into, with a stack of their own: a sheet of many small parts is a deep tree.

void CutTree::PartsUnder(int n, std::vector<int>& out) const
{
    std::vector<int> stack{n};
    while (!stack.empty()) {
        const Node& node = At(stack.back());
        if (node.what == Node::What::Part)
            out.push_back(stack.back());
        stack.pop_back();
        if (node.what == Node::What::Cut) {
            // Pushed first so that the near piece is popped first.
            if (node.farChild >= 0)
                stack.push_back(node.farChild);
            stack.push_back(node.nearChild);
        }
    }
}

// The counters in next carry on from one sheet to the following one, so that no piece is placed
// twice; there must be one for each kind.
Plan CutTree::ToPlan(std::span<const Kind> kinds, std::vector<std::size_t>& next) const
{
    Plan plan;
    std::vector<int> stack{0};
    while (!stack.empty()) {
        const Node& node = At(stack.back());
        stack.pop_back();
        switch (node.what) {
        case Node::What::Free:
            plan.offcuts.push_back(node.r);
            break;
        case Node::What::Part: {
            const auto kind = static_cast<std::size_t>(node.kind);
            const Rect at{node.r.x, node.r.y, node.lie.across, node.lie.along};
            plan.parts.push_back(Placed{kinds[kind].pieces[next[kind]++], at, node.lie.turned});
            break;
        }
        case Node::What::Cut: {
            const Rect& nearRect = At(node.nearChild).r;
            // The near piece's far edge is where the kerf starts: a near piece from 0 to 20 gives
            // position 20.
            if (node.rip)
                plan.cuts.push_back(Cut{true, nearRect.x + nearRect.across, node.r.y, node.r.y + node.r.along});
            else
                plan.cuts.push_back(Cut{false, nearRect.y + nearRect.along, node.r.x, node.r.x + node.r.across});
            if (node.farChild >= 0)
                stack.push_back(node.farChild);
            stack.push_back(node.nearChild);
            break;
        }
        case Node::What::Unused:
            assert(false);
            break;
        }
    }
    return plan;
}

}  // namespace cutting::detail
