/*
 * Turns print items into plain words and builds the word lists to compare them with. ListLines
 * gives the lines to print and Printed the words expected for a stretch of them, and the two must
 * name lines alike. Concat joins such pieces into the words of a whole printout.
 */
#include "common/testsupport/core/printitemwords.h"

namespace printwords {

std::vector<std::string> Words(const std::vector<orbeny::PrintItem>& items)
{
    using Kind = orbeny::PrintItem::Kind;
    std::vector<std::string> words;
    for (const orbeny::PrintItem& i : items) {
        switch (i.kind) {
        case Kind::Portrait: words.push_back("portrait"); break;
        // The cast drops any fraction, so values that differ only behind the point read the same.
        case Kind::Font: words.push_back("font " + i.text + " " + std::to_string(int(i.value))); break;
        case Kind::PageLines: words.push_back("pagelines " + std::to_string(int(i.value))); break;
        case Kind::Tab: words.push_back("tab " + std::to_string(i.column)); break;
        case Kind::Text: words.push_back("text " + i.text); break;
        case Kind::Number: words.push_back("number " + std::to_string(int(i.value))); break;
        case Kind::EndLine: words.push_back("endline"); break;
        case Kind::NewPage: words.push_back("newpage"); break;
        case Kind::EndDoc: words.push_back("enddoc"); break;
        }
    }
    return words;
}

std::vector<std::string> ListLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("L" + std::to_string(i));
    return lines;
}

// Printed(2, 4) gives "text L2", "endline", "text L3", "endline". The list is empty when from is
// not below to.
std::vector<std::string> Printed(int from, int to)
{
    std::vector<std::string> words;
    for (int i = from; i < to; ++i) {
        words.push_back("text L" + std::to_string(i));
        words.push_back("endline");
    }
    return words;
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace printwords
