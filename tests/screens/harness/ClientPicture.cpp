// Reading a window's client pixels and asking where a colour is.
#include "ClientPicture.h"

#include "AfxTesting.h"

#include <algorithm>

// Answers questions about a grabbed window by clipping the rectangle to the client area first, so
// that parts beyond the edge count for nothing. A rectangle wholly outside comes out of Clip empty
// or inverted; the loops then visit no pixel and Area gives 0, so Count is 0 and AllOf is true.
RECT ClientPicture::Clip(const RECT& rect) const {
    return RECT{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width),
                std::min(rect.bottom, height)};
}

int ClientPicture::Count(const RECT& rect, COLORREF colour) const {
    const RECT r = Clip(rect);
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += At(x, y) == colour;
    return count;
}

bool ClientPicture::AllOf(const RECT& rect, COLORREF colour) const {
    return Count(rect, colour) == Area(Clip(rect));
}

std::vector<COLORREF> ClientPicture::Block(const RECT& rect) const {
    const RECT r = Clip(rect);
    std::vector<COLORREF> block;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            block.push_back(At(x, y));
    return block;
}

RECT ClientPicture::InkBounds(const RECT& rect, COLORREF background) const {
    const RECT r = Clip(rect);
    // Starts inside out so that the first differing pixel sets all four edges. Right and bottom
    // are exclusive: a single pixel at (10, 20) gives {10, 20, 11, 21}.
    RECT bounds{r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (At(x, y) != background)
                bounds = RECT{std::min(bounds.left, x), std::min(bounds.top, y),
                              std::max(bounds.right, x + 1), std::max(bounds.bottom, y + 1)};
    return bounds.left < bounds.right ? bounds : RECT{};
}

ClientPicture GrabClient(CWnd* pWnd) {
    ClientPicture picture;
    picture.pixels = AfxTestGrabClient(pWnd, &picture.width, &picture.height);
    return picture;
}

int Area(const RECT& rect) {
    // Each side is clamped before multiplying, or a rectangle inverted both ways, -10 by -5, would
    // count as 50 pixels.
    return std::max(0, rect.right - rect.left) * std::max(0, rect.bottom - rect.top);
}
