#pragma once
// What the cut lists of the input screens share: the lines in their narrow
// form and the quantity forms. What a list can show of a size is in
// sizetext.h.

#include <string>
#include <vector>

#include "common/core/cutlistrow.h"
#include "common/core/refusal.h"

namespace vlwin {

// The lines of a cut list, in order: rows in the narrow form and empty lines.
class CutListLines {
public:
    void Row(const std::string& quantity, const std::string& first, const std::string& second,
             const char* name);
    // A row of two sizes, each written as its SizeText.
    void Row(const std::string& quantity, double first, double second, const char* name);
    void Empty();

    std::vector<std::string> lines;
};

// A built list and what the hand-over to the cut-list window needs.
struct ProducedCutList {
    std::vector<std::string> lines; // the lines of CUTLIST2, empty lines included
    std::string jobName;            // JobName as held, not trimmed
    std::string cabinetId;          // the text of CABID, unchanged
};

// A refused list: the message, and whether the run had emptied the list
// before it refused (the base frames-only refusal, every overhead refusal),
// so that the cut-list window empties its own and never keeps an earlier
// cabinet's list behind a refused one. An input check leaves the list.
struct CutListRefusal {
    orbeny::Refusal refusal;
    bool clearsList = false;
};

// A fixed quantity: its digit followed by exactly 5 blanks ("2     ").
using orbeny::FixedQuantity;

// A counted quantity: the count as the single it is stored as, without the
// leading blank, padded to the 6 columns of the cell ("3     ", "2.5   ").
std::string CountedQuantity(double count);

// A counted quantity followed by exactly 5 blanks whatever its length
// ("12     " shifts the rest of the line), as the partitions are counted.
std::string GappedQuantity(double count);

} // namespace vlwin
