#pragma once
// The keys that were already down at a moment, such as when a button got the focus, each
// followed until it comes up. Under X11 the repeats of a held key may come as release and
// press pairs that Qt reports as the key's own: such a press is no new press of the key.

#include "QtPlatform.h"

class QKeyEvent;

namespace platform {

class HeldKeys {
public:
    // Takes the keys the window system has down now.
    void Take();
    // Whether the event, a press or a release, is of a key that has been down since they were
    // taken. A release that leaves the key up ends its hold.
    bool Held(const QKeyEvent& event);

private:
    KeySet keys_;
};

// Whether the key presses the focused button: Enter, the keypad's Enter or Space.
bool PressesButton(const QKeyEvent& event);

} // namespace platform
