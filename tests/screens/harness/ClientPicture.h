// A copy of a window's client pixels, and the questions the tests ask of it.
#pragma once

#include "Framework.h"

#include <vector>

struct ClientPicture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // The part of a rectangle that lies inside the client area.
    RECT Clip(const RECT& rect) const;
    // How many pixels of the rectangle have the colour.
    int Count(const RECT& rect, COLORREF colour) const;
    // True when every pixel of the rectangle has the colour.
    bool AllOf(const RECT& rect, COLORREF colour) const;
    // The rectangle's pixels row by row, to compare one place with another.
    std::vector<COLORREF> Block(const RECT& rect) const;
    // The smallest rectangle holding every pixel of rect that differs from the colour; empty
    // when there is none.
    RECT InkBounds(const RECT& rect, COLORREF background) const;

    friend bool operator==(const ClientPicture&, const ClientPicture&) = default;
};

ClientPicture GrabClient(CWnd* pWnd);

// The number of pixels of a rectangle.
int Area(const RECT& rect);
