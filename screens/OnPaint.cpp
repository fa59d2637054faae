// The paint of the view: the screen that the screen counter selects, drawn from the trick state.
#include "TrickView.h"

namespace {
constexpr int kTitleScreen = 0;
constexpr int kMoveRulesScreen = 1;
constexpr int kChoiceScreen = 2;
constexpr int kRevealScreen = 3;
} // namespace

// Every screen from the first step on and below the game-over threshold is a step screen; the
// announcement comes once the paint is over, so that it says what the screen now shows.
void CTrickView::OnPaint() {
    m_astrScreenTexts.clear();
    {
        CPaintDC dc(this);
        const int screen = m_trick.m_nScreen;
        if (screen == kTitleScreen)
            PaintTitle(&dc);
        else if (screen == kMoveRulesScreen)
            PaintMoveRules(&dc);
        else if (screen == kChoiceScreen)
            PaintChoice(&dc);
        else if (screen == kRevealScreen)
            PaintReveal(&dc);
        else if (screen < kGameOverThreshold) {
            PaintBoard(&dc);
            PaintStepTexts(&dc);
        } else
            PaintGameOver(&dc);
    }
    AnnounceScreen();
}
