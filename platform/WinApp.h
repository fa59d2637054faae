// The application object, the entry point and the message loop.
#pragma once

#include "Resources.h"
#include "Wnd.h"

struct AfxProgramInfo {
    const char* name = "";    // shown by --help and --version
    const char* version = ""; // shown by --version
    const char* summary = ""; // one line for --help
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

// The program's entry point: reads the command line (--help, --version), makes sure a display
// can be opened, then calls InitInstance and runs the message loop. Returns the exit status.
int AfxWinMain(int argc, char** argv, const AfxProgramInfo& info);
