// Presses that come faster than repaints, a press after the last removal, and keys that do nothing.
#include "Animations.h"
#include "PauseCamera.h"
#include "RunningTrick.h"
#include "ScreenLooks.h"
#include "SleepWatch.h"
#include "TrickFields.h"

#include "AfxTesting.h"

#include <gtest/gtest.h>

namespace {
// Two spaces handled before one repaint.
void TypeTwoSpacesThenPaint() {
    AfxTestTypeChar(32);
    AfxTestTypeChar(32);
    AfxTestPumpUntilIdle();
}

} // namespace

// The carriage announced at the first press is off the board for good and never drawn again;
// the one paint shows and dissolves only the carriage announced at the second.
TEST(FastPresses, TwoPressesBeforeOnePaintDissolveOnlyTheLastAnnounced) {
    RunningTrick run(31);
    const CardImages cards = DrawReferenceCards(run.View());
    run.PressSpaces(5);
    const TrickState& trick = run.Trick();
    ASSERT_EQ(trick.m_nCarsLeft, 7);
    const int firstAnnounced = trick.m_nNextRemoval;
    PauseCamera camera(&run.View());
    TypeTwoSpacesThenPaint();
    EXPECT_EQ(trick.m_nScreen, 7);
    EXPECT_EQ(camera.Pauses(), std::vector<DWORD>(kDissolvePauses, kDissolvePauseMilliseconds))
        << "one dissolve only";
    const std::vector<ClientPicture>& atPause = camera.Pictures();
    ASSERT_FALSE(atPause.empty());
    std::array<bool, kCellCount> beforeDissolve = PresentCells(trick);
    beforeDissolve[trick.m_nRemoved] = true;
    EXPECT_FALSE(beforeDissolve[firstAnnounced]);
    ExpectBoard(atPause.front(), cards, beforeDissolve);
    EXPECT_EQ(CarriagesOnBoard(trick), trick.m_nCarsLeft + 1);
    ExpectStepScreen(GrabClient(&run.View()), cards, trick);

    run.PressSpaces(6);
    EXPECT_EQ(trick.m_nScreen, kGameOverScreen);
    EXPECT_EQ(CarriagesOnBoard(trick), 1);
    EXPECT_EQ(trick.m_bPresent[trick.m_nDiningCell], 1);
}

TEST(FastPresses, TwoPressesFromTwoCarsLeftShowTheArrival) {
    RunningTrick run(32);
    const CardImages cards = DrawReferenceCards(run.View());
    run.PressSpaces(10);
    const TrickState& trick = run.Trick();
    ASSERT_EQ(trick.m_nCarsLeft, 2);
    TypeTwoSpacesThenPaint();
    EXPECT_EQ(trick.m_nScreen, 12);
    EXPECT_EQ(trick.m_nCarsLeft, -1);
    std::array<bool, kCellCount> diningAlone{};
    diningAlone[trick.m_nDiningCell] = true;
    ExpectBoard(GrabClient(&run.View()), cards, diningAlone);
}

// The press that comes before the arrival screen is painted ends the performance at once.
TEST(FastPresses, APressAtNoCarsLeftGoesStraightToGameOver) {
    RunningTrick run(33);
    run.PressSpaces(11);
    SleepWatch watch;
    TypeTwoSpacesThenPaint();
    const TrickState& trick = run.Trick();
    EXPECT_EQ(trick.m_nScreen, kGameOverScreen);
    EXPECT_EQ(trick.m_nCarsLeft, 0) << "the arrival screen was painted";
    EXPECT_EQ(CarriagesOnBoard(trick), 1);
    EXPECT_TRUE(watch.Pauses().empty());
    ExpectGameOverScreen(GrabClient(&run.View()));
}

TEST(Keys, ARepeatedSpaceIsOnePress) {
    RunningTrick run(34);
    AfxTestTypeChar(32, 3);
    AfxTestPumpUntilIdle();
    EXPECT_EQ(run.Trick().m_nScreen, 1);
}

namespace {
struct IdleKeyCase {
    int pressesFirst; // spaces before the key: 0 title, 5 a removal screen, 13 game over
    UINT key;
};
void PrintTo(const IdleKeyCase& c, std::ostream* os) {
    *os << "key " << c.key << " after " << c.pressesFirst << " spaces";
}

class KeysThatDoNothing : public ::testing::TestWithParam<IdleKeyCase> {};
} // namespace

// A pixel put on the screen by hand would be erased by any repaint.
TEST_P(KeysThatDoNothing, ChangeNothingAndAskForNoRepaint) {
    RunningTrick run(35);
    run.PressSpaces(GetParam().pressesFirst);
    const TrickState before = run.Trick();
    constexpr COLORREF kMark = RGB(200, 0, 200);
    {
        CClientDC dc(&run.View());
        dc.SetPixel(5, 5, kMark);
    }
    SleepWatch watch;
    run.Press(GetParam().key);
    EXPECT_EQ(run.Trick(), before);
    EXPECT_EQ(AfxTestGetPixel(&run.View(), 5, 5), kMark);
    EXPECT_TRUE(watch.Pauses().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, KeysThatDoNothing,
                         ::testing::Values(IdleKeyCase{0, 'a'}, IdleKeyCase{0, 13},
                                           IdleKeyCase{5, 'x'}, IdleKeyCase{5, '1'},
                                           IdleKeyCase{5, 27}, IdleKeyCase{13, 32},
                                           IdleKeyCase{13, 'q'}));
