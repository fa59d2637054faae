// The screens on a scaled screen, in device pixels as the screen shows them: the screen's own
// factor unrounded, every card outline one width on all sides, texts drawn by the font at the
// device's size, view pixels that each cover a whole block, presents that show every device pixel
// drawn, whole factors that enlarge the view's pixels exactly, and a window moved between screens
// of different scales. Run with --scale=FACTOR or --dpi=N[,M].
#include "AfxTesting.h"
#include "ClientPicture.h"
#include "Colours.h"
#include "Fonts.h"
#include "Geometry.h"
#include "RunningTrick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// The first step screen shows all nine cards and two band texts.
constexpr unsigned kSeed = 7;
constexpr int kPressesToFirstStep = 4;
// Every card name and band text keeps this far from the card's rim, in view pixels.
constexpr int kRimMargin = 10;

struct DevicePicture {
    ClientPicture pixels;
    double scale = 1;

    COLORREF At(int x, int y) const { return pixels.At(x, y); }
    // The device pixel that holds the middle of view pixel v.
    int Device(int v) const { return static_cast<int>(std::floor((v + 0.5) * scale)); }
    bool WholeScale() const { return scale == std::round(scale); }
};

DevicePicture GrabDevice(CWnd* pWnd) {
    DevicePicture picture;
    picture.pixels.pixels = AfxTestGrabClientDevice(pWnd, &picture.pixels.width,
                                                    &picture.pixels.height, &picture.scale);
    return picture;
}

// Fills a rectangle of the view through a client context, which presents the fill as it is
// released, and gives what the screen shows then.
DevicePicture FillAndGrab(CWnd& view, const CRect& area, COLORREF colour) {
    {
        CClientDC dc(&view);
        CBrush brush(colour);
        dc.FillRect(&area, &brush);
    }
    return GrabDevice(&view);
}

// A run of black pixels along a row or a column: where it starts and how long it is.
struct Run {
    int start = 0;
    int length = 0;
};

std::vector<Run> BlackRuns(const DevicePicture& picture, bool alongRow, int line) {
    std::vector<Run> runs;
    const int end = alongRow ? picture.pixels.width : picture.pixels.height;
    for (int i = 0; i < end; ++i) {
        const bool black = (alongRow ? picture.At(i, line) : picture.At(line, i)) == kBlack;
        if (black && (runs.empty() || runs.back().start + runs.back().length != i))
            runs.push_back(Run{i, 0});
        if (black)
            ++runs.back().length;
    }
    return runs;
}

// A rectangle of device pixels, half-open.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The outlines crossed by a line through one row (or column) of cards, beyond the texts: the
// outer outlines and the shared ones, which are two cards' outlines side by side. Gives the
// cards' extents along the line.
std::vector<std::pair<int, int>> CardSpans(const DevicePicture& picture, bool alongRow, int line,
                                           int* outlineWidth) {
    const std::vector<Run> runs = BlackRuns(picture, alongRow, line);
    EXPECT_EQ(runs.size(), 4u) << (alongRow ? "row " : "column ") << line;
    if (runs.size() != 4u)
        return {};
    const int w = runs[0].length;
    std::vector<int> widths;
    for (const Run& run : runs)
        widths.push_back(run.length);
    EXPECT_EQ(widths, (std::vector<int>{w, 2 * w, 2 * w, w}))
        << "outlines along " << (alongRow ? "row " : "column ") << line
        << " (outer, shared, shared, outer) at scale " << picture.scale;
    if (*outlineWidth == 0)
        *outlineWidth = w;
    EXPECT_EQ(w, *outlineWidth) << "outlines differ between " << (alongRow ? "rows" : "columns");
    auto middle = [](const Run& run) { return run.start + run.length / 2; };
    return {{runs[0].start, middle(runs[1])},
            {middle(runs[1]), middle(runs[2])},
            {middle(runs[2]), runs[3].start + runs[3].length}};
}

