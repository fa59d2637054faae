// The application object with its resources, the entry point, the message loop and its pauses.
#pragma once

#include "Resources.h"
#include "Wnd.h"

#include <functional>

struct AfxProgramInfo {
    const char* name = "";    // shown by --help and --version
    const char* version = ""; // shown by --version
    const char* summary = ""; // the description under the usage line of --help
    // The name of the program's desktop entry without ".desktop": the window's Wayland app_id and
    // the class in its X11 WM_CLASS, by which desktops tie the window to its launcher.
    const char* desktopEntry = "";
    // What to install when no font with Simplified Chinese is found, for the warning then.
    const char* missingFontAdvice = "";
};

class CWinApp : public CCmdTarget {
public:
    // The one application object registers itself here; AfxGetApp finds it.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // Runs the message loop until the main window is gone; returns the exit code.
    virtual int Run();
    virtual int ExitInstance();

    BOOL Enable3dControls();
    void SetRegistryKey(LPCTSTR lpszRegistryKey);

    // The program's resources; set by the application before the entry point runs.
    void SetResourceTable(const AfxResourceTable* pTable) { m_pResources = pTable; }
    const AfxResourceTable* GetResourceTable() const { return m_pResources; }

    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName = nullptr;     // from string AFX_IDS_APP_TITLE when none was given
    LPCTSTR m_pszRegistryKey = nullptr; // the settings location's name; nothing is kept there

    DECLARE_MESSAGE_MAP()

protected:
    void OnAppExit();

private:
    const AfxResourceTable* m_pResources = nullptr;
};

CWinApp* AfxGetApp();

// The application's resources; an empty table when it has set none.
const AfxResourceTable& AfxGetResources();
// Looks up a string resource of the application; "" when there is none.
LPCTSTR AfxLoadString(UINT nID);

// Shows everything drawn so far, then suspends the thread for at least dwMilliseconds and at
// least one frame of the screen's refresh, so that every pause of an animation is seen.
void Sleep(DWORD dwMilliseconds);
// Called by every Sleep with its length; when it returns false the wait is skipped. For the test
// hooks; empty in the program.
std::function<bool(DWORD)>& AfxSleepHook();

// One turn of the message loop: lets the window system deliver its input into the queue, then
// delivers one queued message or, when none waits, one repaint. False when there was nothing to
// do. For the loops of the layer and its test hooks.
bool AfxRunOnce();

// The program's entry point: reads the command line (--help, --version), starts the window system
// once the room has made sure that a run can go on, then calls InitInstance and runs the message
// loop. Returns the exit status.
int AfxWinMain(int argc, char** argv, const AfxProgramInfo& info);
