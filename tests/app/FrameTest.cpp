// The main window and its view as the window system sees them: caption, styles, classes, size,
// the pane and the keyboard focus.
#include "Geometry.h"
#include "RunningTrick.h"

#include "AfxTesting.h"

#include <gtest/gtest.h>

namespace {
// An extended style bit that neither window has a reason to touch, to see that it is kept.
constexpr DWORD kOtherExStyle = 0x00000100;
} // namespace

TEST(MainFrame, HasTheProgramTitleAsItsCaption) {
    RunningTrick run;
    EXPECT_EQ(run.Frame().GetWindowText(), "Vandrel - Zenkaro");
}

TEST(MainFrame, IsTheApplicationsMainWindowAndAFrame) {
    RunningTrick run;
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, &run.Frame());
    EXPECT_TRUE(run.Frame().IsKindOf(RUNTIME_CLASS(CMainFrame)));
    EXPECT_TRUE(run.Frame().IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    EXPECT_STREQ(run.Frame().GetRuntimeClass()->m_lpszClassName, "CMainFrame");
    EXPECT_TRUE(run.Frame().IsWindowVisible());
}

// The user can move and close the window, not resize, minimise or maximise it; its outer size is
// the layout area with the system's border, caption and menu-bar sizes around it, and it carries
// menu 128.
TEST(MainFrame, IsAFixedWindowWithACloseButtonAndTheProgramsMenu) {
    RunningTrick run;
    const AfxTestWindowInfo info = AfxTestDescribeWindow(&run.Frame());
    EXPECT_EQ(info.caption, "Vandrel - Zenkaro");
    EXPECT_TRUE(info.fixedSize);
    EXPECT_TRUE(info.closeButton);
    EXPECT_FALSE(info.minimizeButton);
    EXPECT_FALSE(info.maximizeButton);
    EXPECT_EQ(info.width,
              2 * GetSystemMetrics(SM_CXFRAME) + 2 * GetSystemMetrics(SM_CXEDGE) + kLayoutWidth);
    EXPECT_EQ(info.height, 2 * GetSystemMetrics(SM_CYFRAME) + 2 * GetSystemMetrics(SM_CYEDGE) +
                               GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION) +
                               kLayoutHeight);
    const std::vector<std::string> menu = {"游戏(&G)", "游戏(&G)>退出(&X)=57665", "帮助(&H)",
                                           "帮助(&H)>关于 Zenkaro(&A)...=57664"};
    EXPECT_EQ(info.menu, menu);
}

// Whatever the framework or the caller proposed, the frame gets caption and system menu only,
// loses the sunken edge but keeps its other extended bits, a class of its own, and an outer size
// made of the layout area and the system's border, caption and menu-bar sizes.
TEST(MainFrame, PreCreateWindowFixesStyleClassAndSize) {
    CMainFrame frame;
    CREATESTRUCT cs;
    cs.style = static_cast<LONG>(WS_OVERLAPPEDWINDOW | WS_THICKFRAME | WS_VISIBLE);
    cs.dwExStyle = WS_EX_CLIENTEDGE | kOtherExStyle;
    cs.x = 17;
    cs.y = 23;
    ASSERT_TRUE(frame.PreCreateWindow(cs));
    EXPECT_EQ(static_cast<DWORD>(cs.style), WS_CAPTION | WS_SYSMENU | FWS_ADDTOTITLE);
    EXPECT_EQ(cs.dwExStyle, kOtherExStyle);
    EXPECT_STREQ(cs.lpszClass, AfxRegisterWndClass(0));
    EXPECT_EQ(cs.cx,
              2 * GetSystemMetrics(SM_CXFRAME) + 2 * GetSystemMetrics(SM_CXEDGE) + kLayoutWidth);
    EXPECT_EQ(cs.cy, 2 * GetSystemMetrics(SM_CYFRAME) + 2 * GetSystemMetrics(SM_CYEDGE) +
                         GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION) +
                         kLayoutHeight);
    EXPECT_EQ(cs.x, 17);
    EXPECT_EQ(cs.y, 23);
}

TEST(TrickView, PreCreateWindowGivesASunkenEdgeForTheBorderAndTheArrowCursorClass) {
    CTrickView view;
    CREATESTRUCT cs;
    cs.style = static_cast<LONG>(WS_CHILD | WS_VISIBLE | WS_BORDER);
    cs.dwExStyle = kOtherExStyle;
    ASSERT_TRUE(view.PreCreateWindow(cs));
    EXPECT_EQ(static_cast<DWORD>(cs.style), WS_CHILD | WS_VISIBLE);
    EXPECT_EQ(cs.dwExStyle, WS_EX_CLIENTEDGE | kOtherExStyle);
    EXPECT_STREQ(cs.lpszClass, AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                                   LoadCursor(0, IDC_ARROW), COLOR_WINDOW + 1, 0));
}

TEST(TrickView, IsTheFramesOnlyPaneWithASunkenEdgeAndTheFocus) {
    RunningTrick run;
    CTrickView& view = run.View();
    EXPECT_EQ(view.GetParent(), &run.Frame());
    EXPECT_EQ(view.GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(view.GetStyle() & (WS_CHILD | WS_VISIBLE | WS_BORDER), WS_CHILD | WS_VISIBLE);
    EXPECT_NE(view.GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_EQ(run.Frame().GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_EQ(static_cast<DWORD>(run.Frame().GetStyle()) & ~WS_VISIBLE,
              WS_CAPTION | WS_SYSMENU | FWS_ADDTOTITLE);
    run.Press();
    EXPECT_EQ(run.Trick().m_nScreen, 1) << "the first space does not reach the view";
}

// The view fills the frame's client area, and the frame's size is worked out so that the view's
// own client area, inside its sunken edge, is exactly the layout area the screens are drawn for:
// no band or card is cut off, and no strip of background shows beside the title picture.
TEST(TrickView, ClientAreaIsTheLayoutArea) {
    RunningTrick run;
    CRect client;
    run.View().GetClientRect(&client);
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    EXPECT_EQ(client.Width(), kLayoutWidth);
    EXPECT_EQ(client.Height(), kLayoutHeight);
}