// The nine cards' boxes by cell, as their outlines show them.
std::vector<Box> CardBoxes(const DevicePicture& picture) {
    int outlineWidth = 0;
    std::vector<std::vector<std::pair<int, int>>> across, down;
    for (int i = 0; i < kBoardColumns; ++i) {
        const int rowTop = kBoardTop + kCellSize * i;
        const int columnLeft = kBoardLeft + kCellSize * i;
        across.push_back(
            CardSpans(picture, true, picture.Device(rowTop + kRimMargin), &outlineWidth));
        down.push_back(
            CardSpans(picture, false, picture.Device(columnLeft + kRimMargin), &outlineWidth));
    }
    std::vector<Box> boxes;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int row = cell / kBoardColumns;
        const int column = cell % kBoardColumns;
        if (across[row].size() != 3u || down[column].size() != 3u)
            return {};
        boxes.push_back(Box{across[row][column].first, down[column][row].first,
                            across[row][column].second, down[column][row].second});
    }
    return boxes;
}

// The ink of one colour inside a box, cropped to the ink, as black on white.
ClientPicture InkOf(const DevicePicture& picture, const Box& box, COLORREF ink) {
    Box bounds{box.right, box.bottom, box.left, box.top};
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (picture.At(x, y) == ink)
                bounds = Box{std::min(bounds.left, x), std::min(bounds.top, y),
                             std::max(bounds.right, x + 1), std::max(bounds.bottom, y + 1)};
    ClientPicture cropped;
    cropped.width = std::max(0, bounds.right - bounds.left);
    cropped.height = std::max(0, bounds.bottom - bounds.top);
    for (int y = bounds.top; y < bounds.bottom; ++y)
        for (int x = bounds.left; x < bounds.right; ++x)
            cropped.pixels.push_back(picture.At(x, y) == ink ? kBlack : kWhite);
    return cropped;
}

// The text as the font engine draws it at the device's size.
ClientPicture FontInk(const CString& text, double scale) {
    ClientPicture ink;
    ink.pixels = AfxTestTextInk(kFontFace, kBodyFontSize, scale, text, &ink.width, &ink.height);
    return ink;
}

DevicePicture FirstStepScreen(RunningTrick& run) {
    run.PressSpaces(kPressesToFirstStep);
    EXPECT_EQ(run.Trick().m_nCarsLeft, 8);
    return GrabDevice(&run.View());
}

} // namespace

// A desktop that gives the screen 144 dots per inch asks for 1.5 device pixels to a logical one,
// and the window has the size it asks for rather than a whole factor's.
TEST(ScaledScreen, TheWindowTakesTheScreensFactorUnrounded) {
    RunningTrick run;
    const AfxTestScreen& screen = AfxTestScreenAsked();
    double asked = screen.scaleFactor.empty() ? 1 : std::stod(screen.scaleFactor);
    if (!screen.dotsPerInch.empty())
        asked *= screen.dotsPerInch.front() / 96.0;
    EXPECT_DOUBLE_EQ(GrabDevice(&run.View()).scale, asked);
}

TEST(ScaledScreen, EveryCardOutlineHasOneWidthOnAllSidesAndItsCornersMatch) {
    RunningTrick run(kSeed);
    const DevicePicture picture = FirstStepScreen(run);
    const std::vector<Box> boxes = CardBoxes(picture);
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(kCellCount));
    // Within the rim margin a card is its outline and corners alone, which look the same
    // mirrored across and down.
    const int margin = picture.Device(kRimMargin);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const Box& b = boxes[static_cast<std::size_t>(cell)];
        int mismatches = 0;
        for (int y = b.top; y < b.bottom; ++y) {
            for (int x = b.left; x < b.right; ++x) {
                const bool nearRim = x < b.left + margin || x >= b.right - margin ||
                                     y < b.top + margin || y >= b.bottom - margin;
                if (!nearRim)
                    continue;
                const COLORREF here = picture.At(x, y);
                mismatches += here != picture.At(b.left + b.right - 1 - x, y);
                mismatches += here != picture.At(x, b.top + b.bottom - 1 - y);
            }
        }
        EXPECT_EQ(mismatches, 0) << "the rim of cell " << cell << " is not the same on every side";
    }
}

