/*
 * Restores a shown window that is minimised, maximised or full screen to its normal state, and
 * raises it.
 */
#include "PutBackInView.h"

#include <QWidget>

void PutBackInView(QWidget& window) {
    constexpr Qt::WindowStates kOutOfView = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!window.isVisible() || (window.windowState() & kOutOfView) == Qt::WindowStates())
        return;
    window.showNormal();
    window.raise();
}
