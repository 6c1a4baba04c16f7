// Message boxes on a small screen (800 x 600, set by the test's platform configuration),
// measured once the box has stopped resizing itself.
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

using namespace platform;

namespace {

// Shows the box and turns the event loop until its geometry has stayed the same for a while.
void ShowSettled(QMessageBox& box) {
    box.show();
    QRect last;
    int unchanged = 0;
    for (int turn = 0; turn < 500 && unchanged < 20; ++turn) {
        QCoreApplication::processEvents();
        unchanged = box.frameGeometry() == last ? unchanged + 1 : 0;
        last = box.frameGeometry();
    }
}

// The one widget of a shown box that shows the text, and whether all of it fits in it: no run
// of the text wider than the widget, no line below its bottom.
::testing::AssertionResult ShowsWhole(const QMessageBox& box, const QString& text) {
    std::vector<QWidget*> shown;
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == text)
            shown.push_back(label);
    for (QTextEdit* edit : box.findChildren<QTextEdit*>())
        if (edit->isVisible() &&
            edit->toPlainText() == QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
            shown.push_back(edit);
    if (shown.size() != 1)
        return ::testing::AssertionFailure() << shown.size() << " widgets show the text";
    int needWidth = 0;
    int needHeight = 0;
    QSize has = shown[0]->size();
    if (auto* label = qobject_cast<QLabel*>(shown[0])) {
        needWidth = label->minimumSizeHint().width();
        needHeight = label->heightForWidth(label->width());
    } else {
        auto* edit = static_cast<QTextEdit*>(shown[0]);
        has = edit->viewport()->size();
        needWidth = static_cast<int>(std::ceil(edit->document()->idealWidth()));
        needHeight = static_cast<int>(std::ceil(edit->document()->size().height()));
    }
    if (needWidth > has.width() || needHeight > has.height())
        return ::testing::AssertionFailure() << "the text needs " << needWidth << " x " << needHeight
                                             << " and has " << has.width() << " x " << has.height();
    return ::testing::AssertionSuccess();
}

const std::string kSuccess =
    "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n";

std::string ManyFolders() {
    std::string path = "/home/user";
    for (int i = 0; i < 40; ++i)
        path += "/folder" + std::to_string(i);
    return path + "/";
}

// A path of about `length` characters, of folders with names of `name` characters.
std::string LongFolders(std::size_t length, std::size_t name) {
    std::string path = "/home/user";
    for (char letter = 'a'; path.size() < length;
         letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1))
        path += "/" + std::string(name, letter);
    return path + "/";
}

} // namespace

TEST(QtMessageBox, TheScreenIsSmall) {
    EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));
}

// Every text lies whole in a box that lies on the screen with its button, however long a run
// of it is; Ctrl+C copies the caption and the whole text.
TEST(QtMessageBox, TheWholeTextShowsInABoxOnTheScreen) {
    struct Case {
        const char* name;
        std::string text;
        Icon icon;
    };
    const Case cases[] = {
        {"a folder of 120 letters", kSuccess + "/home/u/" + std::string(120, 'f') + "/", Icon::Information},
        {"a folder of 250 letters", kSuccess + "/home/u/" + std::string(250, 'f') + "/", Icon::Information},
        {"a run of 1000 letters", kSuccess + std::string(1000, 'r'), Icon::Information},
        {"a file name over 255 bytes",
         "Failed to generate Quartus project: " + std::string(260, 'n') + ".qpf.", Icon::Error},
        {"a path of many folders", kSuccess + ManyFolders(), Icon::Information},
        {"2500 characters of long folder names", kSuccess + LongFolders(2500, 100), Icon::Information},
        {"2500 characters of folders that each fit a line", kSuccess + LongFolders(2500, 30),
         Icon::Information},
        {"several lines", "Line one.\r\nLine two is a little longer.\r\nLine three.\r\nFour.", Icon::Warning},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QMessageBox> box(MakeMessageBox(c.text, "Information", c.icon, Buttons::Ok));
        ShowSettled(*box);
        EXPECT_EQ(box->text(), ToQt(c.text));
        EXPECT_TRUE(ShowsWhole(*box, ToQt(c.text)));
        EXPECT_TRUE(screen.contains(box->frameGeometry()))
            << box->frameGeometry().width() << " x " << box->frameGeometry().height();
        auto* buttons = box->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_GE(buttons->width(), buttons->minimumSizeHint().width());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(box->geometry().contains(okOnScreen));

        QApplication::clipboard()->clear();
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QCoreApplication::sendEvent(box.get(), &copy);
        const QString rule = QStringLiteral("---------------------------\n");
        EXPECT_EQ(QApplication::clipboard()->text(),
                  rule + "Information\n" + rule + ToQt(c.text) + "\n" + rule + "OK   \n" + rule);
    }
}

