#include "WindowInView.h"

#include "control_panel/link/TickClock.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace {

// How long a window waits for the window manager to put it on the screen.
constexpr uint32_t kMapWaitMs = 500;

} // namespace

void DrawOnScreen(QWidget& window) {
    const uint32_t start = GetTickCount();
    while ((window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) &&
           GetTickCount() - start < kMapWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        IdleFor(1);
    }
    window.repaint();
}

void PutBackInView(QWidget& window) {
    constexpr Qt::WindowStates kOutOfView = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!window.isVisible() || (window.windowState() & kOutOfView) == Qt::WindowStates())
        return;
    window.showNormal();
    window.raise();
    DrawOnScreen(window);
}
