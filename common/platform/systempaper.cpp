#include "common/platform/systempaper.h"

#include <paper.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/core/safefile.h"

namespace orbeny {

namespace {

QSizeF g_replacement;
// The file in the place of /etc/papersize; empty: that file.
std::filesystem::path g_systemFile;

// More than any paper-size file holds, comments and all.
constexpr std::size_t kMostRead = 64 * 1024;

QSizeF Portrait(const struct paper* paper)
{
    if (!paper) return kLetterPoints;
    const QSizeF points(paperpswidth(paper), paperpsheight(paper));
    // A few are given wider than long (ledger): paper is kept portrait.
    return points.width() > points.height() ? points.transposed() : points;
}

bool Blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The first word of a paper-size file, as the library reads one: blanks, and
// comments from a '#' to the end of their line, passed over. Empty when the
// file names no paper or cannot be read.
std::string FirstWord(const std::filesystem::path& file)
{
    std::string text;
    if (!ReadFileStart(file, kMostRead, text).ok) return {};
    std::size_t at = 0;
    while (at < text.size()) {
        if (Blank(text[at])) {
            ++at;
        } else if (text[at] == '#') {
            at = text.find('\n', at);
        } else {
            std::size_t end = at;
            while (end < text.size() && !Blank(text[end])) ++end;
            return text.substr(at, end - at);
        }
    }
    return {};
}

// A variable that is set and not empty.
const char* Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The first of $PAPERSIZE, the first word of the file $PAPERCONF and that of
// /etc/papersize that names a paper the library's table knows; none (Letter)
// when none does. Unlike paperconf, a $PAPERCONF that gives no paper (no such
// file, a folder, an empty file) never hides what /etc/papersize says.
const struct paper* ChosenPaper()
{
    if (const char* size = Set("PAPERSIZE"))
        if (const struct paper* paper = paperinfo(size)) return paper;
    std::vector<std::filesystem::path> files;
    if (const char* file = Set("PAPERCONF")) files.emplace_back(file);
    files.push_back(g_systemFile.empty() ? std::filesystem::path(defaultpapersizefile()) : g_systemFile);
    for (const std::filesystem::path& file : files) {
        const std::string name = FirstWord(file);
        if (name.empty()) continue;
        if (const struct paper* paper = paperinfo(name.c_str())) return paper;
    }
    return nullptr;
}

}  // namespace

QSizeF SystemPaper()
{
    if (!g_replacement.isEmpty()) return g_replacement;
    // The library is set up before its first use.
    static const bool tableReady = paperinit() == 0;
    if (!tableReady) return kLetterPoints;
    return Portrait(ChosenPaper());
}

QSizeF ReplaceSystemPaper(QSizeF paper) { return std::exchange(g_replacement, paper); }

std::filesystem::path ReplaceSystemPaperFile(std::filesystem::path file)
{
    return std::exchange(g_systemFile, std::move(file));
}

}  // namespace orbeny