// A text that wrapped at the usual width would be taller than the screen widens the box to the
// screen, frame included.
TEST(QtMessageBox, ATextTooTallForTheScreenWidensTheBoxToIt) {
    std::unique_ptr<QMessageBox> box(
        MakeMessageBox(kSuccess + LongFolders(2500, 100), "Information", Icon::Information, Buttons::Ok));
    ShowSettled(*box);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(box->frameGeometry().width(), screen.width());
    EXPECT_LE(box->frameGeometry().height(), screen.height());
}

// The buttons' texts are copied as they read, without the marks of their mnemonics.
TEST(QtMessageBox, CtrlCCopiesTheButtonsWithoutMnemonicMarks) {
    std::unique_ptr<QMessageBox> box(MakeMessageBox("Done.", "Information", Icon::Information, Buttons::Ok));
    box->button(QMessageBox::Ok)->setText(QStringLiteral("&Save && &Quit"));
    ShowSettled(*box);
    QApplication::clipboard()->clear();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(box.get(), &copy);
    const QString rule = QStringLiteral("---------------------------\n");
    EXPECT_EQ(QApplication::clipboard()->text(),
              rule + "Information\n" + rule + "Done.\n" + rule + "Save & Quit   \n" + rule);
}

TEST(WithoutMnemonics, DropsEachMarkAndKeepsADoubledOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"OK", "OK"}, {"&OK", "OK"},   {"Save && &Quit", "Save & Quit"},
        {"&&&", "&"}, {"End&", "End"}, {"", ""},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(WithoutMnemonics(QString::fromUtf8(text)), QString::fromUtf8(plain)) << text;
}

// Before a window is on the screen its frame is not known: the widest frame of the shown
// windows stands for it, else a typical one; a frameless window has none.
TEST(WindowFrame, KnownOrEstimated) {
    QWidget box;
    box.resize(200, 100);
    const QMargins typical = WindowFrame(box);
    EXPECT_GT(typical.left(), 0);
    EXPECT_GT(typical.top(), typical.left());
    QWidget shown;
    shown.resize(100, 100);
    shown.show();
    const QMargins shownFrame(shown.geometry().left() - shown.frameGeometry().left(),
                              shown.geometry().top() - shown.frameGeometry().top(),
                              shown.frameGeometry().right() - shown.geometry().right(),
                              shown.frameGeometry().bottom() - shown.geometry().bottom());
    ASSERT_FALSE(shownFrame.isNull());
    EXPECT_NE(shownFrame, typical);
    EXPECT_EQ(WindowFrame(box), shownFrame);
    EXPECT_EQ(WindowFrame(shown), shownFrame);
    QWidget frameless(nullptr, Qt::Window | Qt::FramelessWindowHint);
    EXPECT_EQ(WindowFrame(frameless), QMargins());
}

// A window goes where it was asked, or as near as the frame around it lets it lie on the screen.
TEST(FrameInside, TheFrameLiesOnTheScreen) {
    const QRect area(0, 0, 800, 600);
    const QMargins frame(1, 24, 1, 1);
    struct Case {
        QPoint asked;
        QSize size;
        QPoint placed;
    };
    const Case cases[] = {
        {{100, 50}, {300, 200}, {100, 50}}, {{600, 50}, {300, 200}, {498, 50}},
        {{-20, -5}, {300, 200}, {0, 0}},    {{10, 500}, {300, 200}, {10, 375}},
        {{0, 0}, {798, 466}, {0, 0}},       {{1, 0}, {798, 466}, {0, 0}},
    };
    for (const Case& c : cases) {
        const QPoint placed = FrameInside(c.asked, c.size, frame, area);
        EXPECT_EQ(placed, c.placed) << c.asked.x() << "," << c.asked.y();
        EXPECT_TRUE(area.contains(QRect(placed, c.size.grownBy(frame))));
    }
}

// A box too narrow for its caption grows to it, wrapped text or not.
TEST(QtMessageBox, NoNarrowerThanItsCaption) {
    const std::string caption(60, 'C');
    std::unique_ptr<QMessageBox> box(
        MakeMessageBox(kSuccess + std::string(250, 'f'), caption, Icon::Information, Buttons::Ok));
    ShowSettled(*box);
    std::unique_ptr<QMessageBox> plain(MakeMessageBox("Short.", caption, Icon::Information, Buttons::Ok));
    ShowSettled(*plain);
    EXPECT_GE(box->width(), plain->width());
}

