// A whole headless performance on the real application objects, for a memory checker to watch.
//
// It ends with status 0 only when the thirteen presses reached the game-over screen and the Exit
// command ended the message loop with success.
#include "MainFrame.h"
#include "TrickApp.h"

#include "AfxTesting.h"

#include <cstdio>

namespace {
constexpr int kPressesToGameOver = 13;
// The About box is opened on the reveal screen, so that the performance goes on after it.
constexpr int kPressesBeforeAbout = 3;

void Press() {
    AfxTestTypeChar(kSpaceChar);
    AfxTestPumpUntilIdle();
}
} // namespace

int main(int argc, char** argv) {
    AfxTestInit(argc, argv);
    CTrickApp app;
    AfxTestSetSleepHook([](DWORD) { return false; });
    if (!app.InitInstance()) {
        std::fputs("headless performance: the main window could not be created\n", stderr);
        return 1;
    }
    const TrickState& trick = static_cast<CMainFrame*>(app.m_pMainWnd)->GetTrickView().GetTrick();
    AfxTestPumpUntilIdle();

    for (int press = 0; press < kPressesBeforeAbout; ++press)
        Press();
    bool aboutShown = false;
    AfxTestWhenModal([&aboutShown] {
        aboutShown = true;
        AfxTestPressInModal(IDCANCEL);
    });
    AfxTestChooseCommand(ID_APP_ABOUT);
    AfxTestPumpUntilIdle();
    for (int press = kPressesBeforeAbout; press < kPressesToGameOver; ++press)
        Press();

    if (!aboutShown || trick.m_nScreen != kGameOverScreen) {
        std::fprintf(stderr, "headless performance: About box %s, ended on screen %d\n",
                     aboutShown ? "shown" : "not shown", trick.m_nScreen);
        return 2;
    }
    AfxTestChooseCommand(ID_APP_EXIT);
    return app.Run();
}
