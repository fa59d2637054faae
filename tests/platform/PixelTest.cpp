// Pixels of the drawing calls, read back from the view: the geometry the screens are laid out by.
// The same cases run over the Qt room and over the browser's room on the null page; only the
// glyphs differ, the font's own in Qt and the null page's boxes in the browser's room.
#include "DrawingCalls.h"
#include "TestResources.h"
#include "TestWindows.h"

#include <algorithm>
#include <string>

namespace {

// Draws on a view filled with green and reads the pixels back to check which ones changed and to
// what colour. Most drawing happens in an inner block, so that the client context has closed
// before the view is read; paint tests instead set a painter, invalidate and pump messages until
// it has run. Whatever is no longer green counts as ink, and its bounds are compared with the
// rectangle expected. The parameterised fixtures build on the same green start, one for clipping
// and one for text.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

struct PixelCase {
    int x, y;
    COLORREF expected;
};

// The smallest rectangle holding every pixel that differs from the background, half-open.
CRect inkBounds(const std::vector<COLORREF>& pixels, int width, COLORREF background) {
    // Starts inside out, so the first differing pixel sets all four sides: a lone pixel at 100,
    // 100 gives 100, 100, 101, 101. With no ink the rectangle stays inverted, left greater than
    // right, which callers can test for.
    CRect ink(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] != background) {
            // Pixels are stored row by row, so with a width of 320 index 650 is x 10, y 2.
            const int x = static_cast<int>(i) % width;
            const int y = static_cast<int>(i) / width;
            ink = CRect(std::min<int>(ink.left, x), std::min<int>(ink.top, y),
                        std::max<int>(ink.right, x + 1), std::max<int>(ink.bottom, y + 1));
        }
    }
    return ink;
}

class PixelTest : public FrameTest {
protected:
    void SetUp() override {
        // Must come first: view() goes through the frame, which the base fixture opens.
        FrameTest::SetUp();
        fillGreen();
    }
    void expectPixels(const std::vector<PixelCase>& cases) {
        for (const PixelCase& c : cases) {
            EXPECT_EQ(AfxTestGetPixel(&view(), c.x, c.y), c.expected)
                << "at " << c.x << ", " << c.y;
        }
    }
    std::vector<COLORREF> grab(int* width) { return AfxTestGrabClient(&view(), width); }
    // Where the view differs from the background.
    CRect ink() {
        int width = 0;
        const std::vector<COLORREF> pixels = grab(&width);
        return inkBounds(pixels, width, kGreen);
    }
    // Repaints the whole client area. Tests that draw more than once call it between rounds, so
    // that ink left by one round is not counted in the next.
    void fillGreen() {
        CClientDC dc(&view());
        CBrush green(kGreen);
        CRect client;
        view().GetClientRect(&client);
        dc.FillRect(&client, &green);
    }
};

// The right and bottom coordinates are exclusive, so the first card covers x 10 to 109 and y 110
// to 209. Its neighbour begins at x 110, with no gap and no shared rim.
TEST_F(PixelTest, CardCoversExactlyItsSquareWithBlackRimAndCutCorners) {
    {
        CClientDC dc(&view());
        dc.RoundRect(10, 110, 110, 210, 5, 5);
        dc.RoundRect(110, 110, 210, 210, 5, 5);
    }
    expectPixels({
        {10, 110, kGreen},  {11, 110, kBlack},  {10, 111, kBlack},
        {11, 111, kWhite}, // top left
        {109, 110, kGreen}, {108, 110, kBlack}, {109, 111, kBlack},
        {108, 111, kWhite},                                        // top right
        {10, 209, kGreen},  {11, 209, kBlack},  {10, 208, kBlack}, // bottom left
        {109, 209, kGreen}, {108, 209, kBlack}, {109, 208, kBlack},
        {108, 208, kWhite}, // bottom right
        {60, 110, kBlack},  {60, 209, kBlack},  {10, 160, kBlack},
        {109, 160, kBlack},                                        // edges
        {60, 160, kWhite},  {60, 111, kWhite},  {11, 160, kWhite}, // face
        {60, 109, kGreen},  {60, 210, kGreen},  {9, 160, kGreen},  // outside
        {110, 160, kBlack}, {111, 160, kWhite},                    // the neighbour
    });
    int width = 0;
    const std::vector<COLORREF> pixels = grab(&width);
    int covered = 0;
    // The scan goes past the card above, below and to the left, so stray ink there would raise the
    // count. It stops before x 110, where the neighbour starts.
    for (int y = 100; y < 220; ++y) {
        for (int x = 0; x < 110; ++x) {
            covered += pixels[static_cast<std::size_t>(y * width + x)] != kGreen;
        }
    }
    // A full square of 100 by 100 less one cut pixel at each corner, 9996 in all.
    EXPECT_EQ(covered, 100 * 100 - 4);
}

