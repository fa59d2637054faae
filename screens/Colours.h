// The colours of the screens, as COLORREF values.
#pragma once

#include "Framework.h"

inline constexpr COLORREF kBackground = RGB(0, 153, 0);
inline constexpr COLORREF kInstructionText = RGB(255, 255, 255);
inline constexpr COLORREF kCardNameText = RGB(0, 0, 0);
inline constexpr COLORREF kGameOverText = RGB(255, 255, 0);
inline constexpr COLORREF kAllowedMoveLine = RGB(0, 255, 0);
inline constexpr COLORREF kForbiddenMoveLine = RGB(255, 0, 0);
