// Start-up: the main frame with its view and trick, loaded from resource 128 and shown.
#include "MainFrame.h"
#include "TrickApp.h"

#include "ResourceIds.h"

#include <cstdio>

namespace {
constexpr DWORD kDefaultFrameStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
} // namespace

// Constructing the frame constructs the view, which sets up the whole trick before any window
// exists. A frame whose window could not be made is never shown or used: the program says why and
// ends with a failure status instead of running a loop without a window. The frame object is not
// deleted here: the window layer deletes a frame whose window was made and then failed, once
// start-up is over.
BOOL CTrickApp::InitInstance() {
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");

    CMainFrame* pFrame = new CMainFrame;
    m_pMainWnd = pFrame;
    if (!pFrame->LoadFrame(IDR_MAINFRAME, kDefaultFrameStyle, nullptr, nullptr)) {
        std::fputs("zenkaro: the main window could not be created\n", stderr);
        m_pMainWnd = nullptr;
        return FALSE;
    }
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    return TRUE;
}
