// Board helpers for the engine's tests: boards from cell sets, an independent connectivity
// check, and a stand-in for what painting a screen does to the trick.
#pragma once

#include "Random.h"
#include "TrickState.h"

#include <initializer_list>
#include <vector>

inline TrickState BoardOf(std::initializer_list<int> cells, int diningCell = 3) {
    TrickState state;
    state.m_bPresent.fill(0);
    for (const int c : cells)
        state.m_bPresent[c] = 1;
    state.m_nDiningCell = diningCell;
    return state;
}

inline std::vector<int> NeighboursOf(int cell) {
    std::vector<int> out;
    if (cell >= 3)
        out.push_back(cell - 3);
    if (cell < 6)
        out.push_back(cell + 3);
    if (cell % 3 != 0)
        out.push_back(cell - 1);
    if (cell % 3 != 2)
        out.push_back(cell + 1);
    return out;
}

// Breadth-first search over the set bits of a nine-bit mask, written apart from the engine's fill.
inline bool MaskIsConnected(unsigned mask) {
    int first = -1;
    int count = 0;
    for (int c = 0; c < 9; ++c)
        if (mask & (1u << c)) {
            ++count;
            if (first < 0)
                first = c;
        }
    if (count == 0)
        return true;
    unsigned seen = 1u << first;
    std::vector<int> queue{first};
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (const int n : NeighboursOf(queue[i]))
            if ((mask & (1u << n)) && !(seen & (1u << n))) {
                seen |= 1u << n;
                queue.push_back(n);
            }
    return seen == mask;
}

inline unsigned PresentMask(const TrickState& state) {
    unsigned mask = 0;
    for (int c = 0; c < 9; ++c)
        if (state.m_bPresent[c])
            mask |= 1u << c;
    return mask;
}

inline int PresentCount(const TrickState& state) {
    int n = 0;
    for (const auto flag : state.m_bPresent)
        n += flag ? 1 : 0;
    return n;
}

// What a paint of the current screen does to the trick: the two writes of a step screen, and
// the dissolve's 4000 draws from the shared stream whenever a removal screen names a carriage.
inline void PaintScreen(TrickState& state) {
    if (state.m_nScreen < kFirstStepScreen || state.m_nScreen >= kGameOverThreshold)
        return;
    if (state.m_nCarsLeft == 0 || state.m_nCarsLeft == -1) {
        state.MarkArrivalShown();
    } else if (state.m_nCarsLeft != 8 && state.m_nRemoved != kNoCell) {
        for (int i = 0; i < 4000; ++i)
            TrickRand();
        state.TakeOffAnnounced();
    }
}
