#include "common/ui/clock.h"

#include <QLocale>

namespace orbeny {

namespace {
QDate g_fixedDate;
}

QDate Today() { return g_fixedDate.isValid() ? g_fixedDate : QDate::currentDate(); }

QString ShortDateText() { return QLocale::system().toString(Today(), QLocale::ShortFormat); }

void SetDateForTesting(const QDate& date) { g_fixedDate = date; }

}  // namespace orbeny
