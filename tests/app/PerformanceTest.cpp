// A whole performance on the program's main window, one space per screen, every screen checked by
// its pixels once it is painted.
#include "Animations.h"
#include "RunningTrick.h"
#include "ScreenLooks.h"
#include "ScriptedDraws.h"
#include "SleepWatch.h"
#include "TrickFields.h"

#include <gtest/gtest.h>

namespace {

// Each number's card is drawn through the view itself, so the move-rules screen is compared with
// pixels from the same drawing surface; index 0 holds position 1.
std::array<CardImage, 4> NumberCards(CTrickView& view) {
    return {DrawReferenceCard(view, "1"), DrawReferenceCard(view, "2"),
            DrawReferenceCard(view, "3"), DrawReferenceCard(view, "4")};
}

class PaintedPerformance : public ::testing::TestWithParam<unsigned> {};
} // namespace

TEST_P(PaintedPerformance, ThirteenSpacesLeadThroughEveryScreenToGameOver) {
    RunningTrick run(GetParam());
    CTrickView& view = run.View();
    const TrickState& trick = run.Trick();
    const std::array<CardImage, 4> numbers = NumberCards(view);
    const CardImages cards = DrawReferenceCards(view);
    run.Expose();
    ExpectTitleScreen(GrabClient(&view));

    // Counting starts after set-up has made its own draws, so the zeros expected below speak for
    // the presses alone.
    CountedDraws draws;
    SleepWatch watch;
    run.Press();
    ExpectMoveRulesScreen(GrabClient(&view), numbers);
    run.Press();
    ExpectChoiceScreen(GrabClient(&view), cards);
    run.Press();
    ExpectRevealScreen(GrabClient(&view), cards);
    // The watch has not been cleared since it was created, so this also shows that the first two
    // screens pause nowhere.
    EXPECT_EQ(watch.Pauses(),
              std::vector<DWORD>(kRevealAddedCells.size(), kRevealPauseMilliseconds));
    EXPECT_EQ(draws.draws(), 0u);

    watch.Clear();
    run.Press();
    EXPECT_EQ(trick.m_nCarsLeft, 8);
    EXPECT_TRUE(watch.Pauses().empty()) << "the first step screen dissolves nothing";
    EXPECT_EQ(draws.draws(), 0u);
    ExpectStepScreen(GrabClient(&view), cards, trick);
    // The count is already 8, yet all nine carriages stand: the first one chosen is announced and
    // dissolved only at the next press.
    EXPECT_EQ(CarriagesOnBoard(trick), 9);

    // Seven removals, one a screen: screen 5 leaves eight carriages with a count of 7, screen 11
    // leaves two with a count of 1. The extra one is the dining car.
    for (int screen = 5; screen <= 11; ++screen) {
        SCOPED_TRACE(testing::Message() << "screen " << screen);
        watch.Clear();
        run.Press();
        EXPECT_EQ(trick.m_nScreen, screen);
        EXPECT_EQ(watch.Pauses(), std::vector<DWORD>(kDissolvePauses, kDissolvePauseMilliseconds));
        // This must stop the test, because the next line uses the value as an index.
        ASSERT_NE(trick.m_nRemoved, kNoCell);
        EXPECT_EQ(trick.m_bPresent[trick.m_nRemoved], 0)
            << "the dissolve takes the announced carriage off";
        EXPECT_EQ(CarriagesOnBoard(trick), trick.m_nCarsLeft + 1);
        ExpectStepScreen(GrabClient(&view), cards, trick);
    }

    watch.Clear();
    run.Press();
    EXPECT_EQ(trick.m_nScreen, 12);
    // The press takes the count from 1 to 0 and the arrival paint takes it to -1, so the
    // count-plus-one rule no longer holds and the board is checked for one carriage directly.
    EXPECT_EQ(trick.m_nCarsLeft, -1);
    EXPECT_TRUE(watch.Pauses().empty());
    EXPECT_EQ(CarriagesOnBoard(trick), 1);
    EXPECT_EQ(trick.m_bPresent[trick.m_nDiningCell], 1);
    ExpectStepScreen(GrabClient(&view), cards, trick);

    run.Press();
    EXPECT_EQ(trick.m_nScreen, kGameOverScreen);
    ExpectGameOverScreen(GrabClient(&view));
}

INSTANTIATE_TEST_SUITE_P(Seeds, PaintedPerformance, ::testing::Values(1u, 2u, 3u, 20240601u));
