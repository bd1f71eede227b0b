#pragma once
// The items of a printout in a form a test writes by hand.
#include <string>
#include <vector>

#include "common/core/printitems.h"

namespace printtest {

using orbeny::PrintItem;

// The items line by line: "tab n", texts in brackets, "#value" for numbers;
// each line ends where the printout ends a line.
inline std::vector<std::string> Lines(const std::vector<PrintItem>& items)
{
    std::vector<std::string> out;
    std::string line;
    for (const PrintItem& i : items) {
        switch (i.kind) {
        case PrintItem::Kind::Portrait: out.push_back("portrait"); break;
        case PrintItem::Kind::Font:
            out.push_back("font " + i.text + " " + std::to_string(int(i.value)));
            break;
        case PrintItem::Kind::PageLines: out.push_back("pagelines " + std::to_string(int(i.value))); break;
        case PrintItem::Kind::Tab: line += "tab " + std::to_string(i.column) + " "; break;
        case PrintItem::Kind::Text: line += "[" + i.text + "]"; break;
        case PrintItem::Kind::Number: line += "#" + std::to_string(i.value).substr(0, 4); break;
        case PrintItem::Kind::EndLine:
            out.push_back(line);
            line.clear();
            break;
        case PrintItem::Kind::NewPage: out.push_back("newpage"); break;
        case PrintItem::Kind::EndDoc:
            if (!line.empty()) out.push_back(line);
            out.push_back("enddoc");
            break;
        }
    }
    return out;
}

} // namespace printtest
