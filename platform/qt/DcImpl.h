// The state of a drawing context: its target surface, clip, selected objects and text modes.
#pragma once

#include "Dc.h"
#include "qt/GdiImpl.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRegion>

#include <optional>

struct AfxDcImpl {
    AfxDcImpl();

    CWnd* window = nullptr;      // a window context draws on the window's surface
    std::optional<QRegion> clip; // a paint context is confined to the region being repainted
    bool memory = false;         // a memory context draws on the bitmap selected into it
    QImage memorySurface;

    // What a fresh context has selected: a 1-px black pen, a white brush, the default font and,
    // for a memory context, a 1 × 1 bitmap.
    CPen defaultPen;
    CBrush defaultBrush;
    CFont defaultFont;
    CBitmap defaultBitmap;
    CPen* pen = &defaultPen;
    CBrush* brush = &defaultBrush;
    CFont* font = &defaultFont;
    CBitmap* bitmap = &defaultBitmap;
    // The context's own copies, so deleting a selected object does not change what it draws.
    AfxGdiImpl penDesc;
    AfxGdiImpl brushDesc;
    AfxGdiImpl fontDesc;

    int bkMode = OPAQUE;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    QPoint position;

    // Where drawing goes; nullptr when the context has nothing to draw on.
    QImage* target() const;
    // True when the pixel may be written: on the surface and inside the clip.
    bool mayDraw(int x, int y) const;
    // A painter on the target with the context's clip and no antialiasing; limit, when given,
    // is intersected with the clip.
    void beginPainter(QPainter& painter, const QRect* limit = nullptr) const;
    // Records that pixels in rect changed, for the window to show them.
    void noteDrawn(const QRect& rect) const;
};