TEST(ScaledScreen, TextsAreDrawnByTheFontAtTheDeviceSize) {
    RunningTrick run(kSeed);
    const DevicePicture picture = FirstStepScreen(run);
    ASSERT_FALSE(picture.WholeScale()) << "registered only for fractional scales";
    const std::vector<Box> boxes = CardBoxes(picture);
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(kCellCount));
    const int margin = picture.Device(kRimMargin);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const Box& b = boxes[static_cast<std::size_t>(cell)];
        const CString& name = run.Trick().m_strCarNames[cell];
        const ClientPicture drawn = InkOf(
            picture, Box{b.left + margin, b.top + margin, b.right - margin, b.bottom - margin},
            kCardNameText);
        EXPECT_TRUE(drawn == FontInk(name, picture.scale))
            << "card " << cell << " \"" << static_cast<const char*>(name) << "\": " << drawn.width
            << " x " << drawn.height << " device pixels of ink";
    }
    struct BandText {
        int band;
        CString text;
    };
    for (const BandText& line :
         {BandText{2, run.Trick().m_strStepText}, BandText{3, "移动后保持您的手指位置不变"}}) {
        const RECT band = BandRect(line.band);
        const Box box{0, picture.Device(band.top), picture.pixels.width,
                      picture.Device(band.bottom)};
        const ClientPicture drawn = InkOf(picture, box, kInstructionText);
        EXPECT_TRUE(drawn == FontInk(line.text, picture.scale))
            << "band " << line.band << ": " << drawn.width << " x " << drawn.height
            << " device pixels of ink";
    }
}

// Each view pixel set on its own covers a block of device pixels, and a fill of the same view
// rectangle covers exactly those blocks: the dissolve's pixels and its final fill meet.
TEST(ScaledScreen, ViewPixelsCoverWholeBlocksThatAFillCoversAlike) {
    RunningTrick run(kSeed);
    CTrickView& view = run.View();
    const CRect area(9, 109, 31, 131);
    CRect client;
    view.GetClientRect(&client);
    const DevicePicture before = FillAndGrab(view, client, kBackground);
    {
        CClientDC dc(&view);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const COLORREF colour = (x + y) % 2 ? kRed : kBlue;
                EXPECT_EQ(dc.SetPixel(x, y, colour), colour);
                EXPECT_EQ(dc.GetPixel(x, y), colour) << x << ", " << y;
            }
        }
    }
    const DevicePicture pixels = GrabDevice(&view);
    const DevicePicture filled = FillAndGrab(view, area, kWhite);
    int changed = 0;
    int misfilled = 0;
    for (int y = 0; y < before.pixels.height; ++y) {
        for (int x = 0; x < before.pixels.width; ++x) {
            const bool set = pixels.At(x, y) != before.At(x, y);
            changed += set;
            misfilled += set != (filled.At(x, y) == kWhite);
        }
    }
    EXPECT_EQ(misfilled, 0) << "the fill and the pixels cover different device pixels";
    EXPECT_GE(changed, area.Width() * area.Height());
    // Along every device row and column through the area, each view pixel shows as one run of
    // its colour.
    for (int i = 0; i < area.Width(); ++i) {
        const int row = pixels.Device(area.top + i);
        const int column = pixels.Device(area.left + i);
        int runsAcross = 0;
        int runsDown = 0;
        for (int d = 0; d < pixels.pixels.width; ++d)
            runsAcross += pixels.At(d, row) != before.At(d, row) &&
                          (d == 0 || pixels.At(d - 1, row) != pixels.At(d, row));
        for (int d = 0; d < pixels.pixels.height; ++d)
            runsDown += pixels.At(column, d) != before.At(column, d) &&
                        (d == 0 || pixels.At(column, d - 1) != pixels.At(column, d));
        EXPECT_EQ(runsAcross, area.Width()) << "device row " << row;
        EXPECT_EQ(runsDown, area.Height()) << "device column " << column;
    }
}

