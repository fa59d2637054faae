// The reveal screen: the four chosen carriages move to the board, then five more join them.
#include "Colours.h"
#include "Fonts.h"
#include "TextWriter.h"
#include "TrickView.h"

#include <array>

namespace {
constexpr std::array<const char*, 3> kRevealTexts = {
    "为了增加难度",
    "我们把车厢增加到9节车厢",
    "请保持您的手指指向您先前所选的车厢",
};

// The carriages of the choice screen come first, all at once.
constexpr std::array<int, 4> kChosenCells = {1, 3, 5, 7};
// The new carriages then come one by one, each after a pause.
constexpr std::array<int, 5> kAddedCells = {0, 2, 4, 6, 8};
constexpr DWORD kPauseBeforeEachAdded = 500;
} // namespace

// Each card shows the moment it is drawn, so the whole reveal plays inside this paint; all nine
// carriages are on the board at this stage and their flags are not consulted.
void CTrickView::PaintReveal(CDC* pDC) {
    {
        TextWriter writer(pDC, kInstructionText, kBodyFontSize, m_astrScreenTexts);
        for (int band = 0; band < static_cast<int>(kRevealTexts.size()); ++band)
            writer.WriteInBand(band, kRevealTexts[band]);
    }
    for (const int cell : kChosenCells) {
        RECT rect = CellRect(cell);
        DrawCard(pDC, &rect, m_trick.m_strCarNames[cell]);
    }
    for (const int cell : kAddedCells) {
        Sleep(kPauseBeforeEachAdded);
        RECT rect = CellRect(cell);
        DrawCard(pDC, &rect, m_trick.m_strCarNames[cell]);
    }
}
