// The test windows log each message they handle into the application's log.
#include "TestWindows.h"

#include "TestResources.h"

// Supplies the application, frame and view that the platform tests run against, and the fixture
// that opens and closes them. Handlers append a line to the application's log, so a test can
// compare the exact order in which messages arrived. The frame owns the view, passes it the focus
// and offers it commands first. Tests steer the windows through the view's painter and onChar
// hooks and the frame's failCreate flag.
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(kAppCommand, OnAppCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTestView, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_CHAR()
ON_COMMAND(kViewCommand, OnViewCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SETFOCUS()
ON_COMMAND(kFrameCommand, OnFrameCommand)
END_MESSAGE_MAP()

namespace {
CTestApp theApp;
} // namespace

CTestApp& TestApp() {
    return theApp;
}

CTestApp::CTestApp() {
    SetResourceTable(&TestResourceTable());
}

BOOL CTestApp::InitInstance() {
    auto* frame = new CTestFrame;
    m_pMainWnd = frame;
    if (!frame->LoadFrame(kFrameId)) {
        return TRUE;
    }
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    // A run as a program ends at once: the close waits its turn behind the start-up messages.
    AfxTestRequestClose(frame);
    return TRUE;
}

void CTestApp::OnAppCommand() {
    log.push_back("app command");
}

BOOL CTestView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CWnd::PreCreateWindow(cs)) {
        return FALSE;
    }
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    // The frame creates the view with WS_BORDER; it is removed here in favour of the sunken client
    // edge.
    cs.style &= ~static_cast<LONG>(WS_BORDER);
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                       LoadCursor(0, IDC_ARROW), COLOR_WINDOW + 1);
    return TRUE;
}

void CTestView::OnPaint() {
    // Logged before the CPaintDC exists, so anything logged while it is built or by the painter
    // falls between "paint" and "paint end".
    TestApp().log.push_back("paint");
    CPaintDC dc(this);
    if (painter) {
        painter(dc);
    }
    TestApp().log.push_back("paint end");
}

BOOL CTestView::OnEraseBkgnd(CDC* pDC) {
    TestApp().log.push_back("erase");
    CBrush green(kGreen);
    CRect client;
    GetClientRect(&client);
    pDC->FillRect(&client, &green);
    return TRUE;
}

void CTestView::OnChar(UINT nChar, UINT nRepCnt, UINT) {
    TestApp().log.push_back("char " + std::to_string(nChar) +
                            (nRepCnt > 1 ? " x" + std::to_string(nRepCnt) : ""));
    // Runs after the key is logged, so a hook that opens a dialog leaves its own key first in the
    // log.
    if (onChar) {
        onChar(nChar);
    }
}

void CTestView::OnViewCommand() {
    TestApp().log.push_back("view command");
}

int CTestFrame::destroyed = 0;

CTestFrame::~CTestFrame() {
    ++destroyed;
    TestApp().log.push_back("frame deleted");
}

BOOL CTestFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs)) {
        return FALSE;
    }
    cs.style = static_cast<LONG>(WS_CAPTION | WS_SYSMENU | FWS_ADDTOTITLE);
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.lpszClass = AfxRegisterWndClass(0);
    // Adds the frame's borders and the view's edges, so that the view's client area comes out at
    // 320 × 420.
    cs.cx = 2 * GetSystemMetrics(SM_CXFRAME) + 2 * GetSystemMetrics(SM_CXEDGE) + 320;
    cs.cy = 2 * GetSystemMetrics(SM_CYFRAME) + 2 * GetSystemMetrics(SM_CYEDGE) +
            GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION) + 420;
    return TRUE;
}

BOOL CTestFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_view.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

int CTestFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // Returning -1 makes the window's creation fail; failCreate lets a test provoke that.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1 || failCreate) {
        return -1;
    }
    // The empty rectangle is only a start: the frame's layout gives the pane with this id the room
    // left in its client area.
    return m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0),
                         this, AFX_IDW_PANE_FIRST)
               ? 0
               : -1;
}

void CTestFrame::OnSetFocus(CWnd*) {
    m_view.SetFocus();
}

void CTestFrame::OnFrameCommand() {
    TestApp().log.push_back("frame command");
}

void FrameTest::SetUp() {
    TestApp().log.clear();
    AfxTestSetSleepHook([this](DWORD) {
        ++sleeps;
        return false;
    });
    frame = new CTestFrame;
    TestApp().m_pMainWnd = frame;
    ASSERT_TRUE(frame->LoadFrame(kFrameId));
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    AfxTestPumpUntilIdle();
    // Drops the start-up messages, so each test's log begins empty.
    TestApp().log.clear();
}

void FrameTest::TearDown() {
    // A test may already have closed the main window, which leaves this pointer null.
    if (TestApp().m_pMainWnd) {
        TestApp().m_pMainWnd->DestroyWindow();
    }
    // The hook captures this fixture and must not outlive it.
    AfxTestSetSleepHook({});
}
