// The six pages in the main dialog after it connected to the simulated board: each tab
// lends the link to its page; a picture of each for a person to look at. A transfer of the
// Memory page in the main dialog: the program stays open and in view while it runs, a press on the
// window drags nothing meanwhile, the box and the window are drawn before the first
// exchange, and what the box covered is drawn again before the file is saved.
#include "control_panel/PageFixture.h"
#include "control_panel/QtEvents.h"

#include "control_panel/logic/HexDigits.h"
#include "control_panel/logic/TopBar.h"
#include "control_panel/ui/DialogProgress.h"
#include "control_panel/ui/LumastatDlg.h"
#include "control_panel/ui/MemoryDialog.h"
#include "platform/qt/FormBuilder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using PagesInMainWindow = PageTest;

constexpr Qt::WindowStates kOutOfView = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// Calls back for every paint of any widget while it lives.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void(QObject*, const QRegion&)> onPaint)
        : onPaint_(std::move(onPaint)) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            onPaint_(watched, static_cast<QPaintEvent*>(event)->region());
        return false;
    }

private:
    std::function<void(QObject*, const QRegion&)> onPaint_;
};

TEST_F(PagesInMainWindow, EachTabLendsTheLinkToItsPage) {
    CLumastatDlg dialog;
    ShowAndConnect(dialog);
    ASSERT_EQ(dialog.Panel().StatusText(), "Connected");
    const char* names[PAGE_COUNT] = {"led", "7seg", "switches", "memory", "accelerometer", "vga"};
    for (int page = 0; page < PAGE_COUNT; ++page) {
        dialog.Panel().SelectPage(page);
        EXPECT_TRUE(dialog.Page(page)->isVisible());
        SaveScreenshot(dialog, (std::string("lumastat-main-") + names[page]).c_str());
    }
    // Of the six, only the accelerometer (a read at once) and the VGA page (probe, then
    // the selected pattern) talk to the board when they get the link.
    EXPECT_EQ(Requests(), (std::vector<std::string>{
                              "AA 00 00 00 00 55",
                              "AA 11 00 00 11 55",
                              "AA 15 03 00 04 01 00 1D 55",
                              "AA 15 03 00 04 02 00 1E 55",
                          }));
    EXPECT_TRUE(seam.Boxes().empty());
}

// The main dialog connected, on the Memory page, set to read 4 KB into a file.
class TransferInMainWindow : public PageTest {
protected:
    void SetUp() override {
        ShowAndConnect(dialog);
        ASSERT_EQ(dialog.Panel().StatusText(), "Connected");
        dialog.Panel().SelectPage(PAGE_MEMORY);
        memory = static_cast<CMemoryDialog*>(dialog.Page(PAGE_MEMORY));
        platform::Component<QLineEdit>(memory, "ReadLength")->setText(QStringLiteral("1000"));
    }
    // Reads into dump.bin; between the transfer's steps `during` runs while the progress box shows.
    void Dump(const std::function<void()>& during) {
        seam.SetOnProcessEvents([this, during] {
            if (memory->findChild<CDialogProgress*>() != nullptr)
                during();
        });
        seam.AnswerFile(Dump());
        memory->OnReadFile();
        seam.SetOnProcessEvents(nullptr);
        EXPECT_EQ(memory->Status().Text(), "SDRAM Sequentail Read Success");
        EXPECT_EQ(std::filesystem::file_size(Dump()), 0x1000u);
    }
    std::string Dump() const { return temp.File("dump.bin"); }
    void PressEscape() {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &escape);
    }

    CLumastatDlg dialog;
    CMemoryDialog* memory = nullptr;
};

