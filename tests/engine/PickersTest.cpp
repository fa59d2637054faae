// The pickers: one draw per pass, tried values, the dining car skipped, the board left as it was.
#include "RemovalChoice.h"
#include "ScriptedDraws.h"
#include "TrickTestSupport.h"

#include <gtest/gtest.h>

namespace {
enum class Picker { Odd, Even };

// An empty result means that no carriage of the wanted parity can go, which the cases below expect
// as a normal outcome.
std::optional<int> Pick(const TrickState& state, Picker picker) {
    return picker == Picker::Odd ? PickOddCar(state) : PickEvenCar(state);
}
} // namespace

TEST(Pickers, ScriptedDraws) {
    struct Case {
        const char* name;
        std::initializer_list<int> board;
        int dining;
        Picker picker;
        std::vector<int> draws;
        std::optional<int> result;
        // Each script holds exactly this many draws, so a picker that stopped early or went on
        // after its answer would show here.
        std::size_t drawsUsed;
    };
    // A draw d names cell 2 * (d % 4) + 1 for the odd picker and 2 * (d % 5) for the even one. On
    // board 1, 4, 7 with the dining car on 1, odd draws 0, 1, 3 name cell 1 (dining car), cell 3
    // (empty) and cell 7, which is taken. The largest draw, 2147483647, leaves 2 when divided by 5
    // and so names cell 4. A picker gives up once every cell of its parity has been named, repeats
    // included.
    const Case cases[] = {
        // Cell 4 is tested twice and split the board both times; every even value is covered.
        {"even on a column, nothing qualifies",
         {1, 4, 7},
         1,
         Picker::Even,
         {2, 0, 1, 2, 3, 4},
         std::nullopt,
         6},
        {"odd skips the dining car and an empty cell", {1, 4, 7}, 1, Picker::Odd, {0, 1, 3}, 7, 3},
        {"odd on the dining car alone", {5}, 5, Picker::Odd, {0, 0, 1, 2, 2, 3}, std::nullopt, 6},
        {"even on the dining car alone", {5}, 5, Picker::Even, {4, 3, 2, 1, 1, 0}, std::nullopt, 6},
        {"even on a full board takes its first draw",
         {0, 1, 2, 3, 4, 5, 6, 7, 8},
         3,
         Picker::Even,
         {7},
         4,
         1},
        {"odd on a full board draws again for the dining car",
         {0, 1, 2, 3, 4, 5, 6, 7, 8},
         3,
         Picker::Odd,
         {1, 5, 2},
         5,
         3},
        {"dining car and a corner neighbour: odd fails",
         {1, 0},
         1,
         Picker::Odd,
         {0, 1, 2, 3},
         std::nullopt,
         4},
        {"dining car and a corner neighbour: even takes it",
         {1, 0},
         1,
         Picker::Even,
         {1, 3, 0},
         0,
         3},
        {"large draws are reduced",
         {0, 1, 2, 3, 4, 5, 6, 7, 8},
         7,
         Picker::Even,
         {2147483647},
         4,
         1},
    };
    for (const Case& c : cases) {
        TrickState state = BoardOf(c.board, c.dining);
        const unsigned before = PresentMask(state);
        // A new script for each case starts the draw count at zero again.
        ScriptedDraws draws(c.draws);
        const std::optional<int> result = Pick(state, c.picker);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(draws.draws(), c.drawsUsed) << c.name;
        EXPECT_EQ(PresentMask(state), before) << c.name;
    }
}

TEST(Pickers, ChooseOnlyAllowedCarriagesAndFailOnlyWhenNoneQualifiesOnAnyConnectedBoard) {
    CountedDraws draws;
    // A fixed seed gives the same sequence in each run, so a failing board can be reproduced.
    std::srand(7);
    // Bit c of the mask stands for cell c, so 1 to 511 covers every board with at least one
    // carriage.
    for (unsigned mask = 1; mask < 512; ++mask) {
        if (!MaskIsConnected(mask))
            continue;
        // Set-up places the dining car on odd cells only, so these four are its possible places.
        for (const int dining : {1, 3, 5, 7}) {
            if (!(mask & CellBit(dining)))
                continue;
            for (const Picker picker : {Picker::Odd, Picker::Even}) {
                TrickState state;
                for (int c = 0; c < 9; ++c)
                    state.m_bPresent[c] = (mask >> c) & 1u;
                state.m_nDiningCell = dining;
                const std::optional<int> result = Pick(state, picker);
                EXPECT_EQ(PresentMask(state), mask) << "the board of mask " << mask << " changed";
                // A failure is right only if taking any candidate would split the board. On mask
                // 146, cells 1, 4 and 7 with the dining car on 1, the even picker has cell 4
                // alone, and without it cells 1 and 7 do not touch.
                if (!result) {
                    for (int c = picker == Picker::Odd ? 1 : 0; c < 9; c += 2) {
                        if (c != dining && (mask & CellBit(c))) {
                            EXPECT_FALSE(MaskIsConnected(mask & ~CellBit(c)))
                                << "cell " << c << " of board " << mask << " qualified";
                        }
                    }
                    // The checks below read the result's value, which an empty one does not have.
                    continue;
                }
                EXPECT_NE(*result, dining);
                EXPECT_EQ(*result % 2, picker == Picker::Odd ? 1 : 0);
                EXPECT_TRUE(MaskIsConnected(mask & ~CellBit(*result)));
            }
        }
    }
}