TEST_F(PixelTest, CardUsesTheSelectedPenAndBrush) {
    {
        CClientDC dc(&view());
        CPen red(PS_SOLID, 1, kRed);
        CBrush blue(RGB(0, 0, 255));
        CPen* oldPen = dc.SelectObject(&red);
        CBrush* oldBrush = dc.SelectObject(&blue);
        dc.RoundRect(10, 10, 50, 50, 5, 5);
        // SelectObject returns the object it replaces, so putting the old ones back also proves
        // that red and blue were in use. The second card then shows the context's initial black
        // pen and white brush.
        EXPECT_EQ(dc.SelectObject(oldPen), &red);
        EXPECT_EQ(dc.SelectObject(oldBrush), &blue);
        dc.RoundRect(60, 10, 100, 50, 5, 5);
    }
    expectPixels({{30, 10, kRed}, {30, 30, RGB(0, 0, 255)}, {80, 10, kBlack}, {80, 30, kWhite}});
}

TEST_F(PixelTest, WideLinesLeaveOutTheirLastPoint) {
    {
        CClientDC dc(&view());
        CPen pen(PS_SOLID, 3, RGB(0, 255, 0));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(120, 220);
        dc.LineTo(200, 220);
        // LineTo leaves the current position at its end point, so the second line has to be moved
        // back to the shared corner.
        dc.MoveTo(120, 220);
        dc.LineTo(120, 300);
        dc.SelectObject(old);
        dc.MoveTo(10, 10);
        dc.LineTo(20, 10);
    }
    const COLORREF lime = RGB(0, 255, 0);
    // The 3 pixel pen reaches one pixel to either side of the line: y 219 to 221 for the
    // horizontal one, x 119 to 121 for the vertical. The end coordinate stays green, so the first
    // line stops at x 199 and the second at y 299.
    expectPixels({
        {120, 219, lime},
        {120, 221, lime},
        {199, 220, lime},
        {200, 220, kGreen},
        {150, 218, kGreen},
        {150, 222, kGreen},
        {119, 230, lime},
        {121, 299, lime},
        {120, 300, kGreen},
        {118, 250, kGreen},
        {122, 250, kGreen},
        {10, 10, kBlack},
        {19, 10, kBlack},
        {20, 10, kGreen},
        {15, 9, kGreen},
        {15, 11, kGreen},
    });
}

TEST_F(PixelTest, FillRectIsHalfOpen) {
    {
        CClientDC dc(&view());
        CBrush red(kRed);
        CRect r(5, 5, 15, 25);
        dc.FillRect(&r, &red);
    }
    // Both rectangles are half-open, so they compare equal when the fill covers x 5 to 14 and y 5
    // to 24.
    EXPECT_EQ(ink(), CRect(5, 5, 15, 25));
}

TEST_F(PixelTest, PaintDrawingIsConfinedToTheInvalidRegionAndClientDrawingIsNot) {
    // The point 60, 60 lies outside the invalid part and must stay green, while 70, 70, just as
    // far outside, is drawn through a client context opened during the paint and must appear.
    view().painter = [this](CPaintDC& dc) {
        dc.SetPixel(10, 10, kRed);
        dc.SetPixel(60, 60, kRed);
        CClientDC client(&view());
        client.SetPixel(70, 70, kRed);
    };
    CRect part(0, 0, 50, 50);
    // FALSE asks for no erasing of the background, so the green from the set-up remains to compare
    // with.
    view().InvalidateRect(&part, FALSE);
    AfxTestPumpUntilIdle();
    expectPixels({{10, 10, kRed}, {60, 60, kGreen}, {70, 70, kRed}});
}

// What a paint draws is on the screen at each of its pauses and when it ends: a pause shows what
// was drawn before it, and the paint's end shows the rest.
TEST_F(PixelTest, APaintsDrawingIsOnTheScreenAtItsPausesAndAtItsEnd) {
    // Filled by the sleep hook. It starts empty, so the comparison also fails if the pause never
    // happens.
    std::vector<COLORREF> atPause;
    view().painter = [](CPaintDC& dc) {
        dc.SetPixel(10, 10, kRed);
        Sleep(1);
        dc.SetPixel(20, 10, kRed);
    };
    AfxTestSetSleepHook([&](DWORD) {
        atPause = {AfxTestGetPixel(&view(), 10, 10), AfxTestGetPixel(&view(), 20, 10)};
        return false;
    });
    view().InvalidateRect(nullptr, FALSE);
    AfxTestPumpUntilIdle();
    EXPECT_EQ(atPause, (std::vector<COLORREF>{kRed, kGreen}))
        << "the screen at the pause, where red was drawn before it and nothing yet beside it";
    EXPECT_EQ(AfxTestGetPixel(&view(), 20, 10), kRed) << "the screen once the paint has ended";
}

