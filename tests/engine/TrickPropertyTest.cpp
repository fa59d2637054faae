// Whole performances over many real seeds: finger walks that follow every announced count,
// and random interleavings of presses and paints.
#include "ScriptedDraws.h"
#include "TrickTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// Walks exactly `steps` orthogonal steps over the carriages on the board.
int Walk(const TrickState& s, int finger, int steps, std::mt19937& rng) {
    for (int i = 0; i < steps; ++i) {
        std::vector<int> options;
        for (const int n : NeighboursOf(finger))
            if (s.m_bPresent[n])
                options.push_back(n);
        if (options.empty())
            return -1;
        finger = options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(rng)];
    }
    return finger;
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
                const int takenOff = s.m_nScreen >= 5 || s.m_nCarsLeft == 8 ? s.m_nNextRemoval : -1;
                s.PressKey(kSpaceChar);
                if (takenOff >= 0 && s.m_nScreen != kGameOverScreen) {
                    ASSERT_NE(finger, takenOff) << "seed " << seed << " press " << press;
                }
                PaintScreen(s);
                ASSERT_TRUE(MaskIsConnected(PresentMask(s))) << seed;
                ASSERT_LE(s.m_nSteps, 9) << seed;
                ASSERT_LE(s.m_nTotalSteps % 2, 1) << seed;
                if (s.m_nScreen >= kFirstStepScreen && s.m_nCarsLeft >= 1) {
                    ASSERT_TRUE(s.m_bPresent[finger]) << seed;
                    finger = Walk(s, finger, s.m_nSteps, rng);
                    ASSERT_GE(finger, 0) << "walk impossible, seed " << seed;
                }
                if (s.m_nCarsLeft == -1 && s.m_nScreen == 12) {
                    ASSERT_EQ(finger, s.m_nDiningCell) << seed;
                }
            }
            ASSERT_EQ(s.m_nScreen, kGameOverScreen);
            ASSERT_EQ(PresentMask(s), 1u << s.m_nDiningCell);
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
                ASSERT_LE(PresentCount(s), 9);
                ASSERT_LE(s.m_nSteps, 9);
            } else {
                PaintScreen(s);
                ASSERT_TRUE(MaskIsConnected(PresentMask(s))) << seed;
                ASSERT_TRUE(s.m_bPresent[s.m_nDiningCell]) << seed;
                if (s.m_nScreen >= kFirstStepScreen && s.m_nCarsLeft >= 1 && s.m_nCarsLeft <= 8) {
                    ASSERT_EQ(PresentCount(s), s.m_nCarsLeft + 1) << seed;
                }
            }
        }
        PaintScreen(s);
        ASSERT_EQ(s.m_nScreen, kGameOverScreen) << seed;
        ASSERT_EQ(PresentMask(s), 1u << s.m_nDiningCell) << seed;
        ASSERT_FALSE(s.PressKey(kSpaceChar));
    }
}
