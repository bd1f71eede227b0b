#pragma once
// A message a window shows instead of going on, and the refusals of the
// accessories' PRODUCE CUTLIST and PROCESS that Tallycut and vevora share.

#include <string>
#include <string_view>

namespace orbeny {

// An empty title means the message box has no title of its own.
struct Refusal {
    std::string title;
    std::string text;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

inline constexpr std::string_view kDataErrorTitle = "DATA ERROR";

// The To Be Processed list is empty.
Refusal NoCabinetToProcess();

// A listed file cannot be read or holds no saved cabinet (vevora: nor an
// additional door): "THE FILE <line> IS NOT A SAVED CABINET.", the line as
// the To Be Processed list shows it.
Refusal NotASavedCabinet(std::string_view listedLine);

}  // namespace orbeny
