// The course of a performance press by press, with and without a paint between presses.
#include "ScriptedDraws.h"
#include "TrickTestSupport.h"

#include <gtest/gtest.h>

namespace {
// The worked set-up: dining car on cell 5, first count 5, first carriage cell 7.
const std::vector<int> kSetUpDraws = {2, 8, 5, 11, 0, 16, 1, 3, 4, 12, 2, 7};

void ExpectInvariantsAfterPaint(const TrickState& s) {
    EXPECT_TRUE(s.m_bPresent[s.m_nDiningCell]);
    EXPECT_TRUE(MaskIsConnected(PresentMask(s)));
    const Phase phase = PhaseOf(s);
    if (phase == Phase::FirstStep || phase == Phase::Removal) {
        EXPECT_EQ(PresentCount(s), s.m_nCarsLeft + 1);
        EXPECT_TRUE(s.m_bPresent[s.m_nNextRemoval]);
        EXPECT_NE(s.m_nNextRemoval, s.m_nDiningCell);
        EXPECT_EQ(s.m_nNextRemoval % 2, s.m_nTotalSteps % 2);
        EXPECT_TRUE(MaskIsConnected(PresentMask(s) & ~(1u << s.m_nNextRemoval)));
    }
    if (phase == Phase::Arrival || phase == Phase::GameOver) {
        EXPECT_EQ(PresentMask(s), CellBit(s.m_nDiningCell));
    }
}
} // namespace

TEST(Performance, ThirteenPressesEachFollowedByItsPaint) {
    CountedDraws draws;
    TrickState s;
    s.SetUpTrickFromSeed(20261222);

    struct Expect {
        int screen;
        int carsLeftAfterPaint;
    };
    const Expect course[] = {{1, 9}, {2, 9}, {3, 9},  {4, 8},  {5, 7},   {6, 6},   {7, 5},
                             {8, 4}, {9, 3}, {10, 2}, {11, 1}, {12, -1}, {103, -1}};
    int removals = 0;
    int total = s.m_nTotalSteps;
    for (const Expect& e : course) {
        const TrickState before = s;
        const std::size_t drawsBefore = draws.draws();
        ASSERT_TRUE(s.PressKey(kSpaceChar));
        EXPECT_EQ(s.m_nScreen, e.screen);
        if (e.screen == 4) {
            CString expected;
            expected.Format("请移动%d步", before.m_nSteps);
            EXPECT_EQ(s.m_strStepText, expected);
            EXPECT_EQ(s.m_nTotalSteps, before.m_nTotalSteps);
            EXPECT_EQ(PresentMask(s), 0x1FFu);
            EXPECT_EQ(draws.draws(), drawsBefore);
        }
        if (e.screen >= 5 && e.screen <= 11) {
            ++removals;
            EXPECT_EQ(s.m_nRemoved, before.m_nNextRemoval);
            EXPECT_EQ(s.m_strRemovedName, before.m_strCarNames[before.m_nNextRemoval]);
            EXPECT_TRUE(s.m_bPresent[s.m_nRemoved]) << "shown once more before it dissolves";
            EXPECT_GE(s.m_nSteps, 1);
            EXPECT_LE(s.m_nSteps, 9);
            total += s.m_nSteps;
            EXPECT_EQ(s.m_nTotalSteps, total);
            CString expected;
            expected.Format("请再移动%d步", s.m_nSteps);
            EXPECT_EQ(s.m_strStepText, expected);
        }
        if (e.screen == 12) {
            ++removals;
            EXPECT_EQ(draws.draws(), drawsBefore) << "the last removal draws nothing";
            EXPECT_EQ(s.m_nRemoved, before.m_nRemoved);
            EXPECT_EQ(s.m_strStepText, before.m_strStepText);
            EXPECT_EQ(s.m_nSteps, before.m_nSteps);
            EXPECT_EQ(s.m_nCarsLeft, 0);
        }
        PaintScreen(s);
        EXPECT_EQ(s.m_nCarsLeft, e.carsLeftAfterPaint) << "screen " << e.screen;
        ExpectInvariantsAfterPaint(s);
    }
    EXPECT_EQ(removals, 8);

    for (const unsigned ch : {kSpaceChar, kSpaceChar, unsigned{'a'}}) {
        const TrickState before = s;
        EXPECT_FALSE(s.PressKey(ch));
        EXPECT_EQ(s.m_nScreen, before.m_nScreen);
        EXPECT_EQ(PresentMask(s), PresentMask(before));
        EXPECT_EQ(s.m_nCarsLeft, before.m_nCarsLeft);
    }
}

