#pragma once
// The lines of every parts list: quantity, two sizes joined by an X and the
// part name in fixed, left-aligned columns. A text wider than its cell is never
// cut: it pushes the rest of the line to the right and keeps one blank before
// the next cell.

#include <cstddef>
#include <string>
#include <string_view>

namespace orbeny {

// Narrow: "   X   " (vlwin325's cut lists, vevora's master parts list);
// wide: "     X     " (Tallycut's master lists, vevora's per-cabinet list).
enum class CutListSeparator { Narrow, Wide };

// text padded on the right with blanks to width; a longer text is kept whole.
std::string PadRight(std::string_view text, std::size_t width);

// 9 blanks, the quantity padded to 6, the first size padded to 11, the
// separator, the second size padded to 11, 3 blanks, the name (unpadded).
// The quantity may be one of the forms below or a bare FormatInches text; an
// empty text gives a cell of blanks, as does an empty size.
std::string CutListRow(std::string_view quantity, std::string_view firstSize,
                       std::string_view secondSize, std::string_view name,
                       CutListSeparator separator);

// vlwin325 quantity forms (no leading blank):
// a fixed quantity: its digit followed by exactly 5 blanks ("2     ").
std::string FixedQuantity(int quantity);
// a count with a fixed gap: its number text followed by exactly 5 blanks
// whatever its length ("12     " is 7 wide and shifts the rest of the line).
std::string CountWithFixedGap(float count);
// a padded count: its number text padded to 6 ("3     ", "12    ").
std::string PaddedCount(float count);
// A count's number text without the leading blank ("12", "1.5", "-2").
std::string CountText(float count);

// Tallycut's drawer-box line: 9 blanks, quantity padded to 4, three sizes each
// padded to 10 joined by " X ", 2 blanks, name ("BOXES").
std::string DrawerBoxLine(std::string_view quantity, std::string_view size1,
                          std::string_view size2, std::string_view size3,
                          std::string_view name = "BOXES");

// 6 blanks and the title.
std::string TitleLine(std::string_view title);
// 6 blanks and as many "=" as the title has characters (Tallycut).
std::string UnderlineLine(std::string_view title);
// The empty text, not blanks.
inline std::string EmptyLine() { return {}; }

} // namespace orbeny