// What the screen shows after a present is every device pixel of what was drawn, wherever the
// drawing lies on the device: small fills at every offset and size that a scale's rounding tells
// apart, each shown by a present of its own, with view edge v on device edge round(v × scale).
TEST(ScaledScreen, EachPresentShowsEveryDevicePixelOfWhatWasDrawn) {
    RunningTrick run(kSeed);
    CTrickView& view = run.View();
    const double factor = GrabDevice(&view).scale;
    auto edge = [factor](int v) { return static_cast<int>(std::floor(v * factor + 0.5)); };
    int fill = 0;
    for (int offset = 0; offset < 8; ++offset) {
        for (int size = 1; size <= 3; ++size) {
            // Thirteen view pixels apart, the fills start at every remainder of four across and
            // down; four view pixels span a whole number of device pixels at every scale the
            // tests run at, so the rounding repeats after that.
            const CPoint at(20 + 13 * offset, 100 + 13 * offset + 40 * size);
            const CRect area(at.x, at.y, at.x + size, at.y + size);
            const COLORREF ink = RGB(40 + 8 * fill, 0, 255 - 8 * fill);
            ++fill;
            const DevicePicture shown = FillAndGrab(view, area, ink);
            int missing = 0;
            int covered = 0;
            for (int y = edge(area.top); y < edge(area.bottom); ++y) {
                for (int x = edge(area.left); x < edge(area.right); ++x) {
                    ++covered;
                    missing += shown.At(x, y) != ink;
                }
            }
            EXPECT_EQ(missing, 0) << "a fill of view pixels (" << area.left << ", " << area.top
                                  << ") to (" << area.right << ", " << area.bottom
                                  << ") was presented at scale " << factor << " with " << missing
                                  << " of its " << covered
                                  << " device pixels still showing what was there before";
        }
    }
}

TEST(ScaledScreen, WholeScalesEnlargeEveryViewPixelExactly) {
    RunningTrick run(kSeed);
    const DevicePicture picture = FirstStepScreen(run);
    ASSERT_TRUE(picture.WholeScale()) << "registered only for whole scales";
    const ClientPicture view = GrabClient(&run.View());
    const int s = static_cast<int>(picture.scale);
    ASSERT_EQ(picture.pixels.width, view.width * s);
    ASSERT_EQ(picture.pixels.height, view.height * s);
    int differing = 0;
    for (int y = 0; y < picture.pixels.height; ++y)
        for (int x = 0; x < picture.pixels.width; ++x)
            differing += picture.At(x, y) != view.At(x / s, y / s);
    EXPECT_EQ(differing, 0);
}

// A window dragged to a screen of another scale is drawn anew on that screen's pixels, and looks
// as it did before once it is back.
TEST(ScaledScreen, AWindowMovedToAScreenOfAnotherScaleIsDrawnAnewForIt) {
    const AfxTestScreen& screen = AfxTestScreenAsked();
    ASSERT_GE(screen.dotsPerInch.size(), 2u) << "registered only for two screens";
    RunningTrick run(kSeed);
    const DevicePicture before = FirstStepScreen(run);
    const TrickState trick = run.Trick();
    constexpr int kSecondScreenLeft = 1600;
    AfxTestMoveTopLevel(&run.Frame(), kSecondScreenLeft + 100, 100);
    AfxTestPumpUntilIdle();
    const DevicePicture moved = GrabDevice(&run.View());
    EXPECT_DOUBLE_EQ(moved.scale, screen.dotsPerInch[1] / 96.0);
    EXPECT_EQ(CardBoxes(moved).size(), static_cast<std::size_t>(kCellCount));
    AfxTestMoveTopLevel(&run.Frame(), 100, 100);
    AfxTestPumpUntilIdle();
    const DevicePicture back = GrabDevice(&run.View());
    EXPECT_DOUBLE_EQ(back.scale, before.scale);
    EXPECT_TRUE(back.pixels == before.pixels);
    EXPECT_EQ(run.Trick().m_nScreen, trick.m_nScreen);
}
