#pragma once
// Focus rules shared by every window.
//
// A control's "focus-gained work" and "leaving work" are what runs when the
// user or the program moves the focus onto it or away from it within its
// window. Qt also moves the focus when another application, another window of
// this program or a popup (menu, combo list, context menu) takes it, and back
// when they give it up; those changes are not the user leaving a control and
// are ignored: a box keeps its half-typed text and nothing is rewritten.
//
// The contract:
// - Work registered with OnFocusGained / OnFocusLeft runs for every QFocusEvent
//   whose reason IsOwnFocusChange accepts (keyboard, mouse, Tab, shortcut, the
//   program's setFocus), never for Qt::ActiveWindowFocusReason or
//   Qt::PopupFocusReason. Leaving work runs before the control that takes the
//   focus runs its focus-gained work.
// - The same holds in a window that is not active, where Qt sends no focus
//   events when its focus child changes: the user's click into another window
//   (the press reaches the control before the window system activates its
//   window), the program's setFocus on a hidden window. The old child's
//   leaving work, then the new child's focus-gained work, run as the focus
//   child changes, before the pressed control sees the press. The FocusIn of
//   the activation that follows is a window switch. A window or application
//   switch alone changes no focus child and runs nothing.
// - GiveFocus(w) is how the program gives the focus: w's focus-gained work runs
//   exactly once per call (none when the control that has the focus keeps it),
//   right away, whether or not the window system
//   delivers a FocusIn (hidden or inactive window, offscreen platform, w
//   already focused); the FocusIn Qt delivers later for that same hand-over
//   (when the window is shown or activated, or a hidden w is shown) finds
//   nothing pending. When the focus child of w's window changes and the old
//   child got no FocusOut (inactive window), its leaving work runs too.
// - Buttons take the focus when clicked or pressed by their shortcut
//   (TakeFocusOnClick), so the leaving work of the box that had the focus has
//   run when the button's clicked handler starts.
// - A control may keep the focus (OnLeaving: a box whose text cannot be read).
//   Its check runs before its leaving work, whatever moves the focus within
//   the window: Enter or Tab, a click on another control (in an inactive
//   window too), a button's shortcut, the program's GiveFocus. When it keeps
//   the focus, the focus is back on it before the event that moved it ends,
//   and that move does nothing else: no leaving work of the control runs, the
//   control that took the focus for that moment runs no focus-gained work (nor
//   leaving work as it gives it back), the mouse press that moved the focus
//   and its release reach no control (no button is pressed or left drawn
//   down), a button's shortcut does not press the button, and GiveFocus runs
//   no focus-gained work. The check's answer then runs once, after that event
//   (outside Qt's focus change: a message box may run there), and the
//   control's window is active again after it. A control that is hidden or
//   disabled, or whose window is hidden, cannot keep the focus: it is left as
//   any other.

#include <Qt>
#include <functional>

class QAbstractButton;
class QFocusEvent;
class QWidget;

namespace orbeny {

// False for the focus moves the program does not see as leaving or entering a
// control: another window or application (Qt::ActiveWindowFocusReason) or a
// popup (Qt::PopupFocusReason).
bool IsOwnFocusChange(Qt::FocusReason reason);
bool IsOwnFocusChange(const QFocusEvent* event);

// Adds work to run when widget gains the focus within its window, or is given
// it with GiveFocus. Works run in the order they were added.
void OnFocusGained(QWidget* widget, std::function<void()> work);

// Adds work to run when widget loses the focus within its window.
void OnFocusLeft(QWidget* widget, std::function<void()> work);

// Why a control keeps the focus: the work that tells the user, run once after
// the event that tried to move the focus away. Empty: the control lets it go.
using KeepFocus = std::function<void()>;

// Sets the check widget makes each time it is about to be left (see the
// contract above); it replaces an earlier one.
void OnLeaving(QWidget* widget, std::function<KeepFocus()> check);

// Removes every work and the check added to widget (a widget whose works refer
// to state that is about to go away).
void DropFocusWork(QWidget* widget);

// The program gives the focus to widget: see the contract above. Activates
// widget's window when it is shown but not active and no modal window blocks
// it. A disabled widget cannot take the focus; its focus-gained work still
// runs once so that nothing handed over through it is lost.
void GiveFocus(QWidget* widget);

// The button takes the focus when clicked (Qt::ClickFocus added to its policy;
// Tab behaviour is kept as set) and when its shortcut (a "&" mnemonic) presses
// it; a shortcut that cannot take the focus (a control keeps it) does not
// press it.
void TakeFocusOnClick(QAbstractButton* button);

// Enter (Return or the keypad's Enter, without Shift, Ctrl or Alt) presses the
// push button that has the focus, in every window of the application, once.
// It acts only on an Enter that the button and the windows between it and its
// window passed on: a control or window that gives Enter a meaning of its own
// (a numeric box's successor, vlcalc's "=", a button that presses itself)
// keeps it. Needs a QApplication.
void EnterPressesFocusedButtonEverywhere();

}  // namespace orbeny
