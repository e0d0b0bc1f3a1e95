// What a key press means to the kit's controls, in one place.
#pragma once

#include <QKeyEvent>

namespace nv::NVKeyPress {

// Return, or Enter on the keypad, with no other key held.
inline bool isReturn(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace nv::NVKeyPress
