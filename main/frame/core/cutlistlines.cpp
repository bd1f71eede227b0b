/*
 * Collects the rows and empty lines of a cut list in call order and formats counts as quantity
 * texts; both forms of Row end in the text form, which alone sets the row layout.
 */
#include "main/frame/core/cutlistlines.h"

#include "main/frame/core/singles.h"
#include "main/frame/core/sizetext.h"

namespace vlwin {

void CutListLines::Row(const std::string& quantity, const std::string& first,
                       const std::string& second, const char* name)
{
    lines.push_back(
        orbeny::CutListRow(quantity, first, second, name, orbeny::CutListSeparator::Narrow));
}

void CutListLines::Row(const std::string& quantity, double first, double second, const char* name)
{
    // Turning both sizes into strings selects the other overload, so this does not call itself.
    Row(quantity, SizeText(first), SizeText(second), name);
}

void CutListLines::Empty() { lines.push_back(orbeny::EmptyLine()); }

std::string CountedQuantity(double count) { return orbeny::PaddedCount(Single(count)); }

std::string GappedQuantity(double count) { return orbeny::CountWithFixedGap(Single(count)); }

} // namespace vlwin
