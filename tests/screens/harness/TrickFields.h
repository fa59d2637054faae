// The trick's state as the tests compare it: all its fields at once, and the carriages on the
// board.
#pragma once

#include "TrickState.h"

#include <algorithm>
#include <tuple>

inline auto TrickFields(const TrickState& t) {
    return std::tie(t.m_nSteps, t.m_nTotalSteps, t.m_nRemoved, t.m_nNextRemoval, t.m_nCarsLeft,
                    t.m_strRemovedName, t.m_strStepText, t.m_bPresent, t.m_nDiningCell,
                    t.m_strCarNames, t.m_nScreen);
}

// How many carriages the presence flags put on the board.
inline int CarriagesOnBoard(const TrickState& t) {
    return static_cast<int>(std::count(t.m_bPresent.begin(), t.m_bPresent.end(), 1));
}
