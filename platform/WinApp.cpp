// The application object with its resources, the message loop that delivers the window system's
// events and repaints, the pauses of animations, and the entry point.
#include "WinApp.h"

#include "CommandLine.h"
#include "room/EventLoop.h"
#include "room/EventQueue.h"
#include "room/StartUp.h"
#include "room/Terminal.h"
#include "room/Trace.h"
#include "room/Window.h"

#include <string>
#include <utility>

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

namespace {

// The application object constructed last, until it is destroyed; AfxGetApp gives it.
CWinApp* registeredApp = nullptr;

UINT messageNumber(AfxWindowEvent::Kind kind) {
    switch (kind) {
    case AfxWindowEvent::Kind::Char:
        return WM_CHAR;
    case AfxWindowEvent::Kind::Command:
        return WM_COMMAND;
    case AfxWindowEvent::Kind::Close:
        return WM_CLOSE;
    case AfxWindowEvent::Kind::Focus:
        return WM_SETFOCUS;
    case AfxWindowEvent::Kind::Size:
        return WM_SIZE;
    }
    return 0;
}

AfxMessage messageOf(const AfxWindowEvent& event) {
    AfxMessage msg;
    msg.message = messageNumber(event.kind);
    msg.nID = event.nID;
    msg.nChar = event.nChar;
    msg.nRepCnt = event.nRepCnt;
    msg.nFlags = event.autoRepeat ? KF_REPEAT : 0;
    msg.cx = event.cx;
    msg.cy = event.cy;
    return msg;
}

// Typed characters and menu commands. Input belongs to the window that can take it when it is
// taken from the queue, not when it was typed: a window disabled meanwhile, as the owner of a
// modal dialog is, takes none, so what was typed ahead of the dialog is dropped rather than
// handled behind it. A request to close still reaches a disabled window.
bool isInput(const AfxWindowEvent& event) {
    return event.kind == AfxWindowEvent::Kind::Char || event.kind == AfxWindowEvent::Kind::Command;
}

} // namespace

CWinApp* AfxGetApp() {
    return registeredApp;
}

const AfxResourceTable& AfxGetResources() {
    static const AfxResourceTable none;
    const AfxResourceTable* table = registeredApp ? registeredApp->GetResourceTable() : nullptr;
    return table ? *table : none;
}

LPCTSTR AfxLoadString(UINT nID) {
    const AfxStringResource* s = AfxFindResource(AfxGetResources().strings, nID);
    return s ? s->text : "";
}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName) {
    registeredApp = this;
}

CWinApp::~CWinApp() {
    if (registeredApp == this) {
        registeredApp = nullptr;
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
            AfxWaitForWindowSystem();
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

bool AfxRunOnce() {
    AfxPumpWindowSystem();
    AfxPlatformWindow* target = nullptr;
    AfxWindowEvent event;
    if (AfxTakeWindowEvent(target, event)) {
        CWnd* wnd = CWnd::FromPlatformWindow(target);
        if (wnd && isInput(event) && !wnd->IsWindowEnabled()) {
            AfxTrace("drop", event.kind == AfxWindowEvent::Kind::Char ? "char" : "command");
        } else if (wnd) {
            AfxDeliver(wnd, messageOf(event));
        }
        return true;
    }
    if (CWnd* wnd = CWnd::FromPlatformWindow(AfxWindowToPaint())) {
        AfxMessage paint;
        paint.message = WM_PAINT;
        AfxDeliver(wnd, paint);
        return true;
    }
    return false;
}

std::function<bool(DWORD)>& AfxSleepHook() {
    static std::function<bool(DWORD)> hook;
    return hook;
}

void Sleep(DWORD dwMilliseconds) {
    AfxTrace("sleep-begin", static_cast<long>(dwMilliseconds));
    AfxPresentAll();
    if (const auto& hook = AfxSleepHook(); !hook || hook(dwMilliseconds)) {
        AfxPauseThread(dwMilliseconds);
    }
    AfxTrace("sleep-end");
}

int AfxWinMain(int argc, char** argv, const AfxProgramInfo& info) {
    AfxPrepareTerminal();
    // Messages begin with the command's name, as other commands' do.
    const std::string command = AfxCommandName(argc, argv, info.name);
    AfxCommandLine commandLine = AfxReadCommandLine(argc, argv, command, info);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    const std::unique_ptr<AfxRunningWindowSystem> windowSystem =
        AfxStartWindowSystem({argc, argv, command, info.desktopEntry, info.missingFontAdvice,
                              std::move(commandLine.windowSystemOptions)});
    if (!windowSystem) {
        return 1;
    }
    CWinApp* app = AfxGetApp();
    if (!app) {
        AfxSayLine(command + ": there is no application object");
        return 1;
    }
    if (!app->m_pszAppName) {
        app->m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    }
    BOOL started = FALSE;
    {
        // A frame whose creation failed is deleted only after InitInstance is done with it.
        AfxHandlerScope initialising;
        started = app->InitInstance();
    }
    // A start that leaves no main window, refused or not, is told here in one line; an
    // application that refuses to start with its main window made has said why itself.
    if (!started || !app->m_pMainWnd) {
        if (!app->m_pMainWnd) {
            AfxSayLine(command + ": the main window could not be created");
        }
        app->ExitInstance();
        return windowSystem->RunEnded(1);
    }
    return windowSystem->RunEnded(app->Run());
}
