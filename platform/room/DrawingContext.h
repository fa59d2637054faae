// The window system's side of a drawing context: its surface, its clip, its copies of the
// selected objects, and every drawing call.
//
// A room implements AfxDrawingContext and AfxCreateDrawingContext. Coordinates are the client
// pixels of the window, or the bitmap's, from the top-left corner, with GDI's geometry:
// rectangles are half-open, a line leaves out its last point, shapes and text are aliased.
// What is drawn on a window's surface reaches the screen at the next present.
#pragma once

#include "AfxConstants.h"
#include "room/DrawingObject.h"

#include <memory>

class AfxPlatformWindow;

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

    // A memory context draws on the bitmap selected into it, a 1 × 1 white one at first.
    virtual void makeMemory() = 0;
    virtual bool isMemory() const = 0;
    virtual void useBitmap(const AfxGdiImpl& bitmap) = 0;
    // Detaches the context from what it drew on; false when it was on nothing.
    virtual bool release() = 0;

    // The context keeps its own copies, so deleting a selected object does not change what it
    // draws.
    virtual void usePen(const AfxGdiImpl& pen) = 0;
    virtual void useBrush(const AfxGdiImpl& brush) = 0;
    virtual void useFont(const AfxGdiImpl& font) = 0;
    // Each returns the mode or colour before.
    virtual int setBkMode(int mode) = 0;
    virtual COLORREF setTextColor(COLORREF colour) = 0;

    // Writes text (count bytes of UTF-8, or up to its end when negative) in the rectangle by DT_
    // flags and returns the height it needs, also when there is nothing to draw on.
    virtual int drawText(const char* text, int count, const RECT& rect, UINT format) = 0;
    virtual void fillRect(const RECT& rect, const AfxGdiImpl& brush) = 0;
    // Outline with the pen, face with the brush, corners cut by an ellipse x3 × y3.
    virtual bool roundRect(int x1, int y1, int x2, int y2, int x3, int y3) = 0;
    virtual POINT moveTo(int x, int y) = 0;
    virtual bool lineTo(int x, int y) = 0;
    // The colour set, or all bits set when the pixel is off the surface or outside the clip.
    virtual COLORREF setPixel(int x, int y, COLORREF colour) = 0;
    virtual COLORREF getPixel(int x, int y) const = 0;
    // An unscaled copy from another context of the same room.
    virtual bool bitBlt(int x, int y, int width, int height, const AfxDrawingContext& source,
                        int xSource, int ySource) = 0;
};

std::unique_ptr<AfxDrawingContext> AfxCreateDrawingContext();
