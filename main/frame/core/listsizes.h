#pragma once
// What a cut list can show of a size: a size without an inch text (infinite,
// not a number, or beyond any whole-inch part a list can write) refuses the
// list, and the box to blame is one whose number no one could have typed.
// Such values come only from damaged files.

#include <string>
#include <string_view>

namespace vlwin {

// True when the size, stored as a single, has an inch text a list can show.
bool Listable(double value);

// The cut-list inch text of a size (FormatInches of the stored single); the
// empty text for a size that is not Listable.
std::string ListedInches(double value);

// True when the box's number is larger than any the 9 typed characters of a
// box can hold.
bool BeyondTyping(std::string_view boxText);

} // namespace vlwin
