// The application object: its construction, its command map, start-up and the About command.
#include "TrickApp.h"

#include "AboutDialog.h"
#include "MainFrame.h"
#include "ResourceIds.h"
#include "ZenkaroResources.h"

namespace {
constexpr DWORD kDefaultFrameStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
} // namespace

// No application name is given, so the framework takes the title from the string table; the
// resources must be known before the entry point runs, since the frame is loaded from them.
CTrickApp::CTrickApp() {
    SetResourceTable(&ZenkaroResources());
}

CTrickApp::~CTrickApp() = default;

// The exit command has no entry here: the base map closes the main window for it.
BEGIN_MESSAGE_MAP(CTrickApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

// Start-up loads the main frame from resource 128 and shows it. Constructing the frame constructs
// the view, which sets up the whole trick before any window exists. A frame whose window could not
// be made is never shown or used: start-up fails, the window layer says that the main window could
// not be created, and the program ends with a failure status instead of running a loop without a
// window. The frame object is not deleted here: the window layer deletes a frame whose window was
// made and then failed, once start-up is over.
BOOL CTrickApp::InitInstance() {
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");

    CMainFrame* pFrame = new CMainFrame;
    m_pMainWnd = pFrame;
    if (!pFrame->LoadFrame(IDR_MAINFRAME, kDefaultFrameStyle, nullptr, nullptr)) {
        m_pMainWnd = nullptr;
        return FALSE;
    }
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    return TRUE;
}

// The About box is shown modally over the main window.
void CTrickApp::OnAppAbout() {
    CAboutDialog aboutDlg;
    aboutDlg.DoModal();
}