TEST(Performance, CharactersOtherThanSpaceChangeNothing) {
    ScriptedDraws draws(kSetUpDraws);
    TrickState s;
    s.SetUpTrick();
    for (const unsigned ch : {0u, 13u, 27u, 97u, 65u, 0x3000u, 31u, 33u}) {
        EXPECT_FALSE(s.PressKey(ch)) << ch;
        EXPECT_EQ(s.m_nScreen, 0);
    }
    EXPECT_EQ(draws.draws(), kSetUpDraws.size());
}

TEST(Performance, TwoPressesBeforeOnePaint) {
    // Press 5 announces cell 7 and, with a count of 4 making the total 9, picks cell 1. Press 6
    // comes before any paint: it announces cell 1, and its count of 8 makes the total odd with
    // no odd carriage left that keeps the board connected, so it retries with 9 and takes cell 0.
    std::vector<int> script = kSetUpDraws;
    script.insert(script.end(), {3, 0, 7, 1, 2, 3, 0, 0});
    ScriptedDraws draws(script);
    TrickState s;
    s.SetUpTrick();
    for (int i = 0; i < 4; ++i) {
        s.PressKey(kSpaceChar);
        PaintScreen(s);
    }
    ASSERT_EQ(s.m_nCarsLeft, 8);

    s.PressKey(kSpaceChar);
    EXPECT_EQ(s.m_nRemoved, 7);
    EXPECT_EQ(s.m_nNextRemoval, 1);
    s.PressKey(kSpaceChar);
    EXPECT_EQ(s.m_nRemoved, 1);
    EXPECT_EQ(s.m_nSteps, 9);
    EXPECT_EQ(s.m_strStepText, "请再移动9步");
    EXPECT_EQ(s.m_nNextRemoval, 0);
    EXPECT_FALSE(s.m_bPresent[7]) << "the carriage announced first is off for good";
    EXPECT_TRUE(s.m_bPresent[1]);
    EXPECT_EQ(s.m_nCarsLeft, 6);
    EXPECT_EQ(PresentCount(s), s.m_nCarsLeft + 2);

    // The paint dissolves only the carriage announced last.
    for (int i = 0; i < kDissolveDraws; ++i)
        draws.Append({0});
    PaintScreen(s);
    EXPECT_FALSE(s.m_bPresent[1]);
    EXPECT_FALSE(s.m_bPresent[7]);
    EXPECT_EQ(PresentCount(s), s.m_nCarsLeft + 1);
    EXPECT_TRUE(MaskIsConnected(PresentMask(s)));
}

TEST(Performance, PressAtZeroCarsLeftGoesStraightToGameOver) {
    CountedDraws draws;
    TrickState s;
    s.SetUpTrickFromSeed(99);
    for (int i = 0; i < 12; ++i) {
        s.PressKey(kSpaceChar);
        if (i < 11)
            PaintScreen(s);
    }
    ASSERT_EQ(s.m_nCarsLeft, 0);
    ASSERT_EQ(s.m_nScreen, 12);
    const std::size_t drawsBefore = draws.draws();
    EXPECT_TRUE(s.PressKey(kSpaceChar));
    EXPECT_EQ(s.m_nScreen, kGameOverScreen);
    EXPECT_EQ(draws.draws(), drawsBefore);
    EXPECT_EQ(PresentMask(s), 1u << s.m_nDiningCell);
}

TEST(Performance, ARetryAddsOneStepAndTakesTheOtherParity) {
    // Two carriages left besides the dining car on cell 1: cell 7 goes at this press, leaving
    // the dining car and its even neighbour, cell 4.
    TrickState s = BoardOf({1, 4, 7}, 1);
    s.m_nScreen = 10;
    s.m_nCarsLeft = 2;
    s.m_nRemoved = kNoCell;
    s.m_nNextRemoval = 7;
    s.m_nTotalSteps = 7;
    s.m_strCarNames = {"a", "餐车", "c", "d", "e", "f", "g", "h", "i"};
    // Count 1 makes the total 8, even: cell 4 qualifies at the first draw.
    {
        ScriptedDraws draws({0, 2});
        TrickState t = s;
        t.PressKey(kSpaceChar);
        EXPECT_EQ(t.m_nSteps, 1);
        EXPECT_EQ(t.m_nNextRemoval, 4);
        EXPECT_EQ(draws.draws(), 2u);
    }
    // Count 2 makes the total 9, odd: no odd carriage but the dining car is left, so the count
    // becomes 3, the total 10, and the even picker takes cell 4.
    {
        ScriptedDraws draws({1, 0, 1, 2, 3, 2});
        TrickState t = s;
        t.PressKey(kSpaceChar);
        EXPECT_EQ(t.m_nSteps, 3);
        EXPECT_EQ(t.m_nTotalSteps, 10);
        EXPECT_EQ(t.m_nNextRemoval, 4);
        EXPECT_EQ(t.m_strStepText, "请再移动3步");
        EXPECT_EQ(t.m_nCarsLeft, 1);
        EXPECT_EQ(draws.draws(), 6u);
    }
}
