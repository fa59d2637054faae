// What the browser's page is given to show of the view: once a context's drawing is presented,
// the null page has every pixel that it changed.
#include "AfxBrowserRoomTesting.h"
#include "DrawingCalls.h"
#include "TestWindows.h"

#include <string>

namespace {

class PageShowsTest : public FrameTest, public ::testing::WithParamInterface<DrawingCall> {
protected:
    // Every pixel of the view that the page shows otherwise than it was drawn.
    void expectShownAsDrawn() {
        int width = 0;
        int height = 0;
        const std::vector<COLORREF> drawn = AfxTestGrabClient(&view(), &width, &height);
        int shownWidth = 0;
        int shownHeight = 0;
        const std::vector<COLORREF> shown = AfxTestShownClient(&view(), &shownWidth, &shownHeight);
        ASSERT_EQ(shownWidth, width);
        ASSERT_EQ(shownHeight, height);
        int wrong = 0;
        std::string first;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (shown[i] != drawn[i]) {
                if (wrong == 0) {
                    first = std::to_string(i % width) + ", " + std::to_string(i / width);
                }
                ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels not shown as drawn, the first at " << first;
    }
};

TEST_P(PageShowsTest, WhatAClientContextDrewIsShownWhenItCloses) {
    {
        CClientDC dc(&view());
        GetParam().draw(dc);
    }
    expectShownAsDrawn();
}

TEST_P(PageShowsTest, WhatAPaintDrewIsShownWhenItEnds) {
    view().painter = [draw = GetParam().draw](CPaintDC& dc) { draw(dc); };
    view().InvalidateRect(nullptr, FALSE);
    AfxTestPumpUntilIdle();
    expectShownAsDrawn();
}

INSTANTIATE_TEST_SUITE_P(Calls, PageShowsTest, ::testing::ValuesIn(DrawingCalls()));

} // namespace
