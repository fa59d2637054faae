// The menu commands: the About box shown modally over a disabled main window, and Exit.
#include "AboutDialog.h"
#include "RunningTrick.h"

#include "AfxTesting.h"

#include <gtest/gtest.h>

TEST(AboutCommand, ShowsTheBoxModallyAndGivesTheViewItsKeysBackAfter) {
    RunningTrick run;
    run.PressSpaces(2);
    bool shown = false;
    BOOL frameEnabledMeanwhile = TRUE;
    // Set up before the command is chosen, since the modal loop gives control back only after the
    // box closes.
    AfxTestWhenModal([&] {
        shown = true;
        frameEnabledMeanwhile = run.Frame().IsWindowEnabled();
        // Had this space reached the view, the screen counter would have gone from 2 to 3.
        AfxTestTypeChar(32);
        AfxTestPressInModal(IDCANCEL);
    });
    AfxTestChooseCommand(ID_APP_ABOUT);
    AfxTestPumpUntilIdle();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(frameEnabledMeanwhile);
    EXPECT_EQ(run.Trick().m_nScreen, 2) << "a key reached the view while the box was open";
    EXPECT_TRUE(run.Frame().IsWindowEnabled());
    // The same key now moves 2 to 3, which shows that the focus came back to the view.
    run.Press();
    EXPECT_EQ(run.Trick().m_nScreen, 3);
}

TEST(AboutCommand, TheBoxClosesWithItsButton) {
    RunningTrick run;
    AfxTestWhenModal([] { AfxTestPressInModal(IDOK); });
    CAboutDialog about;
    EXPECT_EQ(about.DoModal(), IDOK);
}

TEST(ExitCommand, EndsTheMessageLoopWithSuccess) {
    RunningTrick run;
    run.PressSpaces(5);
    // Run returns only when the loop ends, and its 0 is the exit code.
    AfxTestChooseCommand(ID_APP_EXIT);
    EXPECT_EQ(AfxGetApp()->Run(), 0);
}
