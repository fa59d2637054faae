// Creating child windows and destroying windows, children and owned dialogs with them.
#include "Wnd.h"

#include "System.h"
#include "WinApp.h"
#include "qt/ChildWidget.h"
#include "qt/MessageQueue.h"
#include "qt/SystemState.h"
#include "qt/WindowImpl.h"

#include <QCursor>

CWnd::~CWnd() {
    if (HasWindow()) {
        // The object goes first: its window goes with it, silently, as nothing can be called on it.
        AfxDetachWidget(this);
        if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
            app->m_pMainWnd = nullptr;
        }
    }
    AfxForgetWindow(this);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) {
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, 0, COLOR_WINDOW + 1);
    }
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext*) {
    if (HasWindow() || !(dwStyle & WS_CHILD) || !pParentWnd || !pParentWnd->HasWindow()) {
        return FALSE;
    }
    CREATESTRUCT cs;
    cs.hMenu = nID;
    cs.hwndParent = pParentWnd;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    m_pImpl->parent = pParentWnd;
    m_pImpl->id = cs.hMenu;
    m_pImpl->style = static_cast<DWORD>(cs.style);
    m_pImpl->exStyle = cs.dwExStyle;
    m_pImpl->text = QString::fromUtf8(cs.lpszName ? cs.lpszName : "");
    auto* widget = new AfxChildWidget(this, pParentWnd->GetImpl()->widget);
    if (AfxWndClassHasCursor(cs.lpszClass)) {
        widget->setCursor(Qt::ArrowCursor);
    }
    AfxAttachWidget(this, AfxWindowKind::Child, widget);
    AfxPlaceChild(this, QRect(cs.x, cs.y, cs.cx, cs.cy));
    widget->setVisible(cs.style & WS_VISIBLE);
    return AfxSendCreate(this, cs) ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() {
    if (!HasWindow()) {
        return FALSE;
    }
    // Last calls wait until this whole destruction is over, children's before the parent's.
    AfxHandlerScope destroying;
    AfxMessage destroy;
    destroy.message = WM_DESTROY;
    SendMessage(destroy);
    const std::vector<CWnd*> live = AfxLiveWindows();
    for (CWnd* other : live) {
        if (other->GetImpl()->parent == this) {
            other->DestroyWindow();
        }
    }
    AfxDetachWidget(this);
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
    AfxDeferFinal(this);
    return TRUE;
}

void CWnd::PostNcDestroy() {}

bool AfxSendCreate(CWnd* wnd, CREATESTRUCT& cs) {
    AfxMessage create;
    create.message = WM_CREATE;
    create.pCreate = &cs;
    if (wnd->SendMessage(create) == -1) {
        // The window goes, and its object may go with it: nothing of it is touched after this.
        wnd->DestroyWindow();
        return false;
    }
    return true;
}
