// Windows: the frame from its resources, the pane's client area, command routing, closing.
#include "room/Window.h"
#include "TestResources.h"
#include "TestWindows.h"

#include <memory>

namespace {

using Log = std::vector<std::string>;

TEST_F(FrameTest, FrameIsBuiltFromItsResources) {
    const AfxTestWindowInfo info = AfxTestDescribeWindow(frame);
    EXPECT_EQ(info.caption, kFrameTitle);
    EXPECT_EQ(frame->GetWindowText(), kFrameTitle);
    EXPECT_TRUE(info.fixedSize);
    EXPECT_TRUE(info.closeButton);
    EXPECT_FALSE(info.minimizeButton);
    EXPECT_FALSE(info.maximizeButton);
    EXPECT_TRUE(info.hasIcon);
    EXPECT_EQ(info.menu,
              (std::vector<std::string>{"游戏(&G)", "游戏(&G)>退出(&X)=57665", "帮助(&H)",
                                        "帮助(&H)>关于 Zenkaro(&A)...=57664"}));
}

TEST_F(FrameTest, ThePaneFillsTheClientAreaAndItsClientIsTheLayoutArea) {
    const AfxTestWindowInfo info = AfxTestDescribeWindow(frame);
    EXPECT_EQ(info.menuBarHeight, GetSystemMetrics(SM_CYMENU));
    EXPECT_GT(info.menuBarHeight, 0);
    EXPECT_EQ(info.width, 2 * GetSystemMetrics(SM_CXFRAME) + 2 * GetSystemMetrics(SM_CXEDGE) + 320);
    CRect frameClient;
    frame->GetClientRect(&frameClient);
    EXPECT_EQ(frameClient, CRect(0, 0, 324, 424));
    CRect viewClient;
    view().GetClientRect(&viewClient);
    EXPECT_EQ(viewClient, CRect(0, 0, 320, 420));
    int width = 0;
    int height = 0;
    AfxTestGrabClient(&view(), &width, &height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 420);
}

TEST_F(FrameTest, CommandsGoToTheViewThenTheFrameThenTheApplication) {
    struct Case {
        UINT id;
        const char* handler;
    };
    for (const Case c : {Case{kViewCommand, "view command"}, Case{kFrameCommand, "frame command"},
                         Case{kAppCommand, "app command"}}) {
        log().clear();
        AfxTestChooseCommand(c.id);
        AfxTestPumpUntilIdle();
        EXPECT_EQ(log(), (Log{c.handler})) << c.id;
    }
}

TEST_F(FrameTest, TheFocusGoesToTheViewAndTypedCharactersReachIt) {
    AfxTestTypeChar('x');
    AfxTestPumpUntilIdle();
    EXPECT_EQ(log(), (Log{"char 120"}));
}

TEST_F(FrameTest, DisabledFrameTakesNoKeys) {
    frame->EnableWindow(FALSE);
    AfxTestTypeChar('x');
    AfxTestPumpUntilIdle();
    frame->EnableWindow(TRUE);
    EXPECT_EQ(log(), Log{});
}

TEST_F(FrameTest, EveryWayOfClosingEndsTheLoopAndDeletesTheFrame) {
    enum class Way { ExitCommand, CloseButton, CloseMessage };
    for (const Way way : {Way::ExitCommand, Way::CloseButton, Way::CloseMessage}) {
        if (!frame) {
            SetUp();
        }
        const int before = CTestFrame::destroyed;
        if (way == Way::ExitCommand) {
            AfxTestChooseCommand(ID_APP_EXIT);
        } else if (way == Way::CloseButton) {
            AfxTestRequestClose(frame);
        } else {
            AfxMessage close;
            close.message = WM_CLOSE;
            frame->SendMessage(close);
        }
        EXPECT_EQ(TestApp().Run(), 0);
        EXPECT_EQ(CTestFrame::destroyed, before + 1) << static_cast<int>(way);
        EXPECT_EQ(TestApp().m_pMainWnd, nullptr);
        frame = nullptr;
    }
}

TEST_F(FrameTest, ACloseDuringAPaintWaitsUntilThePaintEnds) {
    view().painter = [this](CPaintDC&) {
        AfxTestRequestClose(frame);
        Sleep(1);
        log().push_back("still painting");
    };
    view().InvalidateRect(nullptr, TRUE);
    TestApp().Run();
    EXPECT_EQ(log(), (Log{"paint", "erase", "still painting", "paint end", "frame deleted"}));
}

// A child whose parent object goes first loses its window with its parent's, as the window system
// destroys a parent's children, and is left with no parent rather than a dangling one.
TEST_F(FrameTest, AChildOutlivingItsParentObjectLosesItsWindowAndItsParent) {
    const CRect area(0, 0, 100, 100);
    auto parent = std::make_unique<CWnd>();
    ASSERT_TRUE(parent->Create(nullptr, "parent", WS_CHILD | WS_VISIBLE, area, frame, 7));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, area, parent.get(), 8));
    parent.reset();
    EXPECT_FALSE(child.HasWindow());
    EXPECT_EQ(child.GetParent(), nullptr);
    EXPECT_EQ(frame->GetDlgItem(7), nullptr);
}

