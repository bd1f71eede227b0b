/*
 * Records drawing operations into a picture's list and measures text by arithmetic, without asking
 * a font. Drawing calls append in order, and place copies another picture's operations in at an
 * offset. Counting, cutting and measuring share one rule for where a UTF-8 character starts.
 */
#include "common/core/picture.h"

#include <utility>

namespace orbeny {

void Picture::rect(double x, double y, double width, double height, PictureOp::Fill fill, double pen)
{
    PictureOp op;
    op.kind = PictureOp::Kind::Rect;
    op.x = x;
    op.y = y;
    op.width = width;
    op.height = height;
    op.fill = fill;
    op.pen = pen;
    ops.push_back(std::move(op));
}

void Picture::line(double x1, double y1, double x2, double y2, double pen)
{
    PictureOp op;
    op.kind = PictureOp::Kind::Line;
    op.x = x1;
    op.y = y1;
    // The end is kept as an offset from the start, so place moves a line by shifting x and y
    // alone: (10, 20) to (30, 15) has width 20 and height -5.
    op.width = x2 - x1;
    op.height = y2 - y1;
    op.pen = pen;
    ops.push_back(std::move(op));
}

void Picture::text(double x, double y, double width, double height, std::string text, double size, bool bold,
                   bool turned)
{
    PictureOp op;
    op.kind = PictureOp::Kind::Text;
    op.x = x;
    op.y = y;
    op.width = width;
    op.height = height;
    op.text = std::move(text);
    op.size = size;
    op.bold = bold;
    op.turned = turned;
    ops.push_back(std::move(op));
}

void Picture::place(const Picture& other, double x, double y)
{
    for (PictureOp op : other.ops) {
        op.x += x;
        op.y += y;
        ops.push_back(std::move(op));
    }
}

namespace {

// A byte that continues a UTF-8 character.
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// A byte starts a character unless it continues one and follows a non-ASCII byte: C3 A9 counts 1,
// while a stray A9 after "a" counts on its own.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 0 || !Continues(text[i]) || static_cast<unsigned char>(text[i - 1]) < 0x80)
            ++count;
    return count;
}

// Stops where the character after the last wanted one starts, so continuation bytes stay with
// their character. A count past the end gives the whole text, and 0 gives none.
std::string FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t i = 0;
    for (std::size_t taken = 0; i < text.size(); ++i) {
        if (i == 0 || !Continues(text[i]) || static_cast<unsigned char>(text[i - 1]) < 0x80) {
            if (taken == count)
                break;
            ++taken;
        }
    }
    return std::string(text.substr(0, i));
}

double TextWidth(std::string_view text, double size) { return double(CharacterCount(text)) * kCharWidth * size; }

double LineHeight(double size) { return kLineHeight * size; }

}  // namespace orbeny
