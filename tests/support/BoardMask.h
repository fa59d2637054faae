// Boards as nine-bit masks, bit c for cell c, and the one connectivity check of the tests: an
// orthogonal search written apart from the engine's flood fill, so that a fault there cannot
// judge itself.
#pragma once

#include "TrickState.h"

#include <array>
#include <cstdint>

constexpr unsigned CellBit(int cell) {
    return 1u << cell;
}

// The cells orthogonally next to a cell.
constexpr unsigned NeighbourMask(int cell) {
    unsigned mask = 0;
    if (cell >= 3)
        mask |= CellBit(cell - 3);
    if (cell < 6)
        mask |= CellBit(cell + 3);
    if (cell % 3 != 0)
        mask |= CellBit(cell - 1);
    if (cell % 3 != 2)
        mask |= CellBit(cell + 1);
    return mask;
}

inline unsigned MaskOf(const std::array<std::uint8_t, kCellCount>& present) {
    unsigned mask = 0;
    for (int c = 0; c < kCellCount; ++c)
        if (present[c] != 0)
            mask |= CellBit(c);
    return mask;
}

inline unsigned PresentMask(const TrickState& state) {
    return MaskOf(state.m_bPresent);
}

// Grows a region from the board's lowest cell one ring of neighbours at a time; true when it
// reaches every cell of the board. An empty board counts as connected.
constexpr bool MaskIsConnected(unsigned board) {
    if (board == 0)
        return true;
    unsigned reached = board & (~board + 1);
    for (;;) {
        unsigned grown = reached;
        for (int c = 0; c < kCellCount; ++c)
            if (reached & CellBit(c))
                grown |= NeighbourMask(c) & board;
        if (grown == reached)
            return reached == board;
        reached = grown;
    }
}

static_assert(MaskIsConnected(0b111101111) && !MaskIsConnected(0b100000001) &&
              !MaskIsConnected(0b010101010));
