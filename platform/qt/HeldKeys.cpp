/*
 * Follows the keys down at Take by native scan code and ends each hold only at a real release, so
 * under X11 a repeat's release and press pair counts as no new press.
 */
#include "HeldKeys.h"

#include <QKeyEvent>

namespace platform {

void HeldKeys::Take() {
    keys_ = KeysDown();
}

bool HeldKeys::Held(const QKeyEvent& event) {
    const quint32 code = event.nativeScanCode();
    if (code == 0 || code >= keys_.size() || !keys_[code])
        return false;
    if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat() && !KeyStillDown(event))
        keys_[code] = false;
    return true;
}

bool PressesButton(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Space;
}

} // namespace platform
