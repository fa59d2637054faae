// The whole state of the run's one performance, and the operations that move it on.
//
// Nothing here knows of windows: the view owns one TrickState, turns key presses into PressKey,
// paints the screen that PhaseOf names, and lets FinishScreen make the two changes its painting
// finishes. The set-up and the step advance choose each carriage to take off through
// RemovalChoice.h.
#pragma once

#include "CString.h"

#include <array>
#include <cstdint>
#include <functional>

// Cells are numbered 0 to 8 row by row; -1 names no cell.
inline constexpr int kNoCell = -1;
inline constexpr int kCellCount = 9;
inline constexpr unsigned kSpaceChar = 32;
// Screen numbers: 0 title, 1 move rules, 2 choice, 3 reveal, 4 to 99 steps (a performance uses 4
// to 12), 100 and more game over. The press that ends the performance sets 103 whichever screen
// it came from, the arrival screen or the one after the last removal when the arrival was never
// painted: one fixed number, clear of every step screen, that the painter reads as game over like
// any number from 100 on, so that nothing depends on how the performance ended.
inline constexpr int kFirstStepScreen = 4;
inline constexpr int kGameOverThreshold = 100;
inline constexpr int kGameOverScreen = 103;
// The cars-left counter: all nine from the set-up to the reveal, eight on the first step screen,
// one fewer at each removal, none once the last carriage but the dining car has gone, and -1 once
// the arrival has been painted.
inline constexpr int kStartCarsLeft = 9;
inline constexpr int kFirstStepCarsLeft = 8;
inline constexpr int kArrivalCarsLeft = 0;
inline constexpr int kArrivalShownCarsLeft = -1;

struct TrickState {
    std::int32_t m_nSteps = 0;
    std::int32_t m_nTotalSteps = 0;
    std::int32_t m_nRemoved = kNoCell;
    std::int32_t m_nNextRemoval = kNoCell;
    std::int32_t m_nCarsLeft = kStartCarsLeft;
    CString m_strRemovedName;
    CString m_strStepText;
    std::array<std::uint8_t, kCellCount> m_bPresent{1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::int32_t m_nDiningCell = 3;
    std::array<CString, kCellCount> m_strCarNames;
    std::int32_t m_nScreen = 0;

    // Every field takes part, so one added later is compared too.
    bool operator==(const TrickState&) const = default;

    // Seeds the generator from the clock and prepares the whole performance.
    void SetUpTrick();
    // Seeds the generator with the given value instead of the clock; otherwise as SetUpTrick.
    void SetUpTrickFromSeed(unsigned seed);

    // Handles one typed character. True when the view must be repainted with erasing.
    bool PressKey(unsigned nChar);

    // Moves the trick one step on; called by PressKey on a step screen before arrival.
    void AdvanceStep();

    // What painting the current screen finishes, for the painter and for whatever stands in for
    // it: on a removal screen that names a carriage, dissolve is called with its cell and the
    // carriage then leaves the board; on the arrival screen the arrival is marked as shown. On
    // every other screen nothing happens.
    void FinishScreen(const std::function<void(int nCell)>& dissolve);
};

// The screen a performance is on, as the screen counter and the cars-left counter name it
// together.
enum class Phase {
    Title,
    MoveRules,
    Choice,
    Reveal,
    // The step screens, told apart by the cars-left counter: 8 the first move, 0 and -1 the
    // arrival (the last carriage gone; the arrival painted), every other value a removal.
    FirstStep,
    Removal,
    Arrival,
    GameOver,
};

// The one reading of the two counters that the press, the painting and the tests share.
Phase PhaseOf(const TrickState& state);
