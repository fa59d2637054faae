// The main frame's creation: the view window as its only pane.
#include "MainFrame.h"

namespace {
constexpr DWORD kViewStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
static_assert(kViewStyle == 0x50800000);
constexpr const char* kViewAccessibleName = "车厢魔术";
} // namespace

// The view is created empty; the frame's layout then sizes it to the whole client area. Without
// the view there is nothing to perform, so the frame's creation fails with it.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndTrickView.Create(nullptr, nullptr, kViewStyle, CRect(0, 0, 0, 0), this,
                               AFX_IDW_PANE_FIRST, nullptr))
        return -1;
    m_wndTrickView.SetAccessibleName(kViewAccessibleName);
    return 0;
}
