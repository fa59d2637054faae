// The two changes that painting a step screen makes to the trick.
#include "TrickState.h"

void TrickState::MarkArrivalShown() {
    m_nCarsLeft = -1;
}

void TrickState::TakeOffAnnounced() {
    if (m_nRemoved != kNoCell)
        m_bPresent[m_nRemoved] = 0;
}
