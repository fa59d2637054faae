// Modal dialogs built from dialog templates.
#pragma once

#include "Wnd.h"

#include <functional>

struct CDataExchange {};

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Builds the dialog from its template and runs it modally with the main window as its owner,
    // disabled until the dialog ends. Returns the value given to EndDialog, or -1 on failure.
    virtual INT_PTR DoModal();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);

    DECLARE_MESSAGE_MAP()

protected:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    bool m_bModalEnded = false; // set by EndDialog
    int m_nModalResult = -1;
};

// A function for tests to run once from inside the next modal loop, as soon as the dialog is up;
// empty in the program.
std::function<void()>& AfxModalHook();
