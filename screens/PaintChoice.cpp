// The choice screen: the carriages of the four edge-middle cells, one of them the dining car.
#include "ChoicePositions.h"
#include "Colours.h"
#include "Fonts.h"
#include "TextWriter.h"
#include "TrickView.h"

#include <array>

namespace {
// The finger must start on an edge-middle cell for the trick's parity rule to hold.
constexpr std::array<int, kChoiceCount> kChoiceCells = {1, 3, 5, 7};

constexpr std::array<const char*, kBandCount> kChoiceTexts = {
    "下面我们开始游戏",     "请从下面四个位置中选定一个位置",   "并将您的手指放在上面",
    "每个位置表示一节车厢", "您的手指所在位置表示您所在的车厢",
};
} // namespace

void CTrickView::PaintChoice(CDC* pDC) {
    std::array<RECT, kChoiceCount> positions = ChoicePositions();
    for (int p = 0; p < kChoiceCount; ++p)
        DrawCard(pDC, &positions[p], m_trick.m_strCarNames[kChoiceCells[p]]);

    TextWriter writer(pDC, kInstructionText, kBodyFontSize, m_astrScreenTexts);
    for (int band = 0; band < kBandCount; ++band)
        writer.WriteInBand(band, kChoiceTexts[band]);
}
