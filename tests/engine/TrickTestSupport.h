// Board helpers for the engine's tests: boards from cell sets, carriage counts, and a paint of the
// current screen as the trick sees it.
#pragma once

#include "Animations.h"
#include "BoardMask.h"
#include "Random.h"
#include "TrickState.h"

#include <initializer_list>

inline TrickState BoardOf(std::initializer_list<int> cells, int diningCell = 3) {
    TrickState state;
    state.m_bPresent.fill(0);
    for (const int c : cells)
        state.m_bPresent[c] = 1;
    state.m_nDiningCell = diningCell;
    return state;
}

inline int PresentCount(const TrickState& state) {
    int n = 0;
    for (const auto flag : state.m_bPresent)
        n += flag ? 1 : 0;
    return n;
}

// What a paint of the current screen does to the trick, through the same FinishScreen as the
// painter, with the dissolve's draws from the shared stream.
inline void PaintScreen(TrickState& state) {
    state.FinishScreen([](int) {
        for (int i = 0; i < kDissolveDraws; ++i)
            TrickRand();
    });
}