class PaintClipTest : public PixelTest, public ::testing::WithParamInterface<DrawingCall> {};

// A call drawn in a paint of part of the view leaves there what it draws with no clip, and
// nothing anywhere else.
TEST_P(PaintClipTest, DrawingStopsAtTheEdgesOfTheRegionBeingRepainted) {
    const CRect part = kCrossedRect;
    {
        CClientDC dc(&view());
        GetParam().draw(dc);
    }
    int width = 0;
    const std::vector<COLORREF> unclipped = grab(&width);
    const CRect drawn = inkBounds(unclipped, width, kGreen);
    // Without ink beyond all four sides, a clip that failed on one side could go unnoticed. An
    // empty drawing fails here too, as its inverted bounds cannot satisfy the first comparison.
    ASSERT_TRUE(drawn.left < part.left && drawn.top < part.top && drawn.right > part.right &&
                drawn.bottom > part.bottom)
        << "the call does not draw across every edge of the part";
    // The paint must start from the same green as the unclipped reference, or the reference's own
    // ink would remain outside the part.
    fillGreen();
    // The drawing function is copied into the painter, which the view keeps and runs later, during
    // the pump.
    view().painter = [draw = GetParam().draw](CPaintDC& dc) { draw(dc); };
    view().InvalidateRect(&part, FALSE);
    AfxTestPumpUntilIdle();
    const std::vector<COLORREF> clipped = grab(&width);
    // Mismatches are counted and only the first is located, giving one message instead of one for
    // each pixel.
    int wrong = 0;
    std::string first;
    for (std::size_t i = 0; i < clipped.size(); ++i) {
        const int x = static_cast<int>(i) % width;
        const int y = static_cast<int>(i) / width;
        const bool inside = x >= part.left && x < part.right && y >= part.top && y < part.bottom;
        // Inside the part the pixel must match the unclipped drawing; outside it must still be
        // green.
        if (clipped[i] != (inside ? unclipped[i] : kGreen)) {
            if (wrong == 0) {
                first = std::to_string(x) + ", " + std::to_string(y);
            }
            ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels wrong, the first at " << first;
}

INSTANTIATE_TEST_SUITE_P(Calls, PaintClipTest, ::testing::ValuesIn(DrawingCalls()));

TEST_F(PixelTest, BitBltCopiesALoadedBitmapUnscaled) {
    {
        CClientDC dc(&view());
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(kBitmapId));
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* old = memory.SelectObject(&bitmap);
        EXPECT_TRUE(dc.BitBlt(20, 30, kBitmapWidth, kBitmapHeight, &memory, 0, 0, SRCCOPY));
        memory.SelectObject(old);
    }
    for (int y = 0; y < kBitmapHeight; ++y) {
        for (int x = 0; x < kBitmapWidth; ++x) {
            EXPECT_EQ(AfxTestGetPixel(&view(), 20 + x, 30 + y), TestBitmapColour(x, y))
                << x << ", " << y;
        }
    }
    // The loop above checks the copied pixels; this checks that nothing else changed. The 4 by 3
    // bitmap at 20, 30 must end at 24, 33.
    EXPECT_EQ(ink(), CRect(20, 30, 20 + kBitmapWidth, 30 + kBitmapHeight));
}

TEST_F(PixelTest, MissingBitmapDoesNotLoad) {
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadBitmap(999));
}

struct TextCase {
    const char* name;
    UINT flags;
    CRect box;
    const char* text;
    // Painted into the box before the text, then treated as green when the ink is measured.
    COLORREF background;
    bool centredDown; // otherwise the line starts at the top of the box
};

// The case's name stands for it in the test's name.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class TextPlacementTest : public PixelTest, public ::testing::WithParamInterface<TextCase> {};

