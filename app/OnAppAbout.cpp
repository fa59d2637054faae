// The About command: the About box, shown modally over the main window.
#include "AboutDialog.h"
#include "TrickApp.h"

void CTrickApp::OnAppAbout() {
    CAboutDialog aboutDlg;
    aboutDlg.DoModal();
}
