// Modal dialogs: built from a template, run in a loop of their own with the owner disabled.
#include "Dialog.h"

#include "WinApp.h"
#include "qt/DialogWidget.h"
#include "qt/MessageQueue.h"
#include "qt/ModalHook.h"
#include "qt/ResourceLookup.h"
#include "qt/WindowImpl.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    const AfxDialogResource* dialogTemplate = AfxFindDialog(m_nIDTemplate);
    CWinApp* app = AfxGetApp();
    CWnd* owner = m_pParentWnd ? m_pParentWnd : (app ? app->m_pMainWnd : nullptr);
    if (!dialogTemplate || HasWindow()) {
        return -1;
    }
    // The owner may be destroyed while the dialog runs; its object must outlive this call.
    AfxHandlerScope running;
    QWidget* ownerWidget =
        owner && owner->HasWindow() ? owner->GetImpl()->widget->window() : nullptr;
    m_pImpl->parent = owner;
    m_pImpl->style = dialogTemplate->style;
    m_pImpl->exStyle = dialogTemplate->exStyle;
    m_pImpl->text = QString::fromUtf8(dialogTemplate->caption);
    m_pImpl->modalEnded = false;
    m_pImpl->modalResult = -1;
    auto* widget = new AfxDialogWidget(this, *dialogTemplate, ownerWidget);
    AfxAttachWidget(this, AfxWindowKind::Dialog, widget);
    CDataExchange exchange;
    DoDataExchange(&exchange);
    const bool ownerWasEnabled = owner && owner->IsWindowEnabled();
    if (ownerWasEnabled) {
        owner->EnableWindow(FALSE);
    }
    widget->show();
    widget->activateWindow();
    AfxArmModalHook();
    while (HasWindow() && !m_pImpl->modalEnded) {
        if (!AfxRunOnce() && HasWindow() && !m_pImpl->modalEnded) {
            AfxWaitForEvents();
        }
    }
    // The owner may have been destroyed meanwhile, taking this dialog with it.
    if (ownerWasEnabled && owner->HasWindow()) {
        owner->EnableWindow(TRUE);
        owner->GetImpl()->widget->activateWindow();
    }
    DestroyWindow();
    return m_pImpl->modalResult;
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
    m_pImpl->modalEnded = true;
    m_pImpl->modalResult = nResult;
    if (HasWindow()) {
        m_pImpl->widget->hide();
    }
}
