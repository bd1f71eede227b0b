/*
 * Builds the lines of a parts list by appending cells to one string from left to right. Cell pads
 * through PadRight and keeps an overlong text apart from its neighbour; the quantity functions
 * make texts that CutListRow takes as its first cell. Nothing here keeps state, so the functions
 * can be called in any order.
 */
#include "common/core/cutlistrow.h"

#include "common/core/numbertext.h"

namespace orbeny {

std::string PadRight(std::string_view text, std::size_t width)
{
    std::string padded(text);
    if (padded.size() < width)
        padded.append(width - padded.size(), ' ');
    return padded;
}

namespace {

// A cell of a line: its text padded to width. A text wider than its cell keeps
// one blank before the next cell, so a long count never runs into a size
// that starts without one ("1999998 -3 1/2").
std::string Cell(std::string_view text, std::size_t width)
{
    std::string cell = PadRight(text, width);
    // A quantity from CountWithFixedGap brings its own gap: "12     " is 7 wide in a cell of 6 but
    // ends in a blank, so none is added. The size test comes first because back() needs a text
    // that is not empty.
    if (text.size() > width && cell.back() != ' ')
        cell += ' ';
    return cell;
}

} // namespace

std::string CutListRow(std::string_view quantity, std::string_view firstSize,
                       std::string_view secondSize, std::string_view name,
                       CutListSeparator separator)
{
    std::string line(9, ' ');
    line += Cell(quantity, 6);
    line += Cell(firstSize, 11);
    line += separator == CutListSeparator::Narrow ? "   X   " : "     X     ";
    line += Cell(secondSize, 11);
    line += "   ";
    line += name;
    return line;
}

std::string FixedQuantity(int quantity)
{
    return std::to_string(quantity) + "     ";
}

std::string CountText(float count)
{
    std::string text = NumberText(count);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

std::string CountWithFixedGap(float count)
{
    return CountText(count) + "     ";
}

std::string PaddedCount(float count)
{
    return PadRight(CountText(count), 6);
}

std::string DrawerBoxLine(std::string_view quantity, std::string_view size1,
                          std::string_view size2, std::string_view size3, std::string_view name)
{
    std::string line(9, ' ');
    line += Cell(quantity, 4);
    line += Cell(size1, 10);
    line += " X ";
    line += Cell(size2, 10);
    line += " X ";
    line += Cell(size3, 10);
    line += "  ";
    line += name;
    return line;
}

std::string TitleLine(std::string_view title)
{
    return std::string(6, ' ') + std::string(title);
}

std::string UnderlineLine(std::string_view title)
{
    // size() counts bytes, which are characters only while the title is in the core's single-byte
    // code page.
    return std::string(6, ' ') + std::string(title.size(), '=');
}

} // namespace orbeny
