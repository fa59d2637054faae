// One step of the performance: take off the chosen carriage, announce it, draw the next move.
#include "TrickState.h"

#include "Random.h"

void TrickState::AdvanceStep() {
    const int carsLeft = m_nCarsLeft;

    if (carsLeft == 9) {
        m_strStepText.Format("请移动%d步", m_nSteps);
        m_nCarsLeft = 8;
        return;
    }

    // The carriage announced at the previous step is off the board for good, whether or not its
    // screen was painted; then the one chosen at the previous press goes too.
    if (m_nRemoved != kNoCell)
        m_bPresent[m_nRemoved] = 0;
    m_bPresent[m_nNextRemoval] = 0;

    if (carsLeft == 1) {
        m_nCarsLeft = 0;
        return;
    }

    m_strRemovedName = m_strCarNames[m_nNextRemoval];
    m_nRemoved = m_nNextRemoval;

    const int steps = TrickRand() % 8 + 1;
    m_nSteps = steps;
    m_nTotalSteps += steps;

    // A connected board of two or more carriages always has a removable carriage of one parity
    // or the other; one step more moves both the finger and the choice to the other parity.
    for (;;) {
        const bool even = m_nTotalSteps % 2 == 0;
        const int pick = even ? PickEvenCar() : PickOddCar();
        if (pick != (even ? kNoEvenCar : kNoOddCar)) {
            m_nNextRemoval = pick;
            break;
        }
        ++m_nSteps;
        ++m_nTotalSteps;
    }

    // Both stay on the board for the coming paint: the chosen one until the next press, the
    // announced one until its screen dissolves it.
    m_bPresent[m_nNextRemoval] = 1;
    m_bPresent[m_nRemoved] = 1;
    m_nCarsLeft = carsLeft - 1;
    m_strStepText.Format("请再移动%d步", m_nSteps);
}
