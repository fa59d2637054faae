// The application object: start-up of the main window and the About command.
#pragma once

#include "Framework.h"

class CTrickApp : public CWinApp {
public:
    CTrickApp();
    ~CTrickApp() override;

    BOOL InitInstance() override;

protected:
    void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};
