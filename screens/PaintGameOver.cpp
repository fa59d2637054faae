// The game-over screen: one yellow line in the large font, and nothing else.
#include "Colours.h"
#include "Fonts.h"
#include "Geometry.h"
#include "TextWriter.h"
#include "TrickView.h"

void CTrickView::PaintGameOver(CDC* pDC) {
    TextWriter writer(pDC, kGameOverText, kGameOverFontSize, m_astrScreenTexts);
    writer.WriteCentred(kGameOverRect, "游 戏 结 束");
}
