// The drawing calls that tests run through: fills, outlines, lines, pixels, copies and text.
#include "DrawingCalls.h"

#include "TestResources.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

void fill(CDC& dc) {
    CBrush red(kRed);
    CRect box(10, 20, 70, 80);
    dc.FillRect(&box, &red);
}

void roundRect(CDC& dc) {
    dc.RoundRect(10, 20, 70, 80, 5, 5);
}

// Three pixels wide, across, down and along a diagonal.
void lines(CDC& dc) {
    CPen pen(PS_SOLID, 3, kRed);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(10, 50);
    dc.LineTo(70, 50);
    dc.MoveTo(40, 20);
    dc.LineTo(40, 80);
    dc.MoveTo(10, 20);
    dc.LineTo(70, 80);
    dc.SelectObject(old);
}

// A checkerboard of pixels, each of its own colour.
void pixels(CDC& dc) {
    for (int y = 20; y < 80; ++y) {
        for (int x = 10 + y % 2; x < 70; x += 2) {
            dc.SetPixel(x, y, RGB(3 * x, 3 * y, 255));
        }
    }
}

// The test bitmap at each corner of the rectangle.
void bitmapCopies(CDC& dc) {
    CBitmap bitmap;
    bitmap.LoadBitmap(kBitmapId);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&bitmap);
    for (const POINT at : {POINT{18, 28}, POINT{58, 28}, POINT{18, 68}, POINT{58, 68}}) {
        dc.BitBlt(at.x, at.y, kBitmapWidth, kBitmapHeight, &memory, 0, 0, SRCCOPY);
    }
    memory.SelectObject(old);
}

// A line on its opaque background across the top edge, and one across the bottom.
void text(CDC& dc) {
    dc.SetTextColor(kRed);
    for (const int top : {22, 62}) {
        CRect box(0, top, 80, top + 20);
        dc.DrawText("一二三四五", -1, &box, DT_CENTER | DT_SINGLELINE);
    }
}

} // namespace

const std::vector<DrawingCall>& DrawingCalls() {
    static const std::vector<DrawingCall> calls = {
        {"FillRect", fill},   {"RoundRect", roundRect}, {"Lines", lines},
        {"SetPixel", pixels}, {"BitBlt", bitmapCopies}, {"DrawText", text},
    };
    return calls;
}
