// The arrival screen, and which screen numbers paint as step screens and which as game over.
#include "RunningTrick.h"
#include "ScreenLooks.h"
#include "TrickFields.h"

#include <gtest/gtest.h>

TEST(ArrivalScreen, ShowsTheDiningCarAloneAndMarksTheArrivalOnce) {
    RunningTrick run(21);
    const CardImages cards = DrawReferenceCards(run.View());
    run.PressSpaces(12);
    TrickState& trick = run.Trick();
    ASSERT_EQ(trick.m_nScreen, 12);
    EXPECT_EQ(trick.m_nCarsLeft, -1);
    // Starts all false, so the board check also requires the other eight cells to be plain
    // background.
    std::array<bool, kCellCount> diningAlone{};
    diningAlone[trick.m_nDiningCell] = true;
    const ClientPicture painted = GrabClient(&run.View());
    ExpectBoard(painted, cards, diningAlone);
    ExpectStepScreen(painted, cards, trick);

    // A copy, since trick refers to the live state. Taken after the first paint, it shows whether
    // painting again changes anything, such as moving m_nCarsLeft on from -1.
    const TrickState before = trick;
    run.Expose();
    EXPECT_TRUE(GrabClient(&run.View()) == painted);
    EXPECT_EQ(trick, before);
}

namespace {
struct ScreenNumberCase {
    int screen;
    bool gameOver;
};
void PrintTo(const ScreenNumberCase& c, std::ostream* os) {
    *os << "screen " << c.screen;
}

class ScreenNumbers : public ::testing::TestWithParam<ScreenNumberCase> {};
} // namespace

TEST_P(ScreenNumbers, PaintAsTheirScreen) {
    RunningTrick run(22);
    const CardImages cards = DrawReferenceCards(run.View());
    run.PressSpaces(4);
    // Only the number changes; names, cards and texts stay as the fourth press left them. The
    // write goes straight into the state, so the view has to be uncovered to paint it.
    run.Trick().m_nScreen = GetParam().screen;
    run.Expose();
    if (GetParam().gameOver)
        ExpectGameOverScreen(GrabClient(&run.View()));
    else
        ExpectStepScreen(GrabClient(&run.View()), cards, run.Trick());
}

// The values sit on both sides of the switch: 99 still paints as a step screen, while 100 and 103
// paint as game over.
INSTANTIATE_TEST_SUITE_P(FirstAndLast, ScreenNumbers,
                         ::testing::Values(ScreenNumberCase{4, false}, ScreenNumberCase{99, false},
                                           ScreenNumberCase{100, true},
                                           ScreenNumberCase{103, true}));
