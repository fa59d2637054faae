// The performance from start to end: the set-up, a press, the step advance, and what painting
// changes.
#include "TrickState.h"

#include "Fault.h"
#include "Random.h"
#include "RemovalChoice.h"

#include <ctime>
#include <utility>

namespace {
constexpr const char* kCarNames[kCellCount] = {
    "车头", "硬座车A", "硬座车B", "餐车", "软座车A", "软座车B", "卧铺车A", "卧铺车B", "车尾",
};
constexpr int kDiningNameCell = 3;
// A step finds its carriage at the first or the second try; this many means the board is broken.
constexpr int kMostTries = 1000;
} // namespace

Phase PhaseOf(const TrickState& state) {
    const int screen = state.m_nScreen;
    if (screen >= kGameOverThreshold)
        return Phase::GameOver;
    if (screen >= kFirstStepScreen) {
        if (state.m_nCarsLeft == kFirstStepCarsLeft)
            return Phase::FirstStep;
        if (state.m_nCarsLeft == kArrivalCarsLeft || state.m_nCarsLeft == kArrivalShownCarsLeft)
            return Phase::Arrival;
        return Phase::Removal;
    }
    // The screens before the steps, numbered in the order they come; the counter is never
    // negative.
    switch (screen) {
    case 0:
        return Phase::Title;
    case 1:
        return Phase::MoveRules;
    case 2:
        return Phase::Choice;
    default:
        return Phase::Reveal;
    }
}

// The set-up gives the names, puts the dining car on its cell, shuffles the others, and draws the
// first count and choice.
void TrickState::SetUpTrick() {
    SetUpTrickFromSeed(static_cast<unsigned>(std::time(nullptr)));
}

void TrickState::SetUpTrickFromSeed(unsigned seed) {
    m_nScreen = 0;
    m_nCarsLeft = kStartCarsLeft;
    m_nRemoved = kNoCell;
    m_bPresent.fill(1);
    m_strRemovedName = CString();
    m_strStepText = CString();
    for (int i = 0; i < kCellCount; ++i)
        m_strCarNames[i] = kCarNames[i];

    TrickSrand(seed);

    const int dining = 2 * (TrickRand() % 4) + 1;
    m_nDiningCell = dining;
    m_strCarNames[kDiningNameCell] = m_strCarNames[dining];
    m_strCarNames[dining] = kCarNames[kDiningNameCell];

    // One pass of exchanges, one draw for every cell but the dining car's; a draw that names the
    // dining car's cell is used up without an exchange, so the dining car never moves.
    for (int i = 0; i < kCellCount; ++i) {
        if (i == dining)
            continue;
        const int j = TrickRand() % kCellCount;
        if (j != dining)
            std::swap(m_strCarNames[i], m_strCarNames[j]);
    }

    const int steps = TrickRand() % 8 + 1;
    m_nSteps = steps;
    m_nTotalSteps = steps;

    // On a full board neither picker can fail.
    const std::optional<int> pick = steps % 2 == 0 ? PickEvenCar(*this) : PickOddCar(*this);
    if (!pick)
        EngineFault("no carriage qualified on the full board");
    m_nNextRemoval = *pick;
}

// A typed character moves the screen counter on and, from the reveal on, the performance. A press
// on the arrival screen ends the performance, whether or not that screen was painted: the last
// carriage went at the previous press, and nothing is left to choose.
bool TrickState::PressKey(unsigned nChar) {
    const Phase phase = PhaseOf(*this);
    if (nChar != kSpaceChar || phase == Phase::GameOver)
        return false;
    if (phase == Phase::Arrival) {
        m_nScreen = kGameOverScreen;
        return true;
    }
    ++m_nScreen;
    if (phase == Phase::Reveal || phase == Phase::FirstStep || phase == Phase::Removal)
        AdvanceStep();
    return true;
}

// One step of the performance takes off the chosen carriage, announces it and draws the next move.
void TrickState::AdvanceStep() {
    const int carsLeft = m_nCarsLeft;

    if (carsLeft == kStartCarsLeft) {
        m_strStepText.Format("请移动%d步", m_nSteps);
        m_nCarsLeft = kFirstStepCarsLeft;
        return;
    }

    // The carriage announced at the previous step is off the board for good, whether or not its
    // screen was painted; then the one chosen at the previous press goes too.
    if (m_nRemoved != kNoCell)
        m_bPresent[m_nRemoved] = 0;
    m_bPresent[m_nNextRemoval] = 0;

    if (carsLeft - 1 == kArrivalCarsLeft) {
        m_nCarsLeft = kArrivalCarsLeft;
        return;
    }

    m_strRemovedName = m_strCarNames[m_nNextRemoval];
    m_nRemoved = m_nNextRemoval;

    const int steps = TrickRand() % 8 + 1;
    m_nSteps = steps;
    m_nTotalSteps += steps;

    // A connected board of two or more carriages always has a removable carriage of one parity
    // or the other; one step more moves both the finger and the choice to the other parity.
    for (int tries = 0;; ++tries) {
        if (tries == kMostTries)
            EngineFault("no carriage of either parity can leave the board");
        const std::optional<int> pick =
            m_nTotalSteps % 2 == 0 ? PickEvenCar(*this) : PickOddCar(*this);
        if (pick) {
            m_nNextRemoval = *pick;
            break;
        }
        ++m_nSteps;
        ++m_nTotalSteps;
    }

    // The announced carriage comes back on the board for the coming paint, until its screen
    // dissolves it; the chosen one stays on it until the next press.
    m_bPresent[m_nRemoved] = 1;
    m_nCarsLeft = carsLeft - 1;
    m_strStepText.Format("请再移动%d步", m_nSteps);
}

// Painting a step screen finishes it: the arrival screen marks the performance as arrived, which
// the next press reads as the end, and a removal screen takes the announced carriage off for good
// once its dissolve is done. A removal screen before the first announcement dissolves nothing.
void TrickState::FinishScreen(const std::function<void(int nCell)>& dissolve) {
    const Phase phase = PhaseOf(*this);
    if (phase == Phase::Arrival) {
        m_nCarsLeft = kArrivalShownCarsLeft;
    } else if (phase == Phase::Removal && m_nRemoved != kNoCell) {
        dissolve(m_nRemoved);
        m_bPresent[m_nRemoved] = 0;
    }
}
