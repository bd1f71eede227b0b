#pragma once
// What a key press is to the programs' typing: a key the user types with, or
// one that only modifies or commands.
//
// - A modifier key pressed alone (Shift, Ctrl, Alt, AltGr, Meta) types nothing.
// - A key pressed while Ctrl, Alt or Meta is held is a command (a button's
//   shortcut such as Alt+S, Ctrl+C, Ctrl+V), not typing. The one exception is
//   AltGr, which types characters on many layouts (AltGr+Q gives "@" on a
//   German one): Windows reports it as Ctrl+Alt held together, X11 and Wayland
//   as no modifier at all or as Qt::GroupSwitchModifier. A key that gives a
//   printable character with Ctrl and Alt (and not Meta) held, or with the
//   group switch, is typing; so Ctrl+Alt+5 on a platform that reports "5" for
//   it counts as typing "5".
// - Every other key is typing: a character (Shift+letter included), Backspace,
//   Delete, Enter, the arrows and the other editing keys.

#include <Qt>

class QKeyEvent;

namespace orbeny {

// Shift, Ctrl, Alt, AltGr, Meta (Super on X11), the group switch.
bool IsModifierKey(int key);

// A key pressed with Ctrl, Alt or Meta held that is not a character typed
// with AltGr.
bool IsCommandKey(const QKeyEvent& event);

}  // namespace orbeny
