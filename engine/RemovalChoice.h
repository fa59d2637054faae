// The choice of the next carriage to take off: the two random pickers and the connectivity test.
//
// A carriage may go only when the others stay one orthogonally connected group, so that the
// finger can always make its next move; the pickers test each candidate on a copy of the board.
#pragma once

#include "TrickState.h"

#include <optional>

// True when the carriages on the board form one orthogonally connected group.
bool IsBoardConnected(const TrickState& state);

// Choose a removable carriage of the given parity and give its cell, or no cell when no carriage
// of that parity qualifies. The board is left as it was either way.
std::optional<int> PickOddCar(const TrickState& state);
std::optional<int> PickEvenCar(const TrickState& state);
