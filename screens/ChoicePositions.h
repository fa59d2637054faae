// The four card positions of the move-rules and choice screens.
#pragma once

#include "Framework.h"
#include "Geometry.h"

#include <array>

// Positions 1 to 4 row by row.
std::array<RECT, kChoiceCount> ChoicePositions();
