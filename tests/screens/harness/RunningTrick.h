// The program's own main window, started by the application's InitInstance, for one test.
#pragma once

#include "MainFrame.h"

class RunningTrick {
public:
    // Starts the main window and lets it paint the title screen. With a seed, the trick is set
    // up again from it, so that a test sees the same performance every time.
    RunningTrick();
    explicit RunningTrick(unsigned seed);
    ~RunningTrick();
    RunningTrick(const RunningTrick&) = delete;
    RunningTrick& operator=(const RunningTrick&) = delete;

    CMainFrame& Frame() { return *m_pFrame; }
    CTrickView& View() { return m_pFrame->GetTrickView(); }
    TrickState& Trick() { return View().GetTrick(); }

    // Types one character and lets the window handle everything that follows, repaint included.
    void Press(UINT nChar = 32);
    // That many spaces, each followed by its repaint.
    void PressSpaces(int count);
    // Has the window system uncover the view, and lets it repaint.
    void Expose();

private:
    CMainFrame* m_pFrame = nullptr;
};