// Where every run of the text fits, the box is the one Qt draws, on one line where it is short.
TEST(QtMessageBox, ABoxWhoseWordsFitIsQtsOwnToThePixel) {
    for (const std::string& text : {std::string("Failed to configure FPGA!"),
                                    kSuccess + "/home/user/projects/" + std::string(60, 'p') + "/"}) {
        std::unique_ptr<QMessageBox> box(MakeMessageBox(text, "Information", Icon::Information, Buttons::Ok));
        ShowSettled(*box);
        EXPECT_TRUE(ShowsWhole(*box, ToQt(text)));
        QMessageBox plain;
        plain.setText(ToQt(text));
        plain.setWindowTitle(QStringLiteral("Information"));
        plain.setIcon(QMessageBox::Information);
        plain.setStandardButtons(QMessageBox::Ok);
        ShowSettled(plain);
        EXPECT_EQ(box->grab().toImage(), plain.grab().toImage()) << text;
    }
    std::unique_ptr<QMessageBox> box(
        MakeMessageBox("Failed to configure FPGA!", "Error", Icon::Error, Buttons::Ok));
    ShowSettled(*box);
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->height(), label->fontMetrics().height());
}

// A text taller than the screen even at the screen's width scrolls in a box no taller than the
// screen, its button on it.
TEST(QtMessageBox, ATextTallerThanTheScreenScrollsInABoxOnIt) {
    std::string lines;
    for (int i = 1; i <= 40; ++i)
        lines += "Line " + std::to_string(i) + ".\r\n";
    const std::pair<const char*, std::string> cases[] = {
        {"a path of 3779 characters", kSuccess + LongFolders(3779 - kSuccess.size() - 1, 30)},
        {"40 short lines", lines},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        std::unique_ptr<QMessageBox> box(MakeMessageBox(text, "Information", Icon::Information, Buttons::Ok));
        ShowSettled(*box);
        EXPECT_TRUE(screen.contains(box->frameGeometry()))
            << box->frameGeometry().width() << " x " << box->frameGeometry().height();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(box->geometry().contains(okOnScreen));
        EXPECT_TRUE(screen.contains(okOnScreen));
        auto* edit = box->findChild<QTextEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->toPlainText(), ToQt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Every line can be scrolled to, none is cut at the right.
        QScrollBar* scroll = edit->verticalScrollBar();
        EXPECT_TRUE(scroll->isVisible());
        EXPECT_GE(scroll->maximum() + edit->viewport()->height(),
                  static_cast<int>(std::ceil(edit->document()->size().height())));
        EXPECT_LE(std::ceil(edit->document()->idealWidth()), edit->viewport()->width());
    }
}

// A box fitted before the system has framed it (here shown without a frame first) is fitted
// and placed again once its frame is known, with the frame on the screen.
TEST(QtMessageBox, ATallBoxFitsAgainOnceItsFrameIsKnown) {
    std::unique_ptr<QMessageBox> box(
        MakeMessageBox(kSuccess + LongFolders(3700, 30), "Information", Icon::Information, Buttons::Ok));
    box->setWindowFlag(Qt::FramelessWindowHint);
    ShowSettled(*box);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(box->frameGeometry(), box->geometry());
    ASSERT_EQ(box->frameGeometry(), screen);
    // Hidden and shown again in a framed window.
    box->setWindowFlag(Qt::FramelessWindowHint, false);
    box->windowHandle()->destroy();
    ShowSettled(*box);
    ASSERT_NE(box->frameGeometry(), box->geometry());
    EXPECT_EQ(box->frameGeometry(), screen);
}

// The text of a box taller than the screen scrolls with the keys too, whichever button has the
// focus: the arrows up and down, Page Up and Page Down, Home and End.
TEST(QtMessageBox, ATextTallerThanTheScreenScrollsWithTheKeys) {
    std::string lines;
    for (int i = 1; i <= 150; ++i)
        lines += "Line " + std::to_string(i) + ".\r\n";
    std::unique_ptr<QMessageBox> box(
        MakeMessageBox(lines, "Information", Icon::Information, Buttons::OkCancel));
    ShowSettled(*box);
    QScrollBar* scroll = box->findChild<QTextEdit*>()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 2 * scroll->pageStep());
    struct Step {
        Qt::Key key;
        int value;
    };
    const Step steps[] = {
        {Qt::Key_End, scroll->maximum()},       {Qt::Key_Home, 0},
        {Qt::Key_PageDown, scroll->pageStep()}, {Qt::Key_Down, scroll->pageStep() + scroll->singleStep()},
        {Qt::Key_Up, scroll->pageStep()},       {Qt::Key_PageUp, 0},
    };
    for (QMessageBox::StandardButton focused : {QMessageBox::Ok, QMessageBox::Cancel}) {
        SCOPED_TRACE(focused);
        box->button(focused)->setFocus();
        for (const Step& step : steps) {
            QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier);
            QCoreApplication::sendEvent(box->button(focused), &press);
            EXPECT_EQ(scroll->value(), step.value) << step.key;
        }
    }
    EXPECT_TRUE(box->isVisible());
}
