// The window base class: message delivery through the map, queries and repaint requests.
#include "Wnd.h"

#include "Dc.h"
#include "Gdi.h"
#include "qt/MessageQueue.h"
#include "qt/WindowImpl.h"

#include <QAccessible>
#include <QApplication>

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {
QRect toQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}
} // namespace

CWnd::CWnd() : m_pImpl(std::make_unique<AfxWindowImpl>()) {}

LRESULT CWnd::SendMessage(const AfxMessage& msg) {
    AfxHandlerScope running;
    const AfxMessage* outer = m_pCurrentMessage;
    m_pCurrentMessage = &msg;
    LRESULT result = 0;
    if (msg.message == WM_COMMAND) {
        result = OnCmdMsg(msg.nID, CN_COMMAND, nullptr, nullptr) ? 0 : Default();
    } else if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(msg.message, 0)) {
        result = entry->pfn(this, msg);
    } else {
        result = Default();
    }
    m_pCurrentMessage = outer;
    return result;
}

LRESULT CWnd::Default() {
    if (!m_pCurrentMessage) {
        return 0;
    }
    switch (m_pCurrentMessage->message) {
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_ERASEBKGND:
        if (m_pCurrentMessage->pDC) {
            // The window colour, as a class brush of COLOR_WINDOW + 1 would give.
            CBrush window(RGB(255, 255, 255));
            CRect client;
            GetClientRect(&client);
            m_pCurrentMessage->pDC->FillRect(&client, &window);
        }
        return 1;
    case WM_PAINT: {
        // A window without a painter is still validated, or it would be asked again and again.
        CPaintDC validate(this);
        return 0;
    }
    default:
        return 0;
    }
}

bool CWnd::HasWindow() const {
    return m_pImpl->widget != nullptr;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (!HasWindow()) {
        return FALSE;
    }
    QWidget* widget = m_pImpl->widget;
    const BOOL wasVisible = widget->isVisible() ? TRUE : FALSE;
    if (nCmdShow == SW_HIDE) {
        widget->hide();
        return wasVisible;
    }
    widget->show();
    if (widget->isWindow()) {
        widget->activateWindow();
    }
    AfxInvalidateTree(this, true);
    return wasVisible;
}

void CWnd::UpdateWindow() {
    if (HasWindow() && !m_pImpl->invalid.isEmpty() && m_pImpl->widget->isVisible()) {
        AfxMessage paint;
        paint.message = WM_PAINT;
        AfxDeliver(this, paint);
    }
}

CWnd* CWnd::SetFocus() {
    CWnd* previous = AfxWindowOfWidget(QApplication::focusWidget());
    if (HasWindow()) {
        m_pImpl->widget->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    if (!HasWindow() || !m_pImpl->hasSurface()) {
        return;
    }
    const QRect client(QPoint(0, 0), m_pImpl->clientSize());
    m_pImpl->invalid += lpRect ? toQRect(*lpRect).intersected(client) : client;
    m_pImpl->eraseWanted = m_pImpl->eraseWanted || bErase;
}

void CWnd::ValidateRect(LPCRECT lpRect) {
    if (lpRect) {
        m_pImpl->invalid -= toQRect(*lpRect);
    } else {
        m_pImpl->invalid = QRegion();
    }
    if (m_pImpl->invalid.isEmpty()) {
        m_pImpl->eraseWanted = false;
    }
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    const QSize size = m_pImpl->clientSize();
    *lpRect = RECT{0, 0, size.width(), size.height()};
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (!HasWindow()) {
        return FALSE;
    }
    const BOOL wasDisabled = m_pImpl->widget->isEnabled() ? FALSE : TRUE;
    m_pImpl->widget->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return HasWindow() && m_pImpl->widget->isEnabled() ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    return HasWindow() && m_pImpl->widget->isVisible() ? TRUE : FALSE;
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    m_pImpl->text = QString::fromUtf8(lpszString ? lpszString : "");
    if (HasWindow() && m_pImpl->widget->isWindow()) {
        m_pImpl->widget->setWindowTitle(m_pImpl->text);
    }
}

CString CWnd::GetWindowText() const {
    return CString(m_pImpl->text.toStdString());
}

CWnd* CWnd::GetParent() const {
    return m_pImpl->parent;
}

UINT CWnd::GetDlgCtrlID() const {
    return m_pImpl->id;
}

DWORD CWnd::GetStyle() const {
    return m_pImpl->style;
}

DWORD CWnd::GetExStyle() const {
    return m_pImpl->exStyle;
}

void CWnd::SetAccessibleName(LPCTSTR lpszName) {
    if (HasWindow()) {
        m_pImpl->widget->setAccessibleName(QString::fromUtf8(lpszName ? lpszName : ""));
    }
}

void CWnd::AnnounceText(LPCTSTR lpszText) {
    if (!HasWindow()) {
        return;
    }
    m_pImpl->widget->setAccessibleDescription(QString::fromUtf8(lpszText ? lpszText : ""));
    QAccessibleEvent changed(m_pImpl->widget.data(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}
