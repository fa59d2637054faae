// Modal dialogs: built from a template, run in a loop of their own with the owner disabled.
#include "Dialog.h"

#include "System.h"
#include "WinApp.h"
#include "room/EventLoop.h"
#include "room/Window.h"

#include <span>
#include <string>
#include <utility>

namespace {

// Turns a dialog template into a live modal window and runs it until it ends. DoModal converts
// each template item with controlOf, creates the window, disables the owner and then pumps events
// itself. Commands reach OnOK or OnCancel through the message map, and both finish in EndDialog,
// which only records the result. The loop in DoModal sees that record, re-enables the owner,
// destroys the window and returns the result.
constexpr DWORD kStaticKindMask = 0x000F;
constexpr DWORD kStaticCenter = 0x0001;
constexpr DWORD kStaticRight = 0x0002;

// Without SS_NOPREFIX a single '&' only marks a mnemonic and "&&" stands for '&'.
std::string staticText(const AfxDialogItem& item) {
    // With SS_NOPREFIX the text is shown untouched. Otherwise each '&' is dropped and the
    // character after it is kept unexamined, so "R&&D &Now" becomes "R&D Now". A lone '&' at the
    // very end has nothing to mark and stays.
    const std::string text = item.text;
    if (item.style & SS_NOPREFIX) {
        return text;
    }
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

AfxDialogControl controlOf(const AfxDialogItem& item, std::span<const AfxBinaryResource> icons) {
    AfxDialogControl control;
    control.id = item.id;
    control.x = item.x;
    control.y = item.y;
    control.cx = item.cx;
    control.cy = item.cy;
    control.visible = (item.style & WS_VISIBLE) != 0;
    if (item.controlClass == AfxControlClass::Button) {
        control.kind = AfxDialogControl::Kind::Button;
        control.text = item.text;
        control.defaultButton = (item.style & BS_DEFPUSHBUTTON) != 0;
        return control;
    }
    // The low four bits hold one number, not separate flags. SS_ICON is 3, which is also centre
    // (1) and right (2) together, so the whole value must be compared and bit tests would mistake
    // an icon for aligned text.
    const DWORD kind = item.style & kStaticKindMask;
    if (kind == SS_ICON) {
        control.kind = AfxDialogControl::Kind::Icon;
        control.icon = AfxFindResource(icons, item.iconId);
        return control;
    }
    control.text = staticText(item);
    control.align = kind == kStaticCenter  ? AfxDialogControl::Align::Centre
                    : kind == kStaticRight ? AfxDialogControl::Align::Right
                                           : AfxDialogControl::Align::Left;
    return control;
}

} // namespace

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
    // The parent given to the constructor wins, then the application's main window; with neither,
    // the dialog runs without an owner.
    CWnd* owner = m_pParentWnd ? m_pParentWnd : (app ? app->m_pMainWnd : nullptr);
    if (!dialogTemplate || HasWindow()) {
        return -1;
    }
    // The owner may be destroyed while the dialog runs; its object must outlive this call.
    AfxHandlerScope running;
    m_bModalEnded = false;
    // This stays the result if the window goes away without EndDialog, for example along with its
    // owner.
    m_nModalResult = -1;
    AfxDialogWindowParams params;
    params.caption = dialogTemplate->caption;
    params.x = dialogTemplate->x;
    params.y = dialogTemplate->y;
    params.cx = dialogTemplate->cx;
    params.cy = dialogTemplate->cy;
    // A template at (0, 0) is centred over its owner.
    params.centred = dialogTemplate->x == 0 && dialogTemplate->y == 0;
    if (dialogTemplate->style & DS_SETFONT) {
        params.fontFace = dialogTemplate->faceName;
        // The template gives whole points and the conversion takes tenths: 9 points become 90, and
        // (90 * 96 + 360) / 720 gives 12 pixels.
        params.fontPixelSize = AfxPointsToPixels(dialogTemplate->pointSize * 10);
    }
    params.enterCommand = IDOK;
    params.cancelCommand = IDCANCEL;
    for (const AfxDialogItem& item : dialogTemplate->items) {
        params.controls.push_back(controlOf(item, resources.icons));
    }
    params.owner = owner ? owner->GetPlatformWindow().get() : nullptr;
    AttachPlatformWindow(AfxCreateDialogWindow(params), owner, 0, dialogTemplate->style,
                         dialogTemplate->exStyle, dialogTemplate->caption);
    CDataExchange exchange;
    DoDataExchange(&exchange);
    // An owner that was already disabled, say by another dialog, is left that way at the end too.
    const bool ownerWasEnabled = owner && owner->IsWindowEnabled();
    if (ownerWasEnabled) {
        owner->EnableWindow(FALSE);
    }
    ShowWindow(SW_SHOW);
    // The hook is emptied before it is queued, so a dialog opened from inside it does not run it
    // again.
    if (std::function<void()> hook = std::exchange(AfxModalHook(), nullptr)) {
        AfxRunSoon(std::move(hook));
    }
    while (HasWindow() && !m_bModalEnded) {
        // The event just run may have ended the dialog, so both conditions are checked again
        // before waiting; otherwise the loop could sleep with nothing left to wake it.
        if (!AfxRunOnce() && HasWindow() && !m_bModalEnded) {
            AfxWaitForWindowSystem();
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

std::function<void()>& AfxModalHook() {
    static std::function<void()> hook;
    return hook;
}

void CDialog::DoDataExchange(CDataExchange*) {}

// Data is exchanged while the window still exists. An override that must keep the dialog open
// returns without calling EndDialog.
void CDialog::OnOK() {
    CDataExchange exchange;
    DoDataExchange(&exchange);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// The window is hidden but not destroyed here, so the handler that called this can finish with it
// intact; DoModal destroys it after its loop stops.
void CDialog::EndDialog(int nResult) {
    m_bModalEnded = true;
    m_nModalResult = nResult;
    ShowWindow(SW_HIDE);
}
