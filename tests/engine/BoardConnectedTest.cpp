// The connectivity test against an independent search over every board.
#include "RemovalChoice.h"
#include "TrickTestSupport.h"

#include <gtest/gtest.h>

// Two checks of IsBoardConnected: one compares it with MaskIsConnected on all 511 non-empty
// boards, the other pins a few readable shapes. Bit c of a mask stands for cell c, so mask 5 is
// cells 0 and 2, which do not touch. The empty board, mask 0, is left out.
TEST(IsBoardConnected, AgreesWithBreadthFirstSearchOnAllNonEmptyBoards) {
    for (unsigned mask = 1; mask < 512; ++mask) {
        TrickState state;
        for (int c = 0; c < 9; ++c)
            state.m_bPresent[c] = (mask >> c) & 1u;
        EXPECT_EQ(IsBoardConnected(state), MaskIsConnected(mask)) << "board mask " << mask;
        EXPECT_EQ(PresentMask(state), mask) << "the test must not change the board";
    }
}

TEST(IsBoardConnected, NamedBoards) {
    struct Case {
        const char* name;
        std::initializer_list<int> cells;
        bool connected;
    };
    // Cells are numbered row by row from the top left. Cells 1, 3, 5 and 7 meet only at corners,
    // which does not connect them.
    const Case cases[] = {
        {"single carriage", {4}, true},
        {"full board", {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"ring around the centre", {0, 1, 2, 3, 5, 6, 7, 8}, true},
        {"opposite corners", {0, 8}, false},
        {"edge-middle cells only", {1, 3, 5, 7}, false},
        {"top row and far corner", {0, 1, 2, 8}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBoardConnected(BoardOf(c.cells)), c.connected) << c.name;
}
