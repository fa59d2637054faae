// Drawing contexts in Qt, with GDI's geometry: half-open rectangles, lines without their last
// point, exact pixels, aliased shapes and text. What is drawn on a window's surface reaches
// the screen at the next present. Coordinates are view pixels; on a surface of device pixels
// each view pixel is a whole block, outlines keep one width and text is set at the device's size.
#include "qt/DcImpl.h"

#include "qt/QtWindow.h"
#include "qt/Raster.h"

#include <QFontMetrics>

namespace {

QRect toQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// Qt's flags for a text's style.
int textFlags(const AfxTextStyle& style) {
    int flags = style.across == AfxTextAcross::Centre  ? Qt::AlignHCenter
                : style.across == AfxTextAcross::Right ? Qt::AlignRight
                                                       : Qt::AlignLeft;
    flags |= style.down == AfxTextDown::Centre   ? Qt::AlignVCenter
             : style.down == AfxTextDown::Bottom ? Qt::AlignBottom
                                                 : Qt::AlignTop;
    if (style.singleLine) {
        flags |= Qt::TextSingleLine;
    }
    if (!style.clipped) {
        flags |= Qt::TextDontClip;
    }
    return flags;
}

// The font at the size it has on the grid's pixels.
QFont fontOnGrid(QFont font, const AfxDeviceGrid& grid) {
    if (grid.isViewPixels()) {
        return font;
    }
    if (font.pixelSize() > 0) {
        font.setPixelSize(grid.length(font.pixelSize()));
    } else {
        font.setPointSizeF(font.pointSizeF() * grid.scale());
    }
    return font;
}

} // namespace

std::unique_ptr<AfxDrawingContext> AfxCreateDrawingContext() {
    return std::make_unique<AfxDcImpl>();
}

AfxDeviceGrid AfxDcImpl::grid() const {
    const AfxQtWindow* qtWindow = window();
    return qtWindow ? qtWindow->grid() : AfxDeviceGrid();
}

QRect AfxDcImpl::viewRect() const {
    if (isMemory()) {
        return target()->rect();
    }
    const AfxQtWindow* qtWindow = window();
    return qtWindow && qtWindow->hasSurface() ? QRect(QPoint(0, 0), qtWindow->surfaceSize())
                                              : QRect();
}

bool AfxDcImpl::mayDraw(int x, int y) const {
    return target() && viewRect().contains(x, y) && (!m_clip || m_clip->contains(QPoint(x, y)));
}

void AfxDcImpl::beginPainter(QPainter& painter, const QRect* limit) const {
    painter.begin(target());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const AfxDeviceGrid onGrid = grid();
    if (m_clip && limit) {
        painter.setClipRegion(AfxOnGrid(onGrid, m_clip->intersected(*limit)));
    } else if (m_clip) {
        painter.setClipRegion(AfxOnGrid(onGrid, *m_clip));
    } else if (limit) {
        painter.setClipRect(AfxOnGrid(onGrid, *limit));
    }
}

void AfxDcImpl::noteDrawn(const QRect& rect) const {
    if (AfxQtWindow* qtWindow = window()) {
        qtWindow->noteDrawn(AfxToRect(m_clip ? m_clip->boundingRect().intersected(rect) : rect));
    }
}

int AfxDcImpl::drawText(std::string_view string, const RECT& rect, const AfxTextStyle& style) {
    const QString text = QString::fromUtf8(string.data(), static_cast<qsizetype>(string.size()));
    const QFont font = AfxQtFont(style.font);
    const int flags = textFlags(style);
    const QRect box = toQRect(rect);
    const QRect needed = QFontMetrics(font).boundingRect(box, flags, text);
    if (!target()) {
        return needed.height();
    }
    // The glyphs are the font's own at the device's size, laid out in the box's device pixels.
    const AfxDeviceGrid onGrid = grid();
    const QFont deviceFont = fontOnGrid(font, onGrid);
    const QRect deviceBox = AfxOnGrid(onGrid, box);
    QPainter painter;
    const QRect limit = style.clipped ? box : needed.united(box);
    beginPainter(painter, style.clipped ? &box : nullptr);
    if (style.background) {
        painter.fillRect(QFontMetrics(deviceFont).boundingRect(deviceBox, flags, text),
                         AfxColor(*style.background));
    }
    painter.setFont(deviceFont);
    painter.setPen(AfxColor(style.colour));
    painter.drawText(deviceBox, flags, text);
    painter.end();
    noteDrawn(limit);
    return needed.height();
}

