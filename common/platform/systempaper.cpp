#include "common/platform/systempaper.h"

#include <paper.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace orbeny {

namespace {

QSizeF g_replacement;

QSizeF PaperNamed(const char* name)
{
    const struct paper* paper = paperinfo(name);
    if (!paper) return kLetterPoints;
    const QSizeF points(paperpswidth(paper), paperpsheight(paper));
    // A few are given wider than long (ledger): paper is kept portrait.
    return points.width() > points.height() ? points.transposed() : points;
}

}  // namespace

QSizeF SystemPaper()
{
    if (!g_replacement.isEmpty()) return g_replacement;
    // The library is set up before its first use.
    static const bool tableReady = paperinit() == 0;
    if (!tableReady) return kLetterPoints;
    // The library's own choice, as paperconf makes it: the environment
    // first, then the paper-size file, else the library's default.
    const std::unique_ptr<char, decltype(&std::free)> name(systempapername(), &std::free);
    return PaperNamed(name ? name.get() : defaultpapername());
}

QSizeF ReplaceSystemPaper(QSizeF paper) { return std::exchange(g_replacement, paper); }

}  // namespace orbeny
