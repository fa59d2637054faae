// The whole state of the run's one performance, and the operations that move it on.
//
// Nothing here knows of windows: the view owns one TrickState, turns key presses into PressKey,
// paints what the fields say, and reports the two things its painting finishes through
// MarkArrivalShown and TakeOffAnnounced. The set-up and the step advance choose each carriage to
// take off through RemovalChoice.h.
#pragma once

#include "CString.h"

#include <array>
#include <cstdint>

// Cells are numbered 0 to 8 row by row; -1 names no cell.
inline constexpr int kNoCell = -1;
inline constexpr int kCellCount = 9;
inline constexpr unsigned kSpaceChar = 32;
// Screens: 0 title, 1 move rules, 2 choice, 3 reveal, 4 to 99 steps, 100 and more game over.
inline constexpr int kFirstStepScreen = 4;
inline constexpr int kGameOverThreshold = 100;
inline constexpr int kGameOverScreen = 103;

struct TrickState {
    std::int32_t m_nSteps = 0;
    std::int32_t m_nTotalSteps = 0;
    std::int32_t m_nRemoved = kNoCell;
    std::int32_t m_nNextRemoval = kNoCell;
    std::int32_t m_nCarsLeft = 9;
    CString m_strRemovedName;
    CString m_strStepText;
    std::array<std::uint8_t, kCellCount> m_bPresent{1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::int32_t m_nDiningCell = 3;
    std::array<CString, kCellCount> m_strCarNames;
    std::int32_t m_nScreen = 0;

    // Seeds the generator from the clock and prepares the whole performance.
    void SetUpTrick();
    // Seeds the generator with the given value instead of the clock; otherwise as SetUpTrick.
    void SetUpTrickFromSeed(unsigned seed);

    // Handles one typed character. True when the view must be repainted with erasing.
    bool PressKey(unsigned nChar);

    // Moves the trick one step on; called by PressKey on a step screen before arrival.
    void AdvanceStep();

    // The painting's two writes: the arrival screen has been shown, and the announced carriage
    // has been dissolved on a removal screen.
    void MarkArrivalShown();
    void TakeOffAnnounced();
};
