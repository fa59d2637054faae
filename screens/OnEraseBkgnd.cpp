// The background erase: the whole client area in the background colour.
#include "Colours.h"
#include "TrickView.h"

// Filling the whole client rectangle also covers whatever lies beyond the layout area; returning
// TRUE keeps the window class's own brush from ever showing.
BOOL CTrickView::OnEraseBkgnd(CDC* pDC) {
    CBrush brush;
    brush.CreateSolidBrush(kBackground);
    CRect client;
    GetClientRect(&client);
    pDC->FillRect(&client, &brush);
    brush.DeleteObject();
    return TRUE;
}
