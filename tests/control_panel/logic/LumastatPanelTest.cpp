// The main dialog's logic against the simulated board: start-up, the connect sequence
// with its messages, page selection and the link, the progress bar and the mouse.
#include "control_panel/PanelFakes.h"
#include "control_panel/SimBoardFixture.h"

#include "control_panel/logic/LumastatPanel.h"
#include "control_panel/logic/PanelConstants.h"
#include "control_panel/logic/TabBar.h"
#include "control_panel/logic/TopBar.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

// The not-found text is shared by every case where no programmer can be run or it reports nothing:
// no QUARTUS_ROOTDIR, a failing detection, or a silent programmer.
const std::string kNoBoard = "Failed to find the FPGA Board. Please make sure:\n1. The FPGA Board and PC are "
                             "connected by an USB cable.\n2. The FPGA Board is power on.";

class Panel : public SimBoardTest {
protected:
    // Each test gets its own copy of the Lumastat.sof image in the temporary folder, which is also
    // where InProgramFolder looks for the scripts the connect sequence writes or removes.
    Panel() { testsupport::WriteFile(temp.File("Lumastat.sof"), testsupport::ReadFile(LUMASTAT_SOF)); }

    // What the dialog does while it is constructed and initialised.
    void Start() {
        // The link is made before the panel because the panel is built on *link; teardown in the
        // failure loop resets them in the opposite order.
        link = std::make_unique<CBoardLink>();
        panel = std::make_unique<CLumastatPanel>(view, *link);
        panel->Init();
    }
    void Click(const BarButton& button) {
        // A full hover, press and release at (10, 5) inside the button's top-left corner. The
        // panel sees the same order of events as a real click, and some buttons react only to the
        // release.
        panel->OnMouseMove(button.x + 10, button.y + 5);
        panel->OnLButtonDown(button.x + 10, button.y + 5);
        panel->OnLButtonUp(button.x + 10, button.y + 5);
    }
    void ClickTab(int page) { Click(TAB_BAR[page]); }
    bool InProgramFolder(const std::string& name) const { return std::filesystem::exists(temp.File(name)); }
    // Keeps only the attach and detach entries of the view's log, so a test can tell which page
    // was given the link without the show or post entries.
    std::vector<std::string> LinkLog() const {
        std::vector<std::string> out;
        for (const std::string& line : view.log)
            if (line.starts_with("attach") || line.starts_with("detach"))
                out.push_back(line);
        return out;
    }
    // A programmer folder whose quartus_pgm reports the given device.
    std::string ProgrammerReporting(const std::string& device) const {
        // Writes an executable quartus_pgm into other/bin64 that prints a USB-Blaster line and
        // then the given device. It returns the folder above bin64, to be set as QUARTUS_ROOTDIR.
        // For example, "020F30DD   EP4CE22" produces the output that IsUnsupportedDevice rejects
        // further down.
        std::string bin = temp.File("other/bin64");
        std::filesystem::create_directories(bin);
        testsupport::WriteFile(bin + "/quartus_pgm",
                               "#!/bin/sh\necho \"1) USB-Blaster [USB-0]\"\necho \"  " + device + "\"\n");
        // Without owner_all the script is not executable, and the case would fail for a different
        // reason than the device it reports.
        std::filesystem::permissions(bin + "/quartus_pgm", std::filesystem::perms::owner_all);
        return temp.File("other");
    }
    // The state after any failed connect is the connecting page with the animation shown but
    // stopped. The status reads "Disconnected" in 0x0000FF, and bitmap 174 replaces the connected
    // 199. All six tabs are enabled and unchecked, and no page holds the link.
    void ExpectDisconnected() {
        EXPECT_FALSE(link->IsOpen());
        EXPECT_EQ(panel->StatusText(), "Disconnected");
        EXPECT_EQ(panel->StatusColor(), 0x0000FFu);
        EXPECT_EQ(panel->TopBar().Find(IDC_CONNECT)->BitmapId(), 174);
        EXPECT_EQ(panel->CurrentPage(), PAGE_CONNECTING);
        EXPECT_TRUE(view.animationVisible);
        EXPECT_FALSE(view.animationPlaying);
        for (int tab = 0; tab < 6; ++tab) {
            EXPECT_TRUE(panel->TabBar().Find(tab)->m_bEnabled);
            EXPECT_FALSE(panel->TabBar().GetCheck(tab));
        }
        EXPECT_EQ(view.holders, (std::array<CBoardLink*, 6>{}));
        EXPECT_FALSE(view.waitCursor);
    }

