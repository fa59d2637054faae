// The choice of the next carriage to take off: the two random pickers and the connectivity test.
//
// A carriage may go only when the others stay one orthogonally connected group, so that the
// finger can always make its next move; the pickers test each candidate on the board itself.
#pragma once

#include "TrickState.h"

// Results of the pickers when no carriage of their parity qualifies.
inline constexpr int kNoOddCar = 9;
inline constexpr int kNoEvenCar = 10;

// True when the carriages on the board form one orthogonally connected group.
bool IsBoardConnected(const TrickState& state);

// Choose a removable carriage of the given parity, leaving its flag cleared on success.
int PickOddCar(TrickState& state);
int PickEvenCar(TrickState& state);
