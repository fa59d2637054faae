// The dissolve: only its own cell, all of it background at the end, its draws and its pauses,
// with each pixel's x drawn before its y and each pause before its pixel.
#include "Animations.h"
#include "ClientPicture.h"
#include "Colours.h"
#include "RunningTrick.h"
#include "ScriptedDraws.h"
#include "SleepWatch.h"

#include <gtest/gtest.h>

namespace {
constexpr COLORREF kSentinel = RGB(200, 0, 200);

void FillClient(CTrickView& view, COLORREF colour) {
    CClientDC dc(&view);
    CBrush brush(colour);
    CRect client;
    view.GetClientRect(&client);
    dc.FillRect(&client, &brush);
}

class DissolveCellTest : public ::testing::TestWithParam<int> {};
} // namespace

TEST_P(DissolveCellTest, ClearsItsWholeCellAndNothingElse) {
    RunningTrick run;
    CTrickView& view = run.View();
    FillClient(view, kSentinel);
    CountedDraws draws;
    SleepWatch watch;
    {
        CClientDC dc(&view);
        view.DissolveCell(&dc, GetParam());
    }
    const ClientPicture picture = GrabClient(&view);
    const RECT cell = CTrickView::CellRect(GetParam());
    const RECT client{0, 0, picture.width, picture.height};
    EXPECT_TRUE(picture.AllOf(cell, kBackground));
    EXPECT_EQ(picture.Count(client, kSentinel), Area(client) - Area(cell));
    EXPECT_EQ(draws.draws(), static_cast<std::size_t>(kDissolveDraws));
    EXPECT_EQ(watch.Pauses(), std::vector<DWORD>(kDissolvePauses, kDissolvePauseMilliseconds));
}

INSTANTIATE_TEST_SUITE_P(Corners, DissolveCellTest, ::testing::Values(0, 8));

// Pixel i is scripted at x = i and y = 99 - i within the cell, so a swap of the two draws puts the
// pixels elsewhere; the screen is looked at in the first two pauses, before pixels 0 and 40.
TEST(DissolveCellOrder, DrawsXBeforeYAndPausesBeforeThePixel) {
    RunningTrick run;
    CTrickView& view = run.View();
    FillClient(view, kSentinel);
    const RECT cell = CTrickView::CellRect(8);
    std::vector<int> script;
    for (int i = 0; i < kDissolvePixels; ++i) {
        script.push_back(i % 100);
        script.push_back(99 - i % 100);
    }
    ScriptedDraws draws(script);
    std::vector<ClientPicture> atPause;
    SleepWatch watch([&](int pause, DWORD) {
        if (pause < 2)
            atPause.push_back(GrabClient(&view));
    });
    {
        CClientDC dc(&view);
        view.DissolveCell(&dc, 8);
    }
    ASSERT_EQ(atPause.size(), 2u);
    EXPECT_EQ(atPause[0].Count(cell, kBackground), 0) << "a pixel was set before the first pause";
    EXPECT_EQ(atPause[1].Count(cell, kBackground), kDissolvePixelsPerPause);
    for (int i = 0; i < kDissolvePixelsPerPause; ++i)
        EXPECT_EQ(atPause[1].At(cell.left + i, cell.top + 99 - i), kBackground) << "pixel " << i;
}

// The tests above count draws and pauses by the program's own figures; these are the figures a
// performance is timed and replayed by, so a change to one of them must be made on purpose.
TEST(AnimationFigures, AreThoseAPerformanceIsTimedAndReplayedBy) {
    EXPECT_EQ(kDissolvePixels, 2000);
    EXPECT_EQ(kDissolveDraws, 4000);
    EXPECT_EQ(kDissolvePixelsPerPause, 40);
    EXPECT_EQ(kDissolvePauses, 50);
    EXPECT_EQ(kDissolvePauseMilliseconds, 1u);
    EXPECT_EQ(kRevealPauseMilliseconds, 500u);
    EXPECT_EQ(kRevealAddedCells, (std::array<int, 5>{0, 2, 4, 6, 8}));
}
