#pragma once
// What the cut lists of the input screens share: the lines in their narrow
// form, the counted quantities, and what a list can show of a size. A size
// without an inch text (infinite, not a number, or beyond any whole-inch part
// a list can write) refuses the list, and the box to blame is one whose number
// no one could have typed. Such values come only from damaged files.

#include <string>
#include <string_view>
#include <vector>

namespace vlwin {

// True when the size, stored as a single, has an inch text a list can show.
bool Listable(double value);

// The cut-list inch text of a size (FormatInches of the stored single); the
// empty text for a size that is not Listable.
std::string ListedInches(double value);

// True when the box's number is larger than any the 9 typed characters of a
// box can hold.
bool BeyondTyping(std::string_view boxText);

// The lines of a cut list, in order: rows in the narrow form and empty lines.
class CutListLines {
public:
    void Row(const std::string& quantity, const std::string& first, const std::string& second,
             const char* name);
    void Empty();

    std::vector<std::string> lines;
};

// A counted quantity: the count as the single it is stored as, without the
// leading blank, padded to the 6 columns of the cell ("3     ", "2.5   ").
std::string CountedQuantity(double count);

} // namespace vlwin
