// A held key as X11 delivers it: its press, then its repeats as release and press pairs, which
// Qt reports as auto-repeats only when both are already queued, else as the key's own release
// and a new press. Buttons click once on the key's real release, and a key that was already
// down when a button got the focus presses nothing. The window system's key state is a
// keyboard of the test's own.
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using namespace platform;

namespace {

// X11 key codes.
constexpr quint32 kReturnCode = 36;
constexpr quint32 kKeypadEnterCode = 104;
constexpr quint32 kSpaceCode = 65;

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    quint32 code;
};
constexpr Key kKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier, kReturnCode},
    {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, kKeypadEnterCode},
    {"Space", Qt::Key_Space, Qt::NoModifier, kSpaceCode},
};

// The keys the window system has down, and the key events it sends to the focused widget.
class Keyboard {
public:
    Keyboard() {
        SetKeysDownSource([this] { return down_; });
    }
    ~Keyboard() { SetKeysDownSource({}); }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    void Press(const Key& key) {
        down_[key.code] = true;
        Send(QEvent::KeyPress, key, false);
    }
    // A repeat whose release and press Qt found queued together.
    void Repeat(const Key& key) {
        Send(QEvent::KeyRelease, key, true);
        Send(QEvent::KeyPress, key, true);
    }
    // A repeat whose press was not queued yet when Qt took its release: both look like the key's own.
    void RepeatAsOwn(const Key& key) {
        Send(QEvent::KeyRelease, key, false);
        Send(QEvent::KeyPress, key, false);
    }
    void Release(const Key& key) {
        down_[key.code] = false;
        Send(QEvent::KeyRelease, key, false);
    }
    // Held a while: repeats of both kinds.
    void Hold(const Key& key) {
        for (int i = 0; i < 3; ++i) {
            RepeatAsOwn(key);
            Repeat(key);
        }
    }

private:
    void Send(QEvent::Type type, const Key& key, bool repeat) {
        // With no window focused it reaches none.
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr)
            return;
        const QString text = key.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QKeyEvent event(type, key.key, key.modifiers, key.code, 0, 0, text, repeat);
        QCoreApplication::sendEvent(focus, &event);
    }

    KeySet down_;
};

// Shows the window and makes it the active one.
void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    for (int turn = 0; turn < 10 && QApplication::activeWindow() != &window; ++turn)
        QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &window);
}

// A form with two push buttons, the first focused; a click on it opens a dialog that Return
// answers on its press, as a file dialog does.
class HeldKey : public ::testing::Test {
protected:
    HeldKey() {
        form.resize(300, 200);
        first->setGeometry(10, 10, 100, 30);
        second->setGeometry(10, 60, 100, 30);
        QObject::connect(first, &QPushButton::clicked, [this] {
            ++clicks;
            Activate(dialog);
        });
        QObject::connect(second, &QPushButton::clicked, [this] { ++clicks; });
        dialog.resize(200, 100);
        answer->setGeometry(10, 10, 80, 30);
        answer->setDefault(true);
        QObject::connect(answer, &QPushButton::clicked, &dialog, &QDialog::accept);
        Activate(form);
        first->setFocus();
    }

    Keyboard keyboard;
    QWidget form;
    PushButton* first = new PushButton(QStringLiteral("Generate"), &form);
    PushButton* second = new PushButton(QStringLiteral("Save"), &form);
    QDialog dialog;
    QPushButton* answer = new QPushButton(QStringLiteral("Save"), &dialog);
    int clicks = 0;
};

// The key clicks the button once, on its release, however its repeats come: a release that Qt
// takes for the key's own while the key is still down clicks nothing.
TEST_F(HeldKey, ClicksTheFocusedButtonOnceOnTheKeysRealRelease) {
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        clicks = 0;
        dialog.hide();
        Activate(form);
        second->setFocus();
        keyboard.Press(key);
        EXPECT_TRUE(second->isDown());
        keyboard.RepeatAsOwn(key);
        EXPECT_EQ(clicks, 0);
        keyboard.Hold(key);
        EXPECT_EQ(clicks, 0);
        EXPECT_TRUE(second->isDown());
        keyboard.Release(key);
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(second->isDown());
    }
}

// Return opens the dialog, a second Return answers it on its press and is held: neither the button
// focused again when the dialog closes nor one that gets the focus meanwhile goes down or clicks,
// until the key has come up; the next press clicks as ever.
TEST_F(HeldKey, AKeyDownWhenTheButtonGotTheFocusPressesNothing) {
    const Key& enter = kKeys[0];
    const std::pair<const char*, std::function<PushButton*()>> focusings[] = {
        {"the form active again", [this] { return first; }},
        {"the focus moved on",
         [this] {
             second->setFocus(Qt::TabFocusReason);
             return second;
         }},
    };
    for (const auto& [name, focus] : focusings) {
        SCOPED_TRACE(name);
        Activate(form);
        first->setFocus();
        clicks = 0;
        keyboard.Press(enter);
        keyboard.Release(enter);
        ASSERT_EQ(clicks, 1);
        ASSERT_TRUE(dialog.isVisible());
        keyboard.Press(enter);
        EXPECT_FALSE(dialog.isVisible());
        Activate(form);
        PushButton* button = focus();
        ASSERT_TRUE(button->hasFocus());
        for (int i = 0; i < 3; ++i) {
            keyboard.RepeatAsOwn(enter);
            EXPECT_FALSE(button->isDown());
            keyboard.Repeat(enter);
            EXPECT_FALSE(button->isDown());
        }
        keyboard.Release(enter);
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(dialog.isVisible());

        keyboard.Press(enter);
        EXPECT_TRUE(button->isDown());
        keyboard.Release(enter);
        EXPECT_EQ(clicks, 2);
        dialog.hide();
    }
}

// A message box that opens while a key is held (the one that answered the dialog before it)
// stays up through the key's repeats; a press after the key came up answers it.
TEST(HeldKeyMessageBox, StaysUpUntilTheKeyIsPressedAgain) {
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        Keyboard keyboard;
        keyboard.Press(key);
        std::unique_ptr<QMessageBox> box(
            MakeMessageBox("Done.", "Information", Icon::Information, Buttons::Ok));
        Activate(*box);
        ASSERT_EQ(QApplication::focusWidget(), box->button(QMessageBox::Ok));
        keyboard.Hold(key);
        keyboard.Release(key);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->clickedButton(), nullptr);
        keyboard.Press(key);
        keyboard.Release(key);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(box->clickedButton(), box->button(QMessageBox::Ok));
    }
}

} // namespace
