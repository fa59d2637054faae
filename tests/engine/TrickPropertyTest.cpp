// Whole performances over many real seeds: finger walks that follow every announced count,
// and random interleavings of presses and paints.
#include "ScriptedDraws.h"
#include "TrickTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
// Walks exactly `steps` orthogonal steps over the carriages on the board.
int Walk(const TrickState& s, int finger, int steps, std::mt19937& rng) {
    for (int i = 0; i < steps; ++i) {
        std::vector<int> options;
        for (int n = 0; n < kCellCount; ++n)
            if ((NeighbourMask(finger) & CellBit(n)) && s.m_bPresent[n])
                options.push_back(n);
        if (options.empty())
            return -1;
        finger = options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(rng)];
    }
    return finger;
}

// A screen that announces a count and keeps a carriage chosen for the next press.
bool IsMoveScreen(Phase phase) {
    return phase == Phase::FirstStep || phase == Phase::Removal;
}
} // namespace

TEST(TrickProperty, AFingerFollowingEveryCountEndsOnTheDiningCar) {
    CountedDraws draws;
    std::mt19937 rng(12345);
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        for (const int start : {1, 3, 5, 7}) {
            TrickState s;
            s.SetUpTrickFromSeed(seed * 7919u);
            int finger = start;
            for (int press = 1; press <= 13; ++press) {
                const int takenOff = IsMoveScreen(PhaseOf(s)) ? s.m_nNextRemoval : kNoCell;
                s.PressKey(kSpaceChar);
                if (takenOff != kNoCell) {
                    ASSERT_NE(finger, takenOff) << "seed " << seed << " press " << press;
                }
                PaintScreen(s);
                ASSERT_TRUE(MaskIsConnected(PresentMask(s))) << seed;
                ASSERT_LE(s.m_nSteps, 9) << seed;
                if (IsMoveScreen(PhaseOf(s))) {
                    ASSERT_EQ(s.m_nNextRemoval % 2, s.m_nTotalSteps % 2) << seed;
                    ASSERT_TRUE(s.m_bPresent[finger]) << seed;
                    finger = Walk(s, finger, s.m_nSteps, rng);
                    ASSERT_GE(finger, 0) << "walk impossible, seed " << seed;
                }
                if (PhaseOf(s) == Phase::Arrival) {
                    ASSERT_EQ(finger, s.m_nDiningCell) << seed;
                }
            }
            ASSERT_EQ(PhaseOf(s), Phase::GameOver);
            ASSERT_EQ(PresentMask(s), CellBit(s.m_nDiningCell));
        }
    }
}

TEST(TrickProperty, AnyInterleavingOfPressesAndPaintsEndsWithTheDiningCarAlone) {
    CountedDraws draws;
    std::mt19937 rng(777);
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        TrickState s;
        s.SetUpTrickFromSeed(seed);
        int presses = 0;
        while (presses < 13) {
            if (std::bernoulli_distribution(0.5)(rng)) {
                ASSERT_TRUE(s.PressKey(kSpaceChar));
                ++presses;
                ASSERT_LE(s.m_nSteps, 9);
                // Until its screen is painted, the carriage just announced is still on the
                // board besides the ones that stay; every earlier one is off for good.
                if (PhaseOf(s) == Phase::Removal && s.m_nRemoved != kNoCell) {
                    ASSERT_EQ(PresentCount(s), s.m_nCarsLeft + 2) << seed;
                }
            } else {
                PaintScreen(s);
                ASSERT_TRUE(MaskIsConnected(PresentMask(s))) << seed;
                ASSERT_TRUE(s.m_bPresent[s.m_nDiningCell]) << seed;
                if (IsMoveScreen(PhaseOf(s))) {
                    ASSERT_EQ(PresentCount(s), s.m_nCarsLeft + 1) << seed;
                }
            }
        }
        PaintScreen(s);
        ASSERT_EQ(PhaseOf(s), Phase::GameOver) << seed;
        ASSERT_EQ(s.m_nScreen, kGameOverScreen) << seed;
        ASSERT_EQ(PresentMask(s), CellBit(s.m_nDiningCell)) << seed;
        ASSERT_FALSE(s.PressKey(kSpaceChar));
    }
}
