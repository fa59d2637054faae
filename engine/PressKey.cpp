// What a typed character does to the performance: the screen counter and the step advance.
#include "TrickState.h"

bool TrickState::PressKey(unsigned nChar) {
    if (nChar != kSpaceChar || m_nScreen >= kGameOverThreshold)
        return false;
    ++m_nScreen;
    if (m_nScreen >= kFirstStepScreen) {
        // Zero means the last carriage went at the previous press and its arrival screen has not
        // been painted yet; that press ends the performance just as one after the arrival.
        if (m_nCarsLeft == -1 || m_nCarsLeft == 0)
            m_nScreen = kGameOverScreen;
        else
            AdvanceStep();
    }
    return true;
}
