#pragma once
// The suite's look and feel where Qt's own is not enough: a focus mark that
// can be seen at a glance on every window, light or dark; lists that act alike.
class QApplication;

namespace orbeny {

// The application's style: the platform's, with a focus mark (a dashed ring
// of blue on white along the inside of the control's edge, unlike the solid
// yellow frames that light options from outside) on the control that has the
// keyboard focus: buttons (picture buttons too), option buttons, check boxes,
// text boxes and lists; and lists that act on an item at a double click or
// Enter, never at a single click. Applied by InitApplication.
void InstallSuiteStyle(QApplication& app);

}  // namespace orbeny
