// The trick's state as the tests show it when a comparison fails, and the carriages on the board.
#pragma once

#include "TrickState.h"

#include <algorithm>
#include <ostream>

// A state that differs is shown field by field rather than as the bytes of the object.
inline void PrintTo(const TrickState& t, std::ostream* os) {
    *os << "{screen " << t.m_nScreen << ", cars left " << t.m_nCarsLeft << ", steps " << t.m_nSteps
        << " of " << t.m_nTotalSteps << ", announced " << t.m_nRemoved << " \""
        << t.m_strRemovedName << "\", next " << t.m_nNextRemoval << ", step text \""
        << t.m_strStepText << "\", dining car on " << t.m_nDiningCell << ", present ";
    for (const std::uint8_t flag : t.m_bPresent)
        *os << int{flag};
    *os << ", names";
    for (const CString& name : t.m_strCarNames)
        *os << ' ' << name;
    *os << '}';
}

// How many carriages the presence flags put on the board.
inline int CarriagesOnBoard(const TrickState& t) {
    return static_cast<int>(std::count(t.m_bPresent.begin(), t.m_bPresent.end(), 1));
}