// Esc and the window manager's close (Alt+F4 among its roads) neither end the program while a
// transfer runs nor once it has ended; outside a transfer Esc ends it.
TEST_F(TransferInMainWindow, EscAndCloseAreIgnoredWhileATransferRuns) {
    int asked = 0;
    Dump([&] {
        PressEscape();
        dialog.close();
        ++asked;
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(asked, 21);
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_NE(dialog.Panel().TopBar().Find(IDC_CLOSE), nullptr);
    EXPECT_TRUE(dialog.Panel().TopBar().Find(IDC_CLOSE)->m_bEnabled);

    PressEscape();
    EXPECT_FALSE(dialog.isVisible());
}

// While a transfer runs, a minimise or maximise that the window manager makes of the window, of
// the progress box or of both (a minimised box takes its window with it under some) is undone
// at once; after the transfer the window is in view. Outside a transfer a minimise stays.
TEST_F(TransferInMainWindow, NoWindowManagerHidesATransfer) {
    const QRect place = dialog.geometry();
    struct Change {
        const char* name;
        bool window, box;
        Qt::WindowState state;
    };
    const Change changes[] = {
        {"window minimised", true, false, Qt::WindowMinimized},
        {"window maximised", true, false, Qt::WindowMaximized},
        {"box minimised", false, true, Qt::WindowMinimized},
        {"box maximised", false, true, Qt::WindowMaximized},
        {"box full screen", false, true, Qt::WindowFullScreen},
        {"both minimised", true, true, Qt::WindowMinimized},
    };
    std::size_t step = 0;
    Dump([&] {
        if (step == std::size(changes))
            return;
        const Change& change = changes[step++];
        SCOPED_TRACE(change.name);
        auto* box = memory->findChild<CDialogProgress*>();
        const QRect boxPlace = box->geometry();
        for (QWidget* window : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(box)})
            if (window == &dialog ? change.window : change.box)
                window->windowHandle()->setWindowStates(change.state);
        QCoreApplication::processEvents();
        for (QWidget* window : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(box)}) {
            EXPECT_EQ(window->windowState(), Qt::WindowNoState);
            EXPECT_EQ(window->windowHandle()->windowStates(), Qt::WindowNoState);
            EXPECT_TRUE(window->isVisible());
        }
        EXPECT_EQ(dialog.geometry(), place);
        EXPECT_EQ(box->geometry(), boxPlace);
    });
    EXPECT_EQ(step, std::size(changes));
    EXPECT_EQ(dialog.windowState(), Qt::WindowNoState);

    dialog.windowHandle()->setWindowStates(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isMinimized());
}

