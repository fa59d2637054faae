// Drawing contexts in Qt, with GDI's geometry: half-open rectangles, lines without their last
// point, exact pixels, aliased shapes and text. What is drawn on a window's surface reaches
// the screen at the next present. Coordinates are view pixels; on a surface of device pixels
// each view pixel is a whole block, outlines keep one width and text is set at the device's size.
#include "qt/DcImpl.h"

#include "qt/Memory.h"
#include "qt/QtWindow.h"
#include "qt/Raster.h"

#include <QFontMetrics>

namespace {

QRect toQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

constexpr UINT kDtRight = 0x0002;
constexpr UINT kDtBottom = 0x0008;

// Qt's alignment for DT_ flags. Vertical placement other than the top needs DT_SINGLELINE.
int textFlags(UINT format) {
    int flags = (format & DT_CENTER)  ? Qt::AlignHCenter
                : (format & kDtRight) ? Qt::AlignRight
                                      : Qt::AlignLeft;
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        flags |= (format & DT_VCENTER)  ? Qt::AlignVCenter
                 : (format & kDtBottom) ? Qt::AlignBottom
                                        : Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & DT_NOCLIP) {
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

QImage whitePixel() {
    QImage image(1, 1, QImage::Format_RGB32);
    AfxRequireImage(image);
    image.fill(Qt::white);
    return image;
}

} // namespace

std::unique_ptr<AfxDrawingContext> AfxCreateDrawingContext() {
    return std::make_unique<AfxDcImpl>();
}

void AfxDcImpl::openOnWindow(const std::shared_ptr<AfxPlatformWindow>& window) {
    m_on.openOnWindow(window);
}

bool AfxDcImpl::beginPaint(const std::shared_ptr<AfxPlatformWindow>& window) {
    openOnWindow(window);
    bool erase = false;
    m_clip =
        window ? AfxToQRegion(static_cast<AfxQtWindow&>(*window).beginPaint(&erase)) : QRegion();
    return erase;
}

void AfxDcImpl::endPaint() {
    m_on.endPaint();
}

void AfxDcImpl::closeClient() {
    m_on.closeClient();
}

void AfxDcImpl::makeMemory() {
    m_on.makeMemory(whitePixel());
}

void AfxDcImpl::useBitmap(const AfxGdiImpl& bitmap) {
    m_on.useMemorySurface(bitmap.bitmap ? bitmap.bitmap->image : whitePixel());
}

bool AfxDcImpl::release() {
    return m_on.release();
}

AfxQtWindow* AfxDcImpl::window() const {
    return m_on.window();
}

QImage* AfxDcImpl::target() const {
    return m_on.surface();
}

AfxDeviceGrid AfxDcImpl::grid() const {
    const AfxQtWindow* qtWindow = window();
    return qtWindow ? qtWindow->grid() : AfxDeviceGrid();
}

QRect AfxDcImpl::viewRect() const {
    if (m_on.isMemory()) {
        return m_on.surface()->rect();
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
        painter.setClipRegion(onGrid.map(m_clip->intersected(*limit)));
    } else if (m_clip) {
        painter.setClipRegion(onGrid.map(*m_clip));
    } else if (limit) {
        painter.setClipRect(onGrid.map(*limit));
    }
}

void AfxDcImpl::noteDrawn(const QRect& rect) const {
    if (AfxQtWindow* qtWindow = window()) {
        qtWindow->noteDrawn(AfxToRect(m_clip ? m_clip->boundingRect().intersected(rect) : rect));
    }
}

int AfxDcImpl::drawText(const char* string, int count, const RECT& rect, UINT format) {
    const QString text = QString::fromUtf8(string, count < 0 ? -1 : count);
    const QFont font = AfxQtFont(m_font);
    const int flags = textFlags(format);
    const QRect box = toQRect(rect);
    const QRect needed = QFontMetrics(font).boundingRect(box, flags, text);
    if (!target()) {
        return needed.height();
    }
    // The glyphs are the font's own at the device's size, laid out in the box's device pixels.
    const AfxDeviceGrid onGrid = grid();
    const QFont deviceFont = fontOnGrid(font, onGrid);
    const QRect deviceBox = onGrid.map(box);
    QPainter painter;
    const QRect limit = (format & DT_NOCLIP) ? needed.united(box) : box;
    beginPainter(painter, (format & DT_NOCLIP) ? nullptr : &box);
    if (m_bkMode == OPAQUE) {
        painter.fillRect(QFontMetrics(deviceFont).boundingRect(deviceBox, flags, text),
                         AfxColor(m_bkColor));
    }
    painter.setFont(deviceFont);
    painter.setPen(AfxColor(m_textColor));
    painter.drawText(deviceBox, flags, text);
    painter.end();
    noteDrawn(limit);
    return needed.height();
}

void AfxDcImpl::fillRect(const RECT& rect, const AfxGdiImpl& brush) {
    if (!target()) {
        return;
    }
    const QRect box = toQRect(rect);
    QPainter painter;
    beginPainter(painter);
    painter.fillRect(grid().map(box), AfxColor(brush.color));
    painter.end();
    noteDrawn(box);
}

bool AfxDcImpl::roundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    QImage* image = target();
    if (!image) {
        return false;
    }
    // The shape is drawn on the surface's own pixels, so that its outline is one whole number of
    // them wide on every side.
    const AfxDeviceGrid onGrid = grid();
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    const QRect onPixels = onGrid.map(box);
    const RECT shape{onPixels.left(), onPixels.top(), onPixels.left() + onPixels.width(),
                     onPixels.top() + onPixels.height()};
    const std::optional<QRegion> clip =
        m_clip ? std::optional<QRegion>(onGrid.map(*m_clip)) : std::nullopt;
    AfxRasterRoundRect(*image, clip,
                       AfxRoundRectRows(shape, onGrid.length(x3), onGrid.length(y3),
                                        onGrid.length(m_pen.penWidth)),
                       AfxColor(m_pen.color).rgb(), AfxColor(m_brush.color).rgb());
    noteDrawn(box);
    return true;
}

POINT AfxDcImpl::moveTo(int x, int y) {
    const POINT previous{m_position.x(), m_position.y()};
    m_position = QPoint(x, y);
    return previous;
}

bool AfxDcImpl::lineTo(int x, int y) {
    const QPoint from = m_position;
    const QPoint to(x, y);
    m_position = to;
    if (!target()) {
        return false;
    }
    // Flat ends on whole-pixel points cover the line from its first point up to, not including,
    // its last, and stay width/2 either side of it.
    QPen pen(AfxColor(m_pen.color));
    pen.setWidth(m_pen.penWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    QPainter painter;
    beginPainter(painter);
    painter.scale(grid().scale(), grid().scale());
    painter.setPen(pen);
    painter.drawLine(from, to);
    painter.end();
    const int w = m_pen.penWidth;
    noteDrawn(QRect(from, to).normalized().adjusted(-w, -w, w, w));
    return true;
}

COLORREF AfxDcImpl::setPixel(int x, int y, COLORREF colour) {
    if (!mayDraw(x, y)) {
        return static_cast<COLORREF>(-1);
    }
    // The whole block of the view pixel, so that the pixel looks as large as a fill's.
    const QRect block = grid().map(QRect(x, y, 1, 1));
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
    const QRgb rgb = image->pixel(grid().map(QRect(x, y, 1, 1)).topLeft());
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
    const QRect to = grid().map(box);
    const QRect part = sourceContext.grid().map(QRect(xSource, ySource, width, height));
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
