#pragma once
// Today's date for list and elevation headings.
#include <QDate>
#include <QString>

namespace orbeny {

// Today: the system's date, or the date put in its place.
QDate Today();
// Today's date in the system's short date form.
QString ShortDateText();
// Puts date in the place of the system's date (an invalid date puts the
// system's back) and gives back the one it replaces.
QDate ReplaceToday(QDate date);

}  // namespace orbeny
