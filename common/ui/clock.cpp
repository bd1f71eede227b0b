/*
 * A valid process-wide replacement overrides the system's date.
 */
#include "common/ui/clock.h"

#include <QLocale>

#include <utility>

namespace orbeny {

namespace {
QDate g_replacement;
}

QDate Today() { return g_replacement.isValid() ? g_replacement : QDate::currentDate(); }

QString ShortDateText() { return QLocale::system().toString(Today(), QLocale::ShortFormat); }

// Passing the result back later restores the previous state, invalid included.
QDate ReplaceToday(QDate date) { return std::exchange(g_replacement, date); }

}  // namespace orbeny
