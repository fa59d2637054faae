// Rounded rectangles drawn pixel by pixel, as the program's cards need them exactly.
#pragma once

#include "web/Surface.h"

#include <optional>

struct AfxRoundRectStyle {
    std::optional<COLORREF> outline; // the pen's colour; none for no outline
    int outlineWidth = 1;
    std::optional<COLORREF> face; // the brush's colour; none for a hollow shape
};

// Draws a rounded rectangle covering exactly the half-open rect, its corners cut by an ellipse
// ellipseWidth × ellipseHeight; only pixels inside clip (when given) change.
void AfxDrawRoundRect(AfxSurface& surface, const std::optional<RECT>& clip, const RECT& rect,
                      int ellipseWidth, int ellipseHeight, const AfxRoundRectStyle& style);
