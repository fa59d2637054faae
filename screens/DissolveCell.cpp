// The dissolve that takes a card off the board: random background pixels, then the whole cell.
#include "Colours.h"
#include "Random.h"
#include "TrickView.h"

namespace {
constexpr int kDissolvePixels = 2000;
// One short pause before every fortieth pixel paces the effect so that it can be watched.
constexpr int kPixelsPerPause = 40;
constexpr DWORD kPauseMilliseconds = 1;
} // namespace

// Every dissolve makes the same 4000 draws from the trick's one random stream, even over an empty
// cell, so that a performance can be replayed from its seed.
void CTrickView::DissolveCell(CDC* pDC, int nCell) {
    const CRect cell = CellRect(nCell);
    for (int i = 0; i < kDissolvePixels; ++i) {
        const int x = cell.left + TrickRand() % cell.Width();
        const int y = cell.top + TrickRand() % cell.Height();
        if (i % kPixelsPerPause == 0)
            Sleep(kPauseMilliseconds);
        pDC->SetPixel(x, y, kBackground);
    }
    CBrush brush;
    brush.CreateSolidBrush(kBackground);
    pDC->FillRect(cell, &brush);
    brush.DeleteObject();
}
