// Starting and closing the program's main window inside a test.
#include "RunningTrick.h"

#include "AfxTesting.h"

#include <gtest/gtest.h>

RunningTrick::RunningTrick() {
    CWinApp* pApp = AfxGetApp();
    EXPECT_TRUE(pApp->InitInstance());
    m_pFrame = static_cast<CMainFrame*>(pApp->m_pMainWnd);
    AfxTestPumpUntilIdle();
}

RunningTrick::RunningTrick(unsigned seed) : RunningTrick() {
    Trick().SetUpTrickFromSeed(seed);
}

// The frame deletes itself once its window is gone.
RunningTrick::~RunningTrick() {
    if (AfxGetApp()->m_pMainWnd == m_pFrame && m_pFrame->HasWindow())
        m_pFrame->DestroyWindow();
    AfxTestPumpUntilIdle();
}

void RunningTrick::Press(UINT nChar) {
    AfxTestTypeChar(nChar);
    AfxTestPumpUntilIdle();
}

void RunningTrick::PressSpaces(int count) {
    for (int press = 0; press < count; ++press)
        Press();
}

void RunningTrick::Expose() {
    AfxTestExpose(&View());
    AfxTestPumpUntilIdle();
}
