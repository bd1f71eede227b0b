#pragma once
// A message a window shows instead of going on, and the refusals of the
// accessories' PRODUCE CUTLIST and PROCESS that Tallycut and vevora share.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orbeny {

struct FileResult;

// A refused request: the message box's title and text, and what the message
// is about, which the window puts before the user. The texts are UTF-8 (a
// file name in them as the lists show it, ShownFileName).
struct Refusal {
    std::string title;  // empty: the message box has no title of its own
    std::string text;
    // The To Be Processed row the message is about, which the window selects.
    std::optional<std::size_t> listedRow = std::nullopt;
    // The objectName of the entry box to correct, which gets the focus;
    // empty: the focus stays where it is.
    std::string focusBox = {};

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

inline constexpr std::string_view kDataErrorTitle = "DATA ERROR";

// A "DATA ERROR" refusal, about the entry box `focusBox` ("": none).
Refusal DataError(std::string text, std::string focusBox = {});

// A box that takes a number cannot read what was typed into it (TypedNumber,
// fractiontext.h): "\"<typed>\" CANNOT BE READ AS A SIZE." and on a second
// line the forms the boxes take, feet among them. `typed` is UTF-8, as the
// box shows it.
Refusal SizeNotRead(std::string_view typed);
// A box that takes a count cannot read what was typed into it (TypedCount):
// "\"<typed>\" CANNOT BE READ AS A NUMBER." and on a second line that a
// count is a whole number. `typed` is UTF-8, as the box shows it.
Refusal CountNotRead(std::string_view typed);

// The To Be Processed list is empty.
Refusal NoCabinetToProcess();

// A listed file that gives no list: each refusal is about the line, a path
// (bytes), names it as the To Be Processed list shows it (ShownFileName) and
// is about its row (from 0).
//
// The file cannot be opened or read (deleted since it was listed, unreadable,
// not a regular file): "THE FILE <line> COULD NOT BE READ." and on a second
// line why (ReadErrorMessage of the file and the failed read, diskerrors.h).
Refusal FileNotRead(std::string_view listedLine, std::size_t row, const FileResult& failed);
// It holds no saved cabinet, or one with a size no list can show:
// "THE FILE <line> IS NOT A SAVED CABINET." and on a second line what makes
// it none (NoSavedCabinet::reason, savedcabinet.h, or the program's own
// rule).
Refusal NotASavedCabinet(std::string_view listedLine, std::size_t row, std::string_view reason);
// A listed ".CDD" that holds no additional door:
// "THE FILE <line> IS NOT AN ADDITIONAL DOOR FILE." and on a second line
// what makes it none.
Refusal NotAnAdditionalDoorFile(std::string_view listedLine, std::size_t row, std::string_view reason);

// The reason of either for a value read from the file, or worked out of it,
// that no list can show (Listable, formatinches.h).
inline constexpr std::string_view kSizeNotListable = "ONE OF ITS SIZES IS NOT A NUMBER, OR TOO LARGE FOR A LIST.";

}  // namespace orbeny
