// The title screen: the title picture copied unscaled to the top-left corner.
#include "Geometry.h"
#include "TrickView.h"

namespace {
constexpr UINT kTitlePictureId = 130;
} // namespace

// The picture is loaded anew on every paint, so nothing outlives the paint.
void CTrickView::PaintTitle(CDC* pDC) {
    CBitmap picture;
    picture.LoadBitmap(kTitlePictureId);
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* pOldBitmap = memory.SelectObject(&picture);
    pDC->BitBlt(kTitleRect.left, kTitleRect.top, kLayoutWidth, kLayoutHeight, &memory, 0, 0,
                SRCCOPY);
    memory.SelectObject(pOldBitmap);
    memory.DeleteDC();
    picture.DeleteObject();
}
