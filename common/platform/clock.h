#pragma once
// Today's date for list and elevation headings, and the time that waits
// are measured by.
#include <QDate>
#include <QString>

#include <chrono>
#include <functional>

namespace orbeny {

// Today: the system's date, or the date put in its place.
QDate Today();
// Today's date in the system's short date form.
QString ShortDateText();
// Puts date in the place of the system's date (an invalid date puts the
// system's back) and gives back the one it replaces.
QDate ReplaceToday(QDate date);

// Now, by the system's steady clock (which no change of the date or time
// turns), or by the clock put in its place.
std::chrono::steady_clock::time_point SteadyNow();
using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
// Puts clock in the place of the system's (an empty one puts that back) and
// gives back the one it replaces.
SteadyClock ReplaceSteadyClock(SteadyClock clock);

}  // namespace orbeny