    FakePanelView view;
    std::unique_ptr<CBoardLink> link;
    std::unique_ptr<CLumastatPanel> panel;
};

// Init detaches all six pages, shows page 0 and only posts the connect, so the board hears nothing
// until OnConnect runs.
TEST_F(Panel, StartsOnTheLedPageReadyAndPostsTheConnect) {
    Start();
    EXPECT_EQ(panel->CurrentPage(), 0);
    EXPECT_EQ(view.log, (std::vector<std::string>{"detach 0", "detach 1", "detach 2", "detach 3", "detach 4",
                                                  "detach 5", "show 0", "post connect"}));
    EXPECT_EQ(panel->StatusText(), "Ready");
    EXPECT_EQ(panel->StatusColor(), 0x00FFFFu);
    EXPECT_FALSE(panel->TabBar().GetCheck(0));
    EXPECT_TRUE(Requests().empty());
}

// A board already marked configured answers the first name check, so one request suffices and
// neither programmer script is written.
TEST_F(Panel, AConfiguredBoardConnectsWithOneFrameAndNoProgrammer) {
    Start();
    panel->OnConnect();
    EXPECT_EQ(Requests(), (std::vector<std::string>{"AA 00 00 00 00 55"}));
    EXPECT_FALSE(InProgramFolder("quartus_pgm.sh"));
    EXPECT_FALSE(InProgramFolder("fpga_config.sh"));
    EXPECT_TRUE(seam.Boxes().empty());

    EXPECT_TRUE(link->IsOpen());
    EXPECT_EQ(panel->StatusText(), "Connected");
    EXPECT_EQ(panel->StatusColor(), 0x00FF00u);
    EXPECT_EQ(panel->TopBar().Find(IDC_CONNECT)->BitmapId(), 199);
    EXPECT_TRUE(panel->TabBar().GetCheck(0));
    EXPECT_EQ(panel->CurrentPage(), 0);
    EXPECT_EQ(view.holders, (std::array<CBoardLink*, 6>{link.get()}));
    EXPECT_TRUE(view.shown[0]);
    EXPECT_FALSE(view.animationVisible);
    EXPECT_EQ(view.animationPlace, RectAt(202, 286, 387, 296));
    EXPECT_EQ(panel->ProgressPercent(), -1);
    EXPECT_EQ(view.timerId, 0);
    EXPECT_TRUE(panel->TopBar().Find(IDC_CLOSE)->m_bEnabled);
    EXPECT_TRUE(panel->TabBar().Find(5)->m_bEnabled);
}

// With configured set to 0, detection runs and its script is deleted, while the configuration
// script is left behind. The simulator then marks the board configured with "1\n", and only the
// second name check reaches the request log.
TEST_F(Panel, AnUnconfiguredBoardIsConfiguredAndCheckedAgain) {
    SetState("configured", "0");
    Start();
    panel->OnConnect();
    EXPECT_TRUE(seam.Boxes().empty());
    // Detection cleaned up after itself; the configuration script stays.
    EXPECT_FALSE(InProgramFolder("quartus_pgm.sh"));
    EXPECT_TRUE(InProgramFolder("fpga_config.sh"));
    EXPECT_EQ(testsupport::ReadFile(StateFolder() + "/configured"), "1\n");
    // The board heard only the second check.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"AA 00 00 00 00 55"}));
    EXPECT_EQ(panel->StatusText(), "Connected");
    EXPECT_TRUE(link->IsOpen());
    EXPECT_EQ(view.holders[0], link.get());
}

TEST_F(Panel, WithoutAProgrammerFolderTheBoardIsNotFound) {
    SetState("configured", "0");
    Start();
    // Removing QUARTUS_ROOTDIR leaves no programmer folder to search, so the sequence ends at the
    // not-found warning.
    ScopedEnv noRoot("QUARTUS_ROOTDIR", std::nullopt);
    panel->OnConnect();
    ASSERT_EQ(seam.Boxes().size(), 1u);
    EXPECT_EQ(seam.Boxes()[0].text, kNoBoard);
    EXPECT_EQ(seam.Boxes()[0].caption, "Warning");
    EXPECT_EQ(seam.Boxes()[0].icon, platform::Icon::Warning);
    ExpectDisconnected();
}

