// Windows: creation values, window classes, the window base class and what every window can do.
#pragma once

#include "AfxConstants.h"
#include "CString.h"
#include "CmdTarget.h"
#include "Rect.h"

#include <memory>

class CWnd;
struct CCreateContext;
struct CDataExchange;

// The values a window is created with, adjusted in place by PreCreateWindow overrides.
struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = 0;
    UINT hMenu = 0; // the menu resource id of a frame, the child id of a child window
    CWnd* hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCTSTR lpszName = nullptr;
    LPCTSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// The window system's side of a window, which the layer keeps to itself.
class AfxPlatformWindow;

// The name of a window class with these attributes, registered on first use.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = 0, HBRUSH hbrBackground = 0,
                            HICON hIcon = 0);
HCURSOR LoadCursor(HINSTANCE hInstance, std::uintptr_t lpCursorName);

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Creates a child window; calls PreCreateWindow first. Nonzero on success.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    virtual BOOL DestroyWindow();
    // Called after the window's last message; the base deletes nothing.
    virtual void PostNcDestroy();

    BOOL ShowWindow(int nCmdShow);
    // Moves the window to a rectangle of its parent's client area.
    void MoveWindow(LPCRECT lpRect);
    void UpdateWindow();
    CWnd* SetFocus();
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void GetClientRect(LPRECT lpRect) const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;
    void SetWindowText(LPCTSTR lpszString);
    CString GetWindowText() const;
    CWnd* GetParent() const;
    // The child window with this id, or nullptr.
    CWnd* GetDlgItem(int nID) const;
    UINT GetDlgCtrlID() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // True while the window exists on the screen side.
    bool HasWindow() const;

    // The name assistive technology gives this window.
    void SetAccessibleName(LPCTSTR lpszName);
    // Tells assistive technology that the window now shows this text.
    void AnnounceText(LPCTSTR lpszText);

    // The window system's usual treatment of the message being handled now.
    LRESULT Default();

    // Delivers a message to this window's map chain, falling back to the default treatment.
    LRESULT SendMessage(const AfxMessage& msg);

    // The window system's side of this window, empty while it has none; for the layer and its
    // test hooks.
    const std::shared_ptr<AfxPlatformWindow>& GetPlatformWindow() const {
        return m_pPlatformWindow;
    }
    // The live window whose window-system side this is, or nullptr.
    static CWnd* FromPlatformWindow(const AfxPlatformWindow* pWindow);

    DECLARE_MESSAGE_MAP()

protected:
    // Puts a new window-system side behind this window with what it was created with, and lists
    // the window as live.
    void AttachPlatformWindow(std::shared_ptr<AfxPlatformWindow> pWindow, CWnd* pParentWnd,
                              UINT nID, DWORD dwStyle, DWORD dwExStyle, LPCTSTR lpszText);
    // Sends WM_CREATE; when the handler refuses (-1) the window is destroyed and false returned.
    bool SendCreate(CREATESTRUCT& cs);

private:
    // Takes the window off the live list and ends its window-system side, with the messages
    // waiting for it; the window then has no parent.
    void DetachPlatformWindow();
    // Destroys the windows of this window's children and of the dialogs it owns.
    void destroyChildren();

    std::shared_ptr<AfxPlatformWindow> m_pPlatformWindow;
    CWnd* m_pParent = nullptr; // the parent of a child, the owner of a dialog
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    CString m_strText;
    const AfxMessage* m_pCurrentMessage = nullptr;
};

// While one is alive a handler is running: windows destroyed meanwhile get their PostNcDestroy
// only when the outermost handler has returned, so no handler's object vanishes under it.
class AfxHandlerScope {
public:
    AfxHandlerScope();
    ~AfxHandlerScope();
    AfxHandlerScope(const AfxHandlerScope&) = delete;
    AfxHandlerScope& operator=(const AfxHandlerScope&) = delete;
};

// Hands a message to its window now, with the trace's take and done around it.
void AfxDeliver(CWnd* target, const AfxMessage& msg);
