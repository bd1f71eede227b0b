#pragma once
// PRINT CUTLIST as an input screen serves it: the screen's print mark raised
// (a border width of 2, as the user has always seen it) and the focus in the
// cabinet-ID box while the printout goes to the printer, named after the
// cabinet; the mark lowered after. What was printed up to a printer failure
// goes out as it is, and the failure is told once.

#include <functional>
#include <vector>

#include "common/core/printitems.h"

namespace orbeny {
class NumericEntryBox;
class Shape;
} // namespace orbeny

namespace vlwin {

class PrintRequest {
public:
    PrintRequest(orbeny::Shape* mark, orbeny::NumericEntryBox* cabinetId);

    // `printout` is made once the focus is in the cabinet-ID box, so a box
    // left on the way has kept its value.
    void serve(const std::function<std::vector<orbeny::PrintItem>()>& printout);

private:
    orbeny::Shape* mark_;
    orbeny::NumericEntryBox* cabinetId_;
};

} // namespace vlwin
