// Windows: creation values, the window base class and what every window can do.
#pragma once

#include "AfxConstants.h"
#include "CString.h"
#include "MessageMap.h"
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

// The layer's own window state; it holds the window-system objects and never shows them here.
struct AfxWindowImpl;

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

    // The layer's own state of this window; for the layer only.
    AfxWindowImpl* GetImpl() const { return m_pImpl.get(); }

    DECLARE_MESSAGE_MAP()

protected:
    std::unique_ptr<AfxWindowImpl> m_pImpl;
    const AfxMessage* m_pCurrentMessage = nullptr;
};
