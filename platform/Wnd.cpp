// The window base class: window classes, creation and destruction of windows with their children
// and owned dialogs, message delivery through the map, queries and repaint requests.
#include "Wnd.h"

#include "Dc.h"
#include "Gdi.h"
#include "System.h"
#include "WinApp.h"
#include "room/Trace.h"
#include "room/Window.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Windows that exist on the screen side, in the order they were created.
std::vector<CWnd*>& liveWindows() {
    static std::vector<CWnd*> windows;
    return windows;
}

// Windows destroyed while a handler ran, waiting for their PostNcDestroy.
std::vector<CWnd*>& finals() {
    static std::vector<CWnd*> windows;
    return windows;
}

// The number of AfxHandlerScope objects alive. While it is above zero, destroyed windows wait in
// finals().
int handlerDepth = 0;

void runFinals() {
    while (!finals().empty()) {
        // The entry leaves the queue before the call, since PostNcDestroy may delete the window or
        // destroy others that join the queue. For the same reason the loop looks at the list
        // afresh each turn and holds no iterator.
        CWnd* wnd = finals().front();
        finals().erase(finals().begin());
        wnd->PostNcDestroy();
    }
}

// A window deleted before its turn has to leave the queue, or runFinals would call through a
// dangling pointer. A window that is not queued changes nothing.
void forgetFinal(CWnd* wnd) {
    auto& f = finals();
    f.erase(std::remove(f.begin(), f.end(), wnd), f.end());
}

// Calls the window's PostNcDestroy now, or when the outermost handler returns.
void deferFinal(CWnd* wnd) {
    finals().push_back(wnd);
    if (handlerDepth == 0) {
        runFinals();
    }
}

// Registered classes by name, with the one attribute that changes how a window behaves here.
std::map<std::string, HCURSOR>& classes() {
    static std::map<std::string, HCURSOR> registered;
    return registered;
}

// A null name, an unregistered name and a class registered with cursor 0 all count as having no
// cursor.
bool classHasCursor(LPCTSTR lpszClass) {
    if (!lpszClass) {
        return false;
    }
    auto found = classes().find(lpszClass);
    return found != classes().end() && found->second != 0;
}

// Labels for the trace only; messages without a case, such as WM_CREATE and WM_DESTROY, show as
// "other".
const char* kindOf(UINT message) {
    switch (message) {
    case WM_CHAR:
        return "char";
    case WM_COMMAND:
        return "command";
    case WM_CLOSE:
        return "close";
    case WM_SETFOCUS:
        return "setfocus";
    case WM_PAINT:
        return "paint";
    default:
        return "other";
    }
}

} // namespace

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    // The name is built from the attributes, so equal attributes share one class: style 8, cursor
    // 0, brush 6 and icon 0 give "Afx:8:0:6:0".
    const std::string name = "Afx:" + std::to_string(nClassStyle) + ":" + std::to_string(hCursor) +
                             ":" + std::to_string(hbrBackground) + ":" + std::to_string(hIcon);
    // try_emplace keeps an entry that is already there. The returned pointer stays valid because
    // map nodes do not move and nothing erases from this map.
    return classes().try_emplace(name, hCursor).first->first.c_str();
}

HCURSOR LoadCursor(HINSTANCE, std::uintptr_t lpCursorName) {
    return lpCursorName;
}

AfxHandlerScope::AfxHandlerScope() {
    ++handlerDepth;
}

AfxHandlerScope::~AfxHandlerScope() {
    // Only the outermost scope reaches zero. When a handler calls DestroyWindow, the depth is 1 in
    // SendMessage, 2 in DestroyWindow, 1 again afterwards, and 0 once the handler's SendMessage
    // ends; PostNcDestroy runs then.
    if (--handlerDepth == 0) {
        runFinals();
    }
}

void AfxDeliver(CWnd* target, const AfxMessage& msg) {
    const char* kind = kindOf(msg.message);
    AfxTrace("take", kind);
    target->SendMessage(msg);
    // The target may have been deleted by now, so only the label worked out beforehand is used.
    AfxTrace("done", kind);
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // True only when the object is deleted without DestroyWindow. This window then gets neither
    // WM_DESTROY nor PostNcDestroy.
    if (HasWindow()) {
        // Its children's objects may live on: their windows are destroyed as the window system
        // destroys a parent's children, so that none is left with a parent that is gone.
        destroyChildren();
        // The object goes first: its window goes with it, silently, as nothing can be called on it.
        DetachPlatformWindow();
        if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
            app->m_pMainWnd = nullptr;
        }
    }
    // Needed without a window too: the object may be deleted after DestroyWindow while its
    // PostNcDestroy is still queued.
    forgetFinal(this);
}

