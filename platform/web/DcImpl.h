// A drawing context in the page: its target surface and clip, the selected objects' descriptions,
// the text modes, and every drawing call with the original's geometry.
#pragma once

#include "AfxConstants.h"
#include "web/GdiImpl.h"

#include <memory>
#include <optional>
#include <utility>

class AfxPlatformWindow;
class AfxWebWindow;

class AfxDcImpl {
public:
    // A window context draws on the window's surface while the window exists; a paint context
    // is also confined to the region being repainted, whose erasing it reports.
    void openOnWindow(const std::shared_ptr<AfxPlatformWindow>& window);
    bool beginPaint(const std::shared_ptr<AfxPlatformWindow>& window);
    void endPaint();
    // Shows what a client context drew, unless a paint of the window is still open.
    void closeClient();

    // A memory context draws on the bitmap selected into it, a 1 × 1 white one at first.
    void makeMemory();
    bool isMemory() const { return m_target == Target::Memory; }
    void useBitmap(const AfxGdiImpl& bitmap);
    // Detaches the context from what it drew on; false when it was on nothing.
    bool release();

    // The context keeps its own copies, so deleting a selected object does not change what it
    // draws.
    void usePen(const AfxGdiImpl& pen) { m_pen = pen; }
    void useBrush(const AfxGdiImpl& brush) { m_brush = brush; }
    void useFont(const AfxGdiImpl& font) { m_fontPixelSize = font.fontPixelSize; }
    int setBkMode(int mode) { return std::exchange(m_bkMode, mode); }
    COLORREF setTextColor(COLORREF colour) { return std::exchange(m_textColor, colour); }

    int drawText(const char* text, int count, const RECT& rect, UINT format);
    void fillRect(const RECT& rect, const AfxGdiImpl& brush);
    bool roundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    POINT moveTo(int x, int y);
    bool lineTo(int x, int y);
    COLORREF setPixel(int x, int y, COLORREF colour);
    COLORREF getPixel(int x, int y) const;
    bool bitBlt(int x, int y, int width, int height, const AfxDcImpl& source, int xSource,
                int ySource);

private:
    enum class Target { None, Window, Memory };

    // The window drawn on, when it still exists and this is a window context.
    AfxWebWindow* window() const;
    // Where drawing goes; nullptr when the context has nothing to draw on.
    AfxSurface* target() const;
    // Records that pixels in rect changed, for the window to show them.
    void noteDrawn(const RECT& rect) const;

    Target m_target = Target::None;
    std::weak_ptr<AfxPlatformWindow> m_window;
    std::optional<RECT> m_clip;
    AfxSurface m_memorySurface;
    AfxGdiImpl m_pen;
    AfxGdiImpl m_brush;
    int m_fontPixelSize = 16;
    int m_bkMode = OPAQUE;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    POINT m_position{};
};