// Whichever window the window manager took out of view during a transfer, and however, the box
// and the window under it are both drawn whole once it is put back, before the transfer's next
// exchange holds the event loop.
TEST_F(TransferInMainWindow, AfterAPutBackBothWindowsAreDrawnBeforeTheNextExchange) {
    struct Change {
        const char* name;
        bool window;
        Qt::WindowState state;
    };
    const Change changes[] = {
        {"window minimised", true, Qt::WindowMinimized},  {"window maximised", true, Qt::WindowMaximized},
        {"box minimised", false, Qt::WindowMinimized},    {"box maximised", false, Qt::WindowMaximized},
        {"box full screen", false, Qt::WindowFullScreen},
    };
    // The board's requests when the last change came, and the windows drawn whole since, before
    // another request.
    std::optional<std::size_t> changedAt;
    std::set<std::string> drawn;
    PaintWatch watch([&](QObject* watched, const QRegion& region) {
        if (!changedAt || Requests().size() != *changedAt)
            return;
        const auto* box = memory->findChild<CDialogProgress*>();
        if (watched == box && (QRegion(box->rect()) - region).isEmpty())
            drawn.insert("box");
        else if (watched == &dialog && (QRegion(dialog.rect()) - region).isEmpty())
            drawn.insert("window");
    });
    std::size_t step = 0;
    Dump([&] {
        if (changedAt) {
            EXPECT_EQ(drawn, (std::set<std::string>{"box", "window"})) << changes[step - 1].name;
            changedAt.reset();
            drawn.clear();
        }
        if (step == std::size(changes))
            return;
        const Change& change = changes[step++];
        QWidget* window =
            change.window ? static_cast<QWidget*>(&dialog) : memory->findChild<CDialogProgress*>();
        changedAt = Requests().size();
        window->windowHandle()->setWindowStates(change.state);
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(step, std::size(changes));
    EXPECT_FALSE(changedAt.has_value());
}

// A maximise or full screen that the user chose before a transfer stays: the window comes back
// to it from whatever the window manager does meanwhile, and keeps it when the transfer ends.
TEST_F(TransferInMainWindow, TheUsersOwnMaximiseOrFullScreenIsKept) {
    const std::pair<Qt::WindowState, Qt::WindowState> cases[] = {
        {Qt::WindowMaximized, Qt::WindowFullScreen},
        {Qt::WindowFullScreen, Qt::WindowMaximized},
    };
    for (const auto& [chosen, other] : cases) {
        SCOPED_TRACE(chosen);
        dialog.windowHandle()->setWindowStates(chosen);
        QCoreApplication::processEvents();
        ASSERT_EQ(dialog.windowState() & kOutOfView, chosen);
        const Qt::WindowState changes[] = {Qt::WindowMinimized, other, Qt::WindowNoState};
        std::size_t step = 0;
        Dump([&] {
            if (step == std::size(changes))
                return;
            dialog.windowHandle()->setWindowStates(changes[step++]);
            QCoreApplication::processEvents();
            EXPECT_EQ(dialog.windowState() & kOutOfView, chosen) << step;
            EXPECT_EQ(dialog.windowHandle()->windowStates(), chosen) << step;
        });
        EXPECT_EQ(step, std::size(changes));
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.windowState() & kOutOfView, chosen);
        EXPECT_EQ(dialog.windowHandle()->windowStates(), chosen);
        EXPECT_TRUE(dialog.isVisible());
    }
}

// A press on the body while a transfer runs drags nothing, then or after it, and its release
// over a button enabled again meanwhile is no click on it.
TEST_F(TransferInMainWindow, APressOnTheBodyDuringATransferDragsNothing) {
    const QPoint before = dialog.pos();
    const QPoint onClose(TOP_BAR[2].x + 5, TOP_BAR[2].y + 5);
    bool pressed = false;
    Dump([&] {
        if (pressed)
            return;
        pressed = true;
        SendMouse(&dialog, QEvent::MouseButtonPress, onClose);
        SendMouse(&dialog, QEvent::MouseMove, onClose - QPoint(80, -110), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(dialog.pos(), before);
    });
    SendMouse(&dialog, QEvent::MouseMove, onClose - QPoint(40, -60), Qt::NoButton, Qt::LeftButton);
    SendMouse(&dialog, QEvent::MouseButtonRelease, onClose, Qt::LeftButton, Qt::NoButton);
    SendMouse(&dialog, QEvent::MouseMove, QPoint(100, 300), Qt::NoButton, Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.pos(), before);
    EXPECT_TRUE(dialog.isVisible());
}

// The box and the whole window under it are drawn before the board gets the transfer's first
// request: that exchange may hold the event loop for seconds.
TEST_F(TransferInMainWindow, TheBoxAndTheWindowAreDrawnBeforeTheFirstExchange) {
    const std::size_t before = Requests().size();
    // For each paint while the box is up: the box's or the whole window's, and whether the
    // board had had a request of the transfer by then.
    std::vector<std::pair<std::string, bool>> paints;
    PaintWatch watch([&](QObject* watched, const QRegion& drawn) {
        const auto* box = memory->findChild<CDialogProgress*>();
        if (box == nullptr || !box->isVisible())
            return;
        if (watched == box)
            paints.emplace_back("box", Requests().size() > before);
        else if (watched == &dialog && (QRegion(dialog.rect()) - drawn).isEmpty())
            paints.emplace_back("window", Requests().size() > before);
    });
    Dump([] {});
    for (const char* drawn : {"box", "window"}) {
        const bool beforeTheFirst = std::find(paints.begin(), paints.end(),
                                              std::make_pair(std::string(drawn), false)) != paints.end();
        EXPECT_TRUE(beforeTheFirst) << drawn;
    }
}

// Once the progress box is hidden, what it covered is drawn again, before the file is written.
TEST_F(TransferInMainWindow, WhatTheBoxCoveredIsDrawnAgainBeforeTheFileIsSaved) {
    QCursor::setPos(memory->mapToGlobal(memory->rect().center()));
    // For each paint of the page under the hidden box: whether the file was written by then.
    std::vector<bool> savedWhenDrawn;
    PaintWatch watch([&](QObject* watched, const QRegion& drawn) {
        if (watched != memory)
            return;
        const auto* box = memory->findChild<CDialogProgress*>();
        if (box == nullptr || !box->property("shown").toBool() || box->isVisible())
            return;
        const QRect covered =
            QRect(memory->mapFromGlobal(box->frameGeometry().topLeft()), box->frameGeometry().size()) &
            memory->rect();
        if ((QRegion(covered) - drawn).isEmpty())
            savedWhenDrawn.push_back(std::filesystem::exists(Dump()));
    });
    Dump([this] {
        auto* box = memory->findChild<CDialogProgress*>();
        EXPECT_TRUE(memory->rect().intersects(QRect(memory->mapFromGlobal(box->pos()), box->size())));
        box->setProperty("shown", true);
    });
    ASSERT_FALSE(savedWhenDrawn.empty());
    EXPECT_FALSE(savedWhenDrawn.front());
}

} // namespace

namespace {

// Every picture the pages draw, at the size they are laid out for.
TEST(PagePictures, EachHasTheSizeThePagesAreLaidOutFor) {
    struct Size {
        int id, width, height;
    } sizes[] = {
        {176, 387, 296}, {181, 387, 296}, {177, 22, 144}, {180, 22, 144},  {178, 64, 68},
        {208, 161, 57},  {201, 20, 68},   {202, 20, 68},  {129, 44, 44},   {130, 44, 44},
        {163, 19, 63},   {164, 19, 63},   {206, 15, 13},  {191, 140, 141}, {185, 20, 19},
        {189, 195, 25},  {183, 20, 19},   {190, 25, 194}, {187, 20, 19},
    };
    for (const Size& s : sizes)
        EXPECT_EQ(PanelBitmap(s.id).size(), QSize(s.width, s.height)) << s.id;
    for (int id : kDigitBitmaps)
        EXPECT_EQ(PanelBitmap(id).size(), QSize(40, 59)) << id;
}

} // namespace
