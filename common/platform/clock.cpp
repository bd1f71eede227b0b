/*
 * Supplies the date and the steady time, each from a replacement when one is set; the replacements
 * are shared globals without a lock.
 */
#include "common/platform/clock.h"

#include <QLocale>

#include <utility>

namespace orbeny {

namespace {
QDate g_replacement;
SteadyClock g_steadyReplacement;
}

QDate Today() { return g_replacement.isValid() ? g_replacement : QDate::currentDate(); }

QString ShortDateText() { return QLocale::system().toString(Today(), QLocale::ShortFormat); }

// Returns the previous replacement so the caller can restore it; an invalid date brings back the
// system's.
QDate ReplaceToday(QDate date) { return std::exchange(g_replacement, date); }

std::chrono::steady_clock::time_point SteadyNow()
{
    return g_steadyReplacement ? g_steadyReplacement() : std::chrono::steady_clock::now();
}

SteadyClock ReplaceSteadyClock(SteadyClock clock) { return std::exchange(g_steadyReplacement, std::move(clock)); }

}  // namespace orbeny
