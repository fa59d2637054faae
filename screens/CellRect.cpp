// The rectangle of a board cell.
#include "Geometry.h"
#include "TrickView.h"

RECT CTrickView::CellRect(int nCell) {
    const int left = kBoardLeft + kCellSize * (nCell % kBoardColumns);
    const int top = kBoardTop + kCellSize * (nCell / kBoardColumns);
    return RECT{left, top, left + kCellSize, top + kCellSize};
}
