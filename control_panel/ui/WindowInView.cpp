#include "WindowInView.h"

#include "control_panel/link/TickClock.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QueuedCall.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// How long windows wait for the window manager to put them on the screen.
constexpr uint32_t kMapWaitMs = 500;

constexpr Qt::WindowStates kOutOfView = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// The windows put back and not drawn yet.
std::vector<QPointer<QWidget>>& Undrawn() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

bool g_serving = false;

// On the screen as it is to be: mapped, and at its size where it has a fixed one and keeps no
// maximise or full screen (a window manager may have stretched it all the same).
bool OnScreen(const QWidget& window) {
    if (!platform::Viewable(window))
        return false;
    return window.minimumSize() != window.maximumSize() || (window.windowState() & kOutOfView) ||
           window.size() == window.minimumSize();
}

// Waits, half a second at most, until the shown windows are on the screen as they are to be,
// serving no input meanwhile (input waits for the transfer's own pumping, whose buttons it may
// be meant for); then draws them whole.
void DrawWhenOnScreen(const std::vector<QPointer<QWidget>>& windows) {
    const auto waiting = [&windows] {
        return std::any_of(windows.begin(), windows.end(), [](const QPointer<QWidget>& window) {
            return window != nullptr && window->isVisible() && !OnScreen(*window);
        });
    };
    const uint32_t start = GetTickCount();
    while (waiting() && GetTickCount() - start < kMapWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        IdleFor(1);
    }
    for (const QPointer<QWidget>& window : windows)
        if (window != nullptr && window->isVisible())
            window->repaint();
}

// Adds the program window the window belongs to and its other shown windows, once each.
void AddWindowsOf(QWidget& window, std::vector<QPointer<QWidget>>& windows) {
    QWidget* top = window.window();
    while (top->parentWidget() != nullptr)
        top = top->parentWidget()->window();
    std::vector<QWidget*> all{top};
    for (QWidget* child : top->findChildren<QWidget*>())
        if (child->isWindow())
            all.push_back(child);
    for (QWidget* shown : all)
        if (shown->isVisible() && std::find(windows.begin(), windows.end(), shown) == windows.end())
            windows.emplace_back(shown);
}

// Shows the window in the state it keeps, above the others; false where it is so already.
bool ShowAsKept(QWidget& window, Qt::WindowStates kept) {
    if (!window.isVisible() || (window.windowState() & kOutOfView) == kept)
        return false;
    window.setWindowState((window.windowState() & ~kOutOfView) | kept);
    window.show();
    window.raise();
    return true;
}

} // namespace

void DrawOnScreen(QWidget& window) {
    DrawWhenOnScreen({&window});
}

void PutBackInView(QWidget& window, Qt::WindowStates kept) {
    if (!ShowAsKept(window, kept))
        return;
    Undrawn().emplace_back(&window);
    platform::PostCall(&window, [] { ServePutBacks(); });
}

void ServePutBacks() {
    // One put back while the windows are drawn, as the window manager answers, is drawn by the
    // loop that draws them.
    if (g_serving)
        return;
    g_serving = true;
    while (!Undrawn().empty()) {
        std::vector<QPointer<QWidget>> drawn;
        for (const QPointer<QWidget>& window : std::exchange(Undrawn(), {}))
            if (window != nullptr)
                AddWindowsOf(*window, drawn);
        DrawWhenOnScreen(drawn);
    }
    g_serving = false;
}
