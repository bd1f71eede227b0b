#pragma once
// ADD and leaving vevora wait for whoever holds the program folder's lock
// (another vevora adding or leaving, or any other program): the step is
// tried at once and, while the lock is held, again every tenth of a second
// for up to five seconds. The windows go on being drawn meanwhile, under the
// wait cursor; what the user types or clicks waits until it is over.
#include <QWidget>

#include <chrono>
#include <functional>
#include <string_view>

namespace vevora {

inline constexpr std::chrono::seconds kLongestDoorsWait{5};
inline constexpr std::string_view kDoorsBusyText = "ANOTHER PROGRAM IS USING THE ADDITIONAL DOORS. TRY AGAIN.";

// Runs step, which gives whether the lock was held by another (nothing was
// done then), until it was not or the wait is over: true when it was done;
// false when the wait ran out, and the user was told so over parent.
bool RunWhenDoorsFree(QWidget* parent, const std::function<bool()>& step);

}  // namespace vevora
