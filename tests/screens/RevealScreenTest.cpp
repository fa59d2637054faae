// The reveal screen: the four chosen carriages at once, then five more, each after half a second.
#include "Animations.h"
#include "PauseCamera.h"
#include "RunningTrick.h"
#include "ScreenLooks.h"

#include <gtest/gtest.h>

namespace {
// The even cells, complementing the four shown at once. Their order matters, because the frame
// check expects the first k of them at pause k.
constexpr std::array<int, 5> kAddedInOrder = {0, 2, 4, 6, 8};

void ExpectRevealFrames(const std::vector<ClientPicture>& atPause, const CardImages& cards) {
    ASSERT_EQ(atPause.size(), kAddedInOrder.size());
    for (std::size_t k = 0; k < atPause.size(); ++k) {
        std::array<bool, kCellCount> shown{};
        for (const int cell : {1, 3, 5, 7})
            shown[cell] = true;
        // Each pause comes before the next card is drawn. Pause 0 shows only cells 1, 3, 5 and 7,
        // while pause 4 has gained 0, 2, 4 and 6 but still lacks 8, so the full board can only be
        // checked after the last pause.
        for (std::size_t j = 0; j < k; ++j)
            shown[kAddedInOrder[j]] = true;
        SCOPED_TRACE(testing::Message() << "pause " << k);
        ExpectBoard(atPause[k], cards, shown);
        ExpectBandsWithText(atPause[k], {0, 1, 2});
    }
}

// The reveal plays when its screen is first painted, and again whenever the view is uncovered.
enum class RevealPaint { AfterThePress, OnUncovering };

void PrintTo(RevealPaint paint, std::ostream* os) {
    *os << (paint == RevealPaint::AfterThePress ? "after the press" : "on uncovering");
}

class RevealScreen : public ::testing::TestWithParam<RevealPaint> {};
} // namespace

TEST_P(RevealScreen, FourCardsAtOnceThenOneAfterEachHalfSecond) {
    RunningTrick run(7);
    const CardImages cards = DrawReferenceCards(run.View());
    const bool uncovering = GetParam() == RevealPaint::OnUncovering;
    // For uncovering, the third press plays the reveal before the camera exists, so only the
    // replay is recorded. Otherwise that press is held back until the camera is watching.
    run.PressSpaces(uncovering ? 3 : 2);
    PauseCamera camera(&run.View());
    if (uncovering)
        run.Expose();
    else
        run.Press();
    EXPECT_EQ(camera.Pauses(),
              std::vector<DWORD>(kRevealAddedCells.size(), kRevealPauseMilliseconds));
    ExpectRevealFrames(camera.Pictures(), cards);
    ExpectRevealScreen(GrabClient(&run.View()), cards);
}

INSTANTIATE_TEST_SUITE_P(Paints, RevealScreen,
                         ::testing::Values(RevealPaint::AfterThePress, RevealPaint::OnUncovering));
