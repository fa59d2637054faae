// Drawing contexts: their target, memory contexts, object selection and text modes.
#include "Dc.h"

#include "Wnd.h"
#include "qt/DcImpl.h"
#include "qt/WindowImpl.h"

namespace {

template <typename Object> Object* select(Object*& current, AfxGdiImpl& copy, Object* next) {
    Object* previous = current;
    if (next) {
        current = next;
        copy = *next->GetImpl();
    }
    return previous;
}

} // namespace

AfxDcImpl::AfxDcImpl() {
    defaultPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    defaultBrush.CreateSolidBrush(RGB(255, 255, 255));
    defaultFont.CreatePointFont(120, "宋体");
    penDesc = *defaultPen.GetImpl();
    brushDesc = *defaultBrush.GetImpl();
    fontDesc = *defaultFont.GetImpl();
}

QImage* AfxDcImpl::target() const {
    if (memory) {
        return const_cast<QImage*>(&memorySurface);
    }
    if (window && window->HasWindow() && window->GetImpl()->hasSurface()) {
        return &window->GetImpl()->surface;
    }
    return nullptr;
}

bool AfxDcImpl::mayDraw(int x, int y) const {
    const QImage* image = target();
    return image && image->rect().contains(x, y) && (!clip || clip->contains(QPoint(x, y)));
}

void AfxDcImpl::beginPainter(QPainter& painter, const QRect* limit) const {
    painter.begin(target());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (clip && limit) {
        painter.setClipRegion(clip->intersected(*limit));
    } else if (clip) {
        painter.setClipRegion(*clip);
    } else if (limit) {
        painter.setClipRect(*limit);
    }
}

void AfxDcImpl::noteDrawn(const QRect& rect) const {
    if (!memory && window && window->HasWindow()) {
        AfxNoteDrawn(*window->GetImpl(), clip ? clip->boundingRect().intersected(rect) : rect);
    }
}

CDC::CDC() : m_pImpl(std::make_unique<AfxDcImpl>()) {}

CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC*) {
    m_pImpl->memory = true;
    m_pImpl->window = nullptr;
    m_pImpl->memorySurface = QImage(1, 1, QImage::Format_RGB32);
    m_pImpl->memorySurface.fill(Qt::white);
    m_pImpl->bitmap = &m_pImpl->defaultBitmap;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    if (!m_pImpl->memory && !m_pImpl->window) {
        return FALSE;
    }
    m_pImpl->memory = false;
    m_pImpl->window = nullptr;
    m_pImpl->memorySurface = QImage();
    return TRUE;
}

CFont* CDC::SelectObject(CFont* pFont) {
    return select(m_pImpl->font, m_pImpl->fontDesc, pFont);
}

CPen* CDC::SelectObject(CPen* pPen) {
    return select(m_pImpl->pen, m_pImpl->penDesc, pPen);
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    return select(m_pImpl->brush, m_pImpl->brushDesc, pBrush);
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    // Only a memory context takes a bitmap; it becomes the surface the context draws on.
    if (!m_pImpl->memory || !pBitmap) {
        return nullptr;
    }
    CBitmap* previous = m_pImpl->bitmap;
    m_pImpl->bitmap = pBitmap;
    m_pImpl->memorySurface = pBitmap->GetImpl()->image;
    if (m_pImpl->memorySurface.isNull()) {
        m_pImpl->memorySurface = QImage(1, 1, QImage::Format_RGB32);
        m_pImpl->memorySurface.fill(Qt::white);
    }
    return previous;
}

int CDC::SetBkMode(int nBkMode) {
    const int previous = m_pImpl->bkMode;
    m_pImpl->bkMode = nBkMode;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    const COLORREF previous = m_pImpl->textColor;
    m_pImpl->textColor = crColor;
    return previous;
}