TEST_F(Panel, EachFailureOfTheProgrammerOrTheSecondCheckShowsItsMessage) {
    struct Case {
        const char* what;
        const char* fault;
        const char* name;
        const char* device; // a programmer that reports this device, or null for the simulated one
        std::string text, caption;
        platform::Icon icon;
    };
    // Texts, captions and icons are matched exactly as the panel produces them. The configuration
    // failure pairs the "Error" caption with the Information icon.
    const Case cases[] = {
        {"other device", nullptr, nullptr, "020F30DD   EP4CE22", "Unsupported FPGA!", "Information",
         platform::Icon::Information},
        {"configuration fails", "pgm-fail=config", nullptr, nullptr, "Failed to configure FPGA!", "Error",
         platform::Icon::Information},
        {"programmer fails", "pgm-fail=detect", nullptr, nullptr, kNoBoard, "Warning",
         platform::Icon::Warning},
        {"programmer silent", "pgm-silent", nullptr, nullptr, kNoBoard, "Warning", platform::Icon::Warning},
        {"wrong name", nullptr, "DUNMIR2", nullptr, "Invaid Board Name", "Error", platform::Icon::Stop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an unconfigured board, cleared records and a fresh view. Its
        // fault and name variables last only for this iteration.
        SetState("configured", "0");
        ScopedEnv fault("BOARDSIM_FAULT", c.fault ? std::optional<std::string>(c.fault) : std::nullopt);
        ScopedEnv name("BOARDSIM_NAME", c.name ? std::optional<std::string>(c.name) : std::nullopt);
        seam.ClearRecords();
        view = FakePanelView();
        Start();
        // A case with a device replaces the simulated programmer with the reporting script; the
        // others keep the fixture's programmer.
        std::optional<ScopedEnv> root;
        if (c.device)
            root.emplace("QUARTUS_ROOTDIR", ProgrammerReporting(c.device));
        panel->OnConnect();
        ASSERT_EQ(seam.Boxes().size(), 1u);
        EXPECT_EQ(seam.Boxes()[0].text, c.text);
        EXPECT_EQ(seam.Boxes()[0].caption, c.caption);
        EXPECT_EQ(seam.Boxes()[0].icon, c.icon);
        ExpectDisconnected();
        // The panel goes first so it is never alive without the link it was built on.
        panel.reset();
        link.reset();
    }
}

// The first check treats another name as a board needing work and shows nothing. The second check
// sends the same request again and produces the single box.
TEST_F(Panel, AFirstCheckThatFindsAnotherNameStaysQuiet) {
    ScopedEnv name("BOARDSIM_NAME", "OTHER");
    Start();
    panel->OnConnect();
    // Only the second, loud check speaks.
    ASSERT_EQ(seam.Boxes().size(), 1u);
    EXPECT_EQ(seam.Boxes()[0].text, "Invaid Board Name");
    EXPECT_EQ(Requests(), (std::vector<std::string>{"AA 00 00 00 00 55", "AA 00 00 00 00 55"}));
    ExpectDisconnected();
}

TEST_F(Panel, TheProgressBarTracksTimeOverTenSeconds) {
    Start();
    // Progress is elapsed time over the given duration, refreshed by IDT_REFRESH every 100 ms. For
    // example, 5000 ms of 10000 gives 50 percent.
    panel->StartProgress(10000);
    EXPECT_EQ(view.timerId, IDT_REFRESH);
    EXPECT_EQ(view.timerInterval, 100u);
    clock.Advance(5000);
    panel->OnTimer(IDT_REFRESH);
    EXPECT_EQ(panel->ProgressPercent(), 50);

    RecordingPanelCanvas canvas;
    panel->DrawProgress(canvas, panel->ProgressPercent());
    // 92 pixels wide: the green part ends at 32 + 46; "50%" (21 x 16) centred.
    const PanelRect green{32, 519, 78, 541}, black{78, 519, 124, 541};
    EXPECT_EQ(canvas.fills, (std::vector<RecordingPanelCanvas::Fill>{{green, 0x00FF00}, {black, 0}}));
    EXPECT_EQ(canvas.texts, (std::vector<RecordingPanelCanvas::Text>{{"50%", 67, 522, 0, green},
                                                                     {"50%", 67, 522, 0xFFFFFF, black}}));

    // After 65000 ms the percentage is capped at 100. A timer with another id changes nothing, and
    // -1 means no bar is drawn.
    clock.Advance(60000);
    panel->OnTimer(IDT_REFRESH);
    EXPECT_EQ(panel->ProgressPercent(), 100);
    panel->OnTimer(IDT_REFRESH + 1);
    EXPECT_EQ(panel->ProgressPercent(), 100);

    RecordingPanelCanvas none;
    panel->DrawProgress(none, -1);
    EXPECT_TRUE(none.fills.empty());
}

TEST_F(Panel, OnlyTheShownPageHoldsTheLinkAndOnlyWhileItIsOpen) {
    Start();
    panel->OnConnect();
    view.log.clear();
    // Clicking the tab already shown does no detach or attach. Switching pages detaches all six
    // pages before attaching the new one.
    ClickTab(0);
    EXPECT_TRUE(LinkLog().empty());

    ClickTab(2);
    EXPECT_EQ(LinkLog(), (std::vector<std::string>{"detach 0", "detach 1", "detach 2", "detach 3", "detach 4",
                                                   "detach 5", "attach 2"}));
    EXPECT_EQ(view.holders, (std::array<CBoardLink*, 6>{nullptr, nullptr, link.get()}));
    EXPECT_TRUE(panel->TabBar().GetCheck(2));
    EXPECT_FALSE(panel->TabBar().GetCheck(0));

    // Disconnecting keeps the page on the screen and takes the link from it.
    view.log.clear();
    // TOP_BAR[3] is the connect toggle, and clicking it on an open link disconnects. The page
    // stays shown but loses the link, and later tab changes only detach.
    Click(TOP_BAR[3]);
    EXPECT_FALSE(link->IsOpen());
    EXPECT_EQ(panel->StatusText(), "Disconnected");
    EXPECT_EQ(panel->TopBar().Find(IDC_CONNECT)->BitmapId(), 174);
    EXPECT_EQ(panel->CurrentPage(), 2);
    EXPECT_TRUE(view.shown[2]);
    EXPECT_EQ(view.holders, (std::array<CBoardLink*, 6>{}));
    EXPECT_TRUE(panel->TabBar().Find(0)->m_bEnabled);

    view.log.clear();
    ClickTab(3);
    EXPECT_EQ(LinkLog(), (std::vector<std::string>{"detach 0", "detach 1", "detach 2", "detach 3", "detach 4",
                                                   "detach 5"}));
    EXPECT_TRUE(view.shown[3]);
}

TEST_F(Panel, AfterAFailedConnectTheTabsIgnorePressAndHoverButAReleaseSelects) {
    SetState("configured", "0");
    Start();
    ScopedEnv noRoot("QUARTUS_ROOTDIR", std::nullopt);
    panel->OnConnect();
    // After a failed connect, a press on a tab leaves it in the normal state, yet the release
    // still selects the page, without the link or the animation.
    const BarButton& led = TAB_BAR[0];
    panel->OnMouseMove(led.x + 5, led.y + 5);
    panel->OnLButtonDown(led.x + 5, led.y + 5);
    EXPECT_EQ(panel->TabBar().Find(0)->m_nState, BTN_STATE_NORMAL);
    EXPECT_TRUE(panel->IsOverButton(led.x + 5, led.y + 5));
    view.log.clear();
    panel->OnLButtonUp(led.x + 5, led.y + 5);
    EXPECT_EQ(panel->CurrentPage(), 0);
    EXPECT_TRUE(view.shown[0]);
    EXPECT_FALSE(view.animationVisible);
    EXPECT_EQ(view.holders, (std::array<CBoardLink*, 6>{}));
}

TEST_F(Panel, TheTopBarClosesMinimisesAndOpensTheAboutBox) {
    Start();
    view.log.clear();
    // Top bar buttons 0, 1 and 2 log about, minimize and close in that order; (300, 20) lies on
    // the body, outside every button.
    Click(TOP_BAR[0]);
    Click(TOP_BAR[1]);
    Click(TOP_BAR[2]);
    EXPECT_EQ(view.log, (std::vector<std::string>{"about", "minimize", "close"}));
    EXPECT_TRUE(panel->CanClose());
    EXPECT_FALSE(panel->IsOverButton(300, 20));
}

// A press on the body drags the window, one on an enabled button does not; while a page's
// transfer runs none does, on the body or on a button it disabled.
TEST_F(Panel, APressOnTheBodyDragsTheWindowExceptDuringATransfer) {
    Start();
    const BarButton& close = TOP_BAR[2];
    EXPECT_TRUE(panel->StartsDrag(300, 20));
    EXPECT_FALSE(panel->StartsDrag(close.x + 5, close.y + 5));
    panel->EnableMainButtons(false);
    EXPECT_FALSE(panel->StartsDrag(300, 20));
    EXPECT_FALSE(panel->StartsDrag(close.x + 5, close.y + 5));
    panel->EnableMainButtons(true);
    EXPECT_TRUE(panel->StartsDrag(300, 20));
}

TEST_F(Panel, ACloseRequestDuringTheConnectSequenceWaitsForItsEnd) {
    SetState("configured", "0");
    Start();
    std::optional<bool> allowed;
    // The hook runs when the connect sequence starts its timer, so CanClose is asked mid-sequence.
    // The request is refused there but remembered, and the close is carried out exactly once when
    // the sequence ends.
    view.onStartTimer = [&] {
        if (!allowed)
            allowed = panel->CanClose();
    };
    view.log.clear();
    panel->OnConnect();
    ASSERT_TRUE(allowed.has_value());
    EXPECT_FALSE(*allowed);
    ASSERT_FALSE(view.log.empty());
    EXPECT_EQ(view.log.back(), "close");
    EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "close"), 1);
}

