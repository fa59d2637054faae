// What a context tells the room it draws with: DT_ flags and the background mode decoded, the
// selected pen's colour and width, and the current position, all kept by the context itself.
#include "Dc.h"
#include "room/DrawingContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// No test here sets a background colour, so this is the one a new context is expected to start
// with.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The defaulted comparison covers both ends, the colour and the width, so a whole list of recorded
// lines can be checked with one EXPECT_EQ.
struct Line {
    POINT from;
    POINT to;
    COLORREF colour;
    int width;
    friend bool operator==(const Line&, const Line&) = default;
};

// A room's context that draws nothing and keeps what its text and line calls were told.
class RecordingContext : public AfxDrawingContext {
public:
    void openOnWindow(const std::shared_ptr<AfxPlatformWindow>&) override {}
    bool beginPaint(const std::shared_ptr<AfxPlatformWindow>&) override { return false; }
    void endPaint() override {}
    void closeClient() override {}
    void makeMemory(const AfxRoomBitmap&) override {}
    bool isMemory() const override { return false; }
    void useBitmap(const AfxRoomBitmap&) override {}
    bool release() override { return false; }
    int drawText(std::string_view drawn, const RECT&, const AfxTextStyle& style) override {
        // The view is copied into a string because the test reads it after DrawText has returned,
        // when the characters behind a view need not exist any more. A later call overwrites both
        // text and style.
        text = std::string(drawn);
        textStyle = style;
        return 0;
    }
    void fillRect(const RECT&, COLORREF) override {}
    bool roundRect(const RECT&, int, int, const AfxStroke&, COLORREF) override { return true; }
    bool line(POINT from, POINT to, const AfxStroke& stroke) override {
        // Lines are appended in call order, so the test can also check that each one starts where
        // the previous one ended.
        lines.push_back(Line{from, to, stroke.colour, stroke.width});
        return true;
    }
    COLORREF setPixel(int, int, COLORREF colour) override { return colour; }
    COLORREF getPixel(int, int) const override { return 0; }
    bool bitBlt(int, int, int, int, const AfxDrawingContext&, int, int) override { return false; }

    std::string text;
    AfxTextStyle textStyle;
    std::vector<Line> lines;
};

// A context whose room side is a recording one.
class RecordingDC : public CDC {
public:
    RecordingDC() {
        auto recording = std::make_unique<RecordingContext>();
        // The plain pointer must be taken before the move, which leaves the unique_ptr empty. The
        // assignment below then puts the recorder in place of whatever the base constructor set
        // up.
        m_recording = recording.get();
        m_pImpl = std::move(recording);
    }
    const RecordingContext& room() const { return *m_recording; }

private:
    // Not owned: m_pImpl keeps the recorder alive, so this pointer is valid only while m_pImpl
    // still holds that same object.
    RecordingContext* m_recording;
};

TEST(DrawingStateTest, TextIsSetByItsFlagsOnTheBackgroundOnlyWhenOpaque) {
    struct Case {
        const char* name;
        UINT flags;
        int bkMode;
        AfxTextAcross across;
        AfxTextDown down;
        bool singleLine;
        bool clipped;
        bool opaque;
    };
    using Across = AfxTextAcross;
    using Down = AfxTextDown;
    // Vertical flags count only together with DT_SINGLELINE: "band" has DT_VCENTER but is expected
    // at Down::Top, while "card" adds the single-line flag and gets Down::Centre. Text is clipped
    // unless DT_NOCLIP is given.
    const std::vector<Case> cases = {
        {"top left", DT_TOP, OPAQUE, Across::Left, Down::Top, false, true, true},
        {"band", DT_CENTER | DT_VCENTER, TRANSPARENT, Across::Centre, Down::Top, false, true,
         false},
        {"card", DT_CENTER | DT_VCENTER | DT_SINGLELINE, TRANSPARENT, Across::Centre, Down::Centre,
         true, true, false},
        {"right bottom", DT_RIGHT | DT_BOTTOM, OPAQUE, Across::Right, Down::Top, false, true, true},
        {"right bottom, one line", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, OPAQUE, Across::Right,
         Down::Bottom, true, true, true},
        {"bottom, one line", DT_BOTTOM | DT_SINGLELINE, OPAQUE, Across::Left, Down::Bottom, true,
         true, true},
        {"unclipped", DT_SINGLELINE | DT_NOCLIP, TRANSPARENT, Across::Left, Down::Top, true, false,
         false},
    };
    for (const Case& c : cases) {
        // A new context for each case keeps modes and recorded text from carrying over to the
        // next.
        RecordingDC dc;
        dc.SetBkMode(c.bkMode);
        dc.SetTextColor(kRed);
        CRect box(0, 0, 100, 20);
        // The count is in bytes: the first of two three-byte characters.
        dc.DrawText("一二", 3, &box, c.flags);
        const AfxTextStyle& style = dc.room().textStyle;
        EXPECT_EQ(dc.room().text, "一") << c.name;
        EXPECT_EQ(style.across, c.across) << c.name;
        EXPECT_EQ(style.down, c.down) << c.name;
        EXPECT_EQ(style.singleLine, c.singleLine) << c.name;
        EXPECT_EQ(style.clipped, c.clipped) << c.name;
        // In transparent mode the style holds no background at all, rather than a colour to be
        // ignored.
        EXPECT_EQ(style.background, c.opaque ? std::optional(kWhite) : std::nullopt) << c.name;
        EXPECT_EQ(style.colour, kRed) << c.name;
        // No font was selected, yet the style must still name one.
        EXPECT_NE(style.font, nullptr) << c.name;
    }
}

TEST(DrawingStateTest, LinesGoFromTheCurrentPositionWithTheSelectedPensWidth) {
    struct Case {
        int width;
        int drawn;
    };
    // Widths of zero and below are drawn one pixel wide, so -2 gives 1, while 3 stays 3.
    for (const Case c : {Case{0, 1}, Case{-2, 1}, Case{1, 1}, Case{3, 3}}) {
        RecordingDC dc;
        {
            CPen pen(PS_SOLID, c.width, kRed);
            dc.SelectObject(&pen);
            dc.MoveTo(1, 2);
            dc.LineTo(5, 6);
        }
        // The pen is gone; the context still draws with what it was.
        dc.LineTo(7, 8);
        // MoveTo returns the position it replaces, which shows that the last LineTo left the
        // current position at its own end point.
        EXPECT_EQ(dc.MoveTo(0, 0), (POINT{7, 8})) << c.width;
        // The second line starts at (5, 6) without a MoveTo between them, and keeps the colour and
        // width of the destroyed pen.
        const std::vector<Line> expected = {{POINT{1, 2}, POINT{5, 6}, kRed, c.drawn},
                                            {POINT{5, 6}, POINT{7, 8}, kRed, c.drawn}};
        EXPECT_EQ(dc.room().lines, expected) << c.width;
    }
}

} // namespace