CWnd* CWnd::FromPlatformWindow(const AfxPlatformWindow* pWindow) {
    for (CWnd* wnd : liveWindows()) {
        // A null pWindow finds nothing, so AfxRunOnce can pass on the result of its paint lookup
        // unchecked.
        if (pWindow && wnd->m_pPlatformWindow.get() == pWindow) {
            return wnd;
        }
    }
    return nullptr;
}

void CWnd::AttachPlatformWindow(std::shared_ptr<AfxPlatformWindow> pWindow, CWnd* pParentWnd,
                                UINT nID, DWORD dwStyle, DWORD dwExStyle, LPCTSTR lpszText) {
    m_pPlatformWindow = std::move(pWindow);
    m_pParent = pParentWnd;
    m_nID = nID;
    m_dwStyle = dwStyle;
    m_dwExStyle = dwExStyle;
    m_strText = lpszText;
    // Listed before SendCreate runs, so a WM_CREATE handler can already be found through its
    // platform window and can create children.
    liveWindows().push_back(this);
}

void CWnd::DetachPlatformWindow() {
    auto& live = liveWindows();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    forgetFinal(this);
    m_pPlatformWindow.reset();
    // The id, styles and text stay, so GetWindowText still answers after the window is gone.
    m_pParent = nullptr;
}

void CWnd::destroyChildren() {
    // A copy: destroying a child changes the list.
    const std::vector<CWnd*> live = liveWindows();
    for (CWnd* other : live) {
        if (other->m_pParent == this) {
            other->DestroyWindow();
        }
    }
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) {
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, 0, COLOR_WINDOW + 1);
    }
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext*) {
    // Refuses an object that already has a window, a style without WS_CHILD, and a parent that has
    // no window to hold the child.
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
    const DWORD style = static_cast<DWORD>(cs.style);
    AfxChildWindowParams params;
    // Back from position and size to edges, with what PreCreateWindow made of them: left 10 and
    // right 110 gave cx 100, and an override that sets cx to 120 moves the right edge to 130.
    params.rect = RECT{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
    params.visible = (style & WS_VISIBLE) != 0;
    params.border = (style & WS_BORDER) != 0;
    params.sunkenEdge = (cs.dwExStyle & WS_EX_CLIENTEDGE) != 0;
    params.arrowCursor = classHasCursor(cs.lpszClass);
    AttachPlatformWindow(AfxCreateChildWindow(*pParentWnd->m_pPlatformWindow, params), pParentWnd,
                         cs.hMenu, style, cs.dwExStyle, cs.lpszName);
    return SendCreate(cs) ? TRUE : FALSE;
}

bool CWnd::SendCreate(CREATESTRUCT& cs) {
    AfxMessage create;
    create.message = WM_CREATE;
    create.pCreate = &cs;
    // Only -1 refuses; with no handler, Default returns 0 and creation goes on.
    if (SendMessage(create) == -1) {
        // The window goes, and its object may go with it: nothing of it is touched after this.
        DestroyWindow();
        return false;
    }
    return true;
}

BOOL CWnd::DestroyWindow() {
    if (!HasWindow()) {
        return FALSE;
    }
    // Last calls wait until this whole destruction is over, children's before the parent's.
    AfxHandlerScope destroying;
    AfxMessage destroy;
    destroy.message = WM_DESTROY;
    // Sent while the window and its children still exist, so the handler can still use them.
    SendMessage(destroy);
    destroyChildren();
    DetachPlatformWindow();
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
        // Clearing this ends the loop in CWinApp::Run.
        app->m_pMainWnd = nullptr;
    }
    // The children queued themselves during destroyChildren, so WM_DESTROY goes from parent to
    // child but PostNcDestroy from child to parent.
    deferFinal(this);
    return TRUE;
}

void CWnd::PostNcDestroy() {}