// A page's transfer keeps the program open: a close asked meanwhile is refused, and does not
// come back when the transfer ends.
TEST_F(Panel, APageThatDisablesTheMainButtonsRefusesACloseAndForgetsIt) {
    Start();
    // Unlike the connect sequence, a transfer forgets refused closes: re-enabling the buttons logs
    // only "into view", and no "close".
    panel->EnableMainButtons(false);
    EXPECT_FALSE(panel->TopBar().Find(IDC_CLOSE)->m_bEnabled);
    EXPECT_FALSE(panel->TabBar().Find(3)->m_bEnabled);
    view.log.clear();
    EXPECT_FALSE(panel->CanClose());
    EXPECT_FALSE(panel->CanClose());
    EXPECT_TRUE(view.log.empty());
    panel->EnableMainButtons(true);
    EXPECT_TRUE(panel->TabBar().Find(3)->m_bEnabled);
    EXPECT_EQ(view.log, (std::vector<std::string>{"into view"}));
    EXPECT_TRUE(panel->CanClose());
}

// While a page's transfer runs, every change of the window's state by the window manager brings
// it back into view; so does the transfer's end. Outside a transfer the window manager decides.
TEST_F(Panel, ATransferKeepsTheWindowInViewAndEndsWithItInView) {
    Start();
    view.log.clear();
    // Outside a transfer a window state change logs nothing. Disabling the buttons also logs
    // nothing on its own; only later state changes and the re-enable bring the window into view.
    panel->OnWindowStateChanged();
    EXPECT_TRUE(view.log.empty());
    panel->EnableMainButtons(false);
    EXPECT_TRUE(view.log.empty());
    panel->OnWindowStateChanged();
    panel->OnWindowStateChanged();
    EXPECT_EQ(view.log, (std::vector<std::string>{"into view", "into view"}));
    view.log.clear();
    panel->EnableMainButtons(true);
    EXPECT_EQ(view.log, (std::vector<std::string>{"into view"}));
    view.log.clear();
    panel->OnWindowStateChanged();
    EXPECT_TRUE(view.log.empty());
}

