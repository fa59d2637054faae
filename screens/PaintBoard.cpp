// The board of a step screen: the card of every carriage still on it.
#include "TrickView.h"

// The carriage announced at this step is still flagged present here, so it shows once more before
// its dissolve.
void CTrickView::PaintBoard(CDC* pDC) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!m_trick.m_bPresent[cell])
            continue;
        RECT rect = CellRect(cell);
        DrawCard(pDC, &rect, m_trick.m_strCarNames[cell]);
    }
}
