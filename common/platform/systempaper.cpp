#include "common/platform/systempaper.h"

#include <paper.h>

#include <string>
#include <string_view>
#include <utility>

#include "common/core/safefile.h"

namespace orbeny {

namespace {

// A paper-size file holds a word or a few comment lines; more is not read.
constexpr std::size_t kMostBytesRead = 4096;

std::string_view FirstWord(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\v\f";
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t start = line.find_first_not_of(blanks);
        if (start == std::string_view::npos || line[start] == '#') continue;
        line.remove_prefix(start);
        return line.substr(0, line.find_first_of(blanks));
    }
    return {};
}

QSizeF g_replacement;

}  // namespace

QSizeF PaperNamedIn(const std::filesystem::path& file)
{
    std::string content;
    if (!ReadFileStart(file, kMostBytesRead, content).ok) return kLetterPoints;
    const std::string name(FirstWord(content));
    if (name.empty()) return kLetterPoints;
    // The system's paper table, as paperconf reads it: every name it knows,
    // in any letter case, in points. The library is set up before its first use.
    static const bool tableReady = paperinit() == 0;
    if (!tableReady) return kLetterPoints;
    const struct paper* paper = paperinfo(name.c_str());
    if (!paper) return kLetterPoints;
    const QSizeF points(paperpswidth(paper), paperpsheight(paper));
    // A few are given wider than long (ledger): paper is kept portrait.
    return points.width() > points.height() ? points.transposed() : points;
}

QSizeF SystemPaper() { return g_replacement.isEmpty() ? PaperNamedIn(kSystemPaperFile) : g_replacement; }

QSizeF ReplaceSystemPaper(QSizeF paper) { return std::exchange(g_replacement, paper); }

}  // namespace orbeny
