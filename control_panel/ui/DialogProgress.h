#pragma once
// The progress window of a sequential memory transfer: how far it got, and an Abort
// button that the transfer looks at between its steps.

#include "control_panel/logic/MemoryTransfer.h"

#include <QDialog>

class QLabel;
class QProgressBar;

class CDialogProgress : public QDialog, public IMemoryProgress {
public:
    // Modeless, always on top, a title bar without buttons; shown centred on the mouse and
    // wholly on the mouse's screen.
    explicit CDialogProgress(QWidget* parent);

    // Shows the box and waits, a short while at most, until it is on the screen and drawn:
    // the transfer's first exchange may hold the event loop for seconds, and the box would
    // show as an empty frame until then.
    void ShowDrawn();

    // "Finished Percentage: 40%" and the bar at 40.
    void SetPercentage(int percent) override;
    // Asked between the steps, once the events are served: the windows put back in view
    // meanwhile are drawn now, before the next exchange holds the event loop.
    bool IsAborted() override;
    void OnAbort() { m_bAborted = true; }

    // The transfer decides when the box goes: Esc and the window's close button, which
    // would hide it and leave nothing to abort the transfer with, do nothing.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    // The box is up only while a transfer runs: a minimise or maximise by the window manager,
    // whose hints some ignore, is undone at once.
    void changeEvent(QEvent* event) override;

private:
    bool m_bAborted = false;
    bool m_bPlaced = false;
    QProgressBar* m_pProgress;
    QLabel* m_pLabel;
};
