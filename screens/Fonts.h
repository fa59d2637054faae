// The two fonts of the screens and the ways text is placed in its rectangle.
#pragma once

#include "Framework.h"

// Sizes in tenths of a point, converted at the screen's resolution.
inline constexpr int kBodyFontSize = 120;
inline constexpr int kGameOverFontSize = 240;
inline constexpr const char* kFontFace = "宋体";

// Band texts start at the top of their band: without the single-line flag the vertical centring
// has no effect.
inline constexpr UINT kBandTextFlags = DT_CENTER | DT_VCENTER;
// Card names and the game-over text sit on one line centred both ways.
inline constexpr UINT kCentredLineFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
static_assert(kBandTextFlags == 5 && kCentredLineFlags == 37);
