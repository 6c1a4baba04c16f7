#pragma once
// The windows of a memory transfer, which holds the event loop between its steps for as long
// as a step takes: they are drawn as soon as they are on the screen, and they stay in view
// whatever the window manager does with them.

#include <Qt>

class QWidget;

// Draws a shown window at once: first waits, half a second at most, until the window manager
// has put it on the screen, serving no input meanwhile (input waits for the transfer's own
// pumping, whose buttons it may be meant for).
void DrawOnScreen(QWidget& window);

// Undoes a minimise, a maximise or a full screen of a shown top-level window: it shows again in
// the state it keeps (none, or the maximise or full screen the user chose before the transfer),
// above the other windows. Does nothing to a window in that state or hidden. It is drawn later,
// with every other shown window of its program window (the progress box and the main window),
// once the window manager has put them back on the screen: from the event loop right after, or
// by ServePutBacks if that comes first. Asked from a window's state-change handler, it turns no
// event loop there.
void PutBackInView(QWidget& window, Qt::WindowStates kept = {});

// Draws the windows put back and not drawn yet, at once: between the steps of a transfer, before
// its next exchange holds the event loop, and at its end.
void ServePutBacks();
