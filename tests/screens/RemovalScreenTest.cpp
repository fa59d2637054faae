// A removal screen: the order in which it is drawn, its repaint, and the case without a carriage.
#include "Animations.h"
#include "PauseCamera.h"
#include "RunningTrick.h"
#include "ScreenLooks.h"
#include "ScriptedDraws.h"
#include "SleepWatch.h"
#include "TrickFields.h"

#include <gtest/gtest.h>

// The announced carriage is shown with its name before its dissolve starts, and "我已经把它移走"
// comes only after the dissolve.
TEST(RemovalScreen, ShowsTheCardAndItsNameBeforeTheDissolveAndTheRemovalTextAfter) {
    RunningTrick run(11);
    const CardImages cards = DrawReferenceCards(run.View());
    run.PressSpaces(4);
    PauseCamera camera(&run.View());
    run.Press();
    const std::vector<ClientPicture>& atPause = camera.Pictures();
    ASSERT_EQ(atPause.size(), static_cast<std::size_t>(kDissolvePauses));
    const int announced = run.Trick().m_nRemoved;
    ASSERT_NE(announced, kNoCell);
    std::array<bool, kCellCount> beforeDissolve = PresentCells(run.Trick());
    beforeDissolve[announced] = true;
    ExpectBoard(atPause.front(), cards, beforeDissolve);
    ExpectBandsWithText(atPause.front(), {0, 1});
    ExpectBandsWithText(atPause.back(), {0, 1});
    EXPECT_EQ(run.Trick().m_bPresent[announced], 0);
    ExpectStepScreen(GrabClient(&run.View()), cards, run.Trick());
}

// A repaint draws the board without the announced carriage, dissolves its empty cell again with
// the same number of draws and pauses, and changes nothing on the screen or in the trick.
TEST(RemovalScreen, RepaintChangesNothing) {
    RunningTrick run(12);
    run.PressSpaces(4);
    run.Press();
    const ClientPicture painted = GrabClient(&run.View());
    const TrickState before = run.Trick();
    CountedDraws draws;
    SleepWatch watch;
    run.Expose();
    EXPECT_TRUE(GrabClient(&run.View()) == painted);
    EXPECT_EQ(draws.draws(), static_cast<std::size_t>(kDissolveDraws));
    EXPECT_EQ(watch.Pauses(), std::vector<DWORD>(kDissolvePauses, kDissolvePauseMilliseconds));
    EXPECT_EQ(run.Trick(), before);
}

TEST(RemovalScreen, WithoutAnAnnouncedCarriageWritesItsTextsAndDissolvesNothing) {
    RunningTrick run(13);
    const CardImages cards = DrawReferenceCards(run.View());
    run.PressSpaces(4);
    TrickState& trick = run.Trick();
    trick.m_nScreen = 5;
    trick.m_nCarsLeft = 7;
    trick.m_nRemoved = kNoCell;
    trick.m_strRemovedName = "硬座车A";
    trick.m_strStepText = "请再移动3步";
    const TrickState before = trick;
    CountedDraws draws;
    SleepWatch watch;
    run.Expose();
    EXPECT_TRUE(watch.Pauses().empty());
    EXPECT_EQ(draws.draws(), 0u);
    EXPECT_EQ(trick, before);
    ExpectStepScreen(GrabClient(&run.View()), cards, trick);
}
