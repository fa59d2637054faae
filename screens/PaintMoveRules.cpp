// The move-rules screen: four numbered cards, the two allowed moves in green, the diagonal in red.
#include "ChoicePositions.h"
#include "Colours.h"
#include "Fonts.h"
#include "Geometry.h"
#include "TextWriter.h"
#include "TrickView.h"

#include <array>

namespace {
// Entry p labels rectangle p of ChoicePositions, so 1 and 2 form the upper row and 3 and 4 the
// lower; the rule texts and line ends depend on this order.
constexpr std::array<const char*, kChoiceCount> kCardNumbers = {"1", "2", "3", "4"};

constexpr std::array<const char*, kBandCount> kRulesTexts = {
    "如图所示，如果您的手指指向1号位置",
    "当要求您移动一次手指时",
    "您可以移动到2号或3号位置",
    "但不能移向4号位置",
    "即手指只可水平或垂直运动，不能斜线移动",
};

void DrawLine(CDC* pDC, POINT from, POINT to) {
    pDC->MoveTo(from.x, from.y);
    pDC->LineTo(to.x, to.y);
}
} // namespace

// The lines are drawn over the cards, and the texts last.
void CTrickView::PaintMoveRules(CDC* pDC) {
    std::array<RECT, kChoiceCount> positions = ChoicePositions();
    for (int p = 0; p < kChoiceCount; ++p)
        DrawCard(pDC, &positions[p], kCardNumbers[p]);

    CPen allowed;
    allowed.CreatePen(PS_SOLID, kRuleLineWidth, kAllowedMoveLine);
    CPen* pOldPen = pDC->SelectObject(&allowed);
    // From (120, 220) on card 1, 80 pixels right passes the edge at x = 160 onto card 2; the next
    // line goes 80 down, past y = 260, onto card 3.
    DrawLine(pDC, kRuleLineStart, kAllowedAcrossEnd);
    DrawLine(pDC, kRuleLineStart, kAllowedDownEnd);
    // GDI requires a pen to be out of the context before it is deleted.
    pDC->SelectObject(pOldPen);
    allowed.DeleteObject();

    CPen forbidden;
    forbidden.CreatePen(PS_SOLID, kRuleLineWidth, kForbiddenMoveLine);
    pOldPen = pDC->SelectObject(&forbidden);
    DrawLine(pDC, kRuleLineStart, kForbiddenDiagonalEnd);
    pDC->SelectObject(pOldPen);
    forbidden.DeleteObject();

    // AnnounceScreen speaks from this list after the paint; the card numbers, drawn through
    // DrawCard, do not enter it.
    TextWriter writer(pDC, kInstructionText, kBodyFontSize, m_astrScreenTexts);
    for (int band = 0; band < kBandCount; ++band)
        writer.WriteInBand(band, kRulesTexts[band]);
}
