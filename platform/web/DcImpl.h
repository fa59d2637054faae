// A drawing context in the page: its target surface and clip, the selected objects' descriptions,
// the text modes, and every drawing call with GDI's geometry.
#pragma once

#include "AfxConstants.h"
#include "room/DrawingContext.h"
#include "room/DrawingTarget.h"
#include "web/GdiImpl.h"

#include <memory>
#include <optional>
#include <utility>

class AfxPlatformWindow;
class AfxWebWindow;

// What each call does is said by AfxDrawingContext.
class AfxDcImpl : public AfxDrawingContext {
public:
    void openOnWindow(const std::shared_ptr<AfxPlatformWindow>& window) override;
    bool beginPaint(const std::shared_ptr<AfxPlatformWindow>& window) override;
    void endPaint() override;
    void closeClient() override;

    void makeMemory() override;
    bool isMemory() const override { return m_on.isMemory(); }
    void useBitmap(const AfxGdiImpl& bitmap) override;
    bool release() override;

    void usePen(const AfxGdiImpl& pen) override { m_pen = pen; }
    void useBrush(const AfxGdiImpl& brush) override { m_brush = brush; }
    void useFont(const AfxGdiImpl& font) override { m_fontPixelSize = AfxFontPixelSize(font); }
    int setBkMode(int mode) override { return std::exchange(m_bkMode, mode); }
    COLORREF setTextColor(COLORREF colour) override { return std::exchange(m_textColor, colour); }

    int drawText(const char* text, int count, const RECT& rect, UINT format) override;
    void fillRect(const RECT& rect, const AfxGdiImpl& brush) override;
    bool roundRect(int x1, int y1, int x2, int y2, int x3, int y3) override;
    POINT moveTo(int x, int y) override;
    bool lineTo(int x, int y) override;
    COLORREF setPixel(int x, int y, COLORREF colour) override;
    COLORREF getPixel(int x, int y) const override;
    bool bitBlt(int x, int y, int width, int height, const AfxDrawingContext& source, int xSource,
                int ySource) override;

private:
    // The window drawn on, when it still exists and this is a window context.
    AfxWebWindow* window() const;
    // Where drawing goes; nullptr when the context has nothing to draw on.
    AfxSurface* target() const;
    // Records that pixels in rect changed, for the window to show them.
    void noteDrawn(const RECT& rect) const;

    AfxDrawingTarget<AfxWebWindow, AfxSurface> m_on;
    std::optional<RECT> m_clip;
    AfxGdiImpl m_pen;
    AfxGdiImpl m_brush;
    int m_fontPixelSize = 16;
    int m_bkMode = OPAQUE;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    POINT m_position{};
};
