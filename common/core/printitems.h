#pragma once
// A printout as plain items, in the order the printer takes them: the window
// replays them on the printer layer (common/platform/printer.h), one call each, and
// tests compare them without a printer.

#include <string>
#include <vector>

namespace orbeny {

// A list is 80 columns wide: its job name is centred on them, printed or
// saved as text, and the printer fits them across the paper.
inline constexpr int kListColumns = 80;

struct PrintItem {
    enum class Kind {
        Portrait,  // the page turned upright
        Font,    // text = font name, value = size in points
        PageLines,  // value = the most lines a page holds; the printer fits them on the page
        Tab,     // continue at column (1 is the left margin)
        Text,    // text, printed unchanged
        Number,  // value, in the printer's number form
        EndLine,
        NewPage,
        EndDoc,
    };
    Kind kind = Kind::Text;
    std::string text;
    double value = 0;
    int column = 0;

    friend bool operator==(const PrintItem&, const PrintItem&) = default;
};

// Builds an item list one call per item.
class PrintItems {
public:
    PrintItems& Portrait() { return Add({PrintItem::Kind::Portrait, {}, 0, 0}); }
    PrintItems& Font(std::string name, double points) { return Add({PrintItem::Kind::Font, std::move(name), points, 0}); }
    PrintItems& PageLines(int lines) { return Add({PrintItem::Kind::PageLines, {}, double(lines), 0}); }
    PrintItems& Tab(int column) { return Add({PrintItem::Kind::Tab, {}, 0, column}); }
    PrintItems& Text(std::string text) { return Add({PrintItem::Kind::Text, std::move(text), 0, 0}); }
    PrintItems& Number(double value) { return Add({PrintItem::Kind::Number, {}, value, 0}); }
    PrintItems& EndLine() { return Add({PrintItem::Kind::EndLine, {}, 0, 0}); }
    PrintItems& NewPage() { return Add({PrintItem::Kind::NewPage, {}, 0, 0}); }
    PrintItems& EndDoc() { return Add({PrintItem::Kind::EndDoc, {}, 0, 0}); }

    std::vector<PrintItem> Take() { return std::move(items_); }

private:
    PrintItems& Add(PrintItem item)
    {
        items_.push_back(std::move(item));
        return *this;
    }
    std::vector<PrintItem> items_;
};

}  // namespace orbeny
