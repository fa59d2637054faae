// A carriage card: a white rounded face with a thin black outline and the name centred on it.
#include "Colours.h"
#include "Fonts.h"
#include "TrickView.h"

namespace {
// Width and height of the ellipse that rounds each corner.
constexpr int kCornerEllipse = 5;
} // namespace

// The card is drawn on a fresh context of its own, whose default pen and brush give the outline
// and the face, so that whatever the calling screen has selected into its paint context never
// shows on a card.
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