void AfxDcImpl::fillRect(const RECT& rect, COLORREF colour) {
    if (!target()) {
        return;
    }
    const QRect box = toQRect(rect);
    QPainter painter;
    beginPainter(painter);
    painter.fillRect(AfxOnGrid(grid(), box), AfxColor(colour));
    painter.end();
    noteDrawn(box);
}

bool AfxDcImpl::roundRect(const RECT& rect, int cornerWidth, int cornerHeight,
                          const AfxStroke& outline, COLORREF face) {
    QImage* image = target();
    if (!image) {
        return false;
    }
    // The shape is drawn on the surface's own pixels, so that its outline is one whole number of
    // them wide on every side.
    const AfxDeviceGrid onGrid = grid();
    const QRect box = toQRect(rect);
    const QRect onPixels = AfxOnGrid(onGrid, box);
    const RECT shape{onPixels.left(), onPixels.top(), onPixels.left() + onPixels.width(),
                     onPixels.top() + onPixels.height()};
    const std::optional<QRegion> clip =
        m_clip ? std::optional<QRegion>(AfxOnGrid(onGrid, *m_clip)) : std::nullopt;
    AfxRasterRoundRect(*image, clip,
                       AfxRoundRectRows(shape, onGrid.length(cornerWidth),
                                        onGrid.length(cornerHeight), onGrid.length(outline.width)),
                       AfxColor(outline.colour).rgb(), AfxColor(face).rgb());
    noteDrawn(box);
    return true;
}

bool AfxDcImpl::line(POINT start, POINT end, const AfxStroke& stroke) {
    if (!target()) {
        return false;
    }
    const QPoint from(start.x, start.y);
    const QPoint to(end.x, end.y);
    // Flat ends on whole-pixel points cover the line from its first point up to, not including,
    // its last, and stay width/2 either side of it.
    QPen pen(AfxColor(stroke.colour));
    pen.setWidth(stroke.width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    QPainter painter;
    beginPainter(painter);
    painter.scale(grid().scale(), grid().scale());
    painter.setPen(pen);
    painter.drawLine(from, to);
    painter.end();
    const int w = stroke.width;
    noteDrawn(QRect(from, to).normalized().adjusted(-w, -w, w, w));
    return true;
}

COLORREF AfxDcImpl::setPixel(int x, int y, COLORREF colour) {
    if (!mayDraw(x, y)) {
        return static_cast<COLORREF>(-1);
    }
    // The whole block of the view pixel, so that the pixel looks as large as a fill's.
    const QRect block = AfxOnGrid(grid(), QRect(x, y, 1, 1));
    const QRgb rgb = AfxColor(colour).rgb();
    QImage& image = *target();
    for (int row = block.top(); row <= block.bottom(); ++row) {
        for (int column = block.left(); column <= block.right(); ++column) {
            image.setPixel(column, row, rgb);
        }
    }
    noteDrawn(QRect(x, y, 1, 1));
    return colour;
}

COLORREF AfxDcImpl::getPixel(int x, int y) const {
    const QImage* image = target();
    if (!image || !viewRect().contains(x, y)) {
        return static_cast<COLORREF>(-1);
    }
    const QRgb rgb = image->pixel(AfxOnGrid(grid(), QRect(x, y, 1, 1)).topLeft());
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

bool AfxDcImpl::bitBlt(int x, int y, int width, int height, const AfxDrawingContext& source,
                       int xSource, int ySource) {
    const AfxDcImpl& sourceContext = static_cast<const AfxDcImpl&>(source);
    const QImage* from = sourceContext.target();
    if (!from || !target()) {
        return false;
    }
    const QRect box(x, y, width, height);
    const QRect to = AfxOnGrid(grid(), box);
    const QRect part = AfxOnGrid(sourceContext.grid(), QRect(xSource, ySource, width, height));
    QPainter painter;
    beginPainter(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (to.size() == part.size()) {
        painter.drawImage(to.topLeft(), *from, part);
    } else {
        // A bitmap's pixels between surfaces of different grids: smoothed, as no block of whole
        // pixels fits.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(to, *from, part);
    }
    painter.end();
    noteDrawn(box);
    return true;
}
