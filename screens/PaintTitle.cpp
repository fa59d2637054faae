// The title screen: the title picture copied unscaled to the top-left corner.
#include "Geometry.h"
#include "ResourceIds.h"
#include "TrickView.h"

// The picture is loaded anew on every paint, so nothing outlives the paint.
void CTrickView::PaintTitle(CDC* pDC) {
    CBitmap picture;
    picture.LoadBitmap(IDB_TITLE);
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* pOldBitmap = memory.SelectObject(&picture);
    pDC->BitBlt(kTitleRect.left, kTitleRect.top, kLayoutWidth, kLayoutHeight, &memory, 0, 0,
                SRCCOPY);
    memory.SelectObject(pOldBitmap);
    memory.DeleteDC();
    picture.DeleteObject();
}
