#pragma once
// The seam implemented with Qt: real dialogs, the keyboard state, the event loop.

#include "platform/Platform.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <bitset>
#include <functional>
#include <string>

class QFileDialog;
class QKeyEvent;
class QMessageBox;
class QWidget;

namespace platform {

// Texts are 8-bit in the system's encoding (the locale's, UTF-8 here).
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);
// Paths convert with the file system's encoding, so that a path built from bytes names
// the same file for the program, the file dialogs and the file system.
QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

// Turns a "Description (*.cfg)|*.CFG" filter into Qt's form, matching case-insensitively.
QString QtFilter(const std::string& filter);

// The open or save dialog for a request, not yet shown; the caller deletes it.
QFileDialog* MakeFileDialog(const FileDialogRequest& request, bool save);

// The frame the window manager puts around a top-level window. Before the window is on the
// screen it is not known yet: then the widest frame of the program's shown windows stands for
// it, or, without one, a typical border and title bar.
QMargins WindowFrame(const QWidget& window);
// Where a window of the size, with the frame around it, goes so that the frame lies inside the
// area: the frame's top left corner (as QWidget::move takes it), moved as little as it must
// from topLeft.
QPoint FrameInside(QPoint topLeft, QSize size, QMargins frame, QRect area);

// Asks the window manager for a title bar alone on a window about to show (from its
// showEvent): no minimise, maximise or close button, no window menu. On X11 Qt's flags
// alone leave the frame's buttons to the window manager, and some then show them all.
void AskForTitleOnly(QWidget& window);

// Keys by their native scan code (the X server's key codes).
using KeySet = std::bitset<256>;
// The keys the window system has down now; none where it cannot be asked.
KeySet KeysDown();
// Where KeysDown asks instead of the window system (a test's keyboard); an empty function asks the
// window system again.
void SetKeysDownSource(std::function<KeySet()> source);

// Whether the whole of the shown window is on the screen, where drawing shows. Under X11 the
// server has it viewable and its window manager's frame at its whole size: Qt takes a window
// for exposed once it is mapped, and a window manager may then still map its frame, or grow it
// from nothing as it shows a minimised window again. Elsewhere, whether Qt has it exposed.
bool Viewable(const QWidget& window);

// Whether the key of a release event is still held down. On X11 Qt now and then misses that
// a release belongs to an auto-repeat and reports it as the key's release; the server still
// has the key down then.
bool KeyStillDown(const QKeyEvent& release);

// Button texts as they read: '&' marks no mnemonic, "&&" is one '&'.
QString WithoutMnemonics(const QString& text);

// The message box for a text, not yet shown; the caller deletes it. A run of text too long
// for the box (a long path) wraps inside the run, so that the whole text shows; a text taller
// than the screen scrolls, the box's buttons on the screen.
QMessageBox* MakeMessageBox(const std::string& text, const std::string& caption, Icon icon, Buttons buttons);

class QtPlatform : public IPlatform {
public:
    // Installs itself for the lifetime of the object.
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    Button MessageBox(const std::string& text, const std::string& caption, Icon icon,
                      Buttons buttons) override;
    std::string OpenFileDialog(const FileDialogRequest& request) override;
    std::string SaveFileDialog(const FileDialogRequest& request) override;
    void Beep() override;
    bool IsCtrlHeld() override;
    std::string ProgramFolder() override;
    std::string ProgramPath() override;
    void ProcessEvents() override;
    std::optional<std::string> ReadResource(const std::string& name) override;
    [[noreturn]] void Fatal(const std::string& text) override;

private:
    IPlatform* previous_;
};

} // namespace platform
