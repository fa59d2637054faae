// The set-up: its draws in order and number, the names it places and the first choice.
#include "ScriptedDraws.h"
#include "TrickTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

namespace {
std::vector<std::string> Names(const TrickState& state) {
    std::vector<std::string> out;
    for (const CString& n : state.m_strCarNames)
        out.push_back(n.str());
    return out;
}

const std::vector<std::string> kTableNames = {"车头",    "硬座车A", "硬座车B", "餐车", "软座车A",
                                              "软座车B", "卧铺车A", "卧铺车B", "车尾"};

void ExpectStartingValues(const TrickState& state) {
    EXPECT_EQ(state.m_nScreen, 0);
    EXPECT_EQ(state.m_nCarsLeft, 9);
    EXPECT_EQ(state.m_nRemoved, -1);
    EXPECT_EQ(PresentMask(state), 0x1FFu);
    EXPECT_TRUE(state.m_strRemovedName.IsEmpty());
    EXPECT_TRUE(state.m_strStepText.IsEmpty());
}
} // namespace

TEST(SetUpTrick, ScriptedDrawsPlaceTheNamesAndChooseTheFirstCarriage) {
    struct Case {
        const char* name;
        std::vector<int> draws;
        std::vector<std::string> names;
        int dining;
        int steps;
        int next;
    };
    const Case cases[] = {
        // Dining car to cell 5, a shuffle draw naming cell 5 used up, one naming its own cell,
        // an odd count whose first pick lands on the dining car's cell.
        {"the worked example",
         {2, 8, 5, 11, 0, 16, 1, 3, 4, 12, 2, 7},
         {"软座车B", "卧铺车A", "硬座车B", "软座车A", "车头", "餐车", "硬座车A", "车尾", "卧铺车B"},
         5,
         5,
         7},
        // Dining car stays on cell 3; every shuffle draw names the current cell; an even count
        // takes the eleventh draw's even cell.
        {"dining car on cell 3, identity shuffle, even count",
         {1, 0, 1, 2, 4, 5, 6, 7, 8, 1, 3},
         kTableNames,
         3,
         2,
         6},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws(c.draws);
        TrickState state;
        state.SetUpTrick();
        EXPECT_TRUE(draws.seeded()) << c.name;
        EXPECT_EQ(draws.draws(), c.draws.size()) << c.name;
        EXPECT_EQ(Names(state), c.names) << c.name;
        EXPECT_EQ(state.m_nDiningCell, c.dining) << c.name;
        EXPECT_EQ(state.m_nSteps, c.steps) << c.name;
        EXPECT_EQ(state.m_nTotalSteps, c.steps) << c.name;
        EXPECT_EQ(state.m_nNextRemoval, c.next) << c.name;
        ExpectStartingValues(state);
    }
}

TEST(SetUpTrick, SeedsFromTheClockInSeconds) {
    ScriptedDraws draws({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    const auto before = static_cast<unsigned>(std::time(nullptr));
    TrickState state;
    state.SetUpTrick();
    const auto after = static_cast<unsigned>(std::time(nullptr));
    EXPECT_GE(draws.seed(), before);
    EXPECT_LE(draws.seed(), after);
}

// The figures were worked out once, apart from the engine, from each seed's draws of glibc's
// generator: the first draw places the dining car, the tenth gives the count, and the eleventh
// chooses the first carriage, an odd count drawing again for as long as a draw names the dining
// car's cell.
TEST(SetUpTrick, KnownSeedsUseTheirKnownDraws) {
    struct Case {
        unsigned seed;
        int dining;
        int steps;
        int next;
        std::size_t draws;
    };
    const Case cases[] = {
        {2, 5, 4, 4, 11},    // an even count takes the eleventh draw
        {9, 7, 5, 1, 11},    // an odd one whose eleventh draw names another cell
        {3, 5, 1, 1, 12},    // one draw of the dining car's cell
        {191, 7, 3, 1, 13},  // two
        {51, 3, 5, 1, 15},   // four
        {2687, 5, 7, 1, 18}, // seven in a row
    };
    for (const Case& c : cases) {
        CountedDraws draws;
        TrickState state;
        state.SetUpTrickFromSeed(c.seed);
        EXPECT_EQ(state.m_nDiningCell, c.dining) << c.seed;
        EXPECT_EQ(state.m_nSteps, c.steps) << c.seed;
        EXPECT_EQ(state.m_nNextRemoval, c.next) << c.seed;
        EXPECT_EQ(draws.draws(), c.draws) << c.seed;
    }
}

TEST(SetUpTrick, EverySeedGivesAValidRepeatableTrick) {
    std::vector<std::string> sortedTable = kTableNames;
    std::sort(sortedTable.begin(), sortedTable.end());
    for (unsigned seed = 0; seed < 3000; ++seed) {
        TrickState a;
        a.SetUpTrickFromSeed(seed);
        TrickState b;
        b.SetUpTrickFromSeed(seed);
        ASSERT_EQ(Names(a), Names(b)) << seed;
        ASSERT_EQ(a.m_nNextRemoval, b.m_nNextRemoval) << seed;

        EXPECT_EQ(a.m_nDiningCell % 2, 1) << seed;
        EXPECT_EQ(a.m_strCarNames[a.m_nDiningCell], "餐车") << seed;
        std::vector<std::string> names = Names(a);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, sortedTable) << seed;
        EXPECT_NE(a.m_nNextRemoval, a.m_nDiningCell) << seed;
        EXPECT_EQ(a.m_nNextRemoval % 2, a.m_nTotalSteps % 2) << seed;
        EXPECT_GE(a.m_nSteps, 1);
        EXPECT_LE(a.m_nSteps, 8);
        ExpectStartingValues(a);
    }
}
