#pragma once
// Today's date for list and elevation headings.
#include <QDate>
#include <QString>

namespace orbeny {

// Today (or the date fixed for testing).
QDate Today();
// Today's date in the system's short date form.
QString ShortDateText();
// Fixes the date that Today() returns; an invalid QDate returns to the system date.
void SetDateForTesting(const QDate& date);

}  // namespace orbeny
