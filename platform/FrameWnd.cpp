// The frame window: built from its resources, laid out around its one pane.
#include "FrameWnd.h"

#include "System.h"
#include "WinApp.h"
#include "qt/FrameWidget.h"
#include "qt/ResourceLookup.h"
#include "qt/SystemState.h"
#include "qt/WindowImpl.h"

#include <climits>

IMPLEMENT_DYNAMIC(CFrameWnd, CObject)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

// Size and position nobody chose: the window system picks the position, we a modest size.
constexpr int kUseDefault = INT_MIN;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

Qt::WindowFlags flagsFor(DWORD style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    }
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (style & WS_MINIMIZEBOX) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (style & WS_MAXIMIZEBOX) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    if (!(style & WS_THICKFRAME)) {
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    return flags;
}

// The frame title is the string's text up to its first newline.
QString titleOf(UINT id) {
    const QString text = QString::fromUtf8(AfxLoadString(id));
    return text.section(QLatin1Char('\n'), 0, 0);
}

// The child that fills the client area, or nullptr.
CWnd* paneOf(const CWnd* frame) {
    for (CWnd* child : AfxLiveWindows()) {
        if (child->GetImpl()->parent == frame && child->GetDlgCtrlID() == AFX_IDW_PANE_FIRST) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) {
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, 0, COLOR_WINDOW + 1);
    }
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext*) {
    if (HasWindow()) {
        return FALSE;
    }
    const QString title = titleOf(nIDResource);
    const QByteArray titleBytes = title.toUtf8();
    CREATESTRUCT cs;
    cs.hMenu = nIDResource;
    cs.hwndParent = pParentWnd;
    cs.x = cs.y = kUseDefault;
    cs.cx = cs.cy = kUseDefault;
    cs.style = static_cast<LONG>(dwDefaultStyle);
    cs.lpszName = titleBytes.constData();
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    const DWORD style = static_cast<DWORD>(cs.style);
    m_pImpl->style = style;
    m_pImpl->exStyle = cs.dwExStyle;
    m_pImpl->parent = pParentWnd;
    m_pImpl->text = QString::fromUtf8(cs.lpszName ? cs.lpszName : "");
    auto* widget = new AfxFrameWidget(this, flagsFor(style));
    const QSize size(cs.cx == kUseDefault ? kDefaultWidth : cs.cx,
                     cs.cy == kUseDefault ? kDefaultHeight : cs.cy);
    if (style & WS_THICKFRAME) {
        widget->resize(size);
    } else {
        widget->setFixedSize(size);
    }
    if (cs.x != kUseDefault && cs.y != kUseDefault) {
        widget->move(cs.x, cs.y);
    }
    widget->setWindowTitle(m_pImpl->text);
    if (const QIcon icon = AfxLoadIconGroup(nIDResource); !icon.isNull()) {
        widget->setWindowIcon(icon);
    }
    AfxAttachWidget(this, AfxWindowKind::Frame, widget);
    if (const AfxMenuResource* menu = AfxFindMenu(cs.hMenu)) {
        m_pImpl->menuHeight = AfxMenuBarHeight();
        widget->buildMenuBar(*menu, m_pImpl->menuHeight);
    }
    widget->watchExposure();
    if (!AfxSendCreate(this, cs)) {
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::RecalcLayout() {
    if (!HasWindow()) {
        return;
    }
    if (CWnd* pane = paneOf(this)) {
        AfxPlaceChild(pane, QRect(QPoint(0, 0), m_pImpl->clientSize()));
    }
}

void CFrameWnd::PostNcDestroy() {
    delete this;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT) {
    return 0;
}

void CFrameWnd::OnSetFocus(CWnd*) {
    if (CWnd* pane = paneOf(this)) {
        pane->SetFocus();
    }
}
