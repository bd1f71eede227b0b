#pragma once
// A message a window shows instead of going on, and the refusals of the
// accessories' PRODUCE CUTLIST and PROCESS that Tallycut and vevora share.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orbeny {

// An empty title means the message box has no title of its own.
struct Refusal {
    std::string title;
    std::string text;
    // The To Be Processed row the message is about, which the window selects.
    std::optional<std::size_t> listedRow = std::nullopt;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

inline constexpr std::string_view kDataErrorTitle = "DATA ERROR";

// The To Be Processed list is empty.
Refusal NoCabinetToProcess();

// A listed file cannot be read or holds no saved cabinet (vevora: nor an
// additional door): "THE FILE <line> IS NOT A SAVED CABINET.", the line as
// the To Be Processed list shows it, about its row (from 0).
Refusal NotASavedCabinet(std::string_view listedLine, std::size_t row);

}  // namespace orbeny
