// The application object's construction and its command map.
#include "TrickApp.h"

#include "ZenkaroResources.h"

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
