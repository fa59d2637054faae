// A drawing context in Qt: its target surface and clip, and every drawing call with GDI's
// geometry.
#pragma once

#include "qt/DeviceGrid.h"
#include "qt/GdiImpl.h"
#include "qt/QtWindow.h"
#include "room/DrawingTarget.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <memory>
#include <optional>

// What each call does is said by AfxDrawingContext.
class AfxDcImpl : public AfxDrawingTarget<AfxQtWindow, QImage> {
public:
    int drawText(std::string_view text, const RECT& rect, const AfxTextStyle& style) override;
    void fillRect(const RECT& rect, COLORREF colour) override;
    bool roundRect(const RECT& rect, int cornerWidth, int cornerHeight, const AfxStroke& outline,
                   COLORREF face) override;
    bool line(POINT from, POINT to, const AfxStroke& stroke) override;
    COLORREF setPixel(int x, int y, COLORREF colour) override;
    COLORREF getPixel(int x, int y) const override;
    bool bitBlt(int x, int y, int width, int height, const AfxDrawingContext& source, int xSource,
                int ySource) override;

protected:
    // Qt clips a paint to its region itself.
    void clipToPaint(const AfxRegion& region) override { m_clip = AfxToQRegion(region); }

private:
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

    std::optional<QRegion> m_clip;
};