TEST_F(Panel, PaintsTheBarsTheStatusAndTheMarkerOfTheShownPage) {
    Start();
    // With page 2 shown, the paint is expected to hold ten button blits, six tab captions, and the
    // shown tab's caption in 0xFFEA00.
    ClickTab(2);
    RecordingPanelCanvas canvas;
    panel->Paint(canvas);
    // Four top buttons and six tabs.
    EXPECT_EQ(canvas.buttons.blits.size(), 10u);
    EXPECT_EQ(canvas.buttons.captions.size(), 6u);
    EXPECT_EQ(canvas.buttons.captions[2].text, "Switches");
    EXPECT_EQ(canvas.buttons.captions[2].color, 0xFFEA00u);
    // "Ready" is 35 x 16: centred in (32, 519)-(124, 541).
    EXPECT_EQ(canvas.texts,
              (std::vector<RecordingPanelCanvas::Text>{{"Ready", 60, 522, 0x00FFFF, std::nullopt}}));
    EXPECT_EQ(canvas.roundRects,
              (std::vector<PanelRect>{RectAt(346, 239, 138, 27), RectAt(461, 176, 22, 45)}));

    // The connecting page has no tab, so no marker round-rects are drawn.
    panel->SelectPage(PAGE_CONNECTING);
    RecordingPanelCanvas connecting;
    panel->Paint(connecting);
    EXPECT_TRUE(connecting.roundRects.empty());
}

TEST(DeviceTest, OnlyADetectionThatNamesTheDeviceIsSupported) {
    // Only output that names the device counts as supported; empty output, as from a silent
    // programmer, counts as unsupported.
    EXPECT_FALSE(
        IsUnsupportedDevice("1) USB-Blaster [USB-0]\n  031050DD   10M50DA(.|ES)/10M50DC\n", "10M50"));
    EXPECT_TRUE(IsUnsupportedDevice("1) USB-Blaster [USB-0]\n  020F30DD   EP4CE22\n", "10M50"));
    EXPECT_TRUE(IsUnsupportedDevice("", "10M50"));
}

} // namespace
