// The application object and its message loop.
#include "WinApp.h"

#include "qt/MessageQueue.h"

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

namespace {
CWinApp* theApp = nullptr;
} // namespace

CWinApp* AfxGetApp() {
    return theApp;
}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName) {
    theApp = this;
}

CWinApp::~CWinApp() {
    if (theApp == this) {
        theApp = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    // One message or one repaint a turn; when there is neither, sleep until the window system
    // has something, so an idle program takes no processor time.
    while (m_pMainWnd) {
        if (!AfxRunOnce() && m_pMainWnd) {
            AfxWaitForEvents();
        }
    }
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return 0;
}

BOOL CWinApp::Enable3dControls() {
    return TRUE;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
    m_pszRegistryKey = lpszRegistryKey;
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd) {
        AfxMessage close;
        close.message = WM_CLOSE;
        m_pMainWnd->SendMessage(close);
    }
}
