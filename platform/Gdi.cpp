// Drawing objects: each holds a description that a context copies when it is selected.
#include "Gdi.h"

#include "System.h"
#include "WinApp.h"
#include "room/DrawingObject.h"

// Every drawing object owns one description from construction on, so the other methods use it
// without a null check. Its kind says whether anything has been created: the creating methods fill
// in the fields for their kind, and DeleteObject puts back a blank description, after which the
// object can be created again.
CGdiObject::CGdiObject() : m_pImpl(std::make_unique<AfxGdiImpl>()) {}

CGdiObject::~CGdiObject() = default;

// Returns FALSE when nothing has been created, so a second call in a row fails harmlessly.
BOOL CGdiObject::DeleteObject() {
    if (!IsCreated()) {
        return FALSE;
    }
    *m_pImpl = AfxGdiImpl();
    return TRUE;
}

bool CGdiObject::IsCreated() const {
    return m_pImpl->kind != AfxGdiImpl::Kind::None;
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC*) {
    m_pImpl->kind = AfxGdiImpl::Kind::Font;
    // The size is in tenths of a point: 120 gives (120 * 96 + 360) / 720, which is 16 pixels.
    m_pImpl->font = AfxCreateRoomFont(lpszFaceName, AfxPointsToPixels(nPointSize));
    return TRUE;
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
    CreatePen(nPenStyle, nWidth, crColor);
}

BOOL CPen::CreatePen(int, int nWidth, COLORREF crColor) {
    m_pImpl->kind = AfxGdiImpl::Kind::Pen;
    // A width of 0 is the thinnest line, one pixel.
    m_pImpl->penWidth = nWidth < 1 ? 1 : nWidth;
    m_pImpl->color = crColor;
    return TRUE;
}

CBrush::CBrush(COLORREF crColor) {
    CreateSolidBrush(crColor);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    m_pImpl->kind = AfxGdiImpl::Kind::Brush;
    m_pImpl->color = crColor;
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    // The result is checked before the description is touched, so a failed load leaves an earlier
    // bitmap in place.
    auto bitmap = AfxLoadRoomBitmap(AfxFindResource(AfxGetResources().bitmaps, nIDResource));
    if (!bitmap) {
        return FALSE;
    }
    m_pImpl->kind = AfxGdiImpl::Kind::Bitmap;
    m_pImpl->bitmap = std::move(bitmap);
    return TRUE;
}
