// Drawing contexts in Qt, with GDI's geometry: half-open rectangles, lines without their last
// point, exact pixels, aliased shapes and text. What is drawn on a window's surface reaches
// the screen at the next present.
#include "qt/DcImpl.h"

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

QImage whitePixel() {
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

std::unique_ptr<AfxDrawingContext> AfxCreateDrawingContext() {
    return std::make_unique<AfxDcImpl>();
}

void AfxDcImpl::openOnWindow(const std::shared_ptr<AfxPlatformWindow>& window) {
    m_target = Target::Window;
    m_window = window;
}

bool AfxDcImpl::beginPaint(const std::shared_ptr<AfxPlatformWindow>& window) {
    openOnWindow(window);
    bool erase = false;
    m_clip = window ? static_cast<AfxQtWindow&>(*window).beginPaint(&erase) : QRegion();
    return erase;
}

void AfxDcImpl::endPaint() {
    if (AfxQtWindow* qtWindow = window()) {
        qtWindow->endPaint();
    }
}

void AfxDcImpl::closeClient() {
    if (AfxQtWindow* qtWindow = window(); qtWindow && !qtWindow->isPainting()) {
        qtWindow->present();
    }
}

void AfxDcImpl::makeMemory() {
    m_target = Target::Memory;
    m_window.reset();
    m_memorySurface = whitePixel();
}

void AfxDcImpl::useBitmap(const AfxGdiImpl& bitmap) {
    m_memorySurface = bitmap.bitmap ? bitmap.bitmap->image : whitePixel();
}

bool AfxDcImpl::release() {
    if (m_target == Target::None) {
        return false;
    }
    m_target = Target::None;
    m_window.reset();
    m_memorySurface = QImage();
    return true;
}

AfxQtWindow* AfxDcImpl::window() const {
    if (m_target != Target::Window) {
        return nullptr;
    }
    return static_cast<AfxQtWindow*>(m_window.lock().get());
}

QImage* AfxDcImpl::target() const {
    if (m_target == Target::Memory) {
        return const_cast<QImage*>(&m_memorySurface);
    }
    AfxQtWindow* qtWindow = window();
    return qtWindow && qtWindow->hasSurface() ? &qtWindow->surface() : nullptr;
}

bool AfxDcImpl::mayDraw(int x, int y) const {
    const QImage* image = target();
    return image && image->rect().contains(x, y) && (!m_clip || m_clip->contains(QPoint(x, y)));
}

void AfxDcImpl::beginPainter(QPainter& painter, const QRect* limit) const {
    painter.begin(target());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (m_clip && limit) {
        painter.setClipRegion(m_clip->intersected(*limit));
    } else if (m_clip) {
        painter.setClipRegion(*m_clip);
    } else if (limit) {
        painter.setClipRect(*limit);
    }
}

void AfxDcImpl::noteDrawn(const QRect& rect) const {
    if (AfxQtWindow* qtWindow = window()) {
        qtWindow->noteDrawn(m_clip ? m_clip->boundingRect().intersected(rect) : rect);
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
    QPainter painter;
    const QRect limit = (format & DT_NOCLIP) ? needed.united(box) : box;
    beginPainter(painter, (format & DT_NOCLIP) ? nullptr : &box);
    if (m_bkMode == OPAQUE) {
        painter.fillRect(needed, AfxColor(m_bkColor));
    }
    painter.setFont(font);
    painter.setPen(AfxColor(m_textColor));
    painter.drawText(box, flags, text);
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
    painter.fillRect(box, AfxColor(brush.color));
    painter.end();
    noteDrawn(box);
}

bool AfxDcImpl::roundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    QImage* image = target();
    if (!image) {
        return false;
    }
    AfxRoundRectStyle style;
    style.outline = AfxColor(m_pen.color);
    style.outlineWidth = m_pen.penWidth;
    style.face = AfxColor(m_brush.color);
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    AfxRasterRoundRect(*image, m_clip, box, x3, y3, style);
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
    target()->setPixel(x, y, AfxColor(colour).rgb());
    noteDrawn(QRect(x, y, 1, 1));
    return colour;
}

COLORREF AfxDcImpl::getPixel(int x, int y) const {
    const QImage* image = target();
    if (!image || !image->rect().contains(x, y)) {
        return static_cast<COLORREF>(-1);
    }
    const QRgb rgb = image->pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

bool AfxDcImpl::bitBlt(int x, int y, int width, int height, const AfxDrawingContext& source,
                       int xSource, int ySource) {
    const QImage* from = static_cast<const AfxDcImpl&>(source).target();
    if (!from || !target()) {
        return false;
    }
    const QRect box(x, y, width, height);
    QPainter painter;
    beginPainter(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(box.topLeft(), *from, QRect(xSource, ySource, width, height));
    painter.end();
    noteDrawn(box);
    return true;
}