// Qt deletes a widget behind the layer's back when it deletes its parent widget; every call on
// the window it leaves behind does nothing.
TEST_F(FrameTest, AWindowWhoseWidgetQtDeletedTakesEveryCallQuietly) {
    AfxTestDeleteWidget(&view());
    ASSERT_TRUE(view().HasWindow());
    view().ShowWindow(SW_SHOW);
    view().ShowWindow(SW_HIDE);
    view().EnableWindow(FALSE);
    view().SetFocus();
    view().GetPlatformWindow()->activate();
    view().SetAccessibleName("view");
    view().AnnounceText("text");
    view().SetWindowText("caption");
    view().InvalidateRect(nullptr, TRUE);
    EXPECT_FALSE(view().IsWindowVisible());
    EXPECT_FALSE(view().IsWindowEnabled());
    AfxTestPumpUntilIdle();
    EXPECT_EQ(log(), (Log{}));
}

// What a widget posts while it is deleted is dropped with the window's other events, so no event
// is left waiting for a window that is gone.
TEST_F(FrameTest, EventsPostedWhileAWidgetIsDeletedGoWithItsWindow) {
    const CRect area(0, 0, 100, 100);
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, area, frame, 9));
    AfxTestPostWhileWidgetIsDeleted(&child, ' ');
    child.DestroyWindow();
    EXPECT_EQ(AfxTestDiscardWaitingEvents(), 0);
}

TEST(FrameCreationTest, MinusOneFromOnCreateFailsTheFrameAndDeletesIt) {
    auto* frame = new CTestFrame;
    frame->failCreate = true;
    TestApp().m_pMainWnd = frame;
    const int before = CTestFrame::destroyed;
    EXPECT_FALSE(frame->LoadFrame(kFrameId));
    EXPECT_EQ(CTestFrame::destroyed, before + 1);
    EXPECT_EQ(TestApp().m_pMainWnd, nullptr);
}

TEST(SystemTest, MetricsGiveTheViewItsLayoutAreaAndClassesAreRegisteredOnce) {
    // The window manager draws the frame and caption outside the window; the view's sunken edge
    // is what lies between the frame's client area and the layout area.
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CYFRAME), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CYEDGE), 2);
    EXPECT_EQ(AfxRegisterWndClass(0), AfxRegisterWndClass(0));
    EXPECT_NE(std::string(AfxRegisterWndClass(0)),
              AfxRegisterWndClass(0x000B, LoadCursor(0, IDC_ARROW), 6));
    EXPECT_STREQ(AfxLoadString(kFrameId), kFrameTitle);
    EXPECT_STREQ(AfxLoadString(1), "");
}

} // namespace
