// Modal dialogs: built from a template, run in a loop of their own with the owner disabled.
#include "Dialog.h"

#include "WinApp.h"
#include "qt/PlatformWindow.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    const AfxResourceTable& resources = AfxGetResources();
    const AfxDialogResource* dialogTemplate = AfxFindResource(resources.dialogs, m_nIDTemplate);
    CWinApp* app = AfxGetApp();
    CWnd* owner = m_pParentWnd ? m_pParentWnd : (app ? app->m_pMainWnd : nullptr);
    if (!dialogTemplate || HasWindow()) {
        return -1;
    }
    // The owner may be destroyed while the dialog runs; its object must outlive this call.
    AfxHandlerScope running;
    m_bModalEnded = false;
    m_nModalResult = -1;
    AfxDialogWindowParams params;
    params.dialogTemplate = dialogTemplate;
    params.icons = resources.icons;
    params.owner = owner ? owner->GetPlatformWindow().get() : nullptr;
    AttachPlatformWindow(AfxCreateDialogWindow(params), owner, 0, dialogTemplate->style,
                         dialogTemplate->exStyle, dialogTemplate->caption);
    CDataExchange exchange;
    DoDataExchange(&exchange);
    const bool ownerWasEnabled = owner && owner->IsWindowEnabled();
    if (ownerWasEnabled) {
        owner->EnableWindow(FALSE);
    }
    ShowWindow(SW_SHOW);
    AfxArmModalHook();
    while (HasWindow() && !m_bModalEnded) {
        if (!AfxRunOnce() && HasWindow() && !m_bModalEnded) {
            AfxWaitForEvents();
        }
    }
    // The owner may have been destroyed meanwhile, taking this dialog with it.
    if (ownerWasEnabled && owner->HasWindow()) {
        owner->EnableWindow(TRUE);
        owner->GetPlatformWindow()->activate();
    }
    DestroyWindow();
    return m_nModalResult;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    CDataExchange exchange;
    DoDataExchange(&exchange);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult) {
    m_bModalEnded = true;
    m_nModalResult = nResult;
    ShowWindow(SW_HIDE);
}
