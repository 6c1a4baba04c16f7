#pragma once
// Where a window must stay in sight whatever the window manager does with it.

class QWidget;

// Undoes a minimise, a maximise or a full screen of a shown top-level window: it shows again
// as it was, above the other windows. Does nothing to a window in view or hidden.
void PutBackInView(QWidget& window);
