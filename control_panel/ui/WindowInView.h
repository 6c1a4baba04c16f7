#pragma once
// The windows of a memory transfer, which holds the event loop between its steps for as long
// as a step takes: they are drawn as soon as they are on the screen, and they stay in view
// whatever the window manager does with them.

class QWidget;

// Draws a shown window at once: first waits, half a second at most, until the window manager
// has put it on the screen, serving no input meanwhile (input waits for the transfer's own
// pumping, whose buttons it may be meant for).
void DrawOnScreen(QWidget& window);

// Undoes a minimise, a maximise or a full screen of a shown top-level window: it shows again
// as it was, above the other windows, and is drawn at once. Does nothing to a window in view
// or hidden.
void PutBackInView(QWidget& window);
