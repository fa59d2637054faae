// The keyboard of the view: a space moves the performance on one screen.
#include "TrickView.h"

// Only a change of screen asks for a repaint, and then of the whole view with its background;
// every character still gets the window system's usual treatment.
void CTrickView::OnChar(UINT nChar, UINT, UINT) {
    if (m_trick.PressKey(nChar))
        InvalidateRect(nullptr, TRUE);
    Default();
}
