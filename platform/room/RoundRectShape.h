// The pixels of a rounded rectangle with GDI's geometry, row by row, for a room to fill on its
// own surface.
#pragma once

#include "AfxTypes.h"

#include <vector>

// A half-open run of columns in one row.
struct AfxSpan {
    int from = 0;
    int to = 0;
    bool empty() const { return to <= from; }
};

// One row of the shape: the outline's run on the left, the face, and the outline's run on the
// right, side by side without overlap. A row that the rim covers whole is all left outline.
struct AfxRoundRectRow {
    int y = 0;
    AfxSpan leftOutline;
    AfxSpan face;
    AfxSpan rightOutline;
};

// The rows of a rounded rectangle covering exactly the half-open rect, its corners cut by an
// ellipse ellipseWidth × ellipseHeight, with an outline outlineWidth pixels wide (at least one),
// in rect's own coordinates; none when rect is empty.
std::vector<AfxRoundRectRow> AfxRoundRectRows(const RECT& rect, int ellipseWidth, int ellipseHeight,
                                              int outlineWidth);
