// The drawing primitives of the view: the background erase, a cell's rectangle, a carriage card
// and the dissolve.
#include "Animations.h"
#include "Colours.h"
#include "Fonts.h"
#include "Geometry.h"
#include "Random.h"
#include "TrickView.h"

// The background erase fills the whole client area in the background colour, which also covers
// whatever lies beyond the layout area; returning TRUE keeps the window class's own brush from ever
// showing.
BOOL CTrickView::OnEraseBkgnd(CDC* pDC) {
    CBrush brush;
    brush.CreateSolidBrush(kBackground);
    CRect client;
    GetClientRect(&client);
    pDC->FillRect(&client, &brush);
    brush.DeleteObject();
    return TRUE;
}

// Cells are counted row by row from the board's top-left corner.
RECT CTrickView::CellRect(int nCell) {
    const int left = kBoardLeft + kCellSize * (nCell % kBoardColumns);
    const int top = kBoardTop + kCellSize * (nCell / kBoardColumns);
    return RECT{left, top, left + kCellSize, top + kCellSize};
}

namespace {
// Width and height of the ellipse that rounds each corner.
constexpr int kCornerEllipse = 5;
} // namespace

// A carriage card: a white rounded face with a thin black outline and the name centred on it. The
// card is drawn on a fresh context of its own, whose default pen and brush give the outline and the
// face, so that whatever the calling screen has selected into its paint context never shows on a
// card.
void CTrickView::DrawCard(CDC*, RECT* pRect, CString strName) {
    CClientDC dc(this);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kCardNameText);
    CFont font;
    font.CreatePointFont(kBodyFontSize, kFontFace);
    CFont* pOldFont = dc.SelectObject(&font);
    dc.RoundRect(pRect->left, pRect->top, pRect->right, pRect->bottom, kCornerEllipse,
                 kCornerEllipse);
    RECT textRect = *pRect;
    dc.DrawText(strName, &textRect, kCentredLineFlags);
    dc.SelectObject(pOldFont);
    font.DeleteObject();
}

// The dissolve that takes a card off the board: random background pixels, then the whole cell.
// Every dissolve makes the same kDissolveDraws draws from the trick's one random stream, even
// over an empty cell, so that a performance can be replayed from its seed.
void CTrickView::DissolveCell(CDC* pDC, int nCell) {
    const CRect cell = CellRect(nCell);
    for (int i = 0; i < kDissolvePixels; ++i) {
        const int x = cell.left + TrickRand() % cell.Width();
        const int y = cell.top + TrickRand() % cell.Height();
        if (i % kDissolvePixelsPerPause == 0)
            Sleep(kDissolvePauseMilliseconds);
        pDC->SetPixel(x, y, kBackground);
    }
    CBrush brush;
    brush.CreateSolidBrush(kBackground);
    pDC->FillRect(cell, &brush);
    brush.DeleteObject();
}
