// The two random pickers that choose the next carriage to take off.
//
// Each pass makes exactly one draw, so that a performance replays from its seed; a value drawn
// again after it failed is simply tested again.
#include "TrickState.h"

#include "Random.h"

namespace {
// Draws candidates until one qualifies or every candidate value has been drawn. A candidate is
// tried by clearing its flag and testing the board; a failed test restores the flag.
template <int kCandidates>
int PickCar(TrickState& state, int firstCell, int skipCell, int failure) {
    std::array<bool, kCandidates> tried{};
    for (;;) {
        const int k = TrickRand() % kCandidates;
        const int cell = 2 * k + firstCell;
        tried[k] = true;
        if (cell != skipCell && state.m_bPresent[cell] != 0) {
            state.m_bPresent[cell] = 0;
            if (state.IsBoardConnected())
                return cell;
            state.m_bPresent[cell] = 1;
        }
        bool all = true;
        for (const bool t : tried)
            all = all && t;
        if (all)
            return failure;
    }
}
} // namespace

int TrickState::PickOddCar() {
    return PickCar<4>(*this, 1, m_nDiningCell, kNoOddCar);
}

// The dining car always stands on an odd cell, so no even candidate is skipped.
int TrickState::PickEvenCar() {
    return PickCar<5>(*this, 0, kNoCell, kNoEvenCar);
}
