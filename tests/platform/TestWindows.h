// The test application, a frame and a view shaped like the program's, and a fixture that
// opens them on the offscreen platform.
#pragma once

#include "AfxTesting.h"
#include "Framework.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

inline constexpr UINT kViewCommand = 40001;  // handled by the view
inline constexpr UINT kFrameCommand = 40002; // handled by the frame
inline constexpr UINT kAppCommand = 40003;   // handled by the application
inline constexpr COLORREF kGreen = RGB(0, 153, 0);

class CTestApp : public CWinApp {
public:
    CTestApp();
    BOOL InitInstance() override;
    std::vector<std::string> log; // what the handlers saw, in order

    DECLARE_MESSAGE_MAP()

protected:
    void OnAppCommand();
};

CTestApp& TestApp();

class CTestView : public CWnd {
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Runs inside OnPaint on its paint context; nothing when empty.
    std::function<void(CPaintDC&)> painter;
    // Runs inside OnChar after the character is logged.
    std::function<void(UINT)> onChar;

    DECLARE_MESSAGE_MAP()

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnViewCommand();
};

class CTestFrame : public CFrameWnd {
public:
    ~CTestFrame() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    CTestView m_view;
    bool failCreate = false;
    static int destroyed; // frame objects deleted so far

    DECLARE_MESSAGE_MAP()

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSetFocus(CWnd* pOldWnd);
    void OnFrameCommand();
};

// Opens a test frame with its view, shown and idle; waits of Sleep are skipped and counted.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    CTestFrame* frame = nullptr;
    CTestView& view() { return frame->m_view; }
    std::vector<std::string>& log() { return TestApp().log; }
    int sleeps = 0;
};
