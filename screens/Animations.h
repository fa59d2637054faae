// The figures of the screens' two animations: the reveal's pauses, and the dissolve's pixels,
// pauses and draws from the trick's random stream.
#pragma once

#include "AfxTypes.h"

#include <array>

// The reveal's new carriages come one by one, each after a pause.
inline constexpr std::array<int, 5> kRevealAddedCells = {0, 2, 4, 6, 8};
inline constexpr DWORD kRevealPauseMilliseconds = 500;

// The dissolve sets this many random background pixels in its cell, then fills the whole cell.
inline constexpr int kDissolvePixels = 2000;
// Each pixel takes two draws, its x and then its y, whatever the cell holds: a performance
// replays from its seed only if every dissolve makes exactly this many.
inline constexpr int kDissolveDraws = 2 * kDissolvePixels;
// One short pause before every fortieth pixel paces the effect so that it can be watched.
inline constexpr int kDissolvePixelsPerPause = 40;
inline constexpr int kDissolvePauses = kDissolvePixels / kDissolvePixelsPerPause;
inline constexpr DWORD kDissolvePauseMilliseconds = 1;
