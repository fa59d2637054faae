// The texts of a step screen: the first move, a removal with its dissolve, or the arrival.
#include "Colours.h"
#include "Fonts.h"
#include "TextWriter.h"
#include "TrickView.h"

namespace {
constexpr int kFirstStepCarsLeft = 8;
} // namespace

// Painting finishes each step: a removal screen takes the announced carriage off for good once
// its dissolve is done, and the arrival screen marks the performance as arrived, which the next
// press reads as the end.
void CTrickView::PaintStepTexts(CDC* pDC) {
    TextWriter writer(pDC, kInstructionText, kBodyFontSize, m_astrScreenTexts);
    const int carsLeft = m_trick.m_nCarsLeft;
    if (carsLeft == kFirstStepCarsLeft) {
        writer.WriteInBand(2, m_trick.m_strStepText);
        writer.WriteInBand(3, "移动后保持您的手指位置不变");
    } else if (carsLeft == 0 || carsLeft == -1) {
        writer.WriteInBand(1, "毫无疑问，您已经到达了餐车");
        m_trick.MarkArrivalShown();
    } else {
        writer.WriteInBand(0, "可知您当前不在下面车厢");
        writer.WriteInBand(1, m_trick.m_strRemovedName);
        if (m_trick.m_nRemoved != kNoCell) {
            DissolveCell(pDC, m_trick.m_nRemoved);
            m_trick.TakeOffAnnounced();
        }
        writer.WriteInBand(2, "我已经把它移走");
        writer.WriteInBand(3, m_trick.m_strStepText);
    }
}
