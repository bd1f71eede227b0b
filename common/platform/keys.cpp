/*
 * Sorts key presses without keeping state, by key code alone or by held modifiers and the text
 * produced.
 */
#include "common/platform/keys.h"

#include <QKeyEvent>

namespace orbeny {

bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

bool IsCommandKey(const QKeyEvent& event)
{
    // Shift is masked out, so Shift+A leaves nothing held and is no command.
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::NoModifier)
        return false;
    // Equality matters: Ctrl+Alt+Meta fails this test, and stays a command unless the group switch
    // is on.
    const bool altGr = held == (Qt::ControlModifier | Qt::AltModifier)
                       || event.modifiers().testFlag(Qt::GroupSwitchModifier);
    const QString text = event.text();
    return !(altGr && !text.isEmpty() && text.front().isPrint());
}

}  // namespace orbeny
