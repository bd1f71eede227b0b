#pragma once
// A picture as plain drawing operations, made without Qt and replayed by one
// painter on the screen, on the printer's page and into PDF files
// (common/platform/picturepainter.h). Units are points (1/72 inch) from the
// picture's top-left corner, x to the right and y downwards; on the screen a
// point is a logical pixel.
//
// Texts are drawn in the programs' fixed-pitch font ("Courier New", drawn
// with Liberation Mono), so a text's width is known here: every character is
// kCharWidth of the size wide, and a line kLineHeight of the size high. What
// is made here to fit a box fits it wherever it is drawn: the painter never
// draws a text wider than its box.

#include <string>
#include <string_view>
#include <vector>

namespace orbeny {

struct PictureOp {
    enum class Kind {
        Rect,  // a rectangle: filled with `fill`, outlined with a line `pen` wide (0: none)
        Line,  // a straight line `pen` wide from (x, y) to (x + width, y + height)
        Text,  // one line of text in the box: size `size`, centred across it and down it
    };
    // What fills a rectangle.
    enum class Fill {
        None,   // what lies under it shows
        White,  // paper
        Shade,  // light grey: stock that is left over
    };

    Kind kind = Kind::Rect;
    double x = 0, y = 0, width = 0, height = 0;
    Fill fill = Fill::None;
    double pen = 0;
    // Texts: UTF-8, one line.
    std::string text;
    double size = 0;
    bool bold = false;
    // Turned a quarter to the left, read from the bottom up; its box is the
    // turned text's box as the picture holds it.
    bool turned = false;

    friend bool operator==(const PictureOp&, const PictureOp&) = default;
};

struct Picture {
    double width = 0;
    double height = 0;
    std::vector<PictureOp> ops;

    void rect(double x, double y, double width, double height, PictureOp::Fill fill, double pen);
    void line(double x1, double y1, double x2, double y2, double pen);
    // The text centred in the box (across it, or up it when turned).
    void text(double x, double y, double width, double height, std::string text, double size, bool bold = false,
              bool turned = false);
    // Every operation of another picture, its top-left corner at (x, y) of this one.
    void place(const Picture& other, double x, double y);

    friend bool operator==(const Picture&, const Picture&) = default;
};

// The fixed-pitch font's advance of one character and height of one line,
// as parts of its size.
inline constexpr double kCharWidth = 0.6001;
inline constexpr double kLineHeight = 1.1329;

// The characters of a UTF-8 text (a byte that is no UTF-8 counts as one).
std::size_t CharacterCount(std::string_view text);
// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(std::string_view text, std::size_t count);
// The width of a line of UTF-8 text in the font of that size.
double TextWidth(std::string_view text, double size);
// The height of a line of the font of that size.
double LineHeight(double size);

}  // namespace orbeny
