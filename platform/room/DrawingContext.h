// The window system's side of a drawing context: its surface, its clip, and every drawing call.
//
// A room implements AfxDrawingContext and AfxCreateDrawingContext. Coordinates are the client
// pixels of the window, or the bitmap's, from the top-left corner, with GDI's geometry:
// rectangles are half-open, a line leaves out its last point, shapes and text are aliased.
// What is drawn on a window's surface reaches the screen at the next present.
//
// A context keeps nothing of what it draws with: the face holds the selected objects, the text
// modes and the current position, and each call says its colour, width, font and alignment.
#pragma once

#include "room/DrawingObject.h"

#include <memory>
#include <optional>
#include <string_view>

class AfxPlatformWindow;

// The line a pen draws: its colour and its width in pixels, one at the least.
struct AfxStroke {
    COLORREF colour = 0;
    int width = 1;
};

// Where a text stands in its rectangle, across and down.
enum class AfxTextAcross { Left, Centre, Right };
enum class AfxTextDown { Top, Centre, Bottom };

// How a text is drawn.
struct AfxTextStyle {
    const AfxRoomFont* font = nullptr; // the room's default font when there is none
    COLORREF colour = 0;
    std::optional<COLORREF> background; // fills the box the text needs before it is drawn
    AfxTextAcross across = AfxTextAcross::Left;
    AfxTextDown down = AfxTextDown::Top;
    bool singleLine = false; // a line break is set as a space
    bool clipped = true;     // nothing is drawn outside the rectangle
};

class AfxDrawingContext {
public:
    virtual ~AfxDrawingContext() = default;

    // A window context draws on the window's surface while the window exists; a paint context
    // is also confined to the region being repainted, whose erasing it reports.
    virtual void openOnWindow(const std::shared_ptr<AfxPlatformWindow>& window) = 0;
    virtual bool beginPaint(const std::shared_ptr<AfxPlatformWindow>& window) = 0;
    virtual void endPaint() = 0;
    // Shows what a client context drew, unless a paint of the window is still open.
    virtual void closeClient() = 0;

    // A memory context draws on a copy of the bitmap it is made with, then of each one it is
    // given, so that drawing never changes the bitmap itself.
    virtual void makeMemory(const AfxRoomBitmap& bitmap) = 0;
    virtual bool isMemory() const = 0;
    virtual void useBitmap(const AfxRoomBitmap& bitmap) = 0;
    // Detaches the context from what it drew on; false when it was on nothing.
    virtual bool release() = 0;

    // Writes the UTF-8 text in the rectangle and returns the height it needs, also when there is
    // nothing to draw on.
    virtual int drawText(std::string_view text, const RECT& rect, const AfxTextStyle& style) = 0;
    virtual void fillRect(const RECT& rect, COLORREF colour) = 0;
    // Outline with the stroke, face in its colour, corners cut by an ellipse
    // cornerWidth × cornerHeight.
    virtual bool roundRect(const RECT& rect, int cornerWidth, int cornerHeight,
                           const AfxStroke& outline, COLORREF face) = 0;
    // Draws from one point up to, not including, the other.
    virtual bool line(POINT from, POINT to, const AfxStroke& stroke) = 0;
    // The colour set, or all bits set when the pixel is off the surface or outside the clip.
    virtual COLORREF setPixel(int x, int y, COLORREF colour) = 0;
    virtual COLORREF getPixel(int x, int y) const = 0;
    // An unscaled copy from another context of the same room.
    virtual bool bitBlt(int x, int y, int width, int height, const AfxDrawingContext& source,
                        int xSource, int ySource) = 0;
};

std::unique_ptr<AfxDrawingContext> AfxCreateDrawingContext();
