#pragma once
// The suite's look where Qt's own is not enough: a focus mark that can be
// seen at a glance on every window, light or dark.
class QApplication;

namespace orbeny {

// The application's style: the platform's, with a focus mark (a yellow ring
// between two dark navy lines, the suite's colours) around the control that
// has the keyboard focus: buttons (picture buttons too), option buttons, check
// boxes, text boxes and lists. Applied by InitApplication.
void InstallSuiteStyle(QApplication& app);

}  // namespace orbeny