// DT_VCENTER takes effect only together with DT_SINGLELINE, which is why the band's text, lacking
// that flag, is expected at the top of its box.
TEST_P(TextPlacementTest, TextIsCentredAcrossAndPlacedDownByTheFlags) {
    const TextCase& c = GetParam();
    int lineHeight = 0;
    {
        CClientDC dc(&view());
        CBrush face(c.background);
        dc.FillRect(&c.box, &face);
        CFont font;
        font.CreatePointFont(120, "宋体");
        CFont* old = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kRed);
        CRect box = c.box;
        lineHeight = dc.DrawText(c.text, -1, &box, c.flags);
        dc.SelectObject(old);
    }
    // The font is 12 points, 16 pixels at 96 dots per inch, and one line of text is expected.
    EXPECT_EQ(lineHeight, 16);
    int width = 0;
    std::vector<COLORREF> pixels = grab(&width);
    // Turns the box's own colour into green so that only the glyphs are left as ink; otherwise a
    // white card would be measured whole.
    std::replace(pixels.begin(), pixels.end(), c.background, kGreen);
    const CRect drawn = inkBounds(pixels, width, kGreen);
    ASSERT_LT(drawn.left, drawn.right) << "nothing was drawn";
    EXPECT_GE(drawn.left, c.box.left);
    EXPECT_LE(drawn.right, c.box.right);
    // A glyph's ink may sit a little off the middle of its advance: "1" is 3 px off in the Song
    // face, and a box glyph of the null page in the middle.
    EXPECT_NEAR(drawn.left - c.box.left, c.box.right - drawn.right, 3);
    // For a card from y 210 to 310 the line starts at 210 + (100 - 16) / 2 = 252, and the ink must
    // lie within 252 to 268. The band's line starts at its top, 50.
    const int lineTop = c.centredDown ? c.box.top + (c.box.Height() - 16) / 2 : c.box.top;
    EXPECT_GE(drawn.top, lineTop);
    EXPECT_LE(drawn.bottom, lineTop + 16);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, TextPlacementTest,
    ::testing::Values(TextCase{"BandFlags5", DT_CENTER | DT_VCENTER, CRect(0, 50, 320, 70),
                               "请从下面四个位置中选定一个位置", kGreen, false},
                      TextCase{"CardFlags37", DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               CRect(110, 210, 210, 310), "餐车", kWhite, true},
                      TextCase{"OneCharacterCard", DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               CRect(10, 110, 110, 210), "1", kWhite, true}));

TEST_F(PixelTest, TextIsClippedToItsRectangleUnlessNoClip) {
    const char* wide = "即手指只可水平或垂直运动，不能斜线移动";
    struct Case {
        UINT flags;
        bool staysInside;
    };
    for (const Case c : {Case{DT_CENTER | DT_VCENTER | DT_SINGLELINE, true},
                         Case{DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP, false}}) {
        // Each round needs a clean view, since the ink is measured over the whole of it.
        fillGreen();
        {
            CClientDC dc(&view());
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(kWhite);
            CRect box(110, 210, 210, 310);
            dc.DrawText(wide, -1, &box, c.flags);
        }
        const CRect drawn = ink();
        // Only the sides are tested, because the text is too wide for the 100 pixel box but not
        // too tall.
        const bool inside = drawn.left >= 110 && drawn.right <= 210;
        EXPECT_EQ(inside, c.staysInside) << "flags " << c.flags;
    }
}

TEST_F(PixelTest, OpaqueTextFillsBehindItAndTransparentTextDoesNot) {
    struct Case {
        int mode;
        COLORREF besideGlyphs;
    };
    // No background colour is set, so the opaque case fills with the context's initial white.
    for (const Case c : {Case{OPAQUE, kWhite}, Case{TRANSPARENT, kGreen}}) {
        fillGreen();
        {
            CClientDC dc(&view());
            dc.SetBkMode(c.mode);
            dc.SetTextColor(kRed);
            CRect box(0, 10, 320, 30);
            dc.DrawText("一", -1, &box, DT_CENTER | DT_VCENTER);
        }
        // The top row of the line lies above the glyph's stroke.
        EXPECT_EQ(AfxTestGetPixel(&view(), 160, 10), c.besideGlyphs) << "mode " << c.mode;
    }
}

TEST_F(PixelTest, SetPixelWritesExactlyOnePixelWhateverThePen) {
    {
        CClientDC dc(&view());
        // A pen 3 pixels wide would show as a larger spot if SetPixel drew with it; the ink must
        // be a single pixel.
        CPen wide(PS_SOLID, 3, kBlack);
        dc.SelectObject(&wide);
        EXPECT_EQ(dc.SetPixel(100, 100, kRed), kRed);
        EXPECT_EQ(dc.GetPixel(100, 100), kRed);
    }
    EXPECT_EQ(ink(), CRect(100, 100, 101, 101));
}

} // namespace