LRESULT CWnd::SendMessage(const AfxMessage& msg) {
    AfxHandlerScope running;
    // A handler may send this window another message; the outer one is put back afterwards so that
    // a later Default() in the outer handler treats the right message.
    const AfxMessage* outer = m_pCurrentMessage;
    m_pCurrentMessage = &msg;
    LRESULT result = 0;
    if (msg.message == WM_COMMAND) {
        // Commands go through OnCmdMsg rather than straight to this window's map, so an override
        // can route them elsewhere.
        result = OnCmdMsg(msg.nID, CN_COMMAND, nullptr, nullptr) ? 0 : Default();
    } else if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(msg.message, 0)) {
        result = entry->pfn(this, msg);
    } else {
        result = Default();
    }
    // Restored before the scope ends, because the end of the outermost scope may delete this
    // object.
    m_pCurrentMessage = outer;
    return result;
}

LRESULT CWnd::Default() {
    // Outside a message there is nothing to treat.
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
            CBrush window(kAfxWindowColour);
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
    return m_pPlatformWindow != nullptr;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (!HasWindow()) {
        return FALSE;
    }
    const BOOL wasVisible = m_pPlatformWindow->isVisible() ? TRUE : FALSE;
    // Every value other than SW_HIDE simply shows the window. The result is the earlier
    // visibility, not success.
    if (nCmdShow == SW_HIDE) {
        m_pPlatformWindow->hide();
    } else {
        m_pPlatformWindow->show();
    }
    return wasVisible;
}

void CWnd::MoveWindow(LPCRECT lpRect) {
    if (HasWindow()) {
        m_pPlatformWindow->place(*lpRect);
    }
}

void CWnd::UpdateWindow() {
    // Paints at once instead of waiting for the loop's turn, and only if something needs painting.
    if (HasWindow() && m_pPlatformWindow->needsPaint()) {
        AfxMessage paint;
        paint.message = WM_PAINT;
        AfxDeliver(this, paint);
    }
}

CWnd* CWnd::SetFocus() {
    // Read before the focus moves; nullptr when no live window of this layer had it.
    CWnd* previous = FromPlatformWindow(AfxFocusedWindow());
    if (HasWindow()) {
        m_pPlatformWindow->setFocus();
    }
    return previous;
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    if (HasWindow()) {
        m_pPlatformWindow->invalidate(lpRect, bErase != FALSE);
    }
}

void CWnd::ValidateRect(LPCRECT lpRect) {
    if (HasWindow()) {
        m_pPlatformWindow->validate(lpRect);
    }
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    *lpRect = HasWindow() ? m_pPlatformWindow->clientRect() : RECT{};
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (!HasWindow()) {
        return FALSE;
    }
    // Tells whether the window was disabled before: disabling an enabled window returns FALSE, and
    // enabling it again returns TRUE.
    const BOOL wasDisabled = m_pPlatformWindow->isEnabled() ? FALSE : TRUE;
    m_pPlatformWindow->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return HasWindow() && m_pPlatformWindow->isEnabled() ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    return HasWindow() && m_pPlatformWindow->isVisible() ? TRUE : FALSE;
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    // Kept even without a window, though AttachPlatformWindow replaces it with the creation text.
    m_strText = lpszString;
    if (HasWindow()) {
        m_pPlatformWindow->setTitle(m_strText);
    }
}

CString CWnd::GetWindowText() const {
    return m_strText;
}

CWnd* CWnd::GetParent() const {
    return m_pParent;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    for (CWnd* child : liveWindows()) {
        // Looks at direct children and owned dialogs, not deeper. With duplicate ids the one
        // created first wins.
        if (child->m_pParent == this && child->m_nID == static_cast<UINT>(nID)) {
            return child;
        }
    }
    return nullptr;
}

UINT CWnd::GetDlgCtrlID() const {
    return m_nID;
}

DWORD CWnd::GetStyle() const {
    // The style given at creation; ShowWindow does not update it, so IsWindowVisible has the
    // present state.
    return m_dwStyle;
}

DWORD CWnd::GetExStyle() const {
    return m_dwExStyle;
}

void CWnd::SetAccessibleName(LPCTSTR lpszName) {
    // Without a window the name is dropped, not kept for later, so this has to follow creation.
    if (HasWindow()) {
        m_pPlatformWindow->setAccessibleName(lpszName);
    }
}

void CWnd::AnnounceText(LPCTSTR lpszText) {
    // Leaves m_strText alone, so GetWindowText does not return the announced text.
    if (HasWindow()) {
        m_pPlatformWindow->announce(lpszText);
    }
}
