#pragma once
// Master-list lines written out by hand in the tests: the cells padded to
// their widths here, independently of the code under test.

#include <algorithm>
#include <string>

namespace listlines {

inline std::string Cell(std::string text, std::size_t width)
{
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// 9 blanks, quantity (6), size 1 (11), "     X     ", size 2 (11), 3 blanks, name.
inline std::string Row(const std::string& quantity, const std::string& size1, const std::string& size2,
                       const std::string& name)
{
    return std::string(9, ' ') + Cell(quantity, 6) + Cell(size1, 11) + "     X     " + Cell(size2, 11) + "   " +
           name;
}

// The drawer-box line: 9 blanks, quantity (4), three sizes (10) joined by " X ", 2 blanks, "BOXES".
inline std::string Box(const std::string& quantity, const std::string& height, const std::string& width,
                       const std::string& depth)
{
    return std::string(9, ' ') + Cell(quantity, 4) + Cell(height, 10) + " X " + Cell(width, 10) + " X " +
           Cell(depth, 10) + "  BOXES";
}

inline std::string Title(const std::string& title) { return "      " + title; }
inline std::string Underline(std::size_t length) { return "      " + std::string(length, '='); }

}  // namespace listlines
