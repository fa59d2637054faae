// The frame window: built from its resources and laid out around its one pane.
#include "FrameWnd.h"

#include "WinApp.h"
#include "room/Window.h"

#include <climits>
#include <span>
#include <string>
#include <vector>

// Builds the main window from the resources that share one id and keeps a single pane filling it.
// LoadFrame collects the wishes in a CREATESTRUCT, lets PreCreateWindow change them, creates the
// platform window, sends the create message and then lays out. Later size changes lead back to
// RecalcLayout, focus is handed to the pane, and commands the window does not handle go to the
// application. The object deletes itself once its window is gone, so it must be allocated with
// new.
IMPLEMENT_DYNAMIC(CFrameWnd, CObject)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_SETFOCUS()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// Size and position nobody chose: the window system picks the position, we a modest size.
constexpr int kUseDefault = INT_MIN;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// The frame title is the string's text up to its first newline.
std::string titleOf(UINT id) {
    const std::string text = AfxLoadString(id);
    // Without a newline find gives npos, and substr then keeps the whole text.
    return text.substr(0, text.find('\n'));
}

// Reads the entries from index i on into nodes, up to the one marked MF_END, and returns the
// index after it. A popup's own entries follow it.
std::size_t readMenu(std::span<const AfxMenuEntry> entries, std::size_t i,
                     std::vector<AfxMenuNode>& nodes) {
    while (i < entries.size()) {
        const AfxMenuEntry& entry = entries[i++];
        AfxMenuNode node;
        node.text = entry.text;
        if (entry.flags & MF_POPUP) {
            node.popup = true;
            // The recursion consumes the popup's items and returns the index after them. With
            // File, Open, Exit (end), Help (end), About (end), File's call reads entries 1 and 2
            // and returns 3, where Help follows.
            i = readMenu(entries, i, node.items);
        } else if (entry.id == 0 && node.text.empty()) {
            node.separator = true;
        } else {
            node.id = entry.id;
        }
        nodes.push_back(std::move(node));
        // For a popup this is its own mark, looked at only after its items are read; it ends the
        // list the popup stands in.
        if (entry.flags & MF_END) {
            break;
        }
    }
    return i;
}

} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // A class already set by an override is kept.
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
    const std::string title = titleOf(nIDResource);
    CREATESTRUCT cs;
    cs.hMenu = nIDResource;
    cs.hwndParent = pParentWnd;
    cs.x = cs.y = kUseDefault;
    cs.cx = cs.cy = kUseDefault;
    cs.style = static_cast<LONG>(dwDefaultStyle);
    // Points into the local title, which must live until the name has been copied into params.
    cs.lpszName = title.c_str();
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    const AfxResourceTable& resources = AfxGetResources();
    // Read back from cs, not from the argument, so that changes made by PreCreateWindow count.
    const DWORD style = static_cast<DWORD>(cs.style);
    AfxFrameWindowParams params;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME; a border alone must not give a caption.
    params.caption = (style & WS_CAPTION) == WS_CAPTION;
    params.closeBox = (style & WS_SYSMENU) != 0;
    params.minimiseBox = (style & WS_MINIMIZEBOX) != 0;
    params.maximiseBox = (style & WS_MAXIMIZEBOX) != 0;
    params.resizable = (style & WS_THICKFRAME) != 0;
    params.cx = cs.cx == kUseDefault ? kDefaultWidth : cs.cx;
    params.cy = cs.cy == kUseDefault ? kDefaultHeight : cs.cy;
    // Both coordinates must be chosen; with only one set, the window system still picks the place.
    params.placed = cs.x != kUseDefault && cs.y != kUseDefault;
    params.x = cs.x;
    params.y = cs.y;
    params.title = cs.lpszName ? cs.lpszName : "";
    params.icon = AfxFindResource(resources.icons, nIDResource);
    if (const AfxMenuResource* menu = AfxFindResource(resources.menus, cs.hMenu)) {
        readMenu(menu->entries, 0, params.menuBar);
    }
    AttachPlatformWindow(AfxCreateFrameWindow(params), pParentWnd, 0, style, cs.dwExStyle,
                         params.title);
    // The platform window is attached by now, so a create handler can already make child windows.
    // The layout follows because the pane may be one of them.
    if (!SendCreate(cs)) {
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The window's own handlers come first; the application sees only what they leave.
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
    // A size change can arrive before the pane exists, and then there is nothing to lay out.
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) {
        CRect client;
        GetClientRect(&client);
        pane->MoveWindow(&client);
    }
}

void CFrameWnd::PostNcDestroy() {
    // No member may be touched after this.
    delete this;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT) {
    // By the framework's convention, 0 lets creation go on and -1 stops it.
    return 0;
}

void CFrameWnd::OnSetFocus(CWnd*) {
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) {
        pane->SetFocus();
    }
}

void CFrameWnd::OnSize(UINT, int, int) {
    RecalcLayout();
}
