// A drawing context in Qt: its target surface and clip, the selected objects' descriptions, the
// text modes, and every drawing call with GDI's geometry.
#pragma once

#include "AfxConstants.h"
#include "qt/DeviceGrid.h"
#include "qt/GdiImpl.h"
#include "room/DrawingContext.h"
#include "room/DrawingTarget.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRegion>

#include <memory>
#include <optional>

class AfxPlatformWindow;
class AfxQtWindow;

class AfxDcImpl : public AfxDrawingContext {
public:
    // A window context draws on the window's surface while the window exists; a paint context
    // is also confined to the region being repainted, whose erasing it reports.
    void openOnWindow(const std::shared_ptr<AfxPlatformWindow>& window) override;
    bool beginPaint(const std::shared_ptr<AfxPlatformWindow>& window) override;
    void endPaint() override;
    // Shows what a client context drew, unless a paint of the window is still open.
    void closeClient() override;

    // A memory context draws on the bitmap selected into it, a 1 × 1 white one at first.
    void makeMemory() override;
    bool isMemory() const override { return m_on.isMemory(); }
    void useBitmap(const AfxGdiImpl& bitmap) override;
    // Detaches the context from what it drew on; false when it was on nothing.
    bool release() override;

    // The context keeps its own copies, so deleting a selected object does not change what it
    // draws.
    void usePen(const AfxGdiImpl& pen) override { m_pen = pen; }
    void useBrush(const AfxGdiImpl& brush) override { m_brush = brush; }
    void useFont(const AfxGdiImpl& font) override { m_font = font; }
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
    AfxQtWindow* window() const;
    // Where drawing goes; nullptr when the context has nothing to draw on.
    QImage* target() const;
    // How the target's view pixels lie on its pixels, and its extent in view pixels.
    AfxDeviceGrid grid() const;
    QRect viewRect() const;
    // True when the pixel may be written: on the surface and inside the clip.
    bool mayDraw(int x, int y) const;
    // A painter on the target's own pixels with the context's clip and no antialiasing; limit,
    // when given, is intersected with the clip.
    void beginPainter(QPainter& painter, const QRect* limit = nullptr) const;
    // Records that pixels in rect changed, for the window to show them.
    void noteDrawn(const QRect& rect) const;

    AfxDrawingTarget<AfxQtWindow, QImage> m_on;
    std::optional<QRegion> m_clip;
    AfxGdiImpl m_pen;
    AfxGdiImpl m_brush;
    AfxGdiImpl m_font;
    int m_bkMode = OPAQUE;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    QPoint m_position;
};
