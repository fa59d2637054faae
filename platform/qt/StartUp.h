// Starting the window system: a display that answers, the Qt application.
#pragma once

#include <memory>
#include <string>

class AfxDisplayWatch;
class QApplication;

// Readies the process before anything else: standard input, output and error open, and the
// locale's encoding for the terminal.
void AfxPrepareProcess();

// Writes "command: problem" as one line on standard error, in the terminal's encoding, without
// ever holding the program up. Text in the program is UTF-8.
void AfxSayProblem(const std::string& command, const std::string& problem);

// Checks what a run needs before Qt starts, since Qt fails at some of them with an abort or a
// window that is never shown: usable scale factors, enough file descriptors, and a window system
// that answers (choosing the platform plugin when none is named). True when the run can go on;
// otherwise one line has said what is wrong and how to mend it.
bool AfxCheckStart(const std::string& command);

// Settings the application object must be created with: whole scale factors, so the view's
// pixels are enlarged crisply on dense screens, and the menu bar kept inside the window, since
// the window's size is computed with the bar in it.
void AfxPrepareApplicationAttributes();

// Qt's application for the length of a run, unless one exists already, named by the program's
// desktop entry (its file name without ".desktop"). A window system that Qt cannot start ends
// the program with status 1 and one line, which begins with the command's name; so do a window
// system without a screen and a display connection lost while the application lives.
class AfxWindowSystem {
public:
    AfxWindowSystem(int argc, char** argv, const char* desktopEntry, const std::string& command);
    ~AfxWindowSystem();
    AfxWindowSystem(const AfxWindowSystem&) = delete;
    AfxWindowSystem& operator=(const AfxWindowSystem&) = delete;

private:
    std::unique_ptr<QApplication> m_application;
    // Goes before the application, whose display connection it watches.
    std::unique_ptr<AfxDisplayWatch> m_displayWatch;
};
